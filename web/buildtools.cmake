# The browser build's tools that run on the build machine, built by the desktop's project, which
# has a native compiler.
# The page's markup with the window's layout in place, and the layout for the page's tests;
# run by tools/web.sh.
add_executable(make_windowpage ${CMAKE_CURRENT_LIST_DIR}/make_windowpage.cpp)
target_link_libraries(make_windowpage PRIVATE handlers)
# The worksheets' table of lesson codes and their texts (docs/lessons/lessons.js reads it), for
# the site by tools/web.sh and for the desktop's copy by cmake/Worksheets.cmake.
add_executable(make_lessoncodes ${CMAKE_CURRENT_LIST_DIR}/make_lessoncodes.cpp)
target_link_libraries(make_lessoncodes PRIVATE handlers)
