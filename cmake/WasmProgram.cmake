# Programs built a second time for the browser, from the same sources, with Debian's
# Emscripten: one self-contained .js file each (the WebAssembly embedded, so a page opened from
# the file system can load it), whose main is called from the page as Module.callMain(args).

find_program(STERNWIRBEL_EMCC emcc)

# sternwirbel_wasm_program(<target> <output.js> [ALL] [SIMD] SOURCES <files...>)
# Builds <output.js> in the current binary folder. Sources are compiled with the model's
# include paths (the repository root, tests/ and the model's test helpers, tests/support/model/).
# SIMD builds with WebAssembly's 128-bit vectors, which the model's frame path then uses (an
# engine without them cannot load it).
function(sternwirbel_wasm_program target output)
  cmake_parse_arguments(PARSE_ARGV 2 WASM "ALL;SIMD" "" "SOURCES")
  # The same warnings as every other build of these sources, as errors where the build asks.
  set(warning_flags -Wall -Wextra -Wpedantic)
  if(STERNWIRBEL_WERROR)
    list(APPEND warning_flags -Werror)
  endif()
  set(vector_flags)
  if(WASM_SIMD)
    set(vector_flags -msimd128)
  endif()
  if(NOT STERNWIRBEL_EMCC)
    message(FATAL_ERROR "emcc not found: install Debian's emscripten package")
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/model/*.h ${PROJECT_SOURCE_DIR}/model/*/*.h
       ${PROJECT_SOURCE_DIR}/tests/support/model/*.h
       ${PROJECT_SOURCE_DIR}/bench/*.h)
  # The machine's node is not Debian's: emcc's optimiser finds Debian's acorn only by NODE_PATH.
  add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${output}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
            ${STERNWIRBEL_EMCC} -std=c++20 -O2 -fexceptions ${warning_flags} ${vector_flags}
            -I${PROJECT_SOURCE_DIR} -I${PROJECT_SOURCE_DIR}/tests
            -I${PROJECT_SOURCE_DIR}/tests/support/model ${WASM_SOURCES}
            -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sINVOKE_RUN=0
            -sEXPORTED_RUNTIME_METHODS=callMain
            -o ${CMAKE_CURRENT_BINARY_DIR}/${output}
    DEPENDS ${WASM_SOURCES} ${headers}
    COMMENT "Building ${output} for the browser"
    VERBATIM)
  if(WASM_ALL)
    add_custom_target(${target} ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${output})
  else()
    add_custom_target(${target} DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${output})
  endif()
endfunction()

# The model's sources with their full paths, as the model library lists them (the generated
# ones have theirs already).
function(sternwirbel_model_sources out)
  get_target_property(sources model SOURCES)
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/model/ REGEX "^[^/]")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
