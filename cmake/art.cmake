# Draws assets/art/**.svg into PNGs beside the programs; docs/art.md describes the files.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(art_tool_dir ${PROJECT_SOURCE_DIR}/tools/art)
add_library(art_composer STATIC ${art_tool_dir}/composer.cpp)
target_include_directories(art_composer PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(art_composer PUBLIC pugixml::pugixml)
add_executable(draw_art ${art_tool_dir}/draw_art_main.cpp ${art_tool_dir}/rasteriser.cpp)
target_link_libraries(draw_art PRIVATE art_composer Threads::Threads)
set_target_properties(draw_art PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

file(GLOB_RECURSE art_files CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/assets/art/*.svg ${PROJECT_SOURCE_DIR}/assets/art_parts/*.svg)
# Rewritten only when the list changes, so that removing a file also runs the tool.
file(CONFIGURE OUTPUT art_files.txt CONTENT "${art_files}")

# Drawn pictures are kept by content, so presets (and checkouts, through the variable) share them.
set(art_cache ${PROJECT_SOURCE_DIR}/build/art_cache)
if(DEFINED ENV{KICKVALE_ART_CACHE})
  set(art_cache $ENV{KICKVALE_ART_CACHE})
endif()

add_custom_command(
  OUTPUT ${KICKVALE_ASSET_DIR}/art/index.txt
  COMMAND draw_art ${PROJECT_SOURCE_DIR}/assets ${KICKVALE_ASSET_DIR}/art ${art_cache} ${RSVG_CONVERT}
  DEPENDS draw_art ${art_files} ${CMAKE_CURRENT_BINARY_DIR}/art_files.txt
  COMMENT "Drawing the art"
  VERBATIM)
add_custom_target(art DEPENDS ${KICKVALE_ASSET_DIR}/art/index.txt)
add_dependencies(assets art)
