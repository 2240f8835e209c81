# Installation, the desktop menu entry, icon and metainfo, and the Debian package; included by
# CMakeLists.txt after the game's target.
#   cmake --install build/release --prefix P      P/games/tallytown, P/share/tallytown/, ...
#   scripts/package                               build/release/tallytown_VERSION_amd64.deb

# The icon's PNGs are drawn from its SVG at build time through the game's own SVG path.
add_executable(tt_icon_render tools/icon_render/main.cpp)
target_link_libraries(tt_icon_render PRIVATE SDL2::SDL2 PkgConfig::SDL2_IMAGE)
tt_strict(tt_icon_render)
set(TT_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/tallytown.svg)
set(TT_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_pngs "")
foreach(size ${TT_ICON_SIZES})
  list(APPEND icon_pngs ${icon_dir}/${size}x${size}/apps/tallytown.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tt_icon_render> ${TT_ICON_SVG} ${icon_dir} tallytown ${TT_ICON_SIZES}
  DEPENDS tt_icon_render ${TT_ICON_SVG}
  COMMENT "Drawing the application icon"
  VERBATIM)
add_custom_target(tt_icons ALL DEPENDS ${icon_pngs})
