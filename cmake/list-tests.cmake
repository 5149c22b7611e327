# Run by ctest as it reads the tests, for one test program (see TestPrograms.cmake): adds a test
# for each test the program lists (under an emulator: for each suite, and for each test run
# alone), or one failed test when the program gives no list. The directory's later test include
# files may give them more properties.
# Set by the includer: target, program, emulator, prefix, filter, alone, workdir, properties.
# The test command asks all programs at once, each through a lane, before ctest reads the tests
# (wine-tests.sh runs this file with LIST_ONLY), into the folder QUILLMARSH_TEST_LISTS names; ctest
# then reads their answers there. Anywhere else, each program is asked here.
set(answer "$ENV{QUILLMARSH_TEST_LISTS}/${prefix}${target}")
if(DEFINED ENV{QUILLMARSH_TEST_LISTS} AND EXISTS "${answer}.result" AND NOT LIST_ONLY)
  file(READ "${answer}.out" listing)
  file(READ "${answer}.err" errors)
  file(READ "${answer}.result" result)
else()
  set(listed_filter)
  if(filter)
    set(listed_filter "--gtest_filter=${filter}")
  endif()
  execute_process(COMMAND ${emulator} ${program} --gtest_list_tests ${listed_filter}
    WORKING_DIRECTORY ${workdir} TIMEOUT 300
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(LIST_ONLY)
    file(WRITE "${answer}.out" "${listing}")
    file(WRITE "${answer}.err" "${errors}")
    file(WRITE "${answer}.result" "${result}")  # last: its presence says the answer is whole
    return()
  endif()
endif()

# A filter that matches nothing runs nothing and would pass: it fails. A suite's tests run one
# after another in one start of the program, for up to 15 minutes.
function(add_listed_test name run_filter)
  add_test("${name}" ${emulator} "${program}" "--gtest_filter=${run_filter}")
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${workdir}"
    FAIL_REGULAR_EXPRESSION "Running 0 tests" ${properties} ${ARGN})
endfunction()
# A suite runs without the tests FILTER leaves out ("-A.*:B.c") and those run alone.
string(REGEX REPLACE "^-" "" others "${filter}")
list(APPEND others ${alone})
list(JOIN others ":" others)
if(others)
  set(others "-${others}")
endif()

# Under Wine a console program ends its lines with CR LF.
string(REPLACE "\r" "" lines "${listing}")
string(REPLACE "\n" ";" lines "${lines}")
set(listed FALSE)
unset(suite)
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
    set(suite ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  ([^ #]+)( +# GetParam\\(\\) = (.*))?$" AND DEFINED suite)
    set(test ${CMAKE_MATCH_1})
    set(listed TRUE)
    list(FIND alone "${suite}.${test}" alone_at)
    list(FIND suites "${suite}" suite_at)
    if(emulator AND alone_at EQUAL -1)
      if(suite_at EQUAL -1)
        list(APPEND suites ${suite})
        set(tests_in_${suite} 0)
        add_listed_test("${prefix}${suite}" "${suite}.*${others}" TIMEOUT 900)
      endif()
      math(EXPR tests_in_${suite} "${tests_in_${suite}} + 1")
    else()
      # A value-parameterized test is named after its value, as GoogleTest's own discovery names it.
      set(shown ${test})
      if(NOT CMAKE_MATCH_3 STREQUAL "")
        string(REGEX REPLACE "/[^/]*$" "/${CMAKE_MATCH_3}" shown "${test}")
      endif()
      # ctest marks a test that skips itself as skipped; in a suite, the run's end lists the skip.
      add_listed_test("${prefix}${suite}.${shown}" "${suite}.${test}" SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
    endif()
  endif()
endforeach()

# ctest knows the tests' times only from an earlier run: until then, the suites of more tests
# start first.
foreach(suite IN LISTS suites)
  set_tests_properties("${prefix}${suite}" PROPERTIES COST ${tests_in_${suite}})
endforeach()

if(NOT result EQUAL 0 OR NOT listed)
  set(report "${workdir}/${target}-list-failed.txt")
  file(WRITE "${report}" "${program} gave no list of its tests (exit: ${result}). It said:\n${listing}${errors}\n")
  add_test("${prefix}${target}.ListsItsTests" /bin/sh -c "cat \"$0\"; exit 1" "${report}")
endif()
