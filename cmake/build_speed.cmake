# Build speed: Qt's headers precompiled once, the kit's and the screens' many
# small files compiled in batches (a unity build), lld as the linker, line
# tables only in RelWithDebInfo, moc on the game's own headers. What each buys,
# measured, is in docs/performance.md ("The build"). All are switches:
#   -DTARNVALE_PRECOMPILED_HEADERS=OFF   -DCMAKE_UNITY_BUILD_BATCH_SIZE=N
#   -DTARNVALE_UNITY_BUILD=OFF           (one file per compile, as before)
#   -DTARNVALE_FAST_LINKER=OFF           (the system's ld)
#   -DTARNVALE_FULL_DEBUG_INFO=ON        (-g instead of -g1 in RelWithDebInfo)
#   -DTARNVALE_QUICK_MOC=OFF             (moc reads Qt's and the compiler's headers too)
option(TARNVALE_PRECOMPILED_HEADERS "Precompile the Qt headers" ON)
option(TARNVALE_FAST_LINKER "Link with LLVM's lld when it is installed" ON)
option(TARNVALE_UNITY_BUILD "Compile the kit and the screens in batches" ON)
set(TARNVALE_UNITY_BATCH_SIZE 6 CACHE STRING "Source files per batch of the unity build")
option(TARNVALE_FULL_DEBUG_INFO "Full debug information (-g) in RelWithDebInfo builds, not only line tables (-g1)" OFF)

# Line tables and function names are what backtraces, profiles and the
# sanitizers' reports use; a Debug build still has the rest of -g.
if(NOT TARNVALE_FULL_DEBUG_INFO)
  foreach(lang C CXX)
    string(REPLACE " -g " " -g1 " flags " ${CMAKE_${lang}_FLAGS_RELWITHDEBINFO} ")
    string(STRIP "${flags}" CMAKE_${lang}_FLAGS_RELWITHDEBINFO)
  endforeach()
endif()

set(TARNVALE_QT_HEADERS
  <QApplication> <QWidget> <QLineEdit> <QListWidget> <QPainter> <QImage> <QPixmap>
  <QString> <QStringList> <QHash> <QList> <QJsonObject> <QJsonArray> <QJsonValue>
  <QTimer> <QFont> <QColor> <QFile> <QFileInfo> <QDir>
  <functional> <memory>)

# moc follows every #include it can find to learn the macros a header uses:
# for a screen's header, hundreds of Qt's and the standard library's headers.
# Our classes use no macro of theirs, so moc is given only the game's own
# folders to look in (TARNVALE_OWN_HEADER_DIRS, the source and build folders
# by default); what it writes is the same. CMake has no switch for this, so
# AUTOMOC_EXECUTABLE is a small script that drops the other -I folders.
option(TARNVALE_QUICK_MOC "Let moc read only the game's own headers" ON)
if(NOT DEFINED TARNVALE_OWN_HEADER_DIRS)
  set(TARNVALE_OWN_HEADER_DIRS ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
endif()
if(TARNVALE_QUICK_MOC)
  set(patterns "")
  foreach(own IN LISTS TARNVALE_OWN_HEADER_DIRS)
    get_filename_component(own "${own}" ABSOLUTE)
    string(APPEND patterns "|'${own}'|'${own}'/*")
  endforeach()
  string(SUBSTRING "${patterns}" 1 -1 patterns)
  set(TARNVALE_QUICK_MOC_SCRIPT ${CMAKE_BINARY_DIR}/quick_moc.sh)
  file(GENERATE OUTPUT ${TARNVALE_QUICK_MOC_SCRIPT} CONTENT "#!/bin/sh
# moc with only the game's own include folders (cmake/build_speed.cmake).
for arg; do
  shift
  case \"$arg\" in
    -I*) case \"\${arg#-I}\" in ${patterns}) set -- \"$@\" \"$arg\" ;; esac ;;
    *) set -- \"$@\" \"$arg\" ;;
  esac
done
exec '$<TARGET_FILE:Qt6::moc>' \"$@\"
" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

if(TARNVALE_FAST_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TARNVALE_HAVE_LLD)
  if(TARNVALE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# The first target to ask makes the precompiled header; the others with the
# same compile settings reuse it. NO_UNITY: precompiled headers only, for a
# target whose files each declare the same file-local names (the benchmarks).
function(tarnvale_fast_build target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_UNITY" "" "")
  if(TARNVALE_QUICK_MOC)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${TARNVALE_QUICK_MOC_SCRIPT})
  endif()
  if(TARNVALE_PRECOMPILED_HEADERS)
    get_property(owner GLOBAL PROPERTY TARNVALE_PCH_OWNER)
    if(owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
      target_precompile_headers(${target} PRIVATE ${TARNVALE_QT_HEADERS})
      set_property(GLOBAL PROPERTY TARNVALE_PCH_OWNER ${target})
    endif()
  endif()
  if(TARNVALE_UNITY_BUILD AND NOT arg_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TARNVALE_UNITY_BATCH_SIZE})
  endif()
endfunction()
