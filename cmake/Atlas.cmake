# Rasterizes every SVG of assets/art with rsvg-convert (2x the authored size unless it says
# otherwise) and packs the
# pictures into atlas pages with our own packer. Output: build/assets/atlas.json + atlas_N.png (full
# 2048 pages, the last one only as large as it needs to be).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The packer is a library of its own so that the tests can link it.
add_library(kr_atlaspack STATIC
  tools/atlaspack/AtlasLayout.cpp tools/atlaspack/AtlasPacker.cpp tools/atlaspack/MaxRectsBin.cpp
  tools/atlaspack/SvgInfo.cpp tools/atlaspack/HalfSize.cpp tools/atlaspack/SpriteGroups.cpp)
target_include_directories(kr_atlaspack PUBLIC "${CMAKE_SOURCE_DIR}/tools")
target_link_libraries(kr_atlaspack PUBLIC SDL2::SDL2 SDL2_image::SDL2_image nlohmann_json::nlohmann_json)
add_executable(atlaspack tools/atlaspack/main.cpp)
target_link_libraries(atlaspack PRIVATE kr_atlaspack)

file(GLOB_RECURSE KR_SVGS CONFIGURE_DEPENDS "${KR_ASSET_DIR}/art/*.svg")
set(KR_RASTER_DIR "${CMAKE_BINARY_DIR}/assets/raster")
set(KR_PNGS "")
foreach(svg IN LISTS KR_SVGS)
  get_filename_component(stem "${svg}" NAME_WE)
  set(png "${KR_RASTER_DIR}/${stem}.png")
  # Full-screen soft pictures (backgrounds, map segments) say data-raster-scale="1": at 2x they
  # alone would fill most of the atlas pages, and they lose nothing visible at 1x.
  file(READ "${svg}" svg_head LIMIT 1024)
  set(zoom 2)
  if(svg_head MATCHES "data-raster-scale=\"([0-9.]+)\"")
    set(zoom "${CMAKE_MATCH_1}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${svg}")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KR_RASTER_DIR}"
    COMMAND ${RSVG_CONVERT} -z ${zoom} -o "${png}" "${svg}"
    DEPENDS "${svg}" VERBATIM)
  list(APPEND KR_PNGS "${png}")
endforeach()

set(KR_SVG_LIST "${CMAKE_BINARY_DIR}/assets/svg_list.txt")
string(REPLACE ";" "\n" KR_SVG_LINES "${KR_SVGS}")
file(GENERATE OUTPUT "${KR_SVG_LIST}" CONTENT "${KR_SVG_LINES}\n")

# Which art folders share pages: a scene keeps only the pages of the groups it draws from.
set(KR_PAGE_GROUPS "${KR_ASSET_DIR}/art/page_groups.json")
set(KR_ATLAS_JSON "${CMAKE_BINARY_DIR}/assets/atlas.json")
add_custom_command(OUTPUT "${KR_ATLAS_JSON}"
  COMMAND atlaspack "${KR_SVG_LIST}" "${KR_RASTER_DIR}" "${CMAKE_BINARY_DIR}/assets" --groups "${KR_PAGE_GROUPS}"
  DEPENDS atlaspack ${KR_PNGS} "${KR_SVG_LIST}" "${KR_PAGE_GROUPS}" VERBATIM)
# Screens up to 720 pixels wide show the sprites at about their authored size: their atlas holds
# them at 1x, a quarter of the pixels to decode and keep (build/<preset>/assets/small/).
set(KR_SMALL_ATLAS_JSON "${CMAKE_BINARY_DIR}/assets/small/atlas.json")
add_custom_command(OUTPUT "${KR_SMALL_ATLAS_JSON}"
  COMMAND atlaspack "${KR_SVG_LIST}" "${KR_RASTER_DIR}" "${CMAKE_BINARY_DIR}/assets/small" --small
    --groups "${KR_PAGE_GROUPS}"
  DEPENDS atlaspack ${KR_PNGS} "${KR_SVG_LIST}" "${KR_PAGE_GROUPS}" VERBATIM)
add_custom_target(kr_atlas ALL DEPENDS "${KR_ATLAS_JSON}" "${KR_SMALL_ATLAS_JSON}")

# The contact sheet of the whole atlas, for looking at the art: build/<preset>/assets/contact_sheet.png
add_executable(contactsheet tools/contactsheet/main.cpp)
target_link_libraries(contactsheet PRIVATE SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf nlohmann_json::nlohmann_json)
add_custom_target(contact_sheet
  COMMAND contactsheet "${CMAKE_BINARY_DIR}/assets" "${CMAKE_BINARY_DIR}/assets/contact_sheet.png"
  DEPENDS contactsheet kr_atlas VERBATIM)
