file(REMOVE_RECURSE
  "../../bin/core_tests.exe"
  "../../bin/core_tests.pdb"
  "CMakeFiles/core_tests.dir/LaunchClientTest.cpp.obj"
  "CMakeFiles/core_tests.dir/LaunchClientTest.cpp.obj.d"
  "CMakeFiles/core_tests.dir/PatchClientTest.cpp.obj"
  "CMakeFiles/core_tests.dir/PatchClientTest.cpp.obj.d"
  "CMakeFiles/core_tests.dir/PlayerFileTest.cpp.obj"
  "CMakeFiles/core_tests.dir/PlayerFileTest.cpp.obj.d"
  "CMakeFiles/core_tests.dir/SettingsFileTest.cpp.obj"
  "CMakeFiles/core_tests.dir/SettingsFileTest.cpp.obj.d"
  "libcore_tests.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/core_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
