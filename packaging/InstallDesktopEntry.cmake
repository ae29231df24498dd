# Run by `cmake --install`: writes the desktop entry, which names the installed program by its full
# path, known only now (--prefix). The path is quoted and escaped the way desktop entries want a
# quoted argument: ", `, $ and \ get a backslash, which is itself doubled by the string escaping.
# DESKTOP_ENTRY_TEMPLATE is set by the install rules.
set(program "${CMAKE_INSTALL_PREFIX}/bin/addon_catalogue")
string(REPLACE "\\" "\\\\\\\\" program "${program}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\\\${special}" program "${program}")
endforeach()
string(REPLACE "%" "%%" program "${program}")
set(DESKTOP_EXEC "\"${program}\"")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/addon-catalogue.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${DESKTOP_ENTRY_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
