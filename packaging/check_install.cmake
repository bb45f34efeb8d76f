# Installs the build into a scratch prefix and checks what lands there.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/qx2480
    bin/qx2480-cli
    share/applications/org.qx2480.Editor.desktop
    share/metainfo/org.qx2480.Editor.metainfo.xml
    share/icons/hicolor/scalable/apps/org.qx2480.Editor.svg
    share/man/man1/qx2480-cli.1)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.qx2480.Editor.png)
endforeach()
if(UNIX)
    list(APPEND expected bin/qx2480-sim)
endif()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "missing from the install: ${file}")
    endif()
endforeach()

# Runs a validator on an installed file, where the validator is installed.
function(validate program file)
    find_program(tool_${program} ${program})
    set(tool ${tool_${program}})
    if(NOT tool)
        message(STATUS "${program} is not installed; ${file} was not validated")
        return()
    endif()
    execute_process(COMMAND ${tool} ${ARGN} ${prefix}/${file} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${program} refused ${file}")
    endif()
endfunction()

validate(desktop-file-validate share/applications/org.qx2480.Editor.desktop)
validate(appstreamcli share/metainfo/org.qx2480.Editor.metainfo.xml validate --no-net)
message(STATUS "install manifest complete: ${prefix}")
