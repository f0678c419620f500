# The browser front end is plain C++: configuring fails if a file in web/ includes Qt. Included
# by the desktop project and by the browser's, so either build catches it.
file(GLOB _web_sources ${CMAKE_CURRENT_LIST_DIR}/*.h ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
foreach(_source IN LISTS _web_sources)
  file(STRINGS ${_source} _qt_includes REGEX "#[ \t]*include[ \t]*[<\"]Q")
  if(_qt_includes)
    message(FATAL_ERROR "${_source} includes Qt; the browser front end is plain C++: ${_qt_includes}")
  endif()
endforeach()
