# Read by cpack before each package is made (CPACK_PROJECT_CONFIG_FILE). For the Debian package,
# adds to its dependencies the packages of the QML modules the interface imports, and of what those
# modules import in turn: the program loads them at run time, so dpkg-shlibdeps cannot see them.
# Each module is found in Qt's QML folder and mapped to the Debian package that installed it.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# Appends to the list named out the Qt modules that the given QML or JavaScript files import.
# Block comments go first: Qt's own QML files show example imports in their documentation.
macro(qml_imports out)
  foreach(source ${ARGN})
    file(READ "${source}" text)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    string(REGEX MATCHALL "(^|\n)[ \t]*\\.?import[ \t]+Qt[^\n]*" imports "${text}")
    foreach(line IN LISTS imports)
      string(REGEX MATCH "import[ \t]+([A-Za-z0-9_.]+)" _ "${line}")
      list(APPEND ${out} "${CMAKE_MATCH_1}")
    endforeach()
  endforeach()
endmacro()

# The modules named in the sources, then those the program selects from C++.
file(GLOB_RECURSE qml_sources "${CPACK_ORVELLE_QML_SOURCE_DIR}/*.qml" "${CPACK_ORVELLE_QML_SOURCE_DIR}/*.js")
set(pending)
qml_imports(pending ${qml_sources})
list(APPEND pending ${CPACK_ORVELLE_QML_EXTRA_IMPORTS})

set(seen)
set(packages)
while(pending)
  list(POP_FRONT pending module)
  # cpack reads this file without the project's policies: no IN_LIST.
  list(FIND seen "${module}" index)
  if(NOT index EQUAL -1)
    continue()
  endif()
  list(APPEND seen "${module}")
  string(REPLACE "." "/" folder "${module}")
  set(qmldir "${CPACK_ORVELLE_QT_QML_DIR}/${folder}/qmldir")
  if(NOT EXISTS "${qmldir}")
    message(FATAL_ERROR "The QML module ${module} is not installed (no ${qmldir}): install its package")
  endif()
  execute_process(COMMAND dpkg-query --search "${qmldir}"
    OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT owner MATCHES "^([a-z0-9.+-]+)[:,]")
    message(FATAL_ERROR "No Debian package owns ${qmldir}")
  endif()
  list(APPEND packages "${CMAKE_MATCH_1}")
  # What the module requires: its qmldir's imports and dependencies (optional ones, such as the
  # other styles, may be absent) and the imports of its own QML files.
  file(STRINGS "${qmldir}" requirements REGEX "^(import|depends)[ \t]+Qt")
  foreach(line IN LISTS requirements)
    string(REGEX MATCH "^(import|depends)[ \t]+([A-Za-z0-9_.]+)" _ "${line}")
    list(APPEND pending "${CMAKE_MATCH_2}")
  endforeach()
  file(GLOB module_sources "${CPACK_ORVELLE_QT_QML_DIR}/${folder}/*.qml")
  qml_imports(pending ${module_sources})
endwhile()

list(REMOVE_DUPLICATES packages)
list(SORT packages)
list(JOIN packages ", " qml_depends)
message(STATUS "QML module packages: ${qml_depends}")
# dpkg-shlibdeps appends the shared libraries' packages to these.
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${qml_depends}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${qml_depends}")
endif()
