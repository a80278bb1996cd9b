# Compile time: precompiled headers and unity builds (DEVELOPERS.md, "Build time").
#
# Precompiled headers hold only system and library headers (the standard library, Qt,
# GoogleTest), never the project's own, so editing a project header never rebuilds them.
# One header set is compiled once per group of targets with the same compile flags and
# reused by the others of the group (REUSE_FROM):
#   - nivorel_engine: the standard library only (Qt's keyword macros such as "slots" would
#     clash with the engine's names);
#   - nivorel_model: adds QtCore and QtGui;
#   - the widget layers: the first library that links Qt6::Widgets compiles the set with
#     QtWidgets, every later one reuses it;
#   - every test executable reuses the set of nivorel_test_pch (QtWidgets and GoogleTest),
#     except the engine's, which gets the standard library and GoogleTest.
# Libraries are compiled position-independent (-fPIC), executables as -fPIE, but Qt's targets
# add -fPIC to every target that links them (Qt6::Core's interface options), so here every
# set is -fPIC code: what keeps two targets from sharing one is their definitions and level.
#
# Test executables are unity builds: every batch of NIVOREL_UNITY_BATCH test files is
# compiled as one file, so names a test file keeps to itself (anonymous namespaces,
# static functions, file-wide using-directives) must not clash with those of other test
# files of the same folder.

option(NIVOREL_PCH "Precompiled system and library headers" ON)
# Optimisation of the test executables' own sources in a Debug build, after the build
# type's flags (empty: those alone); the libraries they test keep the build type's level.
# At -O0 a test file compiles in half the time. The engine's tests too: with the engine
# itself at -O2 (below) their pixel loops are a small part of their run time.
set(NIVOREL_TEST_OPTIMIZE "-O0" CACHE STRING "Optimisation of the test sources in Debug builds")
set(NIVOREL_TEST_OPTIMIZE_KEEP "" CACHE STRING
    "Test executables that keep the build type's optimisation")
# Optimisation of the engine library in a Debug build, after the build type's flags (empty:
# those alone). Nearly every test spends its time in the engine's kernels, which at -O2 run
# in half the CPU time under the sanitizers (heavy engine cases 295 s -> 150 s), for about
# half as much again of the engine's own compile time. The sanitizers check the same code.
set(NIVOREL_ENGINE_OPTIMIZE "-O2" CACHE STRING "Optimisation of the engine library in Debug builds")
# Optimisation of the layer libraries above the engine in a Debug build, after the build
# type's flags (empty: those alone). Their code is windows, documents and files: the tests
# spend their time in the engine's kernels (and the model's pixel functions, which take the
# engine's level), so at -O0 they run as fast and compile in about half the time.
set(NIVOREL_LAYER_OPTIMIZE "-O0" CACHE STRING "Optimisation of the libraries above the engine in Debug builds")
option(NIVOREL_UNITY_TESTS "Compile the test executables as unity builds" ON)
option(NIVOREL_UNITY_LIBS "Compile the layer libraries as unity builds" ON)
set(NIVOREL_UNITY_BATCH 8 CACHE STRING "Test files compiled together in a unity build")
set(NIVOREL_UNITY_LIB_BATCH 8 CACHE STRING "Library files compiled together in a unity build")

set(NIVOREL_PCH_STD
  <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <functional> <limits> <map> <memory> <mutex> <string> <thread> <utility> <vector>)
set(NIVOREL_PCH_CORE
  <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo>
  <QtCore/QObject> <QtCore/QSettings> <QtCore/QString> <QtCore/QStringList> <QtCore/QThread>
  <QtCore/QTimer> <QtCore/QVector>)
set(NIVOREL_PCH_GUI
  <QtGui/QColor> <QtGui/QGuiApplication> <QtGui/QImage> <QtGui/QPainter> <QtGui/QPixmap>)
set(NIVOREL_PCH_WIDGETS
  <QtGui/QAction> <QtGui/QKeyEvent> <QtGui/QMouseEvent> <QtWidgets/QApplication>
  <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QDialog> <QtWidgets/QGroupBox>
  <QtWidgets/QHBoxLayout> <QtWidgets/QLabel> <QtWidgets/QMessageBox> <QtWidgets/QPushButton>
  <QtWidgets/QScrollArea> <QtWidgets/QVBoxLayout> <QtWidgets/QWidget>)
set(NIVOREL_PCH_TESTS <QtCore/QTemporaryDir> <gtest/gtest.h>)

# The linker: mold where it is installed (scripts/install-deps.sh), else the compiler's
# default. It links the sanitizer build's engine tests in a third of the CPU time of the
# default linker; the programs it writes are the same to run.
set(NIVOREL_LINKER "mold" CACHE STRING "Linker passed as -fuse-ld= (empty: the compiler's default)")
if(NIVOREL_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=${NIVOREL_LINKER}" NIVOREL_LINKER_${NIVOREL_LINKER}_WORKS)
  if(NIVOREL_LINKER_${NIVOREL_LINKER}_WORKS)
    add_link_options("-fuse-ld=${NIVOREL_LINKER}")
  endif()
endif()

if(NIVOREL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_LAUNCHER)
  # Lets a compiler cache in preprocessor mode see which precompiled header a file used.
  add_compile_options(-fpch-preprocess)
endif()

# A target compiled in unity batches of the given size. A file included into a unity
# source counts as a header to gcc, which then warns of every type kept in an anonymous
# namespace.
function(nivorel_unity target batch)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Unity build of a layer library.
function(nivorel_library_unity target)
  if(NOT NIVOREL_UNITY_LIBS)
    return()
  endif()
  nivorel_unity(${target} ${NIVOREL_UNITY_LIB_BATCH})
endfunction()

# Precompiled headers of a layer library, by the Qt modules it links.
function(nivorel_library_pch target libs)
  if(NOT NIVOREL_PCH)
    return()
  endif()
  if("Qt6::Widgets" IN_LIST libs)
    get_property(owner GLOBAL PROPERTY NIVOREL_WIDGETS_PCH)
    if(owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
      set_property(GLOBAL PROPERTY NIVOREL_WIDGETS_PCH ${target})
      target_precompile_headers(${target} PRIVATE
        ${NIVOREL_PCH_STD} ${NIVOREL_PCH_CORE} ${NIVOREL_PCH_GUI} ${NIVOREL_PCH_WIDGETS})
    endif()
  elseif("Qt6::Gui" IN_LIST libs)
    target_precompile_headers(${target} PRIVATE ${NIVOREL_PCH_STD} ${NIVOREL_PCH_CORE} ${NIVOREL_PCH_GUI})
  else()
    target_precompile_headers(${target} PRIVATE ${NIVOREL_PCH_STD})
  endif()
endfunction()

# The engine library's own optimisation level in a Debug build.
function(nivorel_engine_optimize target)
  if(NIVOREL_ENGINE_OPTIMIZE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:${NIVOREL_ENGINE_OPTIMIZE}>)
  endif()
endfunction()

# A layer library's own optimisation level in a Debug build (the libraries above the engine).
function(nivorel_layer_optimize target)
  if(NIVOREL_LAYER_OPTIMIZE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:${NIVOREL_LAYER_OPTIMIZE}>)
  endif()
endfunction()

# Sources of a layer above the engine that are pixel code and take the engine's level: a
# source's own options come after its target's.
function(nivorel_engine_optimize_sources)
  if(NIVOREL_ENGINE_OPTIMIZE)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS $<$<CONFIG:Debug>:${NIVOREL_ENGINE_OPTIMIZE}>)
  endif()
endfunction()

# A test executable's (or the test headers' owner's) own optimisation level.
function(nivorel_test_optimize target)
  if(NIVOREL_TEST_OPTIMIZE AND NOT target IN_LIST NIVOREL_TEST_OPTIMIZE_KEEP)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:${NIVOREL_TEST_OPTIMIZE}>)
  endif()
endfunction()

# The file automoc compiles for a target's headers with Q_OBJECT (their moc output) takes no
# precompiled headers: the tests' headers have none, so it is an empty file, and loading the
# set took about a second of each such compile.
function(nivorel_moc_stub_without_pch target)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The executable whose precompiled headers every test executable reuses; it is never run.
function(nivorel_test_pch_owner)
  if(NOT NIVOREL_PCH OR TARGET nivorel_test_pch)
    return()
  endif()
  set(main "${CMAKE_BINARY_DIR}/nivorel_test_pch.cpp")
  file(CONFIGURE OUTPUT "${main}" CONTENT "int main() { return 0; }\n")
  add_executable(nivorel_test_pch "${main}")
  target_link_libraries(nivorel_test_pch PRIVATE nivorel_engine Qt6::Widgets GTest::gtest GTest::gmock)
  nivorel_test_optimize(nivorel_test_pch)
  target_precompile_headers(nivorel_test_pch PRIVATE
    ${NIVOREL_PCH_STD} ${NIVOREL_PCH_CORE} ${NIVOREL_PCH_GUI} ${NIVOREL_PCH_WIDGETS} ${NIVOREL_PCH_TESTS})
  nivorel_moc_stub_without_pch(nivorel_test_pch)
endfunction()

# A test-support library (nivorel_test_support) compiles at the test executables' level in
# one unity batch. With Qt it takes the widget layers' precompiled headers, which are the
# test executables' set but GoogleTest at the same level (the tests' set also needs
# GoogleTest's definitions). Without Qt (the engine's) it needs none: it includes the
# standard library only.
#   nivorel_test_support_speed(<target> <uses Qt: ON/OFF>)
function(nivorel_test_support_speed target qt)
  nivorel_test_optimize(${target})
  get_property(widgets_pch GLOBAL PROPERTY NIVOREL_WIDGETS_PCH)
  if(NIVOREL_PCH AND qt AND widgets_pch AND NIVOREL_TEST_OPTIMIZE STREQUAL NIVOREL_LAYER_OPTIMIZE AND
     NOT target IN_LIST NIVOREL_TEST_OPTIMIZE_KEEP)
    # The set was compiled with QtWidgets' definitions.
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM ${widgets_pch})
  endif()
  if(NIVOREL_UNITY_TESTS)
    nivorel_unity(${target} ${NIVOREL_UNITY_BATCH})
  endif()
endfunction()

# A fuzz corpus program (tests/fuzz): a test executable of one file, at the test
# executables' level with their precompiled headers. The libFuzzer programs keep the build
# type's level and compile their headers themselves.
function(nivorel_fuzz_corpus_speed target)
  nivorel_test_optimize(${target})
  if(NIVOREL_PCH AND TARGET nivorel_test_pch)
    # The set was compiled with QtWidgets' and GoogleTest's definitions.
    target_link_libraries(${target} PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(${target} REUSE_FROM nivorel_test_pch)
    nivorel_moc_stub_without_pch(${target})
  endif()
endfunction()

# Precompiled headers and the unity build of the test executable of a layer library.
function(nivorel_test_speed target library)
  nivorel_test_optimize(${target})
  if(NIVOREL_PCH)
    get_target_property(library_libs ${library} INTERFACE_LINK_LIBRARIES)
    if("Qt6::Gui" IN_LIST library_libs OR "Qt6::Widgets" IN_LIST library_libs OR
       "nivorel_model" IN_LIST library_libs OR "nivorel_gui" IN_LIST library_libs)
      nivorel_test_pch_owner()
      # The shared header set was compiled with QtWidgets' definitions; a test executable
      # without them (the model's) would silently compile every file without it.
      target_link_libraries(${target} PRIVATE Qt6::Widgets)
      target_precompile_headers(${target} REUSE_FROM nivorel_test_pch)
    else()
      target_precompile_headers(${target} PRIVATE ${NIVOREL_PCH_STD} <gtest/gtest.h>)
    endif()
    nivorel_moc_stub_without_pch(${target})
  endif()
  if(NIVOREL_UNITY_TESTS)
    nivorel_unity(${target} ${NIVOREL_UNITY_BATCH})
  endif()
endfunction()
