# Test programs whose tests ctest learns by asking each program for its list (--gtest_list_tests,
# through the emulator), every time it reads the tests and before any test runs. A program that
# does not answer with a list becomes one failed test named after it, "<prefix><target>.ListsItsTests",
# whose output is what the program said: a run can never pass with a program's tests left out.
# Natively each test is a ctest test of its own. Under Wine each suite is one ("<prefix><suite>"),
# its tests run one after another by one start of the program: a Wine program's start costs more
# than most tests (seconds where the i686 build runs through QEMU).

# The script ctest runs for each program; the tests' user reads the build tree only.
configure_file(${CMAKE_CURRENT_LIST_DIR}/list-tests.cmake ${CMAKE_BINARY_DIR}/list-tests.cmake COPYONLY)

# add_test_program(TARGET PREFIX <prefix> [FILTER -<pattern>[:<pattern>...]] [ALONE <Suite.Test>...]
#                  [PROPERTIES <name> <value>...])
# FILTER leaves out the tests that run only elsewhere (under another locale, say). Under Wine, each
# test ALONE names is a ctest test of its own, out of its suite's, to be given properties of its own.
function(add_test_program target)
  cmake_parse_arguments(arg "" "PREFIX;FILTER" "ALONE;PROPERTIES" ${ARGN})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_list.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(target [==[${target}]==])
set(program [==[$<TARGET_FILE:${target}>]==])
set(emulator [==[${CMAKE_CROSSCOMPILING_EMULATOR}]==])
set(prefix [==[${arg_PREFIX}]==])
set(filter [==[${arg_FILTER}]==])
set(alone [==[${arg_ALONE}]==])
set(workdir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(properties [==[${arg_PROPERTIES}]==])
include([==[${CMAKE_BINARY_DIR}/list-tests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
