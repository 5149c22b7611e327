
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/core/FileIo.cpp" "CMakeFiles/launcher_core.dir/src/core/FileIo.cpp.obj" "gcc" "CMakeFiles/launcher_core.dir/src/core/FileIo.cpp.obj.d"
  "/work/main/src/core/LaunchClient.cpp" "CMakeFiles/launcher_core.dir/src/core/LaunchClient.cpp.obj" "gcc" "CMakeFiles/launcher_core.dir/src/core/LaunchClient.cpp.obj.d"
  "/work/main/src/core/PatchClient.cpp" "CMakeFiles/launcher_core.dir/src/core/PatchClient.cpp.obj" "gcc" "CMakeFiles/launcher_core.dir/src/core/PatchClient.cpp.obj.d"
  "/work/main/src/core/PlayerFile.cpp" "CMakeFiles/launcher_core.dir/src/core/PlayerFile.cpp.obj" "gcc" "CMakeFiles/launcher_core.dir/src/core/PlayerFile.cpp.obj.d"
  "/work/main/src/core/SettingsFile.cpp" "CMakeFiles/launcher_core.dir/src/core/SettingsFile.cpp.obj" "gcc" "CMakeFiles/launcher_core.dir/src/core/SettingsFile.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/x86_64/CMakeFiles/launcher_rules.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
