# The layers of the code: which folder may include which, and the libraries built from them.
# cs_folder(FOLDER [USES FOLDER...]) states what a folder may include directly; it may also
# include whatever those include. A folder's detail/ subfolder is private to it.
# cs_layer(TARGET FOLDERS ... [PUBLIC libs] [PRIVATE libs]) makes a static library of those
# folders and checks their includes against the table at build time.

set(CS_LAYER_FOLDERS "")

function(cs_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  foreach(used IN LISTS arg_USES)
    list(FIND CS_LAYER_FOLDERS ${used} known)
    if(known EQUAL -1)
      message(FATAL_ERROR "cs_folder(${folder}): ${used} must be declared before the folders that use it")
    endif()
  endforeach()
  set(reach ${arg_USES})
  foreach(used IN LISTS arg_USES)
    list(APPEND reach ${CS_LAYER_REACH_${used}})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(CS_LAYER_REACH_${folder} "${reach}" PARENT_SCOPE)
  set(CS_LAYER_FOLDERS ${CS_LAYER_FOLDERS} ${folder} PARENT_SCOPE)
endfunction()

function(cs_write_layer_table path)
  set(text "set(CS_LAYER_FOLDERS \"${CS_LAYER_FOLDERS}\")\n")
  string(APPEND text "set(CS_JSON_FOLDERS \"${CS_JSON_FOLDERS}\")\nset(CS_JSON_FILES \"${CS_JSON_FILES}\")\n")
  string(APPEND text "set(CS_SIMDJSON_FOLDERS \"${CS_SIMDJSON_FOLDERS}\")\n")
  foreach(folder IN LISTS CS_LAYER_FOLDERS)
    string(APPEND text "set(CS_LAYER_REACH_${folder} \"${CS_LAYER_REACH_${folder}}\")\n")
  endforeach()
  file(CONFIGURE OUTPUT ${path} CONTENT "${text}")
endfunction()

function(cs_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE;EXCLUDE")
  set(sources "")
  set(checked "")
  foreach(folder IN LISTS arg_FOLDERS)
    list(FIND CS_LAYER_FOLDERS ${folder} known)
    if(known EQUAL -1)
      message(FATAL_ERROR "cs_layer(${target}): ${folder} is not in the layer table")
    endif()
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/detail/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h ${CMAKE_SOURCE_DIR}/src/${folder}/detail/*.h)
    list(APPEND sources ${found})
    list(APPEND checked ${found} ${headers})
  endforeach()
  foreach(pattern IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE cs_warnings ${arg_PRIVATE})

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers/${target}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTABLE=${CS_LAYER_TABLE} "-DFOLDERS=${arg_FOLDERS}" -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${checked} ${CS_LAYER_TABLE} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layers)
endfunction()
