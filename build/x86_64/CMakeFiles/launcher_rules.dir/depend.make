# Empty dependencies file for launcher_rules.
# This may be replaced when dependencies are built.
