# vanterel_version_record(<program> INTERNAL_NAME <name> DESCRIPTION <text>)
#
# Compiles the version record into a program: company, description, file version (the project
# version with four parts), internal name and copyright, in the ELF section
# ".vanterel_version" that ReadFileVersionInfo reads from the executable file.
function(vanterel_version_record target)
    cmake_parse_arguments(ARG "" "INTERNAL_NAME;DESCRIPTION" "" ${ARGN})
    get_target_property(done ${target} VANTEREL_VERSION_RECORD)
    if(done)
        message(FATAL_ERROR "${target} has a version record already")
    endif()
    set_target_properties(${target} PROPERTIES VANTEREL_VERSION_RECORD ON)

    set(RECORD_VERSION "${CMAKE_PROJECT_VERSION_MAJOR}")
    foreach(part MINOR PATCH TWEAK)
        set(value "${CMAKE_PROJECT_VERSION_${part}}")
        if(value STREQUAL "")
            set(value 0)
        endif()
        string(APPEND RECORD_VERSION ".${value}")
    endforeach()

    set(RECORD_COMPANY "${VANTEREL_COMPANY}")
    set(RECORD_DESCRIPTION "${ARG_DESCRIPTION}")
    set(RECORD_INTERNAL_NAME "${ARG_INTERNAL_NAME}")
    set(RECORD_COPYRIGHT "${VANTEREL_COPYRIGHT}")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_record.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VersionRecord.cpp.in ${source} @ONLY)
    target_sources(${target} PRIVATE ${source})
endfunction()
