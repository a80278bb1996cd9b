include("${CMAKE_CURRENT_LIST_DIR}/NivorelBuildSpeed.cmake")

# One static library per source folder. Sources are collected from the folder
# (and the sub-folders named with SUBDIRS), so adding a file needs no edit here.
#
#   nivorel_layer(<target> DIR <folder> [SUBDIRS a b/*] LIBS <deps...>)
function(nivorel_layer target)
  cmake_parse_arguments(L "" "DIR" "SUBDIRS;LIBS" ${ARGN})
  set(patterns "${L_DIR}/*.cpp" "${L_DIR}/*.h" "${L_DIR}/*.qrc")
  foreach(sub IN LISTS L_SUBDIRS)
    list(APPEND patterns "${L_DIR}/${sub}/*.cpp" "${L_DIR}/${sub}/*.h" "${L_DIR}/${sub}/*.qrc")
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.(cpp|qrc)$")
  if(NOT compiled)
    # A layer whose code has not arrived yet: it only passes its dependencies on.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${L_LIBS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${L_LIBS})
  nivorel_library_pch(${target} "${L_LIBS}")
  nivorel_library_unity(${target})
endfunction()

# One test executable per layer: every *.cpp of the test folder. CTest runs each suite of
# it as one test (cmake/NivorelSuiteTests.cmake).
#   nivorel_layer_tests(<name> DIR <folder> LIBS <libs...>)
function(nivorel_layer_tests name)
  cmake_parse_arguments(L "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${L_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${L_LIBS} GTest::gtest GTest::gmock)
  list(GET L_LIBS 0 library)
  nivorel_test_speed(${name} ${library})
  set(environment "QT_QPA_PLATFORM=offscreen;NIVOREL_TEST_HOME=${CMAKE_BINARY_DIR}/testhome")
  # The per-user folders then follow the scratch home folder, never the developer's own.
  set(changes "XDG_CONFIG_HOME=unset:;XDG_DATA_HOME=unset:;XDG_STATE_HOME=unset:")
  # One ctest test per suite (cmake/NivorelSuiteTests.cmake).
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(NIVOREL_SUITE_EXE \"$<TARGET_FILE:${name}>\")
set(NIVOREL_SUITE_NAME \"${name}\")
set(NIVOREL_SUITE_DIR \"${CMAKE_CURRENT_BINARY_DIR}\")
set(NIVOREL_SUITE_ENV \"${environment}\")
set(NIVOREL_SUITE_ENV_CHANGES \"${changes}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/NivorelSuiteTests.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# A static library of test code that several test executables share (tests/support): its
# headers stay beside the tests that include them and declare what it defines, so that it is
# compiled once instead of in every unity batch of every executable that uses it.
#   nivorel_test_support(<target> SOURCES <files...> LIBS <libs...>)
function(nivorel_test_support target)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} STATIC ${L_SOURCES})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${target} PUBLIC ${L_LIBS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  set(qt OFF)
  if("nivorel_model" IN_LIST L_LIBS OR "nivorel_gui" IN_LIST L_LIBS)
    set(qt ON)
  endif()
  nivorel_test_support_speed(${target} ${qt})
endfunction()
