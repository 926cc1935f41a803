# Bakes content/art into the build folder. The baker takes no flavour: it is optimised and unsanitised in every preset.
pkg_check_modules(BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml libzstd fmt)
add_executable(zelk-bake tools/bake/main.cpp tools/bake/art_library.cpp tools/bake/rasteriser.cpp)
target_compile_options(zelk-bake PRIVATE -O2 -pthread)
target_link_libraries(zelk-bake PRIVATE PkgConfig::BAKER -pthread)

file(GLOB_RECURSE art_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/*.svg)
# Rewritten when a picture is removed, which no time stamp would show.
file(CONFIGURE OUTPUT art_files.txt CONTENT "${art_files}")

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/baked/art/index
  COMMAND zelk-bake ${CMAKE_SOURCE_DIR}/content/art ${CMAKE_BINARY_DIR}/baked/art
  DEPENDS zelk-bake ${art_files} ${CMAKE_BINARY_DIR}/art_files.txt
  COMMENT "Baking the art")
add_custom_target(art ALL DEPENDS ${CMAKE_BINARY_DIR}/baked/art/index)
add_dependencies(zelk art)
