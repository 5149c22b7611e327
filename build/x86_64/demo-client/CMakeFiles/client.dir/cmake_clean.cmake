file(REMOVE_RECURSE
  "../bin/client.exe"
  "../bin/client.pdb"
  "CMakeFiles/client.dir/DemoClient.cpp.obj"
  "CMakeFiles/client.dir/DemoClient.cpp.obj.d"
  "CMakeFiles/client.dir/__/src/core/ClientPath.cpp.obj"
  "CMakeFiles/client.dir/__/src/core/ClientPath.cpp.obj.d"
  "CMakeFiles/client.dir/__/src/core/PlayerRecord.cpp.obj"
  "CMakeFiles/client.dir/__/src/core/PlayerRecord.cpp.obj.d"
  "libclient.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/client.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
