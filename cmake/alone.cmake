# Two checks that the batches of the build would hide, which only .ci/run builds. The target `headers` compiles each
# header as the only include of a unit of its own, so that a header that lacks an include of its own fails; the target
# `sources` compiles each source as a unit of its own, so that a source that lacks an include, or leans on a name that
# an earlier file of its batch brought in, fails. Both are cached, and a change checks again only the units that
# include what changed.

# What every unit that is checked alone sees: the include folders of every target, and the definitions that the
# programs give their own sources.
function(vantle_check_alone_settings target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  target_include_directories(
    ${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/server
                      ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/tools/pilot ${CMAKE_SOURCE_DIR}/bench)
  find_package(GTest REQUIRED)
  get_property(libraries GLOBAL PROPERTY VANTLE_LIBRARIES)
  target_link_libraries(${target} PRIVATE ${libraries} GTest::gtest GTest::gmock)
  target_compile_definitions(
    ${target}
    PRIVATE VANTLE_PLAY_FOLDER="${CMAKE_SOURCE_DIR}/tests/play"
            VANTLE_RECORD_LISTS="${CMAKE_SOURCE_DIR}/tools/content/sample_game/records.toml"
            VANTLE_RECORDED_BATTLES="${CMAKE_SOURCE_DIR}/tests/battle/flow/replays")
  # Such a unit is there to be parsed: neither sanitizers nor line tables are worth their time here.
  target_compile_options(${target} PRIVATE -fno-sanitize=all -g0 -O0)
endfunction()

# The fuzz targets' support is built by clang with its fuzzer, in the fuzz preset only.
function(vantle_files_checked_alone out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/fuzz/")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(vantle_add_header_check)
  vantle_files_checked_alone(headers ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/server/*.h
                             ${CMAKE_SOURCE_DIR}/tests/*.h)
  set(units "")
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
    set(unit ${CMAKE_BINARY_DIR}/headers/${relative}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${relative}\"\n" @ONLY)
    list(APPEND units ${unit})
  endforeach()
  add_library(headers OBJECT EXCLUDE_FROM_ALL ${units})
  vantle_check_alone_settings(headers)
endfunction()

# A source is only parsed, which costs a fraction of its compile. The compiler then writes no object, and the launcher
# leaves an empty one where the build looks for it, so that a source is checked again only when it or what it includes
# changes.
function(vantle_add_source_check)
  vantle_files_checked_alone(sources ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/server/*.cpp
                             ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  add_library(sources OBJECT EXCLUDE_FROM_ALL ${sources})
  vantle_check_alone_settings(sources)
  target_compile_options(sources PRIVATE -fsyntax-only)
  set_target_properties(sources PROPERTIES CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/syntax_only)
endfunction()
