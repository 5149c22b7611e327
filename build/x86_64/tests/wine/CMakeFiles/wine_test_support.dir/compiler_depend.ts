# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for wine_test_support.
