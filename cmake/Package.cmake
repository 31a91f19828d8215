# `make package` (or `cpack` in the build folder): a Debian package of the
# installed layout (see Install.cmake), prefix /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnvale)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "The Tarnvale team")
set(CPACK_PACKAGE_CONTACT "The Tarnvale team <team@tarnvale.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click adventure in a desert wasteland (demo)")
# CPack puts the summary first and indents these lines; an empty line
# becomes a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The hero wakes in a desert wasteland with no memory of who he is. The player
points at people and things on painted screens, talks to the people of a
roadside restaurant, a junk bar and a grey agency, trades, and crosses the
desert on timed trips, before a bomb and an escape countdown end the story.

This is the demo edition, with an intro clip and a music player. All game
texts are in Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tarnvale.org/)
# The libraries the program links come from dpkg-shlibdeps; what it loads at
# run time is named here: Qt's X11 platform plugin, GStreamer's plugins for
# the clip (MJPEG and PCM in AVI) and the music (WAV, MP3), the game's font
# and the fonts it puts in place of the classic Windows faces.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-play, fonts-liberation2, fonts-dejavu-core, fonts-dejavu-extra, fonts-comfortaa")

include(CPack)
