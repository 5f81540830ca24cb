# Registers a GoogleTest executable built from the given sources; each test is named after
# the file and its cases, labelled, and given a timeout.
find_package(GTest REQUIRED)
include(GoogleTest)

function(hv_add_gtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
                                        hv_options)
  gtest_discover_tests(${name} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT 120
                       DISCOVERY_TIMEOUT 60)
endfunction()
