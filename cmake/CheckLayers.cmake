# The layering check, run as the test "layers":
#   cmake -DSOURCE_DIR=... -DMANIFEST=... -DQT_HEADER_DIRS=... -P CheckLayers.cmake
#
# Every folder of the tool is a layer and may include only the layers listed for it below, and
# only the Qt modules listed for it. An include of our own is "folder/File.h", from the top of
# the project; a relative one ("../editor/Controls.h", "./File.h") is refused, since it would
# slip past this check. A Qt include <QName> or <QtModule/QName> counts as the module whose
# header folder holds that file. QT_HEADER_DIRS lists "Module=folder" for every module that
# some layer may not use, the entries separated by "|".
#
# The programs of tests/, bench/ and fuzz/ are held against the libraries their CMake entries
# link: MANIFEST (written by cmake/LayerManifest.cmake) names each program's sources and
# libraries. A program may include the layers of the libraries it links (with what they pass
# on), the Qt modules among them, the headers beside its own sources and, when it links
# ve715testsupport, tests/support; the headers of tests/ it includes are held against the same.
# A test of a layer (tests/link/ ...) links no library above that layer; the simulator, the
# tracker at the other end of the line, may serve any of them. Every source of those folders
# must belong to a program, so that none escapes the check.

cmake_minimum_required(VERSION 3.24)

# files/ is the bottom layer: the fields, the link and the simulated tracker (sim/, a peer
# that shares only the fields and the files with the tool) may use it.
set(layers files fields aprs link protocol procedures editor cli app)
set(uses_files "")
set(uses_fields files)
# APRS's tables and codecs, for the form, the window and the command line.
set(uses_aprs fields files)
set(uses_link files)
set(uses_protocol fields)
set(uses_procedures fields link protocol)
set(uses_editor fields aprs)
set(uses_app files fields aprs link protocol procedures editor cli)
# The command line runs without a window system.
set(uses_cli files fields aprs link protocol procedures)
# The simulator is the tool's independent peer: of the tool it may use these two alone.
set(uses_sim fields files)
set(folders ${layers} sim)

set(qt_files Core)
set(qt_fields Core)
set(qt_aprs Core)
set(qt_link Core SerialPort)
set(qt_protocol Core)
set(qt_procedures Core)
set(qt_editor Core Gui Widgets)
set(qt_app Core Gui Widgets SerialPort)
set(qt_cli Core SerialPort)
set(qt_sim Core)

string(REPLACE "|" ";" qt_header_dirs "${QT_HEADER_DIRS}")
set(faults "")

# Checks the includes of one file against the folders and Qt modules it may use. Headers of
# tests/, bench/ and fuzz/ it includes are added to "reached", to be held against the same.
function(check_includes source allowed qt)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${SOURCE_DIR}/${source})
    get_filename_component(here ${source} DIRECTORY)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    set(found "")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*" "\\1;\\2"
               parts "${line}")
        list(GET parts 0 quote)
        list(GET parts 1 header)
        set(top "")
        if(header MATCHES "^([a-z]+)/")
            set(top ${CMAKE_MATCH_1})
        endif()
        if(header MATCHES "(^|/)\\.\\.?/|^/|\\\\")
            list(APPEND found "${shown}: a relative include (${header}); name it from the top")
        elseif(top IN_LIST folders OR top MATCHES "^(tests|bench|fuzz)$")
            get_filename_component(there ${header} DIRECTORY)
            if(top IN_LIST folders)
                if(NOT top IN_LIST allowed)
                    list(APPEND found "${shown}: may not include ${header}")
                endif()
            elseif(NOT (there STREQUAL here OR there IN_LIST allowed))
                list(APPEND found "${shown}: may not include ${header}")
            elseif(NOT EXISTS ${SOURCE_DIR}/${header})
                list(APPEND found "${shown}: includes ${header}, which is not there")
            else()
                list(APPEND reached ${header})
            endif()
        elseif(quote STREQUAL "\"")
            # Beside it: a header of a test, benchmark or fuzzer, or moc's output.
            if(header MATCHES "\\.moc$|^moc_")
            elseif(here MATCHES "^(tests|bench|fuzz)(/|$)" AND EXISTS ${SOURCE_DIR}/${here}/${header})
                list(APPEND reached ${here}/${header})
            else()
                list(APPEND found "${shown}: includes \"${header}\"; name it from the top as folder/File.h")
            endif()
        elseif(header MATCHES "^Q")
            string(REGEX REPLACE "^Qt[A-Za-z]+/" "" name "${header}")
            foreach(entry IN LISTS qt_header_dirs)
                string(REPLACE "=" ";" entry "${entry}")
                list(GET entry 0 module)
                list(GET entry 1 folder)
                if(NOT module IN_LIST qt AND EXISTS ${folder}/${name})
                    list(APPEND found "${shown}: may not use Qt ${module} (${header})")
                endif()
            endforeach()
        endif()
    endforeach()
    if(program_name)
        list(TRANSFORM found APPEND " (in ${program_name})")
    endif()
    set(faults ${faults} ${found} PARENT_SCOPE)
    set(reached ${reached} PARENT_SCOPE)
endfunction()

# The layers of the tool and the simulator, folder by folder.
foreach(layer IN LISTS folders)
    file(GLOB sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        check_includes(${source} "${layer};${uses_${layer}}" "${qt_${layer}}")
    endforeach()
endforeach()

# The programs of tests/, bench/ and fuzz/, each against what it links.
if(MANIFEST)
    file(STRINGS ${MANIFEST} programs)
else()
    set(programs "")
endif()
set(scanned "")
set(tops "")
foreach(program IN LISTS programs)
    string(REPLACE "|" ";" program "${program}")
    list(GET program 0 name)
    set(program_name ${name})
    list(GET program 1 folder)
    foreach(index 2 3 4)
        list(GET program ${index} value)
        string(REPLACE "," ";" value "${value}")
        set(field_${index} "${value}")
    endforeach()
    set(sources ${field_2})
    set(direct ${field_3})
    set(linked ${field_4})
    string(REGEX REPLACE "/.*" "" top "${folder}")
    list(APPEND tops ${top})

    set(allowed "")
    set(qt "")
    foreach(library IN LISTS linked)
        if(library MATCHES "^Qt6::(.+)$")
            list(APPEND qt ${CMAKE_MATCH_1})
        elseif(library STREQUAL "ve715testsupport")
            list(APPEND allowed tests/support)
        elseif(library MATCHES "^ve715(.+)$")
            list(APPEND allowed ${CMAKE_MATCH_1})
        endif()
    endforeach()

    # A test of a layer links that layer and the layers below it, and the simulator.
    if(folder MATCHES "^tests/([a-z]+)$" AND CMAKE_MATCH_1 IN_LIST folders)
        set(tested ${CMAKE_MATCH_1})
        if(tested STREQUAL "sim")
            set(below sim ${uses_sim})
        else()
            list(FIND layers ${tested} top_index)
            list(SUBLIST layers 0 ${top_index} below)
            list(APPEND below ${tested} sim)
        endif()
        foreach(library IN LISTS direct)
            string(REGEX REPLACE "^ve715" "" linked_layer "${library}")
            if(linked_layer IN_LIST folders AND NOT linked_layer IN_LIST below)
                list(APPEND faults "${folder}: ${name} tests ${tested}/ but links ${library}, above it")
            endif()
        endforeach()
    endif()

    # tests/support's library itself uses Qt alone; its headers count for those who include them.
    if(name STREQUAL "ve715testsupport")
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
    endif()
    set(reached ${sources})
    set(done "")
    while(reached)
        list(POP_FRONT reached source)
        if(source IN_LIST done)
            continue()
        endif()
        list(APPEND done ${source})
        check_includes(${source} "${allowed}" "${qt}")
    endwhile()
    list(APPEND scanned ${done})
endforeach()

# No source of those folders escapes: each belongs to a program the check knows.
list(REMOVE_DUPLICATES tops)
foreach(top IN LISTS tops)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.cpp)
    foreach(source IN LISTS sources)
        if(NOT source IN_LIST scanned)
            list(APPEND faults "${source}: belongs to no program the build declares, so it is not checked")
        endif()
    endforeach()
endforeach()

if(faults)
    list(REMOVE_DUPLICATES faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Includes that point up a layer, past the libraries linked or a Qt module the layer may not use:\n${report}")
endif()
message(STATUS "Every include keeps to its layer.")
