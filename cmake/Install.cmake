# Installation, the desktop menu entry, icon and metainfo, and the Debian package; included by
# CMakeLists.txt after the game's target.
#   cmake --install build/release --prefix P      P/games/tallytown, P/share/tallytown/, ...
#   scripts/package                               build/release/tallytown_VERSION_amd64.deb

# The project's web home, with docs/ published below it. Until it has one this is a reserved
# placeholder name; the metainfo's id and its screenshot addresses follow from it.
set(TT_WEB_DOMAIN "tallytown.example")
# No licence has been chosen for the game: all rights reserved.
set(TT_LICENSE "LicenseRef-proprietary")
string(REPLACE "." ";" parts ${TT_WEB_DOMAIN})
list(REVERSE parts)
list(JOIN parts "." reversed)
set(TT_APP_ID "${reversed}.TallyTown")
set(TT_WEB_URL "https://${TT_WEB_DOMAIN}")
set(TT_METAINFO ${CMAKE_BINARY_DIR}/packaging/${TT_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tallytown.metainfo.xml.in ${TT_METAINFO} @ONLY)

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

install(TARGETS tallytown RUNTIME DESTINATION ${TT_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TT_INSTALL_DATADIR} PATTERN "*.md" EXCLUDE)
# The menu entry names the program by its full installed path (the prefix is known only at
# install time), so it starts whether or not the games folder is on the PATH.
install(CODE "
  set(TT_EXEC \"\${CMAKE_INSTALL_PREFIX}/${TT_INSTALL_BINDIR}/tallytown\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/tallytown.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/packaging/tallytown.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/packaging/tallytown.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TT_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TT_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The Debian package: runtime libraries found from the program's own links, and the font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallytown)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tally Town developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maths games for young children: count, add and pay")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Short touch games for children of about three to seven that train counting,\n"
  "adding and paying with coins and notes. Every number is also spoken. No\n"
  "advertising, no purchases and no accounts, and nothing is collected.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libflite1 is opened at run time, where the shared-library scan cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, libflite1")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installs with DESTDIR, so the menu entry sees the package's own prefix rather than the
# staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
