# The end-to-end layer: the real program inside a test process and the
# probes on its window. The end-to-end suites and the screenshot tour use
# it; the first folder that includes this file makes it.
include_guard(GLOBAL)
add_library(thermiqa_e2e STATIC EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/programundertest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/programundertest.h ${CMAKE_CURRENT_LIST_DIR}/windowprobes.h)
target_include_directories(thermiqa_e2e PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../../common)
target_link_libraries(thermiqa_e2e PUBLIC thermiqa_core Qt5::Quick Qt5::Test)
