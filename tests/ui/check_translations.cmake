# Runs lupdate over the sources into a copy of each catalogue and fails on
# any text it finds without a translation; the catalogues themselves are
# left as they are.
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    configure_file(${ts} ${copy} COPYONLY)
    execute_process(COMMAND ${LUPDATE} -no-obsolete -locations none -I ${INCLUDE_DIR}
                            @${SOURCE_LIST} -ts ${copy}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(READ ${copy} catalogue)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\""
           unfinished "${catalogue}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        message(FATAL_ERROR "${name}: ${count} texts without a translation "
                            "(cmake --build . --target update_translations, then translate):\n"
                            "${unfinished}")
    endif()
endforeach()
