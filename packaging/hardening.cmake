# SPDX-License-Identifier: GPL-3.0-or-later
# Hardening of the programs with Debian's own compiler and linker flags, as
# dpkg-buildflags gives them with every hardening feature on: _FORTIFY_SOURCE,
# the strong stack protector, format-string checks, full RELRO with BIND_NOW;
# and position-independent executables. The Debian package is made from this
# build (scripts/package), so the flags apply to the whole build folder: the
# tests then run the very code that is packaged, and no second build is needed.
#
# Left out of dpkg-buildflags' values: -g and -O<n>, which CMAKE_BUILD_TYPE
# decides, and the -ffile-prefix-map of reproducible builds, which would tie
# the flags to the folder CMake was started from.
# The sanitizer build leaves all this out (CMakeLists.txt): it is never
# packaged, and the C library's fortified functions get in the way of
# AddressSanitizer's own checks of the same calls.
find_program(LK_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT LK_DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (Debian package dpkg-dev) not found: the programs are built without "
                  "hardening flags. Install it (scripts/setup-deps) or configure with -DLK_HARDENING=OFF.")
  return()
endif()

# _lk_buildflags(<CPPFLAGS|CXXFLAGS|LDFLAGS> <out>): that flag set as a list.
function(_lk_buildflags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${LK_DPKG_BUILDFLAGS} --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${name} failed (${rc})")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g[0-9]*|O.*|f(file|debug|macro)-prefix-map=.*)$")
  # The checked functions of _FORTIFY_SOURCE need an optimising build; the
  # C library warns in every file otherwise.
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(FILTER flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
  endif()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

_lk_buildflags(CPPFLAGS _lk_cppflags)
_lk_buildflags(CXXFLAGS _lk_cxxflags)
_lk_buildflags(LDFLAGS _lk_ldflags)
add_compile_options(${_lk_cppflags} ${_lk_cxxflags})
add_link_options(${_lk_ldflags})

# Position-independent code everywhere and -pie on every executable, whatever
# the compiler's default.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

list(JOIN _lk_cppflags " " _lk_shown_cpp)
list(JOIN _lk_cxxflags " " _lk_shown_cxx)
list(JOIN _lk_ldflags " " _lk_shown_ld)
message(STATUS "Hardening (dpkg-buildflags): ${_lk_shown_cpp} ${_lk_shown_cxx} | link: ${_lk_shown_ld} -pie")
