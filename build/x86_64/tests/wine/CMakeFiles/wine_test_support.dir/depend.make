# Empty dependencies file for wine_test_support.
# This may be replaced when dependencies are built.
