# One way to add a GoogleTest executable, so that every test program is built, warned about and
# discovered alike:
#   add_gtest(name SOURCES a_test.cpp ... [LIBRARIES lib ...] [LABELS label ...])
# The tests are listed when ctest runs them (PRE_TEST), so a build never runs a test program, and
# run under Qt's offscreen platform.
include(GoogleTest)
function(add_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;LABELS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest)
  project_warnings(${name})
  # A hung test (a process stuck at exit behind the engine lock, say) fails in minutes.
  set(properties ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)
  if(arg_LABELS)
    list(APPEND properties LABELS "${arg_LABELS}")
  endif()
  if(CMAKE_CROSSCOMPILING)
    # Under an emulator (wine) every process start costs a lot: run the whole program as one test.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ${properties})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ${properties})
  endif()
endfunction()
