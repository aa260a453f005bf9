# Lays the shipped Data folder SOURCE into TARGET, beside the built game, without ever
# replacing a file the player changed: an edited word list, a table rewritten by play, a
# retouched picture, an appearance of their own.
#
# MANIFEST (a file in the build folder) remembers the hash of every file laid last time.
# A shipped file is laid when its destination is missing, or when the destination still has
# the hash laid last time (the player never touched it). A destination with any other hash
# is the player's and stays. A file laid earlier that is no longer shipped goes away only
# while the player has not touched it.
#
#   cmake -DSOURCE=<Data> -DTARGET=<build>/Data -DMANIFEST=<build>/file -P LayData.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable IN ITEMS SOURCE TARGET MANIFEST)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "LayData.cmake needs -D${variable}=...")
  endif()
endforeach()
get_filename_component(TARGET "${TARGET}" ABSOLUTE)

# Variables keyed by a path: any character may be in a path, but not in a variable's name.
function(path_key path out)
  string(SHA1 key "${path}")
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

# The manifest: one "<sha256> <path relative to TARGET>" per line.
set(laid_paths "")
if(EXISTS "${MANIFEST}")
  file(STRINGS "${MANIFEST}" lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+) ([^/].*)$")
      set(hash "${CMAKE_MATCH_1}")
      set(path "${CMAKE_MATCH_2}")
      # Only paths inside TARGET: a damaged manifest must not reach further.
      if(NOT path MATCHES "(^|/)\\.\\.(/|$)")
        path_key("${path}" key)
        set("laid_${key}" "${hash}")
        list(APPEND laid_paths "${path}")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES laid_paths)
endif()

set(manifest_text "")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE}" "${SOURCE}/*")
list(SORT files)
foreach(file IN LISTS files)
  set(from "${SOURCE}/${file}")
  set(to "${TARGET}/${file}")
  file(SHA256 "${from}" shipped)
  path_key("${file}" key)
  set(laid "${laid_${key}}")
  set(record "${shipped}")
  if(NOT EXISTS "${to}")
    get_filename_component(dir "${to}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${from}" "${to}")
  else()
    file(SHA256 "${to}" present)
    if(present STREQUAL shipped)
      # Already the shipped version, whoever made it so.
    elseif(NOT laid STREQUAL "" AND present STREQUAL laid)
      file(COPY_FILE "${from}" "${to}")
    else()
      # The player's file. Remember what was laid before, if anything, so the file stays
      # the player's until they put back exactly that.
      message(STATUS "Keeping ${to}: changed since it was laid")
      set(record "${laid}")
    endif()
  endif()
  if(NOT record STREQUAL "")
    string(APPEND manifest_text "${record} ${file}\n")
  endif()
  set("shipped_${key}" TRUE)
endforeach()

# Files laid earlier that are no longer shipped.
foreach(file IN LISTS laid_paths)
  path_key("${file}" key)
  set(laid "${laid_${key}}")
  if(NOT DEFINED "shipped_${key}")
    set(to "${TARGET}/${file}")
    set(keep FALSE)
    if(EXISTS "${to}")
      file(SHA256 "${to}" present)
      if(present STREQUAL laid)
        file(REMOVE "${to}")
        # An emptied folder would show up as an appearance with no pictures.
        get_filename_component(dir "${to}" DIRECTORY)
        while(NOT dir STREQUAL "${TARGET}" AND IS_DIRECTORY "${dir}")
          file(GLOB left "${dir}/*" "${dir}/.*")
          list(LENGTH left count)
          if(count GREATER 0)
            break()
          endif()
          file(REMOVE_RECURSE "${dir}")
          get_filename_component(dir "${dir}" DIRECTORY)
        endwhile()
      else()
        message(STATUS "Keeping ${to}: no longer shipped, but changed since it was laid")
        set(keep TRUE)
      endif()
    endif()
    if(keep)
      string(APPEND manifest_text "${laid} ${file}\n")
    endif()
  endif()
endforeach()

# Replaced in one step, so that an interrupted build leaves the old manifest or the new one.
file(WRITE "${MANIFEST}.new" "${manifest_text}")
file(RENAME "${MANIFEST}.new" "${MANIFEST}")
