file(REMOVE_RECURSE
  "../../bin/file_holder.exe"
  "../../bin/file_holder.pdb"
  "CMakeFiles/file_holder.dir/FileHolder.cpp.obj"
  "CMakeFiles/file_holder.dir/FileHolder.cpp.obj.d"
  "libfile_holder.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/file_holder.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
