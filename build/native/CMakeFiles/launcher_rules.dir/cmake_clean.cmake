file(REMOVE_RECURSE
  "CMakeFiles/launcher_rules.dir/src/core/ClientPatchSites.cpp.o"
  "CMakeFiles/launcher_rules.dir/src/core/ClientPatchSites.cpp.o.d"
  "CMakeFiles/launcher_rules.dir/src/core/ClientPath.cpp.o"
  "CMakeFiles/launcher_rules.dir/src/core/ClientPath.cpp.o.d"
  "CMakeFiles/launcher_rules.dir/src/core/IntegerRule.cpp.o"
  "CMakeFiles/launcher_rules.dir/src/core/IntegerRule.cpp.o.d"
  "CMakeFiles/launcher_rules.dir/src/core/PlayerRecord.cpp.o"
  "CMakeFiles/launcher_rules.dir/src/core/PlayerRecord.cpp.o.d"
  "CMakeFiles/launcher_rules.dir/src/core/RunErrors.cpp.o"
  "CMakeFiles/launcher_rules.dir/src/core/RunErrors.cpp.o.d"
  "CMakeFiles/launcher_rules.dir/src/core/ServerAddress.cpp.o"
  "CMakeFiles/launcher_rules.dir/src/core/ServerAddress.cpp.o.d"
  "liblauncher_rules.a"
  "liblauncher_rules.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/launcher_rules.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
