# Run by cmake --install: writes the menu entry VANTEREL_DESKTOP_ENTRY into
# VANTEREL_DESKTOP_APPDIR with Exec and TryExec naming the program VANTEREL_DESKTOP_PROGRAM in
# VANTEREL_DESKTOP_BINDIR by its full path. Both folders are relative to the prefix or absolute.
foreach(folder VANTEREL_DESKTOP_BINDIR VANTEREL_DESKTOP_APPDIR)
    if(NOT IS_ABSOLUTE "${${folder}}")
        set(${folder} "${CMAKE_INSTALL_PREFIX}/${${folder}}")
    endif()
endforeach()
set(program_path "${VANTEREL_DESKTOP_BINDIR}/${VANTEREL_DESKTOP_PROGRAM}")

# A path with blanks or other reserved characters is quoted for Exec, with ", `, $ and \
# escaped inside the quotes; every backslash is then doubled once more for the string value.
set(exec_path "${program_path}")
if(exec_path MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec_path "${exec_path}")
    set(exec_path "\"${exec_path}\"")
endif()
string(REPLACE "\\" "\\\\" exec_path "${exec_path}")
string(REPLACE "\\" "\\\\" try_exec_path "${program_path}")

file(READ "${VANTEREL_DESKTOP_ENTRY}" entry)
set(exec_line "\nExec=${VANTEREL_DESKTOP_PROGRAM} ")
if(NOT entry MATCHES "${exec_line}")
    message(FATAL_ERROR "${VANTEREL_DESKTOP_ENTRY} has no line \"Exec=${VANTEREL_DESKTOP_PROGRAM} ...\"")
endif()
string(REPLACE "${exec_line}" "\nTryExec=${try_exec_path}\nExec=${exec_path} " entry "${entry}")
get_filename_component(name "${VANTEREL_DESKTOP_ENTRY}" NAME)
set(target "$ENV{DESTDIR}${VANTEREL_DESKTOP_APPDIR}/${name}")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
