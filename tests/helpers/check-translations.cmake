# Fails when a translation is out of date with the sources (lupdate would change it) or has an
# entry without its translation. Run as: cmake -DLUPDATE=… -DSOURCE_DIR=… -DDIRS=… -DTS_FILES=…
# -DWORK_DIR=… -P check-translations.cmake
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    set(copy "${WORK_DIR}/${name}")
    configure_file("${ts}" "${copy}" COPYONLY)
    execute_process(COMMAND "${LUPDATE}" ${DIRS} -no-obsolete -locations none -silent -ts "${copy}"
                    WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ "${ts}" kept)
    file(READ "${copy}" updated)
    if(NOT kept STREQUAL updated)
        message(FATAL_ERROR "i18n/${name} is out of date with the sources: run make update-translations "
                            "and translate what it adds")
    endif()
    string(FIND "${kept}" "type=\"unfinished\"" unfinished)
    string(FIND "${kept}" "type=\"vanished\"" vanished)
    if(NOT unfinished EQUAL -1 OR NOT vanished EQUAL -1)
        message(FATAL_ERROR "i18n/${name} has entries without a finished translation")
    endif()
endforeach()
