# One static library per folder of cmake/layers.txt, linking exactly the
# folders the table puts below it. scripts/check_layers.py reads the same
# table, so the edges are written once.

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/layers.txt _dotsmith_layer_lines)
foreach(_line IN LISTS _dotsmith_layer_lines)
  string(REGEX REPLACE "#.*" "" _line "${_line}")
  if(_line MATCHES "^[ \t]*([^: \t]+)[ \t]*:(.*)$")
    set(_folder ${CMAKE_MATCH_1})
    string(STRIP "${CMAKE_MATCH_2}" _below)
    string(REGEX REPLACE "[ \t]+" ";" _below "${_below}")
    set(DOTSMITH_LAYER_BELOW_${_folder} "${_below}")
    list(APPEND _dotsmith_layer_folders ${_folder})
  endif()
endforeach()

# dotsmith_layer_target(OUT FOLDER): the library name of a folder
# (host/headless -> dotsmith_host_headless).
function(dotsmith_layer_target out folder)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} dotsmith_${name} PARENT_SCOPE)
endfunction()

# dotsmith_layer(FOLDER SOURCE...): the folder's library from the sources
# named (relative to the folder), linked to the folders below it.
function(dotsmith_layer folder)
  if(NOT DEFINED DOTSMITH_LAYER_BELOW_${folder})
    message(FATAL_ERROR "${folder} has no line in cmake/layers.txt")
  endif()
  dotsmith_layer_target(target ${folder})
  set(sources ${ARGN})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${ARGN})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR})
  foreach(below IN LISTS DOTSMITH_LAYER_BELOW_${folder})
    dotsmith_layer_target(dep ${below})
    target_link_libraries(${target} ${scope} ${dep})
  endforeach()
endfunction()

# Every library finds headers from the top of the tree, as the includes are
# written, so the compiler alone would take an include the table refuses.
# The table's check therefore runs with the build as well as in the tests:
# again whenever a source of a folder of the table changes, and a refused
# include fails the build.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  set(_dotsmith_layer_sources ${CMAKE_CURRENT_LIST_DIR}/layers.txt ${PROJECT_SOURCE_DIR}/scripts/check_layers.py)
  foreach(_folder IN LISTS _dotsmith_layer_folders)
    file(GLOB _found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${_folder}/*.h ${PROJECT_SOURCE_DIR}/${_folder}/*.cpp)
    list(APPEND _dotsmith_layer_sources ${_found})
  endforeach()
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/layers-checked
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_layers.py ${PROJECT_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layers-checked
    DEPENDS ${_dotsmith_layer_sources}
    COMMENT "Checking every include against cmake/layers.txt")
  add_custom_target(dotsmith_layer_check ALL DEPENDS ${CMAKE_BINARY_DIR}/layers-checked)
endif()
