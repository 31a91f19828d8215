# The real media layer (Qt Multimedia and the sound libraries under it) lives
# in a plugin the program loads while the loading bar runs (or, failing that,
# the first time a clip or a track is played), so the title comes up without them.
#
#   tarnvale_qt_media_code  kit/qt_media.cpp, for the plugin and for the tests
#                           that exercise the media layer directly
#   tarnvale_qt_media       the plugin: ${TARNVALE_MEDIA_PLUGIN_DIR}/qt_media.so
#
# The program looks for the plugin in TARNVALE_MEDIA_PLUGIN_DIRS, folders
# relative to its own: "plugins" in the build folder, and an installed layout
# may add its own (e.g. "../lib/tarnvale").
set(TARNVALE_MEDIA_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plugins)
set(TARNVALE_MEDIA_PLUGIN_DIRS "plugins;../lib/tarnvale" CACHE STRING
    "Folders, relative to the program's, where it looks for its media plugin")

add_library(tarnvale_qt_media_code OBJECT kit/qt_media.cpp)
set_target_properties(tarnvale_qt_media_code PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(tarnvale_qt_media_code PUBLIC ${CMAKE_SOURCE_DIR})
# GStreamer itself, under Qt Multimedia: to ask the sound server whether it is there.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GSTREAMER REQUIRED gstreamer-1.0)
target_link_libraries(tarnvale_qt_media_code PUBLIC Qt6::Widgets Qt6::Multimedia ${GSTREAMER_LINK_LIBRARIES})
# Its headers only: its flags (-pthread) would stop the shared precompiled header.
target_include_directories(tarnvale_qt_media_code SYSTEM PRIVATE ${GSTREAMER_INCLUDE_DIRS})

add_library(tarnvale_qt_media MODULE kit/qt_media_plugin.cpp)
target_link_libraries(tarnvale_qt_media PRIVATE tarnvale_qt_media_code)
set_target_properties(tarnvale_qt_media PROPERTIES
  PREFIX "" OUTPUT_NAME qt_media LIBRARY_OUTPUT_DIRECTORY ${TARNVALE_MEDIA_PLUGIN_DIR})

# The plugin calls back into the kit (the error box, the media file checks):
# the program that loads it exports the kit's symbols, and only those.
function(tarnvale_loads_media_plugin target)
  target_link_options(${target} PRIVATE "LINKER:--dynamic-list=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/kit_symbols.list")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/kit_symbols.list")
  list(JOIN TARNVALE_MEDIA_PLUGIN_DIRS ":" dirs)
  target_compile_definitions(${target} PRIVATE "TARNVALE_MEDIA_PLUGIN_DIRS=\"${dirs}\"")
  add_dependencies(${target} tarnvale_qt_media)
endfunction()
