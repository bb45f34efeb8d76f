# Settings every target of this project shares: strict warnings and, when
# asked for, the sanitizers. Qt's own code is never built with them.
function(qx_project_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    if(QX_SANITIZE)
        target_compile_options(${target} PRIVATE
            -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# One QtTest executable per test source, registered with CTest.
# Every test runs on the offscreen platform so that no display is needed.
function(qx_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE qx2480_testsupport Qt6::Test ${ARG_LIBS})
    qx_project_target(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
