# Included by CTest (TEST_INCLUDE_FILES) before it runs anything: registers
# one CTest entry per test function of a Qt Test executable, named
# <prefix>.<function>, each running `<binary> <function>` on a virtual X
# server of its own. Written by thermiqa_function_entries (tests/CMakeLists.txt),
# the file that includes this one sets:
#   fe_binary       the suite's executable
#   fe_prefix       the entries' name prefix
#   fe_functions    the functions to register; empty: every one the
#                   executable lists with -functions
#   fe_rows         functions registered once per data row (<function>:<row>)
#   fe_launcher     the wrapper that gives the suite its own display
#   fe_environment  the entries' environment (a list of NAME=value)
#   fe_timeout      the limit of one entry, in seconds
#   fe_timeouts     <function> <seconds> pairs for the longer ones
#   fe_labels       the entries' labels
#   fe_processors   the cores one entry keeps busy
#   fe_workdir      the directory the entries start in
#   fe_cmake        the cmake executable (for `cmake -E env`)
#   fe_cache        the file the function list is kept in between runs
#
# The list is read again only when the executable is newer than the kept
# list, so functions added to a suite are registered by the next run without
# a new configure.

function(fe_fail why)
  # An entry that fails and says why, instead of a silently smaller run.
  add_test("${fe_prefix}.NOT_LISTED" "${fe_cmake}" -E echo "${why}")
  set_tests_properties("${fe_prefix}.NOT_LISTED" PROPERTIES FAIL_REGULAR_EXPRESSION "." LABELS "${fe_labels}")
endfunction()

# fe_list(<out> <option>): the lines the executable prints for -functions or
# -datatags, read on the offscreen platform (no display needed) with the
# entries' own environment (sanitizer options).
function(fe_list out option)
  set(env "${fe_environment}")
  list(FILTER env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
  execute_process(COMMAND "${fe_cmake}" -E env ${env} QT_QPA_PLATFORM=offscreen "${fe_binary}" ${option}
    WORKING_DIRECTORY "${fe_workdir}" OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status
    TIMEOUT 120)
  if(NOT status EQUAL 0)
    set(${out} "" PARENT_SCOPE)
    set(fe_error "${fe_binary} ${option} failed (${status}): ${errors}" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "\n" ";" lines "${output}")
  set(${out} "${lines}" PARENT_SCOPE)
  set(fe_error "" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${fe_binary}")
  fe_fail("${fe_binary} is not built")
  return()
endif()

set(fe_names "")
if(NOT fe_functions OR fe_rows)
  if(NOT EXISTS "${fe_cache}" OR "${fe_binary}" IS_NEWER_THAN "${fe_cache}")
    set(fe_listed "")
    if(NOT fe_functions)
      fe_list(lines -functions)
      if(fe_error)
        fe_fail("${fe_error}")
        return()
      endif()
      foreach(line IN LISTS lines)
        if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
          list(APPEND fe_listed "${CMAKE_MATCH_1}")
        endif()
      endforeach()
    else()
      set(fe_listed "${fe_functions}")
    endif()
    # A function split by rows becomes one name per row (-datatags prints
    # "<class> <function> <row>" for each).
    if(fe_rows)
      fe_list(lines -datatags)
      if(fe_error)
        fe_fail("${fe_error}")
        return()
      endif()
      foreach(function IN LISTS fe_rows)
        set(rows "")
        foreach(line IN LISTS lines)
          if(line MATCHES "^[A-Za-z_][A-Za-z0-9_]* ${function} (.+)$")
            list(APPEND rows "${function}:${CMAKE_MATCH_1}")
          endif()
        endforeach()
        list(FIND fe_listed "${function}" at)
        if(rows AND at GREATER -1)
          list(REMOVE_AT fe_listed ${at})
          list(INSERT fe_listed ${at} ${rows})
        endif()
      endforeach()
    endif()
    if(NOT fe_listed)
      fe_fail("${fe_binary} lists no test functions")
      return()
    endif()
    file(WRITE "${fe_cache}" "${fe_listed}")
  endif()
  file(READ "${fe_cache}" fe_names)
else()
  set(fe_names "${fe_functions}")
endif()

foreach(name IN LISTS fe_names)
  set(entry "${fe_prefix}.${name}")
  add_test("${entry}" "${fe_launcher}" "${fe_binary}" "${name}")
  string(REGEX REPLACE ":.*" "" function "${name}")
  set(timeout ${fe_timeout})
  list(FIND fe_timeouts "${function}" at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET fe_timeouts ${at} timeout)
  endif()
  set_tests_properties("${entry}" PROPERTIES ENVIRONMENT "${fe_environment}" TIMEOUT ${timeout}
    LABELS "${fe_labels}" PROCESSORS ${fe_processors} WORKING_DIRECTORY "${fe_workdir}")
endforeach()
