# The changelog of a build of VERSION, made from debian/changelog, whose first entry is the release the
# tree leads to or the last one cut:
#   - VERSION is that entry's: the changelog as it stands;
#   - VERSION is a snapshot on the way to it (RELEASE~…): that entry, under VERSION and dated EPOCH;
#   - else (a snapshot after it): an entry of VERSION's own on top, by the same maintainer, dated EPOCH.
# Either way the versions fall from the top down, as Debian wants them.
#
# ratoba_changelog(CHANGELOG VERSION EPOCH OUT) writes it to OUT. As a script,
# cmake -DCHANGELOG=debian/changelog -DVERSION=V -DEPOCH=T -DOUT=FILE -P changelog.cmake does the same.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(ratoba_changelog changelog version epoch out)
  file(READ "${changelog}" text)
  if(NOT text MATCHES "^ratoba \\(([^)]+)\\)")
    message(FATAL_ERROR "${changelog} does not open with an entry of ratoba")
  endif()
  set(top "${CMAKE_MATCH_1}")
  # The first entry up to its trailer line " -- MAINTAINER  DATE", the trailer, and what follows it.
  string(FIND "${text}" "\n -- " trailer_start)
  math(EXPR trailer_start "${trailer_start} + 1")
  string(SUBSTRING "${text}" 0 ${trailer_start} first_entry)
  string(SUBSTRING "${text}" ${trailer_start} -1 from_trailer)
  string(FIND "${from_trailer}" "\n" trailer_length)
  string(SUBSTRING "${from_trailer}" 0 ${trailer_length} trailer)
  string(SUBSTRING "${from_trailer}" ${trailer_length} -1 after_trailer)
  if(NOT trailer MATCHES "^ -- (.+>)  ")
    message(FATAL_ERROR "${changelog}: the first entry names no maintainer")
  endif()
  set(maintainer "${CMAKE_MATCH_1}")

  if(NOT version STREQUAL top)
    set(outer_epoch "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${outer_epoch}")
    string(FIND "${version}" "${top}~" on_the_way)
    if(on_the_way EQUAL 0)
      string(REGEX REPLACE "^ratoba \\([^)]+\\)" "ratoba (${version})" first_entry "${first_entry}")
      set(text "${first_entry} -- ${maintainer}  ${date}${after_trailer}")
    else()
      set(text "ratoba (${version}) unstable; urgency=medium

  * A snapshot of the development tree.

 -- ${maintainer}  ${date}

${text}")
    endif()
  endif()
  # Written only when it changes, so that what is made from it is not made again.
  file(WRITE "${out}.new" "${text}")
  file(COPY_FILE "${out}.new" "${out}" ONLY_IF_DIFFERENT)
  file(REMOVE "${out}.new")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  ratoba_changelog("${CHANGELOG}" "${VERSION}" "${EPOCH}" "${OUT}")
endif()
