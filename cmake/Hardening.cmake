# The distribution's hardening flags, as Debian builds its own packages: the stack
# protector, format checks, fortified string and memory functions, and full RELRO with
# immediate binding. They come from dpkg-buildflags where it is installed (elsewhere the
# build keeps the compiler's defaults); optimisation, debug information and the file-prefix
# mapping stay the build type's. Fortification needs an optimised build, and is left out
# under the sanitizers, which intercept the same functions.
find_program(VE715_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT VE715_DPKG_BUILDFLAGS)
    return()
endif()

set(maint_options hardening=+all)
if(VE715_SANITIZE OR VE715_BUILD_FUZZ)
    string(APPEND maint_options ",-fortify")
endif()

# ve715_buildflags(KIND VARIABLE): dpkg-buildflags --get KIND as a list, without the flags
# that the build type sets.
function(ve715_buildflags kind variable)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maint_options}
                ${VE715_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g[0-9]?|-O[0-9sgz]?|-ffile-prefix-map=.*)$")
    set(${variable} ${flags} PARENT_SCOPE)
endfunction()

ve715_buildflags(CPPFLAGS cppflags)
ve715_buildflags(CXXFLAGS cxxflags)
ve715_buildflags(LDFLAGS ldflags)
set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
foreach(flag IN LISTS cppflags)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options($<${optimised}:${flag}>)
    else()
        add_compile_options(${flag})
    endif()
endforeach()
add_compile_options(${cxxflags})
add_link_options(${ldflags})
