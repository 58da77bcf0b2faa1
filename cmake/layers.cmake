# kickvale_layer(NAME FOLDERS ...) builds the given folders of src/ into one library.
#
# A layer's include path holds links to its own folders only, so a source file can include the
# headers of the layers that its target links and of no other.
function(kickvale_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS")
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  # Links left from an earlier layout would let a wrong include compile.
  file(REMOVE_RECURSE ${include_root})
  file(MAKE_DIRECTORY ${include_root})
  add_library(${name} STATIC)
  foreach(folder IN LISTS layer_FOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    target_sources(${name} PRIVATE ${sources})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${include_root})
endfunction()

# kickvale_area(NAME ON LOWER FOLDERS ...) builds an area of the game as a layer on the one below it.
# Every area reuses the headers that core precompiles.
function(kickvale_area name)
  cmake_parse_arguments(PARSE_ARGV 1 area "" "ON" "FOLDERS")
  kickvale_layer(${name} FOLDERS ${area_FOLDERS})
  target_link_libraries(${name} PUBLIC ${area_ON})
  target_precompile_headers(${name} REUSE_FROM core)
endfunction()

# Precompiles the standard headers that nearly every file needs, and any others given.
function(kickvale_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector> <fmt/core.h> ${ARGN})
endfunction()

set(KICKVALE_GLM_HEADERS <glm/vec2.hpp> <glm/vec3.hpp> <glm/geometric.hpp> <glm/gtc/quaternion.hpp>)
