# The measured rotation curves in data/measured/, built into the program for the desktop's
# and the browser's builds alike: each table's text, unchanged with its source lines, becomes a
# string of a generated source, so that no build reads a file at run time. Written when the
# project is configured, and again whenever a table changes. Sets MEASURED_DATA_SOURCE (a
# source to compile with the model).
get_filename_component(MEASURED_DATA_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(MEASURED_DATA_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/measureddata/measuredtables.cpp)

# name in C++ and file under data/measured
set(_measured_tables
  kMilkyWayTable milkyway-eilers2019.tsv
  kNgc3198Table ngc3198-sparc.tsv)

set(_measured_source "// Written by model/measureddata.cmake from data/measured/ when the project is configured.\n")
string(APPEND _measured_source "#include \"model/observe/measuredtables.h\"\n\nnamespace sternwirbel {\n")
while(_measured_tables)
  list(POP_FRONT _measured_tables _name _file)
  set(_path ${MEASURED_DATA_ROOT}/data/measured/${_file})
  file(READ ${_path} _text)
  # The raw string ends at its delimiter; no table may hold it.
  string(FIND "${_text}" ")tsv\"" _clash)
  if(NOT _clash EQUAL -1)
    message(FATAL_ERROR "${_path} holds the sequence )tsv\" that ends the generated string")
  endif()
  string(APPEND _measured_source "\nextern const std::string_view ${_name} = R\"tsv(${_text})tsv\";\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_path})
endwhile()
string(APPEND _measured_source "\n}  // namespace sternwirbel\n")
# Rewritten only when it changes, so that a new configuration compiles nothing again.
file(CONFIGURE OUTPUT ${MEASURED_DATA_SOURCE} CONTENT "${_measured_source}" @ONLY)
