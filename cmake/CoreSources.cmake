# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The sources of <target> as full paths, wherever they were added from: a library built again
# in another folder (the fuzzers' copy, the layer check) takes its files from here, so that it
# never lists them a second time.
function(vimbo_sources_of target out)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(paths)
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
            list(APPEND paths "${source}")
        else()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
            list(APPEND paths ${path})
        endif()
    endforeach()
    set(${out} ${paths} PARENT_SCOPE)
endfunction()

# The core library may use Qt Core and nothing above it. vimbo_layer_check(<check> FROM <library>)
# builds the library's own sources once more as a shared library <check> that sees Qt Core's
# headers alone and must link with no symbol left undefined. A Gui or Widgets header included in a
# core file then fails to compile, and a Gui or Widgets symbol used there fails to link, even though
# the static library itself builds (Qt Core's include root holds every Qt module's headers, and
# the program links the windows' Qt libraries anyway).
function(vimbo_layer_check check)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM" "")
    if(NOT arg_FROM)
        message(FATAL_ERROR "vimbo_layer_check: FROM <library> is missing")
    endif()

    vimbo_sources_of(${arg_FROM} sources)

    # An include root that holds QtCore and nothing else, in place of Qt's own root.
    get_target_property(core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(platform_dirs Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
    set(qt_root)
    foreach(dir IN LISTS core_dirs)
        get_filename_component(leaf ${dir} NAME)
        if(leaf STREQUAL "QtCore")
            get_filename_component(qt_root ${dir} DIRECTORY)
            set(qtcore_dir ${dir})
        endif()
    endforeach()
    if(NOT qt_root)
        message(FATAL_ERROR "vimbo_layer_check: Qt6::Core names no QtCore include folder")
    endif()
    set(core_only_root ${CMAKE_CURRENT_BINARY_DIR}/${check}-include)
    file(MAKE_DIRECTORY ${core_only_root})
    file(CREATE_LINK ${qtcore_dir} ${core_only_root}/QtCore SYMBOLIC)
    set(include_dirs ${core_only_root})
    foreach(dir IN LISTS core_dirs platform_dirs)
        if(NOT dir STREQUAL qt_root)
            list(APPEND include_dirs ${dir})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES include_dirs)

    add_library(${check} SHARED ${sources})
    set_target_properties(${check} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF POSITION_INDEPENDENT_CODE ON
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/layer-check)
    # The library's own settings, read here rather than through $<TARGET_PROPERTY>, which would
    # bring in what the library's Qt links give it: Qt's whole include root.
    foreach(property IN ITEMS INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
        get_target_property(own_${property} ${arg_FROM} ${property})
        if(NOT own_${property})
            set(own_${property})
        endif()
    endforeach()
    target_include_directories(${check} PRIVATE ${own_INCLUDE_DIRECTORIES} ${include_dirs})
    target_compile_definitions(${check} PRIVATE ${own_COMPILE_DEFINITIONS}
        $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_DEFINITIONS>)
    target_compile_options(${check} PRIVATE ${own_COMPILE_OPTIONS})
    target_compile_features(${check} PRIVATE cxx_std_20)
    target_link_libraries(${check} PRIVATE $<TARGET_FILE:Qt6::Core>)
    target_link_options(${check} PRIVATE -Wl,--no-undefined)
    if(VIMBO_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # clang leaves the sanitizers' runtime out of a shared library unless it links the shared one.
        target_link_options(${check} PRIVATE -shared-libsan)
    endif()
endfunction()
