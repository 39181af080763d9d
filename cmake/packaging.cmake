# The program's version, where it installs (Debian's layout for games), the generated icons and man
# pages, the catalogue screenshot, the Debian package (CPack), and the checks of the installed pieces.
include(GNUInstallDirs)

set(RATOBA_BINDIR games)                                  # /usr/games
set(RATOBA_DATADIR ${CMAKE_INSTALL_DATADIR}/games/ratoba)  # /usr/share/games/ratoba: the help document
set(RATOBA_RELEASE_DATE 2026-12-20)                      # of this version, for the catalogue
set(RATOBA_CHANGELOG_DATE "Sun, 20 Dec 2026 12:00:00 +0000")  # the same day, as a Debian changelog writes it
set(RATOBA_MAINTAINER "Ratoba maintainers <maintainers@users.noreply.c-seed-a933fea7.example>")
set(RATOBA_SUMMARY "Japanese shedding card game against three computer players")

target_compile_definitions(ratoba-sim PRIVATE RATOBA_VERSION="${PROJECT_VERSION}")
install(TARGETS ratoba-sim RUNTIME DESTINATION ${RATOBA_BINDIR})

if(NOT TARGET ratoba)
  return()
endif()

file(RELATIVE_PATH data_from_bindir /${RATOBA_BINDIR} /${RATOBA_DATADIR})
target_compile_definitions(ratoba PRIVATE RATOBA_VERSION="${PROJECT_VERSION}"
                                          RATOBA_DATA_FROM_BINDIR="${data_from_bindir}")

# The icon in every size of the hicolor theme, drawn by the program's own code.
add_executable(ratoba-icons src/app/offscreen/ratoba_icons.cpp)
target_link_libraries(ratoba-icons PRIVATE ratoba_ui)
set(icon_root ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND icon_files ${icon_root}/${size}x${size}/apps/ratoba.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:ratoba-icons> ${icon_root}
  DEPENDS ratoba-icons
  COMMENT "Drawing the icons")
add_custom_target(icons ALL DEPENDS ${icon_files})

# The catalogue screenshot: `make screenshot` (build/screenshots/table.png).
add_executable(ratoba-screenshot src/app/offscreen/ratoba_screenshot.cpp)
target_link_libraries(ratoba-screenshot PRIVATE ratoba_ui)
add_custom_target(screenshot
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/screenshots
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:ratoba-screenshot> ${CMAKE_BINARY_DIR}/screenshots/table.png
  DEPENDS ratoba-screenshot
  COMMENT "Saving the table as build/screenshots/table.png")

# Files that carry the version or the release date.
set(generated ${CMAKE_BINARY_DIR}/generated)
configure_file(data/io.github.ratoba.ratoba.metainfo.xml.in ${generated}/io.github.ratoba.ratoba.metainfo.xml @ONLY)
configure_file(data/changelog.in ${generated}/changelog @ONLY)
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
install(FILES data/ratoba.HLP DESTINATION ${RATOBA_DATADIR})
install(FILES data/ratoba.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/io.github.ratoba.ratoba.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_root} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${generated}/ratoba.6.gz ${generated}/ratoba-sim.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The project makes its own package (a native one: the version has no Debian revision), so its changelog
# is changelog.gz, not changelog.Debian.gz.
install(FILES data/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `make package` (build/ratoba_<version>_amd64.deb).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ratoba)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${RATOBA_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${RATOBA_SUMMARY}
Ratoba (ラトバ) is a Japanese shedding card game for one person against three
computer players: groups and sequences, a joker, a four-card revolution, and
titles that swap cards between hands at the start of every hand. Every text of
the game is Japanese.")
include(CPack)

# The command lines without a display, the game played with keys in a real X server, and the package.
add_test(NAME command_lines COMMAND bash ${CMAKE_SOURCE_DIR}/tests/cli/answers_without_display.sh
         $<TARGET_FILE:ratoba> $<TARGET_FILE:ratoba-sim> ${PROJECT_VERSION} ${generated})
if(NOT RATOBA_SANITIZE)
  add_test(NAME desktop_hand_with_keys COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/play_a_hand.sh
           $<TARGET_FILE:ratoba> ${CMAKE_SOURCE_DIR}/data/ratoba.desktop)
  set_tests_properties(desktop_hand_with_keys PROPERTIES TIMEOUT 400)
  add_test(NAME desktop_hand_with_rules COMMAND bash ${CMAKE_SOURCE_DIR}/tests/desktop/play_a_hand.sh
           $<TARGET_FILE:ratoba> ${CMAKE_SOURCE_DIR}/data/ratoba.desktop rules)
  set_tests_properties(desktop_hand_with_rules PROPERTIES TIMEOUT 400)
  add_test(NAME debian_package COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/check_deb.sh
           ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(debian_package PROPERTIES TIMEOUT 300)
endif()
