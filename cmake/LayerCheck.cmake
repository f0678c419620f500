# The layers of the tree, from the bottom up. A source may include a header of its own layer or
# of one below it, never of one above, and never one of the other front end; only the desktop
# (ui/ and app/) includes Qt. Included by the desktop's project and by the browser's, so either
# build fails at configuration on an include against the order; `cmake -DLAYER_ROOT=<tree> -P
# cmake/LayerCheck.cmake` checks another tree (the test layer_check plants an include in a copy).
#
#   model/base  <- model/galaxy <- model/frame <- model/observe <- model/diagrams <- model/
#   <- handlers/ <- ui/ (its resources/ too) | web/ <- app/
#
# A folder's rank is its place in the list; ui and web share one rank and may not include each
# other. The tests and the benchmarks sit on top and are checked by their own folders below.

if(NOT DEFINED LAYER_ROOT)
  get_filename_component(LAYER_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()

# folder, rank, whether it may include Qt
set(_layers
  model/base 0 NO
  model/galaxy 1 NO
  model/frame 2 NO
  model/observe 3 NO
  model/diagrams 4 NO
  model 5 NO
  handlers 6 NO
  ui 7 YES
  web 7 NO
  app 8 YES)

# The layer of a path relative to the root (a source, or the header an include names): the
# longest folder of the list that holds it. Sets <out>_RANK and <out>_FOLDER, empty if none.
function(_layer_of path out)
  set(rank "")
  set(folder "")
  set(qt NO)
  set(best -1)
  set(list ${_layers})
  while(list)
    list(POP_FRONT list f r q)
    string(LENGTH "${f}" len)
    string(FIND "${path}" "${f}/" at)
    if(at EQUAL 0 AND len GREATER best)
      set(best ${len})
      set(rank ${r})
      set(folder ${f})
      set(qt ${q})
    endif()
  endwhile()
  set(${out}_RANK "${rank}" PARENT_SCOPE)
  set(${out}_FOLDER "${folder}" PARENT_SCOPE)
  set(${out}_QT "${qt}" PARENT_SCOPE)
endfunction()

set(_layer_faults "")
file(GLOB_RECURSE _layer_sources RELATIVE ${LAYER_ROOT}
  ${LAYER_ROOT}/model/*.h ${LAYER_ROOT}/model/*.cpp
  ${LAYER_ROOT}/handlers/*.h ${LAYER_ROOT}/handlers/*.cpp
  ${LAYER_ROOT}/ui/*.h ${LAYER_ROOT}/ui/*.cpp
  ${LAYER_ROOT}/web/*.h ${LAYER_ROOT}/web/*.cpp
  ${LAYER_ROOT}/app/*.h ${LAYER_ROOT}/app/*.cpp)
foreach(_source IN LISTS _layer_sources)
  _layer_of(${_source} _own)
  file(STRINGS ${LAYER_ROOT}/${_source} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(_line IN LISTS _includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" _header "${_line}")
    if(_header MATCHES "^Q" AND NOT _own_QT)
      string(APPEND _layer_faults "\n  ${_source} includes Qt (${_header}); ${_own_FOLDER}/ is plain C++")
      continue()
    endif()
    _layer_of(${_header} _used)
    if(_used_RANK STREQUAL "")
      continue()
    endif()
    if(_used_RANK GREATER _own_RANK OR
       (_used_RANK EQUAL _own_RANK AND NOT _used_FOLDER STREQUAL _own_FOLDER))
      string(APPEND _layer_faults
        "\n  ${_source} (${_own_FOLDER}/) includes ${_header} (${_used_FOLDER}/), a layer it may not use")
    endif()
  endforeach()
endforeach()

if(_layer_faults)
  message(FATAL_ERROR "Includes against the order of the layers (cmake/LayerCheck.cmake):${_layer_faults}")
endif()
