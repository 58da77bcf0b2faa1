# Turns each recipe assets/sounds/PATH.sound into sounds/PATH.wav; see docs/sounds.md.

set(synth_dir ${PROJECT_SOURCE_DIR}/tools/synth)
add_library(synth STATIC ${synth_dir}/effects.cpp ${synth_dir}/recipe.cpp ${synth_dir}/render.cpp
                         ${synth_dir}/statement.cpp ${synth_dir}/voice.cpp ${synth_dir}/wav.cpp)
target_include_directories(synth PUBLIC ${PROJECT_SOURCE_DIR}/tools)
# Unoptimised, the music alone would hold up a debug build.
target_compile_options(synth PRIVATE -O2 -g0)

add_executable(kickvale-synth ${synth_dir}/synth_main.cpp)
target_link_libraries(kickvale-synth PRIVATE synth)

set(recipe_dir ${PROJECT_SOURCE_DIR}/assets/sounds)
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${recipe_dir} ${recipe_dir}/*.sound)
set(waves)
foreach(recipe IN LISTS recipes)
  cmake_path(REPLACE_EXTENSION recipe .wav OUTPUT_VARIABLE wave_name)
  set(wave ${KICKVALE_ASSET_DIR}/sounds/${wave_name})
  add_custom_command(OUTPUT ${wave}
    COMMAND kickvale-synth ${recipe_dir}/instruments.txt ${recipe_dir}/${recipe} ${wave}
    DEPENDS kickvale-synth ${recipe_dir}/instruments.txt ${recipe_dir}/${recipe}
    COMMENT "Synthesising ${wave_name}"
    VERBATIM)
  list(APPEND waves ${wave})
endforeach()

add_custom_target(sounds DEPENDS ${waves})
add_dependencies(assets sounds)
