# The program's version, where it installs (Debian's layout for games), the generated icons and man
# pages, the catalogue screenshot, the Debian package (CPack), and the checks of the installed pieces.
include(GNUInstallDirs)
include(cmake/version.cmake)
include(cmake/changelog.cmake)

set(RATOBA_BINDIR games)                                  # /usr/games
set(RATOBA_DATADIR ${CMAKE_INSTALL_DATADIR}/games/ratoba)  # /usr/share/games/ratoba: the help document
set(RATOBA_APP_ID io.github.ratoba.ratoba)                # the catalogue's id, the desktop entry's name
set(RATOBA_RELEASE_DATE 2026-12-20)                      # of this version, for the catalogue
set(RATOBA_RELEASE_EPOCH 1797768000)                     # noon of that day (UTC), for a tree without git
set(RATOBA_MAINTAINER "Ratoba developers <maintainers@users.noreply.c-seed-a933fea7.example>")
set(RATOBA_CONTACT "maintainers@users.noreply.c-seed-a933fea7.example")
set(RATOBA_HOMEPAGE "https://ratoba.github.io/")

# The version: the release on its tag or in a tarball, a snapshot version after it on any other commit.
set(RATOBA_VERSION_OVERRIDE "" CACHE STRING "The version to build instead of the one the checkout gives")
ratoba_version(${CMAKE_SOURCE_DIR} ${PROJECT_VERSION} ${RATOBA_RELEASE_EPOCH} checkout_version
               RATOBA_SOURCE_DATE_EPOCH)
if(RATOBA_VERSION_OVERRIDE)
  set(RATOBA_PACKAGE_VERSION ${RATOBA_VERSION_OVERRIDE})
else()
  set(RATOBA_PACKAGE_VERSION ${checkout_version})
endif()
message(STATUS "Ratoba version ${RATOBA_PACKAGE_VERSION}, time stamp ${RATOBA_SOURCE_DATE_EPOCH}")

target_compile_definitions(ratoba-sim PRIVATE RATOBA_VERSION="${RATOBA_PACKAGE_VERSION}")
install(TARGETS ratoba-sim RUNTIME DESTINATION ${RATOBA_BINDIR})

if(NOT TARGET ratoba)
  return()
endif()

file(RELATIVE_PATH data_from_bindir /${RATOBA_BINDIR} /${RATOBA_DATADIR})
target_compile_definitions(ratoba PRIVATE RATOBA_VERSION="${RATOBA_PACKAGE_VERSION}" RATOBA_APP_ID="${RATOBA_APP_ID}"
                                          RATOBA_DATA_FROM_BINDIR="${data_from_bindir}")

# The icon in every size of the hicolor theme and as a scalable picture, drawn by the program's own code.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_library(ratoba_scalable_icon STATIC src/app/offscreen/scalable_icon.cpp)
target_link_libraries(ratoba_scalable_icon PUBLIC ratoba_ui Qt6::Svg)
add_executable(ratoba-icons src/app/offscreen/ratoba_icons.cpp)
target_link_libraries(ratoba-icons PRIVATE ratoba_scalable_icon)
if(TARGET test_app)
  target_link_libraries(test_app PRIVATE ratoba_scalable_icon)
endif()
set(icon_root ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files ${icon_root}/scalable/apps/ratoba.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND icon_files ${icon_root}/${size}x${size}/apps/ratoba.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:ratoba-icons> ${icon_root}
  DEPENDS ratoba-icons
  COMMENT "Drawing the icons")
add_custom_target(icons ALL DEPENDS ${icon_files})

# The catalogue screenshots: `make screenshot` (build/screenshots/table.png, table-rules.png with the
# house rules in force, and table-3.png, table-5.png, table-6.png at three, five and six seats).
add_executable(ratoba-screenshot src/app/offscreen/ratoba_screenshot.cpp)
target_link_libraries(ratoba-screenshot PRIVATE ratoba_ui)
add_custom_target(screenshot
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/screenshots
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:ratoba-screenshot> ${CMAKE_BINARY_DIR}/screenshots/table.png
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:ratoba-screenshot> --rules ${CMAKE_BINARY_DIR}/screenshots/table-rules.png
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:ratoba-screenshot> --players 3 ${CMAKE_BINARY_DIR}/screenshots/table-3.png
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:ratoba-screenshot> --players 5 ${CMAKE_BINARY_DIR}/screenshots/table-5.png
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:ratoba-screenshot> --players 6 ${CMAKE_BINARY_DIR}/screenshots/table-6.png
  DEPENDS ratoba-screenshot
  COMMENT "Saving the table as build/screenshots/table.png, table-rules.png, table-3.png, table-5.png and table-6.png")

set(generated ${CMAKE_BINARY_DIR}/generated)
configure_file(data/${RATOBA_APP_ID}.metainfo.xml.in ${generated}/${RATOBA_APP_ID}.metainfo.xml @ONLY)
# The changelog is debian/changelog's; a snapshot's opens with an entry of its own.
ratoba_changelog(${CMAKE_SOURCE_DIR}/debian/changelog ${RATOBA_PACKAGE_VERSION} ${RATOBA_SOURCE_DATE_EPOCH}
                 ${generated}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog
                                                             ${CMAKE_SOURCE_DIR}/debian/control)
configure_file(data/man/ratoba.6.in ${generated}/ratoba.6 @ONLY)
configure_file(data/man/ratoba-sim.6.in ${generated}/ratoba-sim.6 @ONLY)

# Debian wants the changelog and the man pages compressed with gzip -9n (no name, no time stamp).
find_program(GZIP gzip REQUIRED)
set(gzipped)
foreach(name changelog ratoba.6 ratoba-sim.6)
  add_custom_command(OUTPUT ${generated}/${name}.gz
    COMMAND ${GZIP} -9nc ${generated}/${name} > ${generated}/${name}.gz
    DEPENDS ${generated}/${name})
  list(APPEND gzipped ${generated}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${gzipped})

install(TARGETS ratoba RUNTIME DESTINATION ${RATOBA_BINDIR})
# Stripped as Debian strips: without the compiler's .comment and the .note section.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  foreach(program ratoba ratoba-sim)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
                    \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RATOBA_BINDIR}/\${program} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()")
install(FILES data/ratoba.HLP DESTINATION ${RATOBA_DATADIR})
install(FILES data/${RATOBA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${RATOBA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_root} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${generated}/ratoba.6.gz ${generated}/ratoba-sim.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The project makes its own package (a native one: the version has no Debian revision), so its changelog
# is changelog.gz, not changelog.Debian.gz. A build by debhelper installs both files itself.
option(RATOBA_INSTALL_DEBIAN_DOCS "Install the copyright and the changelog in the documentation folder" ON)
if(RATOBA_INSTALL_DEBIAN_DOCS)
  install(FILES debian/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The Debian package: `make package` (build/ratoba_<version>_amd64.deb), with the description and the
# relations debian/control gives the binary package. Every text of the game is Japanese, so a Japanese
# font is a dependency, as are Qt's own translations (the standard buttons, the help window's context
# menu). cpack dates every file of the package by the commit.

# A field of the binary package in debian/control: a relation without the substitution variables that
# debhelper fills in (cpack finds the libraries itself), a description with its first line the summary.
function(ratoba_control_field name out)
  file(READ ${CMAKE_SOURCE_DIR}/debian/control control)
  string(REGEX REPLACE "^.*\nPackage: ratoba\n" "" control "${control}")
  if(NOT control MATCHES "(^|\n)${name}: ([^\n]*(\n [^\n]*)*)")
    message(FATAL_ERROR "debian/control gives the package no ${name}")
  endif()
  string(REPLACE "\n " "\n" value "${CMAKE_MATCH_2}")
  if(NOT name STREQUAL "Description")
    string(REGEX REPLACE "\\$\\{[^}]+\\}" "" value "${value}")
    string(REGEX REPLACE "[\n ]*,[\n ,]*" ", " value "${value}")
    string(REGEX REPLACE "^[, ]+|[, ]+$" "" value "${value}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ratoba)
set(CPACK_PACKAGE_VERSION ${RATOBA_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT ${RATOBA_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RATOBA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
ratoba_control_field(Depends depends)
ratoba_control_field(Recommends recommends)
ratoba_control_field(Description description)
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${depends})
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${recommends})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION ${description})
file(WRITE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake "set(ENV{SOURCE_DATE_EPOCH} ${RATOBA_SOURCE_DATE_EPOCH})\n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
include(CPack)

# The command lines without a display, the game played with keys in a real X server, the version, and
# the package: its contents, and the same bytes from a second build in other folders.
if(NOT RATOBA_TESTS)
  return()
endif()
add_test(NAME command_lines COMMAND bash ${CMAKE_SOURCE_DIR}/tests/cli/answers_without_display.sh
         $<TARGET_FILE:ratoba> $<TARGET_FILE:ratoba-sim> ${RATOBA_PACKAGE_VERSION} ${generated})
add_test(NAME version_from_checkout COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/version.sh
         ${CMAKE_SOURCE_DIR}/cmake/version.cmake)
set_tests_properties(version_from_checkout PROPERTIES LABELS checkout)
add_test(NAME changelog_of_a_build COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/changelog.sh
         ${CMAKE_SOURCE_DIR}/cmake/changelog.cmake)
if(NOT RATOBA_SANITIZE)
  add_test(NAME desktop_hand_with_keys COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/play_a_hand.sh
           $<TARGET_FILE:ratoba> ${CMAKE_SOURCE_DIR}/data/${RATOBA_APP_ID}.desktop)
  set_tests_properties(desktop_hand_with_keys PROPERTIES TIMEOUT 400 LABELS display)
  add_test(NAME desktop_hand_with_rules COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/play_a_hand.sh
           $<TARGET_FILE:ratoba> ${CMAKE_SOURCE_DIR}/data/${RATOBA_APP_ID}.desktop rules)
  set_tests_properties(desktop_hand_with_rules PROPERTIES TIMEOUT 400 LABELS display)
  add_test(NAME debian_package COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/check_deb.sh
           ${CMAKE_BINARY_DIR} ${RATOBA_PACKAGE_VERSION} ${PROJECT_VERSION})
  set_tests_properties(debian_package PROPERTIES TIMEOUT 300 LABELS checkout)
  add_test(NAME reproducible_package COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/reproducible.sh
           ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${RATOBA_PACKAGE_VERSION} ${RATOBA_SOURCE_DATE_EPOCH})
  set_tests_properties(reproducible_package PROPERTIES TIMEOUT 900 LABELS checkout)
endif()
