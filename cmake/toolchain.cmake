# Compiler and linker settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Each target compiles its sources a batch at a time, as one unit, so that the standard library is parsed and
# instantiated once for several files, which shortens a cold build (docs/performance.md). A change to a file compiles its
# batch again. Each file of a batch sees VANTLE_UNITY_ID as a name of its own (see docs/architecture.md), and every
# other build of a file, such as the check of the headers, sees the fallback.
set(VANTLE_UNITY_BATCH 8 CACHE STRING "How many sources a unit of the build compiles together (1: each alone)")
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VANTLE_UNITY_BATCH})
set(CMAKE_UNITY_BUILD_UNIQUE_ID VANTLE_UNITY_ID)
add_compile_definitions(VANTLE_UNITY_ID=vantle_file)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
# mold 1.10 can end the read-only-after-relocation range in a page that no segment maps, and the loader then refuses the
# program ("cannot apply additional memory protection after relocation"); segments on pages of their own avoid it.
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# A fused multiply-add rounds differently, and the server repeats the client's sums.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 warns of a coroutine's own frame, in a file that a batch includes, that it holds a type of no linkage (a
  # lambda); the others misfire inside std::string.
  add_compile_options(-Wno-subobject-linkage -Wno-restrict -Wno-maybe-uninitialized)
endif()

add_compile_definitions(VANTLE_DEVELOPMENT=$<BOOL:${VANTLE_DEVELOPMENT}>)

if(VANTLE_FUZZ)
  # Coverage for the fuzzer everywhere; only the fuzz targets link its driver. clang 14 cannot compile the
  # coroutines with the function check.
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=function)
  add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
elseif(VANTLE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
  add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # A sanitized program links at some 650 MB, a third of it relocations of a position-independent program and
  # uncompressed line tables, and a dozen of them fill a disk.
  add_link_options(${sanitizers} -no-pie -Wl,--compress-debug-sections=zlib)
endif()
