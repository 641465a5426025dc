# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time for each program when installing stripped (CPack's
# CPACK_STRIP_FILES, cmake --install --strip), after CMake's own strip:
#  - the debug information of the built program LK_BUILT goes to
#    LK_DEBUG_DIR/.build-id/<xx>/<rest>.debug (compressed), named by the
#    program's build id, which the stripped copy keeps: gdb finds it there with
#    "set debug-file-directory <LK_DEBUG_DIR>" for a crash of the installed
#    program; nothing of it goes into the package;
#  - the installed copy LK_INSTALLED also loses the .comment and .note
#    sections (compiler versions), as Debian's packaging tools strip them.
# Set by packaging/install.cmake: LK_BUILT, LK_INSTALLED, LK_DEBUG_DIR,
# LK_OBJCOPY, LK_READELF, LK_STRIP.

execute_process(COMMAND ${LK_READELF} --notes ${LK_BUILT}
                OUTPUT_VARIABLE _lk_notes RESULT_VARIABLE _lk_rc)
if(_lk_rc EQUAL 0 AND _lk_notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  set(_lk_debug ${LK_DEBUG_DIR}/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
  get_filename_component(_lk_dir ${_lk_debug} DIRECTORY)
  file(MAKE_DIRECTORY ${_lk_dir})
  execute_process(COMMAND ${LK_OBJCOPY} --only-keep-debug --compress-debug-sections ${LK_BUILT} ${_lk_debug}
                  RESULT_VARIABLE _lk_rc)
  if(NOT _lk_rc EQUAL 0)
    message(FATAL_ERROR "objcopy --only-keep-debug ${LK_BUILT} failed")
  endif()
  message(STATUS "Debug information: ${_lk_debug}")
else()
  message(WARNING "${LK_BUILT} has no build id: its debug information is not kept")
endif()

execute_process(COMMAND ${LK_STRIP} --remove-section=.comment --remove-section=.note ${LK_INSTALLED}
                RESULT_VARIABLE _lk_rc)
if(NOT _lk_rc EQUAL 0)
  message(FATAL_ERROR "strip --remove-section=.comment ${LK_INSTALLED} failed")
endif()
