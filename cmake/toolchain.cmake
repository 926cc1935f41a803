# Compiler flags, the compiler cache and the precompiled prelude.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC below 13 frees temporaries of a co_await twice. Use clang-19: cmake --preset play")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Thin archives: touching one source does not copy every object of its library again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcTS <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qTS <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
  # With base_dir and no directory in the hash, all checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -gline-tables-only)
# clang-19 reports a deprecated call inside libstdc++ 12's own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

# Under the sanitizers only what runs in every frame is optimised; the rest compiles fastest without.
set(ZELK_HOT_FLAGS -O2)
# The features are compiled for size: their code is most of what a table holds resident beyond the engine and the
# driver, and it runs no slower for it.
set(ZELK_FEATURE_FLAGS -Os)
if(ZELK_SANITIZE)
  set(ZELK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all
                           -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  set(ZELK_HOT_FLAGS -O1)
  set(ZELK_FEATURE_FLAGS -O0)
  # The sanitizers' metadata holds millions of addresses, which a position-independent program relocates at every start.
  set(ZELK_SANITIZER_LINK_FLAGS -no-pie)
  # libFuzzer puts the C++ library ahead of the runtime's own library, which that runtime refuses; and a fuzzer ends once.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT ZELK_FUZZ)
    # To match the suppressions, the leak checker symbolises the frames of a leak until one is in a suppressed module.
    # With the runtime inside the program, the first frame is the program's, and symbolising it reads all the program's
    # line tables: half a second at the end of every test that used the fonts. In the runtime's own library it is free.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
                    OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${asan_runtime}" OR NOT EXISTS "${asan_runtime}")
      message(FATAL_ERROR "The sanitizers' runtime library is missing: install libclang-rt-19-dev")
    endif()
    get_filename_component(asan_runtime_dir "${asan_runtime}" DIRECTORY)
    list(APPEND ZELK_SANITIZER_LINK_FLAGS -shared-libasan -Wl,-rpath,${asan_runtime_dir})
  endif()
endif()
if(ZELK_FUZZ)
  list(APPEND ZELK_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
endif()

# zelk_flavour(<name> <flags>...) makes the interface target flavour_<name>: the flags, and the prelude precompiled
# with them. CMake's own precompiled headers hold the checkout's path, which would defeat the shared cache.
function(zelk_flavour name)
  set(flags ${ARGN} ${ZELK_SANITIZER_FLAGS} -pthread)
  add_library(flavour_${name} INTERFACE)
  target_compile_options(flavour_${name} INTERFACE ${flags})
  target_link_options(flavour_${name} INTERFACE ${ZELK_SANITIZER_FLAGS} ${ZELK_SANITIZER_LINK_FLAGS} -pthread)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()

  set(header ${CMAKE_SOURCE_DIR}/cmake/prelude.h)
  set(pch ${CMAKE_BINARY_DIR}/prelude/${name}.pch)
  set(compile ${CMAKE_CXX_COMPILER} -std=c++20 -gline-tables-only ${flags} -x c++-header)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/prelude)
  # An upgraded system header keeps its package's old date, so the record of installed packages stands in for it.
  file(GLOB installed_packages /var/lib/dpkg/status)
  add_custom_command(
    OUTPUT ${pch}
    COMMAND ${compile} -fpch-instantiate-templates -MD -MF ${pch}.d ${header} -o ${pch}
    # The cache takes this sum of the prelude's text in place of the file, which differs between checkouts.
    COMMAND ${compile} -E -P -dD ${header} | sha256sum > ${pch}.sum
    DEPENDS ${header} ${installed_packages}
    DEPFILE ${pch}.d
    COMMENT "Precompiling the prelude (${name})")
  add_custom_target(prelude_${name} DEPENDS ${pch})
  add_dependencies(flavour_${name} prelude_${name})
  target_compile_options(flavour_${name} INTERFACE "SHELL:-include-pch ${pch}")
endfunction()

zelk_flavour(hot ${ZELK_HOT_FLAGS})
zelk_flavour(feature ${ZELK_FEATURE_FLAGS})
