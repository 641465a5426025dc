# Installation of the lesson programs: each built program goes to bin/ and
# gets a desktop entry in share/applications/. Programs whose target does not
# exist (not written yet or left out of the build) are skipped.
include(GNUInstallDirs)

set(_lk_programs lesson_ndt lesson_phases lesson_mechanical lesson_metallography)

set(_lk_name_lesson_ndt "Zerstörungsfreie Werkstoffprüfung")
set(_lk_comment_lesson_ndt
    "Lernprogramm zu Durchstrahlungs-, Ultraschall-, Farbeindring- und Magnetpulverprüfung")
set(_lk_name_lesson_phases "Zustandsschaubilder und Wärmebehandlung")
set(_lk_comment_lesson_phases
    "Lernprogramm zu Zustandsschaubildern, Eisen-Kohlenstoff-Diagramm, ZTA/ZTU-Schaubildern und Wärmebehandlung")
set(_lk_name_lesson_mechanical "Mechanische Werkstoffprüfung")
set(_lk_comment_lesson_mechanical
    "Lernprogramm zu Härteprüfung, Kerbschlagbiegeversuch, Zugversuch und Dauerschwingversuch")
set(_lk_name_lesson_metallography "Metallographie")
set(_lk_comment_lesson_metallography
    "Lernprogramm zu Makroskopie, Licht- und Elektronenmikroskopie und Mikrobereichsanalyse")

foreach(_lk_prog IN LISTS _lk_programs)
  if(NOT TARGET ${_lk_prog})
    continue()
  endif()
  install(TARGETS ${_lk_prog} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(LK_DESKTOP_NAME "${_lk_name_${_lk_prog}}")
  set(LK_DESKTOP_COMMENT "${_lk_comment_${_lk_prog}}")
  set(LK_DESKTOP_EXEC "${_lk_prog}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lesson.desktop.in
                 ${CMAKE_BINARY_DIR}/packaging/${_lk_prog}.desktop @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${_lk_prog}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()

unset(LK_DESKTOP_NAME)
unset(LK_DESKTOP_COMMENT)
unset(LK_DESKTOP_EXEC)
