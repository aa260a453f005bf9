# Lays a small shipped Data folder with cmake/LayData.cmake, plays the player (edits, adds,
# deletes), changes the shipped files, lays again and checks whose file is where.
#
#   cmake -DLAY=<LayData.cmake> -DWORK=<scratch folder> -P lay_data.cmake
cmake_minimum_required(VERSION 3.25)

set(SRC "${WORK}/shipped")
set(DST "${WORK}/build/Data")
set(MANIFEST "${WORK}/build/Data.laid")
file(REMOVE_RECURSE "${WORK}")

function(put path text)
  file(WRITE "${path}" "${text}")
endfunction()

function(lay)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${SRC}" "-DTARGET=${DST}" "-DMANIFEST=${MANIFEST}"
                          -P "${LAY}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "LayData.cmake failed (${status}):\n${out}")
  endif()
endfunction()

function(expect path text why)
  if(NOT EXISTS "${DST}/${path}")
    message(FATAL_ERROR "${why}: Data/${path} is missing")
  endif()
  # Compared byte for byte: a plain file(READ) would drop the carriage returns.
  file(READ "${DST}/${path}" present HEX)
  string(HEX "${text}" wanted)
  if(NOT present STREQUAL wanted)
    file(STRINGS "${DST}/${path}" lines)
    message(FATAL_ERROR "${why}: Data/${path} holds \"${lines}\" (${present}) instead of \"${text}\" (${wanted})")
  endif()
endfunction()

function(expect_gone path why)
  if(EXISTS "${DST}/${path}")
    message(FATAL_ERROR "${why}: Data/${path} is still there")
  endif()
endfunction()

# --- the first lay: everything arrives as shipped -------------------------------------------
put("${SRC}/Tajenky.txt" "KOLOVRAT\r\n")
put("${SRC}/Main/HighScore.dat" "table 1")
put("${SRC}/Main/WaitLogo.dat" "logo 1")
put("${SRC}/Appearances/Standard/Part0.dat" "scene 1")
put("${SRC}/Appearances/Standard/Colors.dat" "0,0,0\r\n")
put("${SRC}/Appearances/Stara/Part0.dat" "old scene")
put("${SRC}/Appearances/Stara/Colors.dat" "old colours")
put("${SRC}/Appearances/Dochazejici/Part0.dat" "retired scene")
lay()
expect(Tajenky.txt "KOLOVRAT\r\n" "first lay")
expect(Main/HighScore.dat "table 1" "first lay")
expect(Main/WaitLogo.dat "logo 1" "first lay")
expect(Appearances/Standard/Part0.dat "scene 1" "first lay")
expect(Appearances/Stara/Colors.dat "old colours" "first lay")

# --- the player's changes ------------------------------------------------------------------
put("${DST}/Tajenky.txt" "MOJE SLOVO\r\n")
put("${DST}/Main/HighScore.dat" "table after play")
put("${DST}/Appearances/Moje/Part0.dat" "my scene")
put("${DST}/Appearances/Moje/Colors.dat" "9,9,9\r\n")
put("${DST}/Appearances/Dochazejici/Part0.dat" "my retouched scene")
file(REMOVE "${DST}/Appearances/Standard/Part0.dat")

# --- a new shipped version -----------------------------------------------------------------
put("${SRC}/Tajenky.txt" "KOLOVRAT\r\nNOVE SLOVO\r\n")
put("${SRC}/Main/HighScore.dat" "table 2")
put("${SRC}/Main/WaitLogo.dat" "logo 2")
put("${SRC}/Appearances/Standard/Part0.dat" "scene 2")
put("${SRC}/Appearances/Standard/Colors.dat" "255,255,255\r\n")
file(REMOVE_RECURSE "${SRC}/Appearances/Stara" "${SRC}/Appearances/Dochazejici")
lay()
expect(Tajenky.txt "MOJE SLOVO\r\n" "an edited word list")
expect(Main/HighScore.dat "table after play" "a table rewritten by play")
expect(Appearances/Moje/Part0.dat "my scene" "an added appearance")
expect(Appearances/Moje/Colors.dat "9,9,9\r\n" "an added appearance")
expect(Main/WaitLogo.dat "logo 2" "an untouched file whose shipped version changed")
expect(Appearances/Standard/Colors.dat "255,255,255\r\n" "an untouched file whose shipped version changed")
expect(Appearances/Standard/Part0.dat "scene 2" "a file the player deleted")
expect_gone(Appearances/Stara "an untouched appearance no longer shipped")
expect(Appearances/Dochazejici/Part0.dat "my retouched scene" "a retouched file no longer shipped")

# --- again: the kept files stay kept, the next shipped change to an untouched file arrives ---
put("${SRC}/Tajenky.txt" "KOLOVRAT\r\nNOVE SLOVO\r\nTRETI\r\n")
put("${SRC}/Main/WaitLogo.dat" "logo 3")
lay()
expect(Tajenky.txt "MOJE SLOVO\r\n" "an edited word list, second re-lay")
expect(Main/HighScore.dat "table after play" "a table rewritten by play, second re-lay")
expect(Main/WaitLogo.dat "logo 3" "an untouched file, second change")
expect(Appearances/Dochazejici/Part0.dat "my retouched scene" "a retouched file no longer shipped, second re-lay")

# The player puts back the shipped word list: from then on it follows the shipped one again.
file(COPY_FILE "${SRC}/Tajenky.txt" "${DST}/Tajenky.txt")
lay()
put("${SRC}/Tajenky.txt" "CTVRTE\r\n")
lay()
expect(Tajenky.txt "CTVRTE\r\n" "a word list equal to the shipped one again")

# --- a Data folder laid before there was a manifest: what differs is kept --------------------
file(REMOVE "${MANIFEST}")
put("${DST}/Tajenky.txt" "STARY HRAC\r\n")
lay()
expect(Tajenky.txt "STARY HRAC\r\n" "a differing file without a manifest")
expect(Main/WaitLogo.dat "logo 3" "an equal file without a manifest")
put("${SRC}/Main/WaitLogo.dat" "logo 4")
lay()
expect(Main/WaitLogo.dat "logo 4" "an equal file, recorded once the manifest exists again")

file(REMOVE_RECURSE "${WORK}")
message(STATUS "the player's files survived every lay; untouched files followed the shipped ones")
