# cmake -DFROM=file -DTO=cached -P store_in_cache.cmake: puts a freshly made
# file into the asset cache under a temporary name, then renames it, so that a
# build reading the cache never sees half a file. A cache that cannot be
# written to is skipped: the build itself has its file.
get_filename_component(dir "${TO}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
string(RANDOM LENGTH 8 tag)
file(COPY_FILE "${FROM}" "${TO}.${tag}.part" RESULT copied)
if(copied EQUAL 0)
  file(RENAME "${TO}.${tag}.part" "${TO}" RESULT renamed)
endif()
if(NOT copied EQUAL 0 OR NOT renamed EQUAL 0)
  file(REMOVE "${TO}.${tag}.part")
  message(STATUS "Not kept in the asset cache: ${TO}")
endif()
