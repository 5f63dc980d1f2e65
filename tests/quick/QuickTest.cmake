# Qt Quick Test suites of the front end.
#
# thermiqa_add_quick_test(name qml_dir [TIMEOUT s] [LABELS ...])
#   builds one Qt Quick Test executable that runs every tst_*.qml file of
#   qml_dir (relative to the calling CMakeLists.txt) under the harness's
#   setup: the UiInteration enumeration ("ui_interation_type" 1.0), a
#   recording fake of "ui_interation", the picture objects and their image
#   providers, the program's resources (qrc:/main.qml, qrc:/ui/...,
#   qrc:/image/...) and a fresh temporary working directory.
set(THERMIQA_QUICK_DIR ${CMAKE_CURRENT_LIST_DIR})

if(NOT THERMIQA_FUZZ)
  add_library(thermiqa_quicktest STATIC
    ${THERMIQA_QUICK_DIR}/quicktestsetup.cpp ${THERMIQA_QUICK_DIR}/quicktestsetup.h
    ${THERMIQA_QUICK_DIR}/fakeuiinteration.cpp ${THERMIQA_QUICK_DIR}/fakeuiinteration.h)
  target_include_directories(thermiqa_quicktest PUBLIC ${THERMIQA_QUICK_DIR})
  target_link_libraries(thermiqa_quicktest PUBLIC thermiqa_core thermiqa_testcommon Qt5::QuickTest Qt5::Quick)
endif()

function(thermiqa_add_quick_test name qml_dir)
  if(THERMIQA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(Q "" "TIMEOUT" "LABELS" ${ARGN})
  if(THERMIQA_TEST_LABEL AND NOT THERMIQA_TEST_LABEL IN_LIST Q_LABELS)
    return()
  endif()
  get_filename_component(dir ${qml_dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  add_executable(${name} ${THERMIQA_QUICK_DIR}/quicktestmain.cpp $<TARGET_OBJECTS:thermiqa_resources>)
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${dir}" THERMIQA_QUICK_TEST_NAME=${name})
  target_link_libraries(${name} PRIVATE thermiqa_quicktest)
  thermiqa_test_pch(${name})
  thermiqa_suite_needs(${name})
  add_test(NAME ${name} COMMAND ${THERMIQA_OWN_DISPLAY} $<TARGET_FILE:${name}> -input ${dir})
  if(NOT Q_TIMEOUT)
    set(Q_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${THERMIQA_TEST_ENV};LP_NUM_THREADS=${THERMIQA_TEST_PROCESSORS}"
    TIMEOUT ${Q_TIMEOUT} PROCESSORS ${THERMIQA_TEST_PROCESSORS})
  if(Q_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${Q_LABELS}")
  endif()
endfunction()
