# The version the program and its package carry, and the time stamp every generated file takes.
#
# ratoba_version(SOURCE RELEASE FALLBACK_EPOCH VERSION_VAR EPOCH_VAR) sets, for the source tree SOURCE:
#   VERSION_VAR  RELEASE when the commit is tagged RELEASE or vRELEASE, or when SOURCE is not the top
#                of a git checkout (an unpacked tarball); else a snapshot, RELEASE~git<YYYYMMDD>.<N>.<hash>
#                on the way to RELEASE, or RELEASE+git<YYYYMMDD>.<N>.<hash> once RELEASE is tagged in the
#                commit's history: the commit's date (UTC), the number of commits in its history and its
#                hash. Debian counts every later commit as newer, a snapshot before a release as older
#                than the release, and one after it as older than the next.
#   EPOCH_VAR    $SOURCE_DATE_EPOCH when set; else the commit's time; else FALLBACK_EPOCH.
# It also makes CMake configure again when the checkout moves to another commit.
#
# As a script, cmake -DSOURCE=DIR -DRELEASE=1.0 -DFALLBACK_EPOCH=0 -P version.cmake prints
# "VERSION EPOCH".
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(ratoba_git out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC git -C "${RATOBA_GIT_SOURCE}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    set(output "")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# True when SOURCE is the top of its own checkout, not a folder inside some other repository.
function(ratoba_is_checkout source out)
  set(RATOBA_GIT_SOURCE "${source}")
  ratoba_git(top rev-parse --show-toplevel)
  set(result FALSE)
  if(top)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${source}" source)
    if(top STREQUAL source)
      set(result TRUE)
    endif()
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(ratoba_version source release fallback_epoch version_var epoch_var)
  set(version "${release}")
  set(epoch "${fallback_epoch}")
  set(RATOBA_GIT_SOURCE "${source}")
  ratoba_is_checkout("${source}" checkout)
  if(checkout)
    ratoba_git(commit log -1 --format=%ct%n%cd%n%H --date=format-local:%Y%m%d)
  endif()
  if(checkout AND commit MATCHES "^([0-9]+)\n([0-9]+)\n([0-9a-f]+)$")
    set(epoch "${CMAKE_MATCH_1}")
    set(date "${CMAKE_MATCH_2}")
    string(SUBSTRING "${CMAKE_MATCH_3}" 0 10 hash)
    ratoba_git(tags tag --points-at HEAD)
    string(REPLACE "\n" ";" tags "${tags}")
    if(NOT "${release}" IN_LIST tags AND NOT "v${release}" IN_LIST tags)
      ratoba_git(released tag --merged HEAD)
      string(REPLACE "\n" ";" released "${released}")
      set(separator "~")
      if("${release}" IN_LIST released OR "v${release}" IN_LIST released)
        set(separator "+")
      endif()
      ratoba_git(count rev-list --count HEAD)
      set(version "${release}${separator}git${date}.${count}.${hash}")
    endif()
    # Configure again after a commit or a checkout: both rewrite HEAD's log, a checkout HEAD itself.
    ratoba_git(head_files rev-parse --path-format=absolute --git-path HEAD --git-path logs/HEAD)
    string(REPLACE "\n" ";" head_files "${head_files}")
    foreach(file ${head_files})
      if(EXISTS "${file}" AND NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
      endif()
    endforeach()
  endif()
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(${version_var} "${version}" PARENT_SCOPE)
  set(${epoch_var} "${epoch}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  ratoba_version("${SOURCE}" "${RELEASE}" "${FALLBACK_EPOCH}" version epoch)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version} ${epoch}")
endif()
