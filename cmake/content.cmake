# Bakes content/ into the build folder.
