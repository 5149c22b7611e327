file(REMOVE_RECURSE
  "../../bin/rules_tests"
  "../../bin/rules_tests.pdb"
  "CMakeFiles/rules_tests.dir/ClientPatchSitesTest.cpp.o"
  "CMakeFiles/rules_tests.dir/ClientPatchSitesTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/ClientPathTest.cpp.o"
  "CMakeFiles/rules_tests.dir/ClientPathTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/IntegerRuleTest.cpp.o"
  "CMakeFiles/rules_tests.dir/IntegerRuleTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/PlayerRecordTest.cpp.o"
  "CMakeFiles/rules_tests.dir/PlayerRecordTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/RunErrorsTest.cpp.o"
  "CMakeFiles/rules_tests.dir/RunErrorsTest.cpp.o.d"
  "CMakeFiles/rules_tests.dir/ServerAddressTest.cpp.o"
  "CMakeFiles/rules_tests.dir/ServerAddressTest.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/rules_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
