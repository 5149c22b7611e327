
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/wine/LaunchClientTest.cpp" "tests/wine/CMakeFiles/core_tests.dir/LaunchClientTest.cpp.obj" "gcc" "tests/wine/CMakeFiles/core_tests.dir/LaunchClientTest.cpp.obj.d"
  "/work/main/tests/wine/PatchClientTest.cpp" "tests/wine/CMakeFiles/core_tests.dir/PatchClientTest.cpp.obj" "gcc" "tests/wine/CMakeFiles/core_tests.dir/PatchClientTest.cpp.obj.d"
  "/work/main/tests/wine/PlayerFileTest.cpp" "tests/wine/CMakeFiles/core_tests.dir/PlayerFileTest.cpp.obj" "gcc" "tests/wine/CMakeFiles/core_tests.dir/PlayerFileTest.cpp.obj.d"
  "/work/main/tests/wine/SettingsFileTest.cpp" "tests/wine/CMakeFiles/core_tests.dir/SettingsFileTest.cpp.obj" "gcc" "tests/wine/CMakeFiles/core_tests.dir/SettingsFileTest.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/x86_64/CMakeFiles/launcher_core.dir/DependInfo.cmake"
  "/work/main/build/x86_64/tests/wine/CMakeFiles/wine_test_support.dir/DependInfo.cmake"
  "/work/main/build/x86_64/googletest/googletest/CMakeFiles/gtest_main.dir/DependInfo.cmake"
  "/work/main/build/x86_64/CMakeFiles/launcher_rules.dir/DependInfo.cmake"
  "/work/main/build/x86_64/googletest/googletest/CMakeFiles/gtest.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
