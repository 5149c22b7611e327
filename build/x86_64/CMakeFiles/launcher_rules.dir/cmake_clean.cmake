file(REMOVE_RECURSE
  "CMakeFiles/launcher_rules.dir/src/core/ClientPatchSites.cpp.obj"
  "CMakeFiles/launcher_rules.dir/src/core/ClientPatchSites.cpp.obj.d"
  "CMakeFiles/launcher_rules.dir/src/core/ClientPath.cpp.obj"
  "CMakeFiles/launcher_rules.dir/src/core/ClientPath.cpp.obj.d"
  "CMakeFiles/launcher_rules.dir/src/core/IntegerRule.cpp.obj"
  "CMakeFiles/launcher_rules.dir/src/core/IntegerRule.cpp.obj.d"
  "CMakeFiles/launcher_rules.dir/src/core/PlayerRecord.cpp.obj"
  "CMakeFiles/launcher_rules.dir/src/core/PlayerRecord.cpp.obj.d"
  "CMakeFiles/launcher_rules.dir/src/core/RunErrors.cpp.obj"
  "CMakeFiles/launcher_rules.dir/src/core/RunErrors.cpp.obj.d"
  "CMakeFiles/launcher_rules.dir/src/core/ServerAddress.cpp.obj"
  "CMakeFiles/launcher_rules.dir/src/core/ServerAddress.cpp.obj.d"
  "liblauncher_rules.a"
  "liblauncher_rules.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/launcher_rules.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
