# Run by ctest as it reads the tests, for one test program (see TestPrograms.cmake): adds a test
# for each test the program lists, or one failed test when the program gives no list. The names go
# to <target>_TESTS, for the directory's later test include files to give tests more properties.
# Set by the includer: target, program, emulator, prefix, filter, workdir, properties.
set(listed_filter)
if(filter)
  set(listed_filter "--gtest_filter=${filter}")
endif()
execute_process(COMMAND ${emulator} ${program} --gtest_list_tests ${listed_filter}
  WORKING_DIRECTORY ${workdir} TIMEOUT 300
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)

# Under Wine a console program ends its lines with CR LF.
string(REPLACE "\r" "" lines "${listing}")
string(REPLACE "\n" ";" lines "${lines}")
set(listed FALSE)
unset(suite)
set(${target}_TESTS)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
    set(suite ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  ([^ #]+)( +# GetParam\\(\\) = (.*))?$" AND DEFINED suite)
    set(test ${CMAKE_MATCH_1})
    # A value-parameterized test is named after its value, as GoogleTest's own discovery names it.
    set(shown ${test})
    if(NOT CMAKE_MATCH_3 STREQUAL "")
      string(REGEX REPLACE "/[^/]*$" "/${CMAKE_MATCH_3}" shown "${test}")
    endif()
    set(name "${prefix}${suite}.${shown}")
    add_test("${name}" ${emulator} "${program}" "--gtest_filter=${suite}.${test}")
    # A filter that matches nothing runs nothing and would pass: it fails.
    set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${workdir}"
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" FAIL_REGULAR_EXPRESSION "Running 0 tests" ${properties})
    set(listed TRUE)
    list(APPEND ${target}_TESTS "${name}")
  endif()
endforeach()

if(NOT result EQUAL 0 OR NOT listed)
  set(report "${workdir}/${target}-list-failed.txt")
  file(WRITE "${report}" "${program} gave no list of its tests (exit: ${result}). It said:\n${listing}${errors}\n")
  add_test("${prefix}${target}.ListsItsTests" /bin/sh -c "cat \"$0\"; exit 1" "${report}")
endif()
