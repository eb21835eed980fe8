# vanterel_window_module(<program> SOURCES <files...> LIBRARIES <libraries...>)
#
# Builds the program's window as the module libvanterel-<program>-window.so (see WindowModule.h):
# the program itself links only Qt Core, the module brings Qt's GUI libraries when the window
# opens. The module keeps the code of the static libraries it links to itself and exports only
# its entry point. In the build tree it lies beside the program; installed, in the engine's folder
# below lib/, where the program finds it through its run path.
function(vanterel_window_module program)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    set(module vanterel_${program}_window)
    add_library(${module} MODULE ${ARG_SOURCES})
    set_target_properties(${module} PROPERTIES
        OUTPUT_NAME vanterel-${program}-window
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(${module} PRIVATE ${ARG_LIBRARIES})
    target_link_options(${module} PRIVATE -Wl,--exclude-libs,ALL)
    # Clang puts the sanitizer runtimes into programs only (see the engine library).
    if(NOT (VANTEREL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
        target_link_options(${module} PRIVATE -Wl,--no-undefined)
    endif()
    add_dependencies(${program} ${module})
    target_compile_definitions(${program} PRIVATE
        VANTEREL_WINDOW_MODULE="$<TARGET_FILE_NAME:${module}>")
    # An RPATH, not a RUNPATH: the loader applies the program's RPATH to every dlopen, also to
    # one that a sanitizer's interceptor or a module (Quindle's window loads the engine) makes on
    # the program's behalf, a RUNPATH only to the caller's.
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "${VANTEREL_ENGINE_RPATH}")
    target_link_options(${program} PRIVATE -Wl,--disable-new-dtags)
    install(TARGETS ${module} LIBRARY DESTINATION ${VANTEREL_INSTALL_ENGINEDIR})
endfunction()
