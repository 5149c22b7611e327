# CMake generated Testfile for 
# Source directory: /work/main/demo-client
# Build directory: /work/main/build/x86_64/demo-client
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
