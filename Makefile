# The two commands of the README, the benchmarks, and the tests of the Windows build.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps deps-windows build run test test-windows bench clean

deps:
	@bash scripts/install-deps.sh

deps-windows:
	@bash scripts/install-deps.sh windows

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/program/hvlaunch

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The core, its fake platform and the host's code-page conversion, cross-built for 64-bit
# Windows, with their tests run under Wine.
test-windows: deps-windows
	cmake -S . -B $(BUILD)-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHV_CORE_ONLY=ON \
	      -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake $(CMAKE_FLAGS)
	cmake --build $(BUILD)-windows -j $(JOBS)
	cd $(BUILD)-windows && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DHV_BENCH=ON -DHV_CORE_ONLY=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	bash bench/run.sh $(BUILD)-bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-windows
