# The worksheets (docs/lessons) beside the desktop's program: build/worksheets/ in a build and
# share/doc/sternwirbel/worksheets/ installed, where its "Arbeitsblätter" opens them. No page
# lies beside these copies, so their steps name their lesson codes for "Lektion öffnen" and
# draw no QR code; the site's copy (tools/web.sh) links the page and draws them.
file(GLOB worksheet_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/lessons/*.html
  ${PROJECT_SOURCE_DIR}/docs/lessons/*.css ${PROJECT_SOURCE_DIR}/docs/lessons/*.js)
set(worksheet_folder ${CMAKE_BINARY_DIR}/worksheets)
add_custom_command(OUTPUT ${worksheet_folder}/lessoncodes.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${worksheet_folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${worksheet_sources} ${worksheet_folder}
  COMMAND make_lessoncodes ${worksheet_folder}/lessoncodes.js
  DEPENDS make_lessoncodes ${worksheet_sources}
  COMMENT "Worksheets in ${worksheet_folder}")
add_custom_target(worksheets DEPENDS ${worksheet_folder}/lessoncodes.js)
# Built with the program, so that a build that makes only the program has them too.
add_dependencies(sternwirbel worksheets)
install(DIRECTORY ${worksheet_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sternwirbel/worksheets)
