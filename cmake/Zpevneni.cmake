# Debian's build flags from dpkg-buildflags: fortified string and memory functions, the stack
# protector and whatever else the release hardens by default, with BIND_NOW (hardening=+all
# unless DEB_BUILD_MAINT_OPTIONS says otherwise). Optimisation and debug information stay with
# the build type, and the fortified functions come only with optimisation, which they need.
#
# Every build maps its source and build folders to fixed names, so that no path of the
# machine that built it ends up in the program, and two folders give the same bytes.
find_program(KOLOVRAT_DPKG_BUILDFLAGS dpkg-buildflags)
if(KOLOVRAT_DPKG_BUILDFLAGS)
  set(vychozi ON)
else()
  set(vychozi OFF)
endif()
option(KOLOVRAT_DEBIAN_BUILDFLAGS "Compile and link with Debian's hardening flags (dpkg-buildflags)" ${vychozi})

if(KOLOVRAT_DEBIAN_BUILDFLAGS)
  if(NOT KOLOVRAT_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "KOLOVRAT_DEBIAN_BUILDFLAGS needs dpkg-buildflags "
                        "(sudo apt-get install --no-install-recommends dpkg-dev)")
  endif()
  set(volby "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  if(volby STREQUAL "")
    set(volby "hardening=+all")
  endif()
  foreach(druh IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DEB_BUILD_MAINT_OPTIONS=${volby}"
                            "${KOLOVRAT_DPKG_BUILDFLAGS}" --get ${druh}
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE vysledek)
    if(NOT vysledek EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${druh} failed")
    endif()
    separate_arguments(text UNIX_COMMAND "${text}")
    set(KOLOVRAT_${druh} "")
    foreach(volba IN LISTS text)
      if(volba MATCHES "^-O|^-g$|^-ffile-prefix-map=|^-fdebug-prefix-map=")
        # The build type's, or the folders' mapping below.
      elseif(volba MATCHES "^-D_FORTIFY_SOURCE=")
        list(APPEND KOLOVRAT_${druh} "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${volba}>")
      else()
        list(APPEND KOLOVRAT_${druh} "${volba}")
      endif()
    endforeach()
  endforeach()
  add_compile_options(${KOLOVRAT_CPPFLAGS} ${KOLOVRAT_CXXFLAGS})
  add_link_options(${KOLOVRAT_LDFLAGS})
  message(STATUS "Debian's build flags (${volby}): ${KOLOVRAT_CPPFLAGS} ${KOLOVRAT_CXXFLAGS} ${KOLOVRAT_LDFLAGS}")
endif()

# The build folder last: GCC tries the mapping given last first, and the build folder may lie
# inside the source folder.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
