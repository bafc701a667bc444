# The target `assets`: everything the game reads at run time, made file by file in build/assets.

set(built_assets ${CMAKE_BINARY_DIR}/assets)

if(VOMPLE_BORROWED_ASSETS)
  file(CREATE_LINK ${VOMPLE_BORROWED_ASSETS} ${built_assets} SYMBOLIC)
  add_custom_target(assets)
  return()
endif()

set(asset_files)

# Adds the rule that makes `output` (relative to build/assets). The rest is COMMAND ... DEPENDS ...
macro(add_asset output)
  get_filename_component(asset_folder ${built_assets}/${output} DIRECTORY)
  file(MAKE_DIRECTORY ${asset_folder})
  add_custom_command(OUTPUT ${built_assets}/${output} ${ARGN} COMMENT "Making ${output}" VERBATIM)
  list(APPEND asset_files ${built_assets}/${output})
endmacro()

macro(copy_asset source output)
  add_asset(${output} COMMAND cp ${source} ${built_assets}/${output} DEPENDS ${source})
endmacro()

set(sources ${PROJECT_SOURCE_DIR}/assets)
set(scripts ${PROJECT_SOURCE_DIR}/scripts)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/art/*.svg)
list(FILTER drawings EXCLUDE REGEX "^art/parts/")
foreach(drawing ${drawings})
  string(REGEX REPLACE "\\.svg$" "" name ${drawing})
  file(STRINGS ${sources}/${drawing} parts REGEX "<!-- include [^ ]+ -->")
  list(TRANSFORM parts REPLACE ".*<!-- include ([^ ]+) -->.*" "${sources}/art/parts/\\1.svg")
  add_asset(${name}.png
    COMMAND ${scripts}/render-art ${sources}/${drawing} ${built_assets}/${name}
    DEPENDS ${sources}/${drawing} ${parts} ${scripts}/render-art)
endforeach()

file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${sources}
  ${sources}/sound/*.abc ${sources}/sound/*.sox)
foreach(score ${scores})
  string(REGEX REPLACE "\\.[a-z]+$" ".ogg" clip ${score})
  add_asset(${clip}
    COMMAND ${scripts}/render-sound ${sources}/${score} ${built_assets}/${clip}
    DEPENDS ${sources}/${score} ${scripts}/render-sound)
endforeach()

file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/data/*.json)
foreach(table ${tables})
  copy_asset(${sources}/${table} ${table})
endforeach()

file(GLOB schemas CONFIGURE_DEPENDS ${sources}/data/*.sql)
foreach(schema ${schemas})
  get_filename_component(name ${schema} NAME_WE)
  add_asset(${name}.db
    COMMAND rm -f ${built_assets}/${name}.db
    COMMAND sqlite3 -bail ${built_assets}/${name}.db ".read '${schema}'"
    DEPENDS ${schema})
endforeach()

file(GLOB levels CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/levels
  ${PROJECT_SOURCE_DIR}/levels/JsonLevelData/*.json)
foreach(level ${levels})
  copy_asset(${PROJECT_SOURCE_DIR}/levels/${level} ${level})
endforeach()

foreach(font Comfortaa-Bold.ttf lobster.otf DejaVuSans-Bold.ttf)
  find_file(font_${font} ${font} REQUIRED PATHS /usr/share/fonts
    PATH_SUFFIXES truetype/comfortaa opentype/lobster truetype/dejavu)
  copy_asset(${font_${font}} fonts/${font})
endforeach()

add_custom_target(assets DEPENDS ${asset_files})
