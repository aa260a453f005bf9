# The one time stamp of a build: SOURCE_DATE_EPOCH, the time of the last commit. Qt's rcc
# writes it into the resources instead of the files' modification times, and CPack into the
# members of the .deb, so that two builds of the same sources from any two folders give the
# same bytes.
#
# Taken, in this order, from the environment, from git, from cmake/CasZdroju.txt (git
# archive writes the commit's time into it) and from the newest entry of
# packaging/changelog. Sets KOLOVRAT_SOURCE_DATE_EPOCH and where it came from.
set(KOLOVRAT_SOURCE_DATE_EPOCH "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(KOLOVRAT_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  set(zdroj "the environment")
endif()

if(KOLOVRAT_SOURCE_DATE_EPOCH STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE cas RESULT_VARIABLE vysledek
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # Only the project's own history: a tarball unpacked inside another repository must not
    # take that repository's time.
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE koren OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(vysledek EQUAL 0 AND cas MATCHES "^[0-9]+$" AND koren)
      file(REAL_PATH "${koren}" koren)
      file(REAL_PATH "${PROJECT_SOURCE_DIR}" zdrojova)
      if(koren STREQUAL zdrojova)
        set(KOLOVRAT_SOURCE_DATE_EPOCH "${cas}")
        set(zdroj "the last commit")
      endif()
    endif()
  endif()
endif()

if(KOLOVRAT_SOURCE_DATE_EPOCH STREQUAL "")
  file(READ "${PROJECT_SOURCE_DIR}/cmake/CasZdroju.txt" cas)
  string(STRIP "${cas}" cas)
  if(cas MATCHES "^[0-9]+$")
    set(KOLOVRAT_SOURCE_DATE_EPOCH "${cas}")
    set(zdroj "cmake/CasZdroju.txt")
  endif()
endif()

if(KOLOVRAT_SOURCE_DATE_EPOCH STREQUAL "")
  # " -- Name <address>  Sat, 12 Dec 2026 12:00:00 +0000", the first such line.
  file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" podpisy ENCODING UTF-8 REGEX "^ -- .*>  ")
  set(datum "")
  if(podpisy)
    list(GET podpisy 0 podpis)
    string(REGEX REPLACE "^ -- .*>  " "" datum "${podpis}")
  endif()
  find_program(KOLOVRAT_DATE date)
  if(KOLOVRAT_DATE AND datum)
    execute_process(COMMAND "${KOLOVRAT_DATE}" -u -d "${datum}" +%s
                    OUTPUT_VARIABLE cas OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(cas MATCHES "^[0-9]+$")
      set(KOLOVRAT_SOURCE_DATE_EPOCH "${cas}")
      set(zdroj "packaging/changelog")
    endif()
  endif()
endif()

if(NOT KOLOVRAT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${KOLOVRAT_SOURCE_DATE_EPOCH}\", not a number of seconds")
endif()
message(STATUS "SOURCE_DATE_EPOCH ${KOLOVRAT_SOURCE_DATE_EPOCH} from ${zdroj}")

# Every custom command (rcc among them) runs with it; the packaging gets it from
# BalicekCpack.cmake.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${KOLOVRAT_SOURCE_DATE_EPOCH}")
