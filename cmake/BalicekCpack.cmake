# Read by cpack as it makes the package. Without dpkg-shlibdeps CPack would quietly leave
# the Qt libraries out of Depends, and the package would install without them.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(KOLOVRAT_SHLIBDEPS dpkg-shlibdeps)
  if(NOT KOLOVRAT_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian package dpkg-dev): "
                        "without it the package would not depend on the Qt libraries")
  endif()
endif()
