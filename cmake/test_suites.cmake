cmake_policy(VERSION 3.20)

# Run by ctest before it runs anything: adds a test program's cases to ctest, one test a suite, which runs the suite's
# cases in one process, or with `each` CASE one test a case. Under the sanitizers a process costs 0.1 to 1 s to start
# and end, and a program of the fast label holds some hundreds of cases of some milliseconds. Each case still gets its own static stores, clock, folder and watched log (tests/support/
# test_main.cpp). VANTLE_TEST_CASES=1 in the environment adds one test a case instead, named Suite.Case, to run one case
# with ./test -R or to see that no case leans on a fresh process.

# The suites that keep one process a case, and why:
# - Files, AudioClipTest: a case may skip, and ctest reports a skip only for a test of its own; a suite's test would
#   otherwise be marked as skipped whole, failures and all.
set(VANTLE_SUITES_BY_CASE Files AudioClipTest)

function(vantle_add_test_suites program directory each label memory cost)
  cmake_path(GET program FILENAME name)
  if(NOT EXISTS "${program}")
    add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
    return()
  endif()

  # The list is taken again only when the program is newer than it.
  set(listing "${directory}/${name}.cases")
  if(NOT EXISTS "${listing}" OR NOT "${listing}" IS_NEWER_THAN "${program}")
    execute_process(COMMAND "${program}" --gtest_list_tests WORKING_DIRECTORY "${directory}" TIMEOUT 60
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${output}${errors}")
    endif()
    # Suites end in a dot and cases are indented; what follows a # is a parameter's value.
    string(REGEX REPLACE " *#[^\n]*" "" output "${output}")
    foreach(character ";" "[" "]")
      string(REPLACE "${character}" "_" output "${output}")
    endforeach()
    string(REPLACE "\n" ";" lines "${output}")
    set(cases "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^  (.+)$")
        string(APPEND cases "${suite}.${CMAKE_MATCH_1}\n")
      endif()
    endforeach()
    file(WRITE "${listing}" "${cases}")
  endif()

  file(STRINGS "${listing}" cases)
  set(properties LABELS ${label} RESOURCE_GROUPS memory:${memory} COST ${cost} WORKING_DIRECTORY "${directory}")
  set(suites "")
  foreach(case IN LISTS cases)
    string(REGEX REPLACE "\\.[^.]*$" "" suite "${case}")
    if(each STREQUAL "CASE" OR "$ENV{VANTLE_TEST_CASES}" STREQUAL "1" OR suite IN_LIST VANTLE_SUITES_BY_CASE)
      add_test("${case}" "${program}" "--gtest_filter=${case}")
      set_tests_properties("${case}" PROPERTIES ${properties} SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
    elseif(NOT suite IN_LIST suites)
      list(APPEND suites "${suite}")
      # A suite's name that another program took already is given with this one's: GachaTest, then
      # outgame_test.GachaTest.
      get_property(taken GLOBAL PROPERTY VANTLE_SUITE_TESTS)
      set(test "${suite}")
      if(suite IN_LIST taken)
        set(test "${name}.${suite}")
      endif()
      set_property(GLOBAL APPEND PROPERTY VANTLE_SUITE_TESTS "${suite}")
      add_test("${test}" "${program}" "--gtest_filter=${suite}.*")
      set_tests_properties("${test}" PROPERTIES ${properties})
    endif()
  endforeach()
endfunction()
