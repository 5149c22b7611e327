# Empty dependencies file for file_holder.
# This may be replaced when dependencies are built.
