# The target `headers` compiles each header as the only include of a unit of its own, so that a header that lacks an
# include of its own fails, which the batches of the build would hide. Only .ci/run builds it: each unit is small and
# cached, and a change compiles again only the units of the headers that include what changed.
function(vantle_add_header_check)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/server/*.h
       ${CMAKE_SOURCE_DIR}/tests/*.h)
  # The fuzz targets' support is built by clang with its fuzzer, in the fuzz preset only.
  list(FILTER headers EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/fuzz/")
  set(units "")
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
    set(unit ${CMAKE_BINARY_DIR}/headers/${relative}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${relative}\"\n" @ONLY)
    list(APPEND units ${unit})
  endforeach()

  add_library(headers OBJECT EXCLUDE_FROM_ALL ${units})
  set_target_properties(headers PROPERTIES UNITY_BUILD OFF)
  target_include_directories(headers PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests
                                             ${CMAKE_SOURCE_DIR}/server ${CMAKE_SOURCE_DIR}/tools)
  find_package(GTest REQUIRED)
  get_property(libraries GLOBAL PROPERTY VANTLE_LIBRARIES)
  target_link_libraries(headers PRIVATE ${libraries} GTest::gtest GTest::gmock)
  # What the roads' header takes from its program's definitions.
  target_compile_definitions(headers PRIVATE VANTLE_PLAY_FOLDER="${CMAKE_SOURCE_DIR}/tests/play")
  # A header's unit emits next to no code: neither sanitizers nor line tables are worth their time here.
  target_compile_options(headers PRIVATE -fno-sanitize=all -g0 -O0)
endfunction()
