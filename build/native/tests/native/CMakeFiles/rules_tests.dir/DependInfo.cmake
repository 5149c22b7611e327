
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/native/ClientPatchSitesTest.cpp" "tests/native/CMakeFiles/rules_tests.dir/ClientPatchSitesTest.cpp.o" "gcc" "tests/native/CMakeFiles/rules_tests.dir/ClientPatchSitesTest.cpp.o.d"
  "/work/main/tests/native/ClientPathTest.cpp" "tests/native/CMakeFiles/rules_tests.dir/ClientPathTest.cpp.o" "gcc" "tests/native/CMakeFiles/rules_tests.dir/ClientPathTest.cpp.o.d"
  "/work/main/tests/native/IntegerRuleTest.cpp" "tests/native/CMakeFiles/rules_tests.dir/IntegerRuleTest.cpp.o" "gcc" "tests/native/CMakeFiles/rules_tests.dir/IntegerRuleTest.cpp.o.d"
  "/work/main/tests/native/PlayerRecordTest.cpp" "tests/native/CMakeFiles/rules_tests.dir/PlayerRecordTest.cpp.o" "gcc" "tests/native/CMakeFiles/rules_tests.dir/PlayerRecordTest.cpp.o.d"
  "/work/main/tests/native/RunErrorsTest.cpp" "tests/native/CMakeFiles/rules_tests.dir/RunErrorsTest.cpp.o" "gcc" "tests/native/CMakeFiles/rules_tests.dir/RunErrorsTest.cpp.o.d"
  "/work/main/tests/native/ServerAddressTest.cpp" "tests/native/CMakeFiles/rules_tests.dir/ServerAddressTest.cpp.o" "gcc" "tests/native/CMakeFiles/rules_tests.dir/ServerAddressTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/native/CMakeFiles/launcher_rules.dir/DependInfo.cmake"
  "/work/main/build/native/googletest/googletest/CMakeFiles/gtest_main.dir/DependInfo.cmake"
  "/work/main/build/native/googletest/googletest/CMakeFiles/gtest.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
