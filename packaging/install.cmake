# Installation of the lesson programs: each built program goes to bin/ and
# gets a desktop entry (share/applications/), AppStream metainfo
# (share/metainfo/) and its icon in every size (share/icons/hicolor/), all
# named by its desktop id <LK_APP_ID_PREFIX>.lesson_<folder>. Programs whose
# target does not exist (not written yet or left out of the build) are skipped.
# The Debian package (CPack, packaging/package.cmake) holds exactly this.
include(GNUInstallDirs)

set(_lk_programs lesson_ndt lesson_phases lesson_mechanical lesson_metallography)

# The release named in the metainfo: the project version and its date.
set(LK_RELEASE_DATE 2026-12-13)
set(LK_DEVELOPER "Werkstoffkunde-Lernprogramme")

set(_lk_name_lesson_ndt "Zerstörungsfreie Werkstoffprüfung")
set(_lk_comment_lesson_ndt
    "Lernprogramm zu Durchstrahlungs-, Ultraschall-, Farbeindring- und Magnetpulverprüfung")
set(_lk_summary_lesson_ndt "Lernprogramm zur zerstörungsfreien Werkstoffprüfung")
set(_lk_description_lesson_ndt
    "Das Lernprogramm führt in die zerstörungsfreie Werkstoffprüfung ein. Es erklärt mit Bildern und Animationen die Durchstrahlungsprüfung, die Ultraschallprüfung im Impuls-Echo-Verfahren, die Farbeindringprüfung und die Magnetpulverprüfung.")

set(_lk_name_lesson_phases "Zustandsschaubilder und Wärmebehandlung")
set(_lk_comment_lesson_phases
    "Lernprogramm zu Zustandsschaubildern, Eisen-Kohlenstoff-Diagramm, ZTA/ZTU-Schaubildern und Wärmebehandlung")
set(_lk_summary_lesson_phases "Lernprogramm zu Zustandsschaubildern und Wärmebehandlung")
set(_lk_description_lesson_phases
    "Das Lernprogramm erklärt die Zustandsschaubilder von Zweistofflegierungen, das Eisen-Kohlenstoff-Schaubild, ZTA- und ZTU-Schaubilder sowie die Grundlagen der Wärmebehandlung von Stählen. Animationen zeigen die Abkühlung der Legierungen und die Gefüge, die dabei entstehen.")

set(_lk_name_lesson_mechanical "Mechanische Werkstoffprüfung")
set(_lk_comment_lesson_mechanical
    "Lernprogramm zu Härteprüfung, Kerbschlagbiegeversuch, Zugversuch und Dauerschwingversuch")
set(_lk_summary_lesson_mechanical "Lernprogramm zur mechanischen Werkstoffprüfung")
set(_lk_description_lesson_mechanical
    "Das Lernprogramm erklärt die mechanische Werkstoffprüfung: die Härteprüfung nach Brinell, Vickers und Rockwell, den Kerbschlagbiegeversuch, den Zugversuch und den Dauerschwingversuch mit Wöhlerkurve und Dauerfestigkeitsschaubild.")

set(_lk_name_lesson_metallography "Metallographie")
set(_lk_comment_lesson_metallography
    "Lernprogramm zu Makroskopie, Licht- und Elektronenmikroskopie und Mikrobereichsanalyse")
set(_lk_summary_lesson_metallography "Lernprogramm zu den Untersuchungsverfahren der Metallographie")
set(_lk_description_lesson_metallography
    "Das Lernprogramm stellt die Untersuchungsverfahren der Metallographie vor: die makroskopische Untersuchung, die Lichtmikroskopie, die Rasterelektronenmikroskopie mit Sekundär- und Rückstreuelektronen und die Mikrobereichsanalyse.")

set(_lk_installed)
foreach(_lk_prog IN LISTS _lk_programs)
  if(NOT TARGET ${_lk_prog})
    continue()
  endif()
  list(APPEND _lk_installed ${_lk_prog})
  string(REPLACE "lesson_" "" _lk_dir ${_lk_prog})
  install(TARGETS ${_lk_prog} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(LK_APP_ID "${LK_APP_ID_PREFIX}.${_lk_prog}")
  set(LK_DESKTOP_NAME "${_lk_name_${_lk_prog}}")
  set(LK_DESKTOP_COMMENT "${_lk_comment_${_lk_prog}}")
  set(LK_DESKTOP_EXEC "${_lk_prog}")
  set(LK_SUMMARY "${_lk_summary_${_lk_prog}}")
  set(LK_DESCRIPTION "${_lk_description_${_lk_prog}}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lesson.desktop.in
                 ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.desktop @ONLY)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lesson.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # Drawn by picgen at build time (tools/picgen/CMakeLists.txt).
  foreach(_lk_size IN LISTS LK_ICON_SIZES)
    install(FILES ${CMAKE_BINARY_DIR}/icons/${_lk_dir}/${_lk_size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_lk_size}x${_lk_size}/apps
            RENAME ${LK_APP_ID}.png)
  endforeach()

  # The desktop entry and the metainfo must pass the validators the desktops
  # and software centres use (Debian packages desktop-file-utils, appstream).
  if(LK_BUILD_TESTS)
    add_test(NAME desktop_entry_${_lk_prog}
             COMMAND desktop-file-validate ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.desktop)
    add_test(NAME metainfo_${_lk_prog}
             COMMAND appstreamcli validate --no-net ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.metainfo.xml)
    # desktop-file-validate reports warnings and hints with exit status 0: those fail here too.
    set_tests_properties(desktop_entry_${_lk_prog} PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning|hint")
  endif()
endforeach()

unset(LK_APP_ID)
unset(LK_DESKTOP_NAME)
unset(LK_DESKTOP_COMMENT)
unset(LK_DESKTOP_EXEC)
unset(LK_SUMMARY)
unset(LK_DESCRIPTION)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
