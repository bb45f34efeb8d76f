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

find_program(desktop_validate desktop-file-validate)
if(desktop_validate)
    execute_process(COMMAND ${desktop_validate}
                            ${prefix}/share/applications/org.qx2480.Editor.desktop
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate refused the desktop entry")
    endif()
else()
    message(STATUS "desktop-file-validate is not installed; the entry was not validated")
endif()

find_program(appstream appstreamcli)
if(appstream)
    execute_process(COMMAND ${appstream} validate --no-net
                            ${prefix}/share/metainfo/org.qx2480.Editor.metainfo.xml
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli refused the AppStream data")
    endif()
else()
    message(STATUS "appstreamcli is not installed; the AppStream data was not validated")
endif()
message(STATUS "install manifest complete: ${prefix}")
