# Empty dependencies file for client.
# This may be replaced when dependencies are built.
