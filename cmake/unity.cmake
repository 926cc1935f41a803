# Batches of sources compiled as one unit: most of a unit's time goes on the headers that its folder's sources share,
# which a batch reads once.

# Under the sanitizers, where the compiler spends least on each function and most on the headers. The optimised program
# is left as it was measured.
option(ZELK_UNITY "Compile the sources of a folder a few to a unit" ${ZELK_SANITIZE})

# zelk_unity(<target> <size>) compiles the target's sources in batches of up to <size> files of one folder, in the order
# of their names, so that adding a file moves only the batches of its own folder. A batch names its files by their path
# from the project's root: its text is then the same in every checkout, and the compiler cache serves them all. A source
# with flags or folders of its own, or with SKIP_UNITY_BUILD_INCLUSION set, is compiled alone, as every source is when
# ZELK_UNITY is off (for the tools that read compile_commands.json). A batch is one unit to the compiler: names in an
# anonymous namespace, and what a `using` brings in, reach the files after them, so such names must differ between the
# sources of a folder.
function(zelk_unity target size)
  if(NOT ZELK_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(kept)
  set(folders)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
    set(own)
    foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(value ${path} ${property})
      if(value)
        set(own TRUE)
      endif()
    endforeach()
    if(own OR NOT source MATCHES "\\.cpp$" OR source MATCHES "^\\$<")
      list(APPEND kept ${source})
      continue()
    endif()
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
    cmake_path(GET path PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" folder_id)
    list(APPEND folders ${folder_id})
    list(APPEND in_${folder_id} ${path})
  endforeach()

  list(REMOVE_DUPLICATES folders)
  set(batches)
  foreach(folder ${folders})
    list(SORT in_${folder})
    list(LENGTH in_${folder} count)
    set(batch 0)
    set(first 0)
    while(first LESS count)
      list(SUBLIST in_${folder} ${first} ${size} members)
      set(text "")
      foreach(member ${members})
        string(APPEND text "#include \"${member}\"\n")
      endforeach()
      set(file ${CMAKE_BINARY_DIR}/unity/${target}/${folder}_${batch}.cpp)
      # Written only when it changes, so that a new configuration rebuilds nothing.
      file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
      list(APPEND batches ${file})
      math(EXPR batch "${batch} + 1")
      math(EXPR first "${first} + ${size}")
    endwhile()
  endforeach()
  # Batches of a folder that has since shrunk.
  file(GLOB written ${CMAKE_BINARY_DIR}/unity/${target}/*.cpp)
  list(REMOVE_ITEM written ${batches})
  if(written)
    file(REMOVE ${written})
  endif()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batches})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()
