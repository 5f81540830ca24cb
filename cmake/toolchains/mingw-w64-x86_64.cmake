# Cross-builds for 64-bit Windows with Debian's MinGW-w64 GCC (posix threads), linked
# statically so that a program runs without the toolchain's DLLs. The test programs run under
# Wine, which CTest starts as the emulator of every test.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HV_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HV_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HV_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${HV_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HV_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian keeps the 64-bit loader out of the PATH.
find_program(HV_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(HV_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HV_WINE64})
endif()
