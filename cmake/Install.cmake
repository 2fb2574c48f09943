# Installing the game (make install, or cmake --install): the executable, its assets, a desktop entry,
# icons and a man page in the usual places below CMAKE_INSTALL_PREFIX, honouring DESTDIR. Nothing is
# written outside DESTDIR and the prefix, nothing is downloaded, and the icons' PNGs are rendered from our
# SVG at build time. `make uninstall` (the uninstall target) removes what an install would write.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS quillmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QUILLMOOR_ASSET_DIR}/ DESTINATION ${QUILLMOOR_INSTALL_ASSETS_DIR} PATTERN STYLE.md EXCLUDE)
# The pictures the build draws from the assets (cmake/ArenaPreviews.cmake) join them.
install(DIRECTORY ${QUILLMOOR_GENERATED_ASSET_DIR}/ DESTINATION ${QUILLMOOR_INSTALL_ASSETS_DIR}
        PATTERN BenchArena.json EXCLUDE)
install(FILES ${packaging}/quillmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The man page names where this build's assets are installed.
configure_file(${packaging}/quillmoor.6.in ${PROJECT_BINARY_DIR}/packaging/quillmoor.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/quillmoor.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Icons: the SVG for desktops that scale it, PNGs at the sizes icon themes look for. The SVG is the one the
# window shows, so it lives with the assets.
set(icon ${QUILLMOOR_ASSET_DIR}/icon.svg)
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon} DESTINATION ${icon_theme}/scalable/apps RENAME quillmoor.svg)
find_program(RSVG_CONVERT rsvg-convert)
find_program(IMAGEMAGICK_CONVERT convert)
if(NOT RSVG_CONVERT AND NOT IMAGEMAGICK_CONVERT)
  message(FATAL_ERROR "rsvg-convert (librsvg2-bin) or ImageMagick's convert is needed for the icons: "
                      "run scripts/install-deps")
endif()
set(icon_pngs)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
  set(png ${PROJECT_BINARY_DIR}/packaging/icons/${size}x${size}/quillmoor.png)
  if(RSVG_CONVERT)
    set(render ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon})
  else()
    set(render ${IMAGEMAGICK_CONVERT} -background none -density 384 ${icon} -resize ${size}x${size} ${png})
  endif()
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/icons/${size}x${size}
    COMMAND ${render}
    DEPENDS ${icon}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${icon_theme}/${size}x${size}/apps)
endforeach()
add_custom_target(quillmoor_icons ALL DEPENDS ${icon_pngs})

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${CMAKE_INSTALL_PREFIX}
          -DASSETS_DIR=${QUILLMOOR_INSTALL_ASSETS_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the installed game from \$DESTDIR${CMAKE_INSTALL_PREFIX}"
  VERBATIM)
