# The layering check refuses what it is there to refuse: on a small tree that passes, each case
# below adds one bad include (or one bad link) and the check must fail, naming it.
#   cmake -DCHECK=.../CheckLayers.cmake -DWORK_DIR=... -P LayerMutations.cmake

cmake_minimum_required(VERSION 3.24)

# The small tree: a header in each of a few layers and one test of link/.
function(write_tree root)
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/files/Save.h "#pragma once\n")
    file(WRITE ${root}/fields/Field.h "#pragma once\n#include \"files/Save.h\"\n")
    file(WRITE ${root}/link/Port.h "#pragma once\n#include \"files/Save.h\"\n")
    file(WRITE ${root}/editor/Controls.h "#pragma once\n#include \"fields/Field.h\"\n")
    file(WRITE ${root}/cli/Command.cpp "#include \"link/Port.h\"\n")
    file(WRITE ${root}/sim/Tracker.h "#pragma once\n#include \"fields/Field.h\"\n")
    file(WRITE ${root}/tests/support/Pty.h "#pragma once\n")
    file(WRITE ${root}/tests/link/tst_port.cpp
         "#include \"link/Port.h\"\n#include \"tests/support/Pty.h\"\n#include \"tst_port.moc\"\n")
    file(WRITE ${root}/manifest.txt
         "link_port|tests/link|tests/link/tst_port.cpp|ve715link,ve715testsupport|"
         "ve715link,ve715files,ve715testsupport,Qt6::Core\n")
endfunction()

function(run_check root out_code out_text)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DMANIFEST=${root}/manifest.txt
                            -P ${CHECK}
                    RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    set(${out_code} ${code} PARENT_SCOPE)
    set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

set(root ${WORK_DIR}/tree)
set(failures "")

write_tree(${root})
run_check(${root} code text)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "The clean tree is refused, so no refusal below would mean anything:\n${text}")
endif()

# Each case: a name, the file it writes (relative to the tree), the text, and what the check's
# refusal must say. A file of the same name replaces the clean one.
set(cases
    "an include that points up a layer|fields/Up.cpp|#include \"link/Port.h\"|fields/Up.cpp: may not include link/Port.h"
    "a relative include|cli/Relative.cpp|#include \"../editor/Controls.h\"|a relative include (../editor/Controls.h)"
    "a relative include beside it|link/Beside.cpp|#include \"./Port.h\"|a relative include (./Port.h)"
    "a bare name in a layer|link/Bare.cpp|#include \"Port.h\"|name it from the top as folder/File.h"
    "the simulator from a tool layer|cli/Sim.cpp|#include \"sim/Tracker.h\"|cli/Sim.cpp: may not include sim/Tracker.h"
    "the tool from the simulator|sim/Tool.cpp|#include \"link/Port.h\"|sim/Tool.cpp: may not include link/Port.h"
    "the link from the APRS layer|aprs/Up.cpp|#include \"link/Port.h\"|aprs/Up.cpp: may not include link/Port.h"
    "widgets in the APRS layer|aprs/Picture.cpp|#include <QtWidgets/QWidget>|aprs/Picture.cpp: may not use Qt Widgets"
    "a test helper from a layer|link/Helper.cpp|#include \"tests/support/Pty.h\"|link/Helper.cpp: may not include tests/support/Pty.h"
    "a layer the test does not link|tests/link/tst_port.cpp|#include \"editor/Controls.h\"|tests/link/tst_port.cpp: may not include editor/Controls.h (in link_port)"
    "a layer the test does not link, through a helper|tests/support/Pty.h|#include \"editor/Controls.h\"|tests/support/Pty.h: may not include editor/Controls.h (in link_port)"
    "a Qt module the test does not link|tests/link/tst_port.cpp|#include <QtWidgets/QWidget>|may not use Qt Widgets"
    "a test source no program holds|tests/link/tst_orphan.cpp|#include \"link/Port.h\"|tests/link/tst_orphan.cpp: belongs to no program"
)
# The Qt case needs a header folder for Widgets: a stand-in with the one header.
file(WRITE ${WORK_DIR}/QtWidgets/QWidget "")

foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 file)
    list(GET case 2 text)
    list(GET case 3 expected)
    write_tree(${root})
    file(WRITE ${root}/${file} "${text}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DMANIFEST=${root}/manifest.txt
                            -DQT_HEADER_DIRS=Widgets=${WORK_DIR}/QtWidgets -P ${CHECK}
                    RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${said}")
    string(FIND "${said}" "${expected}" at)
    if(code EQUAL 0 OR at EQUAL -1)
        list(APPEND failures "${name}: not refused as \"${expected}\"; the check said: ${said}")
    endif()
endforeach()

# A test of a layer that links a library above it.
write_tree(${root})
file(WRITE ${root}/manifest.txt
     "link_port|tests/link|tests/link/tst_port.cpp|ve715link,ve715editor,ve715testsupport|"
     "ve715link,ve715editor,ve715fields,ve715files,ve715testsupport,Qt6::Core\n")
run_check(${root} code said)
string(FIND "${said}" "link_port tests link/ but links ve715editor, above it" at)
if(code EQUAL 0 OR at EQUAL -1)
    list(APPEND failures "a test linking above its layer: not refused; the check said: ${said}")
endif()

if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "The layering check let through:\n${report}")
endif()
message(STATUS "The layering check refuses every case.")
