# Empty dependencies file for rules_tests.
# This may be replaced when dependencies are built.
