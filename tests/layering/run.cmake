# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DVIMBO_SOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX=... -DQt6_DIR=... -P run.cmake
# Configures the layering project once, then builds each library's check.
cmake_minimum_required(VERSION 3.21)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${VIMBO_SOURCE_DIR}/tests/layering -B ${WORK_DIR} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX} -DQt6_DIR=${Qt6_DIR} -DVIMBO_SOURCE_DIR=${VIMBO_SOURCE_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the layering project does not configure:\n${output}")
endif()

# check, whether it must build, and what its failure must say
foreach(case IN ITEMS "core_only_check;0;-" "widget_header_check;1;QtWidgets/QWidget"
                      "widget_symbol_check;1;QApplication::beep" "widgets_leaf_check;0;-"
                      "widgets_app_header_check;1;app/window.h" "widgets_app_symbol_check;1;layeringWindowName")
    list(GET case 0 target)
    list(GET case 1 must_fail)
    list(GET case 2 reason)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} --target ${target}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(must_fail AND result EQUAL 0)
        message(FATAL_ERROR "${target} was built, but it reaches past its layer:\n${output}")
    elseif(NOT must_fail AND NOT result EQUAL 0)
        message(FATAL_ERROR "${target} failed, but it keeps to its layer:\n${output}")
    elseif(must_fail)
        string(FIND "${output}" "${reason}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${target} failed, but not on '${reason}':\n${output}")
        endif()
    endif()
    message(STATUS "${target}: as expected")
endforeach()
