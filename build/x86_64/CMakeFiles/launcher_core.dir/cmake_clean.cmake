file(REMOVE_RECURSE
  "CMakeFiles/launcher_core.dir/src/core/FileIo.cpp.obj"
  "CMakeFiles/launcher_core.dir/src/core/FileIo.cpp.obj.d"
  "CMakeFiles/launcher_core.dir/src/core/LaunchClient.cpp.obj"
  "CMakeFiles/launcher_core.dir/src/core/LaunchClient.cpp.obj.d"
  "CMakeFiles/launcher_core.dir/src/core/PatchClient.cpp.obj"
  "CMakeFiles/launcher_core.dir/src/core/PatchClient.cpp.obj.d"
  "CMakeFiles/launcher_core.dir/src/core/PlayerFile.cpp.obj"
  "CMakeFiles/launcher_core.dir/src/core/PlayerFile.cpp.obj.d"
  "CMakeFiles/launcher_core.dir/src/core/SettingsFile.cpp.obj"
  "CMakeFiles/launcher_core.dir/src/core/SettingsFile.cpp.obj.d"
  "liblauncher_core.a"
  "liblauncher_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/launcher_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
