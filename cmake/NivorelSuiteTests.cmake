# Read by ctest (the test directory's include file of an executable): one test per
# GoogleTest suite of the executable, run with --gtest_filter=<suite>.*. The cases of a
# suite share one process, so the process start, the sanitizers' set-up and the leak check
# at exit are paid once per suite instead of once per case.
#
# Set by the include file: NIVOREL_SUITE_EXE, NIVOREL_SUITE_NAME (the executable's name),
# NIVOREL_SUITE_DIR (working folder), NIVOREL_SUITE_ENV, NIVOREL_SUITE_ENV_CHANGES.

if(NOT EXISTS "${NIVOREL_SUITE_EXE}")
  add_test("${NIVOREL_SUITE_NAME}_NOT_BUILT" "${NIVOREL_SUITE_EXE}")
  return()
endif()

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${NIVOREL_SUITE_EXE}" --gtest_list_tests
                WORKING_DIRECTORY "${NIVOREL_SUITE_DIR}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result
                TIMEOUT 120)
if(NOT result EQUAL 0)
  # Shown as a failing test rather than an empty list.
  add_test("${NIVOREL_SUITE_NAME}_LISTING_FAILED" "${NIVOREL_SUITE_EXE}" --gtest_list_tests)
  return()
endif()

# Comments (type and value parameters) may hold any characters; only names matter.
string(REGEX REPLACE "#[^\n]*" "" listing "${listing}")
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
# A suite whose name an earlier executable's suite has taken already is named with its
# executable ("app_tests.SeriesTools"): the include files of all executables are read in one
# scope, so the names seen so far are known here.
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.[ \t]*$")
    set(suite "${CMAKE_MATCH_1}")
    set(test "${suite}")
    list(FIND NIVOREL_SUITE_TESTS_SEEN "${test}" taken)
    if(NOT taken EQUAL -1)
      set(test "${NIVOREL_SUITE_NAME}.${suite}")
    endif()
    list(APPEND NIVOREL_SUITE_TESTS_SEEN "${test}")
    add_test("${test}" "${NIVOREL_SUITE_EXE}" "--gtest_filter=${suite}.*")
    set_tests_properties("${test}" PROPERTIES
      WORKING_DIRECTORY "${NIVOREL_SUITE_DIR}"
      ENVIRONMENT "${NIVOREL_SUITE_ENV}"
      ENVIRONMENT_MODIFICATION "${NIVOREL_SUITE_ENV_CHANGES}")
  endif()
endforeach()
