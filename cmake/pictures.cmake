# The pictures as resources of TARGET, read at ":/pictures/NAME". They are
# large, so they go through Qt's two-pass rcc (qt_add_big_resources): the data
# is written into an object file rather than compiled as a C++ array.
# Every program that links TARGET links that object, whose start-up registers
# the pictures, as with qt_add_resources.
#
#   tarnvale_add_pictures(TARGET BASE dir FILES f...)
function(tarnvale_add_pictures target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE" "FILES")
  set(entries "")
  foreach(file IN LISTS arg_FILES)
    file(RELATIVE_PATH alias ${arg_BASE} ${file})
    string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/pictures.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<RCC>\n  <qresource prefix=\"/pictures\">\n${entries}  </qresource>\n</RCC>\n")
  qt_add_big_resources(objects ${qrc})
  add_custom_target(${target}_pictures DEPENDS ${objects})
  add_dependencies(${target} ${target}_pictures)
  target_link_libraries(${target} INTERFACE ${objects})
endfunction()
