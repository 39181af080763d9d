# Optimised builds take Debian's hardening flags (dpkg-buildflags with every hardening feature:
# stack protector strong, _FORTIFY_SOURCE=2, format checks, -z relro -z now), position-independent
# executables, and file names relative to the source and build folders, so that the same commit
# builds to the same bytes wherever it lies. Debug and sanitizer builds keep their plain flags:
# FORTIFY needs optimisation, and a debugger finds the sources by their full names.
include(CheckPIESupported)

set(RATOBA_FALLBACK_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
set(RATOBA_FALLBACK_CPPFLAGS -Wdate-time -D_FORTIFY_SOURCE=2)
set(RATOBA_FALLBACK_LDFLAGS -Wl,-z,relro -Wl,-z,now)

# The flags of one kind (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list, without the optimisation and
# debug-information levels, which the build type chooses.
function(ratoba_buildflags kind out)
  set(flags ${RATOBA_FALLBACK_${kind}})
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      RESULT_VARIABLE status OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(status EQUAL 0)
      separate_arguments(flags UNIX_COMMAND "${output}")
    endif()
  endif()
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g[0-9]?)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(NOT RATOBA_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  ratoba_buildflags(CPPFLAGS cppflags)
  ratoba_buildflags(CXXFLAGS cxxflags)
  ratoba_buildflags(LDFLAGS ldflags)
  # The build folder's map comes last, so it wins for a build folder inside the source folder.
  add_compile_options(${cppflags} ${cxxflags} -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                      -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
  add_link_options(${ldflags})
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  check_pie_supported(LANGUAGES CXX)
endif()
