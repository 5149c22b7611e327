file(REMOVE_RECURSE
  "CMakeFiles/wine_test_support.dir/TestFiles.cpp.obj"
  "CMakeFiles/wine_test_support.dir/TestFiles.cpp.obj.d"
  "CMakeFiles/wine_test_support.dir/TestProcess.cpp.obj"
  "CMakeFiles/wine_test_support.dir/TestProcess.cpp.obj.d"
  "libwine_test_support.a"
  "libwine_test_support.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wine_test_support.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
