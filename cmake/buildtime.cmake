# What keeps the build short: precompiled headers, unity builds of the
# larger libraries, the linker, and one target per configuration that builds
# exactly what that configuration's suites need (scripts/test builds it).
# None of it changes what is compiled into the program, only how.

# A compile that uses a precompiled header is not cached by ccache (unless its
# sloppiness is set), so with the ccache launcher they are off by default.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(thermiqa_pch_default OFF)
else()
  set(thermiqa_pch_default ON)
endif()
option(THERMIQA_PCH "Precompile the Qt and OpenCV headers of the core, the fusion library and the suites"
  ${thermiqa_pch_default})
# A unity build recompiles a whole batch for one changed file: worth it for a
# build from scratch (CI), not while editing.
option(THERMIQA_UNITY_BUILD "Compile thermiqa_core and thermiqa_fusion in batches of files" OFF)
set(THERMIQA_LINKER "" CACHE STRING "Linker passed as -fuse-ld=<name> (lld, gold); empty: the compiler's own")
if(THERMIQA_LINKER)
  add_link_options(-fuse-ld=${THERMIQA_LINKER})
endif()

# The headers worth precompiling: those that most files of the target include
# (one whole-module header such as <QtQuick> costs more than it saves).
set(THERMIQA_CORE_PCH_HEADERS
  <QObject> <QString> <QStringList> <QByteArray> <QVariant> <QVector> <QList> <QImage> <QDebug> <QFile>
  <QFileInfo> <QDir> <QTimer> <QThread> <QMutex> <QDateTime> <QUrl>
  <algorithm> <array> <cmath> <cstdint> <cstring> <memory> <mutex> <vector>)
set(THERMIQA_FUSION_PCH_HEADERS <opencv2/core.hpp> <opencv2/imgproc.hpp> <algorithm> <cmath> <cstdint> <vector>)
# <QtTest> brings QtCore whole with it; nearly every suite includes it.
set(THERMIQA_TEST_PCH_HEADERS <QtTest> <QSignalSpy> <QApplication> <QImage> <QQuickItem> <QQuickWindow>
  <QQmlApplicationEngine> <algorithm> <cstring> <functional> <memory> <vector>)

# Every test, fuzz target and staged file a configuration's suites use; the
# configurations of scripts/test build this instead of everything.
add_custom_target(thermiqa_suites)

# thermiqa_suite_needs(<target>...): the suites need these built.
function(thermiqa_suite_needs)
  add_dependencies(thermiqa_suites ${ARGN})
endfunction()

# thermiqa_build_speedups(<target> <pch header list variable> [ALONE <source>...]):
# precompiled headers and a unity build for one library; the ALONE sources
# (which share names of their own with another file) are compiled by
# themselves. Called from the folder that made the target.
function(thermiqa_build_speedups target headers)
  cmake_parse_arguments(S "" "" "ALONE" ${ARGN})
  if(THERMIQA_PCH)
    target_precompile_headers(${target} PRIVATE ${${headers}})
  endif()
  if(THERMIQA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    if(S_ALONE)
      set_source_files_properties(${S_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
endfunction()

# thermiqa_test_pch(<target>): the suite uses the suites' shared precompiled
# header. It is made once by an empty target that has the suites' compile
# settings: the same Qt modules, hence the same QT_*_LIB definitions, which
# the Qt Test headers look at.
function(thermiqa_test_pch target)
  if(NOT THERMIQA_PCH)
    return()
  endif()
  if(NOT TARGET thermiqa_test_pch)
    set(source ${CMAKE_BINARY_DIR}/generated/thermiqa_test_pch.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// Only the precompiled header of the suites is made from this target.\n")
    endif()
    add_library(thermiqa_test_pch OBJECT ${source})
    target_link_libraries(thermiqa_test_pch PRIVATE thermiqa_core thermiqa_testcommon Qt5::Test Qt5::Quick)
    target_precompile_headers(thermiqa_test_pch PRIVATE ${THERMIQA_TEST_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM thermiqa_test_pch)
endfunction()
