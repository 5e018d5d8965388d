# Installs the desktop entry with its Exec naming the installed program, so that a link of the
# program's schemes and the launcher start this copy even when <prefix>/bin is not on the PATH.
# Runs at install time (CMAKE_INSTALL_PREFIX is then the prefix given to `cmake --install`);
# ORVELLE_DESKTOP_SOURCE names the entry to install.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/orvelle")

# The Exec value: a program path with reserved characters goes inside double quotes, where " ` $ \
# take a backslash; the value's own escaping then doubles every backslash, and % becomes %%.
if(program MATCHES "[^A-Za-z0-9_./+:@=,-]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  set(program "\"${program}\"")
endif()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")

file(READ "${ORVELLE_DESKTOP_SOURCE}" entry)
string(REPLACE "\nExec=orvelle " "\nExec=${program} " entry "${entry}")
string(FIND "${entry}" "\nExec=${program} " found)
if(found EQUAL -1)
  message(FATAL_ERROR "${ORVELLE_DESKTOP_SOURCE} has no \"Exec=orvelle …\" line to point at the program")
endif()

set(target "$ENV{DESTDIR}${prefix}/share/applications/orvelle.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
