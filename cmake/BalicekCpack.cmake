# Read by cpack as it makes the package. CPack finds the libraries for Depends with
# dpkg-shlibdeps, and the files to give it with file; without them it would stop with a
# puzzling message or leave the Qt libraries out of Depends.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(KOLOVRAT_SHLIBDEPS dpkg-shlibdeps)
  find_program(KOLOVRAT_FILE file)
  if(NOT KOLOVRAT_SHLIBDEPS OR NOT KOLOVRAT_FILE)
    message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps and file "
                        "(sudo apt-get install --no-install-recommends dpkg-dev file)")
  endif()
endif()

# The time stamp of every member of the packages: the one the build was made with.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND DEFINED CPACK_KOLOVRAT_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_KOLOVRAT_SOURCE_DATE_EPOCH}")
endif()
