# Runs the generator twice into fresh folders and fails unless both runs
# produce the same set of files with identical bytes. OPTIONS, if given, go
# before the output folder (e.g. --icons).
if(NOT GENERATOR OR NOT WORK_DIR)
    message(FATAL_ERROR "GENERATOR and WORK_DIR must be given")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
foreach(run first second)
    file(MAKE_DIRECTORY "${WORK_DIR}/${run}")
    execute_process(COMMAND "${GENERATOR}" ${OPTIONS} "${WORK_DIR}/${run}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "generator run '${run}' failed: ${result}")
    endif()
    file(GLOB_RECURSE files_${run} RELATIVE "${WORK_DIR}/${run}" "${WORK_DIR}/${run}/*")
    list(SORT files_${run})
endforeach()

list(LENGTH files_first count)
if(count EQUAL 0)
    message(FATAL_ERROR "generator wrote no files")
endif()
if(NOT files_first STREQUAL files_second)
    message(FATAL_ERROR "runs wrote different file sets:\n${files_first}\n---\n${files_second}")
endif()

foreach(f IN LISTS files_first)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                        "${WORK_DIR}/first/${f}" "${WORK_DIR}/second/${f}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${f} differs between two runs")
    endif()
endforeach()
message(STATUS "${count} files identical across two runs")
