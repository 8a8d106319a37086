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

# A layer may use the Qt modules and the folders of the source tree it is allowed, and nothing above
# them. vimbo_layer_check(<check> FROM <library> QT <module>... [SEES <folder>...] [LINKS <library>...])
# builds the library's own sources once more as a shared library <check> that sees the headers of
# the Qt modules named alone and, with SEES, only the folders named of the project's source tree;
# it links those Qt modules and the LINKS libraries as plain files and must leave no symbol
# undefined. A header of another module or folder included in the library's files then fails to
# compile, and a symbol of one used there fails to link, even though the static library itself
# builds (Qt's include root holds every Qt module's headers, the source tree's root every folder,
# and the program links all of them anyway).
#   The core:     QT Core
#   The widgets:  QT Core Gui Widgets SEES common widgets LINKS vimbo_core
function(vimbo_layer_check check)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM" "QT;SEES;LINKS")
    if(NOT arg_FROM OR NOT arg_QT)
        message(FATAL_ERROR "vimbo_layer_check: FROM <library> and QT <module>... are needed")
    endif()

    vimbo_sources_of(${arg_FROM} sources)

    # An include root that holds the named Qt modules and nothing else, in place of Qt's own root.
    set(qt_root)
    set(qt_dirs)
    set(qt_files)
    set(qt_definitions)
    set(include_root ${CMAKE_CURRENT_BINARY_DIR}/${check}-include)
    file(REMOVE_RECURSE ${include_root})
    file(MAKE_DIRECTORY ${include_root})
    foreach(module IN LISTS arg_QT)
        get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
        set(found OFF)
        foreach(dir IN LISTS dirs)
            get_filename_component(leaf ${dir} NAME)
            if(leaf STREQUAL "Qt${module}")
                get_filename_component(qt_root ${dir} DIRECTORY)
                file(CREATE_LINK ${dir} ${include_root}/Qt${module} SYMBOLIC)
                set(found ON)
            endif()
        endforeach()
        if(NOT found)
            message(FATAL_ERROR "vimbo_layer_check: Qt6::${module} names no Qt${module} include folder")
        endif()
        list(APPEND qt_dirs ${dirs})
        list(APPEND qt_files $<TARGET_FILE:Qt6::${module}>)
        list(APPEND qt_definitions $<TARGET_PROPERTY:Qt6::${module},INTERFACE_COMPILE_DEFINITIONS>)
    endforeach()
    get_target_property(platform_dirs Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
    set(include_dirs ${include_root})
    foreach(dir IN LISTS qt_dirs platform_dirs)
        if(NOT dir STREQUAL qt_root)
            list(APPEND include_dirs ${dir})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES include_dirs)

    # The library's own settings, read here rather than through $<TARGET_PROPERTY>, which would
    # bring in what the library's links give it: Qt's whole include root.
    foreach(property IN ITEMS INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS AUTOMOC)
        get_target_property(own_${property} ${arg_FROM} ${property})
        if(NOT own_${property})
            set(own_${property})
        endif()
    endforeach()
    # With SEES, the source tree's root is replaced by a root that holds the named folders alone.
    if(arg_SEES)
        set(tree_root ${CMAKE_CURRENT_BINARY_DIR}/${check}-tree)
        file(REMOVE_RECURSE ${tree_root})
        file(MAKE_DIRECTORY ${tree_root})
        foreach(folder IN LISTS arg_SEES)
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${tree_root}/${folder} SYMBOLIC)
        endforeach()
        list(TRANSFORM own_INCLUDE_DIRECTORIES REPLACE "^${PROJECT_SOURCE_DIR}$" "${tree_root}")
    endif()

    add_library(${check} SHARED ${sources})
    set_target_properties(${check} PROPERTIES AUTOUIC OFF AUTORCC OFF POSITION_INDEPENDENT_CODE ON
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/layer-check)
    if(own_AUTOMOC)
        get_target_property(moc Qt6::moc IMPORTED_LOCATION)
        set_target_properties(${check} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${moc})
    else()
        set_target_properties(${check} PROPERTIES AUTOMOC OFF)
    endif()
    target_include_directories(${check} PRIVATE ${own_INCLUDE_DIRECTORIES} ${include_dirs})
    target_compile_definitions(${check} PRIVATE ${own_COMPILE_DEFINITIONS} ${qt_definitions})
    target_compile_options(${check} PRIVATE ${own_COMPILE_OPTIONS})
    target_compile_features(${check} PRIVATE cxx_std_20)
    # Files, not targets: a target would bring its include folders along.
    set(link_files)
    foreach(library IN LISTS arg_LINKS)
        list(APPEND link_files $<TARGET_FILE:${library}>)
        add_dependencies(${check} ${library})
    endforeach()
    target_link_libraries(${check} PRIVATE ${link_files} ${qt_files})
    target_link_options(${check} PRIVATE -Wl,--no-undefined)
    if(VIMBO_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # clang leaves the sanitizers' runtime out of a shared library unless it links the shared one.
        target_link_options(${check} PRIVATE -shared-libsan)
    endif()
endfunction()
