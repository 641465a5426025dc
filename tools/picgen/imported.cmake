# SPDX-License-Identifier: GPL-3.0-or-later
# The <program>_pictures libraries of another build folder (LK_PICTURES_FROM),
# for a build whose pictures would come out the same: they are plain data and
# the generator is never built with sanitizers. The other build must have been
# built first.
foreach(program phases mechanical metallography)
  set(_lk_lib ${LK_PICTURES_FROM}/tools/picgen/lib${program}_pictures.a)
  if(NOT EXISTS ${_lk_lib})
    message(FATAL_ERROR "LK_PICTURES_FROM: ${_lk_lib} does not exist; build ${LK_PICTURES_FROM} first")
  endif()
  add_library(${program}_pictures STATIC IMPORTED GLOBAL)
  set_target_properties(${program}_pictures PROPERTIES
    IMPORTED_LOCATION ${_lk_lib}
    INTERFACE_LINK_LIBRARIES Qt6::Core)
endforeach()

# The icons and desktop ids: the resource sources generated there, compiled here
# (they register themselves when linked, as in tools/picgen/CMakeLists.txt).
foreach(program ndt phases mechanical metallography)
  set(_lk_rcc ${LK_PICTURES_FROM}/icons/${program}/qrc_icon_${program}.cpp)
  if(NOT EXISTS ${_lk_rcc})
    message(FATAL_ERROR "LK_PICTURES_FROM: ${_lk_rcc} does not exist; build ${LK_PICTURES_FROM} first")
  endif()
  add_library(${program}_icon OBJECT ${_lk_rcc})
  target_link_libraries(${program}_icon PRIVATE Qt6::Core)
endforeach()
