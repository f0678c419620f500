# The table of every text in every language, written from the catalogue's files at build time
# for the desktop's and the browser's builds alike. Sets CATALOGUE_TABLE (a source to compile)
# and CATALOGUE_INCLUDE (where handlers/textids.h is).
get_filename_component(CATALOGUE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB CATALOGUE_FILES CONFIGURE_DEPENDS ${CATALOGUE_ROOT}/data/translations/*.ts)
set(CATALOGUE_INCLUDE ${CMAKE_CURRENT_BINARY_DIR}/catalogue)
set(CATALOGUE_TABLE ${CATALOGUE_INCLUDE}/texttable.cpp)
add_custom_command(
  OUTPUT ${CATALOGUE_TABLE} ${CATALOGUE_INCLUDE}/handlers/textids.h
  COMMAND Python3::Interpreter ${CATALOGUE_ROOT}/tools/catalogue.py cpp ${CATALOGUE_INCLUDE}
  DEPENDS ${CATALOGUE_FILES} ${CATALOGUE_ROOT}/tools/catalogue.py
  COMMENT "Writing the table of texts from the catalogue")
