# Build speed. Most of a source file's compile time here is Qt's headers, so
# they are precompiled once per target; the screens' many small files are
# also compiled in batches (a unity build); the programs are linked with lld,
# which matters most after a small change. All are plain CMake switches:
#   -DTARNVALE_PRECOMPILED_HEADERS=OFF   -DCMAKE_UNITY_BUILD_BATCH_SIZE=N
#   -DTARNVALE_UNITY_BUILD=OFF           (one file per compile, as before)
#   -DTARNVALE_FAST_LINKER=OFF           (the system's ld)
option(TARNVALE_PRECOMPILED_HEADERS "Precompile the Qt headers" ON)
option(TARNVALE_FAST_LINKER "Link with LLVM's lld when it is installed (about 4x faster than ld)" ON)
option(TARNVALE_UNITY_BUILD "Compile the kit and the screens in batches" ON)
set(TARNVALE_UNITY_BATCH_SIZE 6 CACHE STRING "Source files per batch of the unity build")

set(TARNVALE_QT_HEADERS
  <QApplication> <QWidget> <QLineEdit> <QListWidget> <QPainter> <QImage> <QPixmap>
  <QString> <QStringList> <QHash> <QList> <QJsonObject> <QJsonArray> <QJsonValue>
  <QTimer> <QFont> <QColor> <QFile> <QFileInfo> <QDir>
  <functional> <memory>)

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
    # A file that opens a namespace to all of itself (a dialogue and its
    # lines) would open it to its batch-mates too: it is compiled alone.
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.cpp$")
        if(NOT IS_ABSOLUTE "${source}")
          set(source "${dir}/${source}")
        endif()
        file(STRINGS "${source}" opened REGEX "^using namespace ")
        if(opened)
          set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
  endif()
endfunction()
