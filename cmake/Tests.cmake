# Registers a GoogleTest executable built from the given sources; each test is named after
# the file and its cases, labelled, and given a timeout.
#
# Cross-built for Windows, GoogleTest is built from Debian's source with the same toolchain,
# and each test program is one CTest test run under Wine: listing the cases would start Wine
# once more for every program, and every case in a Wine of its own costs a Wine start each.
include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
  set(HV_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source (Debian: googletest)")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${HV_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  # One Wine prefix and one set of Linux locales (Wine takes its code page from the locale),
  # made afresh inside the build folder before the first test program runs.
  set(HV_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(HV_LOCALES ${CMAKE_BINARY_DIR}/locales)
  add_test(NAME windows_test_setup
           COMMAND ${CMAKE_COMMAND} -DPREFIX=${HV_WINE_PREFIX} -DLOCALES=${HV_LOCALES}
                   -DWINE=${CMAKE_CROSSCOMPILING_EMULATOR}
                   -P ${CMAKE_SOURCE_DIR}/cmake/WindowsTestSetup.cmake)
  set_tests_properties(windows_test_setup PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
else()
  find_package(GTest REQUIRED)
endif()

# Adds one run of a test program built by hv_add_gtest, under Wine in the given Linux locale
# (and so in that locale's ANSI code page), with more arguments and environment if given.
function(hv_add_windows_run name)
  cmake_parse_arguments(ARG "" "TARGET;LOCALE;LABEL" "ARGS;ENV" ${ARGN})
  add_test(NAME ${name} COMMAND ${ARG_TARGET} ${ARG_ARGS})
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABEL}" TIMEOUT 300 FIXTURES_REQUIRED wine
    ENVIRONMENT "WINEPREFIX=${HV_WINE_PREFIX};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;LOCPATH=${HV_LOCALES};LC_ALL=${ARG_LOCALE};${ARG_ENV}"
    ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:")
endfunction()

function(hv_add_gtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
                                        hv_options)
  if(CMAKE_CROSSCOMPILING)
    hv_add_windows_run(${name} TARGET ${name} LOCALE en_US.UTF-8 LABEL "${ARG_LABEL}")
  else()
    gtest_discover_tests(${name} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT 120
                         DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
