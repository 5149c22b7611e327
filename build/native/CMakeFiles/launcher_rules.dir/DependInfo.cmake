
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/core/ClientPatchSites.cpp" "CMakeFiles/launcher_rules.dir/src/core/ClientPatchSites.cpp.o" "gcc" "CMakeFiles/launcher_rules.dir/src/core/ClientPatchSites.cpp.o.d"
  "/work/main/src/core/ClientPath.cpp" "CMakeFiles/launcher_rules.dir/src/core/ClientPath.cpp.o" "gcc" "CMakeFiles/launcher_rules.dir/src/core/ClientPath.cpp.o.d"
  "/work/main/src/core/IntegerRule.cpp" "CMakeFiles/launcher_rules.dir/src/core/IntegerRule.cpp.o" "gcc" "CMakeFiles/launcher_rules.dir/src/core/IntegerRule.cpp.o.d"
  "/work/main/src/core/PlayerRecord.cpp" "CMakeFiles/launcher_rules.dir/src/core/PlayerRecord.cpp.o" "gcc" "CMakeFiles/launcher_rules.dir/src/core/PlayerRecord.cpp.o.d"
  "/work/main/src/core/RunErrors.cpp" "CMakeFiles/launcher_rules.dir/src/core/RunErrors.cpp.o" "gcc" "CMakeFiles/launcher_rules.dir/src/core/RunErrors.cpp.o.d"
  "/work/main/src/core/ServerAddress.cpp" "CMakeFiles/launcher_rules.dir/src/core/ServerAddress.cpp.o" "gcc" "CMakeFiles/launcher_rules.dir/src/core/ServerAddress.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
