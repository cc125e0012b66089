# cmake -DSEARCH=chart_search -DTABLE="high 5" -DCHART=chart_data.hpp -P check_chart.cmake
# Runs the search and fails unless its lines, spelt as chart_data.hpp spells
# them, stand in the data file in the same order, under the same heading.
separate_arguments(table_words UNIX_COMMAND "${TABLE}")
execute_process(COMMAND ${SEARCH} ${table_words}
                OUTPUT_VARIABLE found ERROR_VARIABLE progress RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "chart_search ${TABLE} failed (${status}):\n${progress}")
endif()
file(READ ${CHART} data)
# Compare without layout: clang-format aligns the data file's comments.
string(REGEX REPLACE "[ \t\r\n]" "" data "${data}")
string(FIND "${found}" "\n" heading_end)
string(SUBSTRING "${found}" 0 ${heading_end} heading)
math(EXPR lines_start "${heading_end} + 1")
string(SUBSTRING "${found}" ${lines_start} -1 lines)
string(REGEX REPLACE "[ \t\r\n]" "" heading "${heading}")
string(REGEX REPLACE "[ \t\r\n]" "" lines "${lines}")
if(lines STREQUAL "")
  message(FATAL_ERROR "chart_search ${TABLE} printed no lines:\n${found}")
endif()
string(FIND "${data}" "${heading}" at_heading)
string(FIND "${data}" "${lines}" at_lines)
if(at_heading EQUAL -1 OR at_lines EQUAL -1 OR at_lines LESS at_heading)
  message(FATAL_ERROR "chart_search ${TABLE} found a chart that is not the one in ${CHART}:\n${found}")
endif()
message(STATUS "chart_search ${TABLE}: the game's chart")
