# One copy of each layer's code in the package. Linked as static libraries, the program and the
# window's library would each take the members they use, and the window's library would carry
# a second copy of nearly all the program holds. Instead the program is built from the whole
# objects of the layers it links and exports their symbols (the project's namespace, by pattern,
# so that a new layer needs no edit), and the window's library is built from the objects of the
# layers the program lacks alone: it resolves the rest against the program that loads it.

# The project's static libraries that a library brings with it (itself included), the object
# libraries among them (compiled resources), and the other things they link (Qt's modules).
function(ve715_layer_closure library layers_out others_out)
    set(pending ${library})
    set(seen)
    set(layers)
    set(others)
    while(pending)
        list(POP_FRONT pending item)
        if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
            set(item ${CMAKE_MATCH_1})
        endif()
        # CMake's markers of the folder an entry came from, and expressions: Qt's for a resource
        # also names its object library plainly, which is taken below.
        if(item MATCHES "^(::@|\\$<)" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        set(type "")
        if(TARGET ${item})
            get_target_property(type ${item} TYPE)
        endif()
        if((type STREQUAL "STATIC_LIBRARY" AND item MATCHES "^ve715") OR type STREQUAL "OBJECT_LIBRARY")
            list(APPEND layers ${item})
            get_target_property(passed ${item} INTERFACE_LINK_LIBRARIES)
            if(passed)
                list(APPEND pending ${passed})
            endif()
        else()
            list(APPEND others ${item})
        endif()
    endwhile()
    set(${layers_out} ${layers} PARENT_SCOPE)
    set(${others_out} ${others} PARENT_SCOPE)
endfunction()

# ve715_link_layer_objects(TARGET LIBRARY [EXCEPT HELD]): TARGET is built from the objects of
# LIBRARY and of every layer it brings, less those that HELD brings, links what they link
# outside the project, and is compiled and linked as LIBRARY's users are (the sanitizers'
# runtimes, for one, come with the link options of an instrumented layer).
function(ve715_link_layer_objects target library)
    cmake_parse_arguments(L "" "EXCEPT" "" ${ARGN})
    ve715_layer_closure(${library} layers others)
    if(L_EXCEPT)
        ve715_layer_closure(${L_EXCEPT} held held_others)
        list(REMOVE_ITEM layers ${held})
    endif()
    foreach(layer IN LISTS layers)
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:${layer}>)
    endforeach()
    target_link_libraries(${target} PRIVATE ${others})
    target_include_directories(${target}
        PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target}
        PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_OPTIONS>)
    target_link_options(${target} PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_LINK_OPTIONS>)
endfunction()
