# Generated pictures and media, kept in a content-addressed cache outside the
# build folder, so that a clean build (or a second build folder) copies them
# instead of rendering and synthesising them again.
#
#   tarnvale_cached_command(OUTPUT file ... same arguments as add_custom_command)
#
# The key of an output is a hash of everything that makes it: the command
# line (with the source and build folders written as placeholders), every
# file it DEPENDS on, for a target it DEPENDS on that target's sources and
# compile options, and the versions of the tools and compiler. When the cache
# holds the key, the rule is a copy and the generator is not even built; when
# it does not, the rule makes the file as before and stores it. A changed
# source changes the key: CMake re-runs itself when a source a key covers
# changes (CMAKE_CONFIGURE_DEPENDS).
#
# TARNVALE_ASSET_CACHE: the cache folder (default ~/.cache/tarnvale/assets);
# an empty value turns the cache off. Old entries are never read again once
# their sources change. After deleting the folder, re-run cmake.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(_tarnvale_cache_default "$ENV{XDG_CACHE_HOME}/tarnvale/assets")
elseif(DEFINED ENV{HOME})
  set(_tarnvale_cache_default "$ENV{HOME}/.cache/tarnvale/assets")
else()
  set(_tarnvale_cache_default "")
endif()
set(_tarnvale_cache_dir "${CMAKE_CURRENT_LIST_DIR}")
set(TARNVALE_ASSET_CACHE "${_tarnvale_cache_default}" CACHE PATH
    "Where rendered pictures and synthesised media are kept between builds (empty: no cache)")

# The tools' versions belong in every key: another renderer may draw differently.
function(_tarnvale_tool_versions out)
  get_property(known GLOBAL PROPERTY TARNVALE_TOOL_VERSIONS SET)
  if(NOT known)
    set(text "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} Qt ${Qt6_VERSION}")
    foreach(tool IN ITEMS "rsvg-convert;--version" "convert;-version" "ffmpeg;-version" "lame;--version")
      list(GET tool 0 program)
      find_program(_tarnvale_tool_${program} ${program})
      if(_tarnvale_tool_${program})
        list(SUBLIST tool 1 -1 args)
        execute_process(COMMAND ${_tarnvale_tool_${program}} ${args} OUTPUT_VARIABLE version ERROR_QUIET)
        string(REGEX MATCH "^[^\n]*" version "${version}")
        string(APPEND text "\n${program}: ${version}")
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY TARNVALE_TOOL_VERSIONS "${text}")
  endif()
  get_property(text GLOBAL PROPERTY TARNVALE_TOOL_VERSIONS)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Adds a file's hash to the key text, and makes CMake re-run when it changes.
macro(_tarnvale_key_file file)
  file(SHA256 "${file}" _hash)
  string(APPEND key_text "\nfile ${_hash}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
endmacro()

function(tarnvale_cached_command)
  cmake_parse_arguments(PARSE_ARGV 0 arg "VERBATIM;APPEND;USES_TERMINAL;COMMAND_EXPAND_LISTS"
    "OUTPUT;COMMENT;WORKING_DIRECTORY;MAIN_DEPENDENCY;DEPFILE" "COMMAND;DEPENDS;BYPRODUCTS")
  if(TARNVALE_ASSET_CACHE STREQUAL "")
    add_custom_command(${ARGN})
    return()
  endif()

  _tarnvale_tool_versions(key_text)
  set(command_line "${ARGN}")
  string(REPLACE "${CMAKE_BINARY_DIR}" "<build>" command_line "${command_line}")
  string(REPLACE "${CMAKE_SOURCE_DIR}" "<source>" command_line "${command_line}")
  string(APPEND key_text "\n${command_line}")
  foreach(dep IN LISTS arg_MAIN_DEPENDENCY arg_DEPENDS)
    if(TARGET ${dep})
      get_target_property(sources ${dep} SOURCES)
      get_target_property(dir ${dep} SOURCE_DIR)
      get_target_property(options ${dep} COMPILE_OPTIONS)
      string(APPEND key_text "\ntarget ${dep} ${options}")
      foreach(source IN LISTS sources)
        if(NOT IS_ABSOLUTE "${source}")
          set(source "${dir}/${source}")
        endif()
        _tarnvale_key_file("${source}")
      endforeach()
    else()
      _tarnvale_key_file("${dep}")
    endif()
  endforeach()
  string(SHA256 key "${key_text}")
  get_filename_component(name "${arg_OUTPUT}" NAME)
  set(cached "${TARNVALE_ASSET_CACHE}/${key}/${name}")

  if(EXISTS "${cached}")
    set(files)
    foreach(dep IN LISTS arg_MAIN_DEPENDENCY arg_DEPENDS)
      if(NOT TARGET ${dep})
        list(APPEND files "${dep}")
      endif()
    endforeach()
    add_custom_command(OUTPUT "${arg_OUTPUT}"
      COMMAND ${CMAKE_COMMAND} -E copy "${cached}" "${arg_OUTPUT}"
      DEPENDS ${files}
      COMMENT "${arg_COMMENT} (from the asset cache)" VERBATIM)
  else()
    add_custom_command(${ARGN}
      COMMAND ${CMAKE_COMMAND} "-DFROM=${arg_OUTPUT}" "-DTO=${cached}"
              -P "${_tarnvale_cache_dir}/store_in_cache.cmake")
  endif()
endfunction()
