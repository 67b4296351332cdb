# The layering check, run as the test "layers": cmake -DSOURCE_DIR=... -DQT_HEADER_DIRS=... -P
#
# Every folder of the tool is a layer and may include only the layers listed for it below, and
# only the Qt modules listed for it. An include of our own is "folder/File.h"; a Qt include
# <QName> or <QtModule/QName> counts as the module whose header folder holds that file.
# QT_HEADER_DIRS lists "Module=folder" for every module that some layer may not use, the entries
# separated by "|".

cmake_minimum_required(VERSION 3.24)

# files/ is the bottom layer: the fields, the link and the simulated tracker (sim/, a peer
# that shares only the fields and the files with the tool) may use it.
set(layers files fields link protocol procedures editor cli app sim)
set(uses_files "")
set(uses_fields files)
set(uses_link files)
set(uses_protocol fields)
set(uses_procedures fields link protocol)
set(uses_editor fields)
set(uses_app files fields link protocol procedures editor cli)
# The command line runs without a window system.
set(uses_cli files fields link protocol procedures)
set(uses_sim fields files)

set(qt_files Core)
set(qt_fields Core)
set(qt_link Core SerialPort)
set(qt_protocol Core)
set(qt_procedures Core)
set(qt_editor Core Gui Widgets)
set(qt_app Core Gui Widgets SerialPort)
set(qt_cli Core SerialPort)
set(qt_sim Core)

string(REPLACE "|" ";" qt_header_dirs "${QT_HEADER_DIRS}")
set(faults "")
foreach(layer IN LISTS layers)
    file(GLOB sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1"
                   header "${line}")
            file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
            if(header MATCHES "^([a-z]+)/")
                set(folder ${CMAKE_MATCH_1})
                if(folder IN_LIST layers AND NOT folder STREQUAL layer
                   AND NOT folder IN_LIST uses_${layer})
                    list(APPEND faults "${shown}: ${layer}/ may not include ${header}")
                endif()
            elseif(header MATCHES "^Q")
                string(REGEX REPLACE "^Qt[A-Za-z]+/" "" name "${header}")
                foreach(entry IN LISTS qt_header_dirs)
                    string(REPLACE "=" ";" entry "${entry}")
                    list(GET entry 0 module)
                    list(GET entry 1 folder)
                    if(NOT module IN_LIST qt_${layer} AND EXISTS ${folder}/${name})
                        list(APPEND faults "${shown}: ${layer}/ may not use Qt ${module} (${header})")
                    endif()
                endforeach()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Includes that point up a layer or use a Qt module the layer may not:\n${report}")
endif()
message(STATUS "Every include keeps to its layer.")
