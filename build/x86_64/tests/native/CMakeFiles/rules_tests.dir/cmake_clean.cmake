file(REMOVE_RECURSE
  "../../bin/rules_tests.exe"
  "../../bin/rules_tests.pdb"
  "CMakeFiles/rules_tests.dir/ClientPatchSitesTest.cpp.obj"
  "CMakeFiles/rules_tests.dir/ClientPatchSitesTest.cpp.obj.d"
  "CMakeFiles/rules_tests.dir/ClientPathTest.cpp.obj"
  "CMakeFiles/rules_tests.dir/ClientPathTest.cpp.obj.d"
  "CMakeFiles/rules_tests.dir/IntegerRuleTest.cpp.obj"
  "CMakeFiles/rules_tests.dir/IntegerRuleTest.cpp.obj.d"
  "CMakeFiles/rules_tests.dir/PlayerRecordTest.cpp.obj"
  "CMakeFiles/rules_tests.dir/PlayerRecordTest.cpp.obj.d"
  "CMakeFiles/rules_tests.dir/RunErrorsTest.cpp.obj"
  "CMakeFiles/rules_tests.dir/RunErrorsTest.cpp.obj.d"
  "CMakeFiles/rules_tests.dir/ServerAddressTest.cpp.obj"
  "CMakeFiles/rules_tests.dir/ServerAddressTest.cpp.obj.d"
  "librules_tests.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/rules_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
