# The layers of the code: which folder may include which, and the libraries built from them.
# The table at the end of this file is the one truth; the tree mirrors it.
# cs_folder(FOLDER [USES FOLDER...]) states what a folder may include directly; it may also
# include whatever those include. A folder's detail/ subfolder is private to it.
# cs_library(TARGET ROOT [PUBLIC libs] [PRIVATE libs]) makes a static library of ROOT and every
# folder of the table under it; cs_layer(TARGET FOLDERS ...) of the folders named. Both check
# the includes against the table at build time.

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
  string(APPEND text "set(CS_SIMDJSON_FOLDERS \"${CS_SIMDJSON_FOLDERS}\")\nset(CS_GL_FOLDERS \"${CS_GL_FOLDERS}\")\n")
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

# The table's folders that are ROOT or lie under it, in the table's order.
function(cs_folders_under root out)
  set(found "")
  foreach(folder IN LISTS CS_LAYER_FOLDERS)
    if(folder STREQUAL root OR folder MATCHES "^${root}/")
      list(APPEND found ${folder})
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "cs_library: no folder of the layer table lies under ${root}")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(cs_library target root)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE")
  cs_folders_under(${root} folders)
  cs_layer(${target} FOLDERS ${folders} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Every folder of src/ with sources must be in the table, or its files would build into nothing.
function(cs_check_tree_against_table)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
       ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  foreach(source IN LISTS sources)
    get_filename_component(folder ${source} DIRECTORY)
    string(REGEX REPLACE "/detail$" "" folder "${folder}")
    list(FIND CS_LAYER_FOLDERS "${folder}" known)
    if(known EQUAL -1)
      message(FATAL_ERROR "src/${source}: its folder ${folder} is not in the layer table (cmake/Layers.cmake)")
    endif()
  endforeach()
endfunction()

# The layer table: what each folder may include (and, through it, what that includes). The
# first part of a platform folder's path names its library: core, services, frontend.
cs_folder(platform/core/time)
cs_folder(platform/core/settings)
cs_folder(platform/core/engine USES platform/core/time platform/core/settings)
cs_folder(platform/core/scene USES platform/core/engine)
cs_folder(platform/services/image)
cs_folder(platform/services/draw2d USES platform/core/engine platform/services/image)
cs_folder(platform/services/xml)
cs_folder(platform/services/scripted_input)
cs_folder(platform/services/prefs USES platform/core/engine)
cs_folder(platform/services/device USES platform/core/engine)
cs_folder(platform/services/input USES platform/core/scene platform/services/device)
cs_folder(platform/services/physics USES platform/core/scene)
cs_folder(platform/services/audio USES platform/core/scene)
cs_folder(platform/services/tween USES platform/core/scene)
cs_folder(platform/services/animation USES platform/core/scene)
cs_folder(platform/services/net USES platform/core/engine platform/services/image)
cs_folder(platform/services/simulated_sdks USES platform/core/scene platform/services/device platform/services/prefs
          platform/services/image platform/services/draw2d)
# visual: the components a frame draws and their registry, nothing of GL; render, the GL back
# end, draws what the lists and the draw list give it and is reached only by the window and the app.
cs_folder(platform/frontend/visual USES platform/services/physics platform/services/device platform/services/image
          platform/services/draw2d)
cs_folder(platform/frontend/particles USES platform/frontend/visual)
cs_folder(platform/frontend/ui USES platform/frontend/visual platform/services/input platform/services/tween)
cs_folder(platform/frontend/fracture USES platform/frontend/visual)
cs_folder(platform/frontend/install USES platform/frontend/ui platform/frontend/particles platform/frontend/fracture
          platform/services/simulated_sdks platform/services/xml platform/services/scripted_input platform/services/net
          platform/services/audio platform/services/animation)
cs_folder(platform/frontend/render USES platform/frontend/visual)
cs_folder(platform/frontend/window USES platform/frontend/render platform/services/simulated_sdks platform/services/input)
cs_folder(ads/promo USES platform/frontend/install)
cs_folder(ads/mediation USES ads/promo)
cs_folder(ads/native USES ads/mediation)
cs_folder(ads USES ads/native)
cs_folder(game/flow USES ads)
cs_folder(game/machines USES game/flow)
cs_folder(game/tasks USES game/machines)
cs_folder(game/missions USES game/machines)
cs_folder(game USES game/tasks game/missions)
cs_folder(app USES game platform/frontend/window)

# JSON stays in the scene-data and settings code, and in the readers of data files of their own.
set(CS_JSON_FOLDERS platform/core/scene platform/core/settings)
# simdjson reads the scene files, where load time matters; nothing else uses it.
set(CS_SIMDJSON_FOLDERS platform/core/scene)
# GL and SDL's video headers stay in the GL back end and its window, so another back end can
# replace them; the rest reaches drawing through platform/frontend/visual.
set(CS_GL_FOLDERS platform/frontend/render platform/frontend/window)
set(CS_JSON_FILES src/platform/services/animation/AnimationClips.h src/platform/services/animation/AnimationClips.cpp
                  src/platform/frontend/visual/Material.cpp src/platform/services/input/InputBindings.h
                  src/platform/services/input/InputBindings.cpp src/platform/services/simulated_sdks/FileAnalytics.cpp)
set(CS_LAYER_TABLE ${CMAKE_BINARY_DIR}/layers/table.cmake)
cs_write_layer_table(${CS_LAYER_TABLE})
cs_check_tree_against_table()
