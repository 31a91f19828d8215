# Installing the game in the layout a Linux desktop expects:
#   games/tarnvale                        the command (a launcher script)
#   lib/games/tarnvale/tarnvale           the program
#   share/games/tarnvale/                 what ships beside it: Fonts/, Video/, music/
#   share/icons/hicolor/*/apps/           the icon, scalable and in PNG sizes
#   share/applications, share/metainfo    the menu entry and the software-centre page
#   share/man/man6, share/doc/tarnvale    the manual page, copyright and changelog
# The game looks for its items in the folder it runs in, so the launcher starts
# it there. Paths are relative to the prefix: `cmake --install build --prefix /usr`
# gives the system layout, and the package installs with prefix /usr.

set(TARNVALE_APP_ID org.tarnvale.Tarnvale)
set(TARNVALE_DATA_DIR share/games/tarnvale)
set(TARNVALE_LIBEXEC_DIR lib/games/tarnvale)
set(desktop_sources ${CMAKE_SOURCE_DIR}/assets/desktop)
set(desktop_build ${CMAKE_BINARY_DIR}/desktop)

# ---- the icon: PNG sizes rendered from the SVG -------------------------------
set(TARNVALE_ICON_SIZES 16 24 32 48 64 128 256)
set(icon_pngs)
foreach(size ${TARNVALE_ICON_SIZES})
  set(png ${desktop_build}/icons/${size}x${size}/tarnvale.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_build}/icons/${size}x${size}
    COMMAND rsvg-convert --width=${size} --height=${size} --output=${png} ${desktop_sources}/tarnvale.svg
    DEPENDS ${desktop_sources}/tarnvale.svg
    COMMENT "Rendering the ${size}x${size} icon" VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${desktop_sources}/tarnvale.svg DESTINATION share/icons/hicolor/scalable/apps)
# The small sizes are built into the game too: every window's icon.
set(window_icons)
foreach(size 16 24 32 48 64)
  list(APPEND window_icons ${desktop_build}/icons/${size}x${size}/tarnvale.png)
endforeach()
qt_add_resources(tarnvale_game window_icon PREFIX /icon BASE ${desktop_build}/icons FILES ${window_icons})

# ---- the launcher, the manual page and the changelog ------------------------
configure_file(${CMAKE_SOURCE_DIR}/app/launcher.sh ${desktop_build}/tarnvale @ONLY)
set(changelog ${desktop_build}/changelog.gz)
set(manpage ${desktop_build}/tarnvale.6.gz)
add_custom_command(OUTPUT ${changelog} ${manpage}
  COMMAND gzip -9n -c ${desktop_sources}/changelog > ${changelog}
  COMMAND gzip -9n -c ${desktop_sources}/tarnvale.6 > ${manpage}
  DEPENDS ${desktop_sources}/changelog ${desktop_sources}/tarnvale.6
  COMMENT "Compressing the changelog and the manual page" VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${icon_pngs} ${changelog} ${manpage})

install(PROGRAMS ${desktop_build}/tarnvale DESTINATION games)
install(TARGETS tarnvale RUNTIME DESTINATION ${TARNVALE_LIBEXEC_DIR})
# The scenario recorder, for a player's fault report (`tarnvale --record FILE`);
# it is built with the tests.
if(TARGET tarnvale-scenario)
  install(TARGETS tarnvale-scenario RUNTIME DESTINATION ${TARNVALE_LIBEXEC_DIR})
endif()
# The media plugin, in the "plugins" folder the program looks in beside itself.
install(TARGETS tarnvale_qt_media LIBRARY DESTINATION ${TARNVALE_LIBEXEC_DIR}/plugins)
install(FILES ${desktop_sources}/${TARNVALE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop_sources}/${TARNVALE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${manpage} DESTINATION share/man/man6)
install(FILES ${changelog} ${desktop_sources}/copyright DESTINATION share/doc/tarnvale)

# ---- what ships beside the program ----------------------------------------
install(FILES ${TARNVALE_SHIP_DIR}/Video/intro.avi DESTINATION ${TARNVALE_DATA_DIR}/Video)
install(DIRECTORY ${TARNVALE_SHIP_DIR}/music/ DESTINATION ${TARNVALE_DATA_DIR}/music
  FILES_MATCHING PATTERN "*.wav" PATTERN "*.mp3")
# The game font is Debian's Play Bold under the name the game looks for: a
# link to the system's copy rather than a second copy of the font.
install(CODE "
  set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TARNVALE_DATA_DIR}/Fonts\")
  file(RELATIVE_PATH target \"\${CMAKE_INSTALL_PREFIX}/${TARNVALE_DATA_DIR}/Fonts\" \"${GAME_FONT_SOURCE}\")
  file(MAKE_DIRECTORY \"\${fonts}\")
  file(REMOVE \"\${fonts}/UFICFont.TTF\")
  file(CREATE_LINK \"\${target}\" \"\${fonts}/UFICFont.TTF\" SYMBOLIC)
  message(STATUS \"Linking: \${fonts}/UFICFont.TTF -> \${target}\")
")

# ---- checks: the menu entry and the metadata validate ------------------------
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME desktop/entry_validates
  COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_sources}/${TARNVALE_APP_ID}.desktop)
add_test(NAME desktop/metainfo_validates
  COMMAND ${APPSTREAMCLI} validate --no-net ${desktop_sources}/${TARNVALE_APP_ID}.metainfo.xml)
