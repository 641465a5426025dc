# SPDX-License-Identifier: GPL-3.0-or-later
# Installation of the lesson programs: each built program goes to bin/ and
# gets a desktop entry (share/applications/), AppStream metainfo
# (share/metainfo/) and its icon in every size (share/icons/hicolor/), all
# named by its desktop id <LK_APP_ID_PREFIX>.lesson_<folder>, and a German
# manual page (share/man/man1/<program>.1.gz). Programs whose target does not
# exist (not written yet or left out of the build) are skipped. The licence
# terms (copyright) and the release history (changelog.gz) go to
# share/doc/<package>/. The Debian package (CPack, packaging/package.cmake)
# holds exactly this.
include(GNUInstallDirs)

# The name of the Debian package and of its documentation folder.
set(LK_PACKAGE_NAME werkstoffkunde-lernprogramme)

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

# The desktop entries' actions (the launcher's right-click menu): one per
# chapter of the program, in the order of its menus, opening the chapter's
# first lesson with --lesson. Each is "<action id>|<English name>|<German
# name>|<window>"; the real_lessons test checks every window against the
# program's --list-lessons.
set(_lk_actions_lesson_ndt
    "introduction|Introduction|Einleitung|TFormZFWP"
    "radiography|Radiographic testing|Röntgenprüfung|TFormRoentgen2"
    "ultrasonic|Ultrasonic testing|Ultraschallprüfung|TFormUSa"
    "penetrant|Dye penetrant testing|Farbeindringverfahren|TFormFarbe1"
    "magnetic|Magnetic particle testing|Magnetpulverprüfung|TFormMagnet1")
set(_lk_actions_lesson_phases
    "binary|Phase diagrams|Zustandsschaubilder|TFormAllZudia"
    "ironcarbon|Iron-carbon diagram|Zustandsschaubild Eisen-Kohlenstoff|TFormAllEKD"
    "transformation|Time-dependent transformations|Zeitabhängige Zustandsänderungen|TFormZZAll"
    "heattreatment|Heat treatment|Wärmebehandlung|TFormDefWarm")
set(_lk_actions_lesson_mechanical
    "hardness|Hardness testing|Härteprüfung|TFormHaerte"
    "impact|Notched-bar impact test|Kerbschlagbiegeversuch|TFormKerbHa"
    "tensile|Tensile test|Zugversuch|TFormZUgMa"
    "fatigue|Fatigue test|Dauerschwingversuch|TFormDauerText")
set(_lk_actions_lesson_metallography
    "macroscopy|Macroscopic examination|Makroskopie|TFormMakroEin"
    "lightmicroscopy|Light microscopy|Lichtmikroskopie|TFormLMEin"
    "sem|Scanning electron microscope|Rasterelektronenmikroskop|TFormREMEin"
    "microanalysis|Microanalysis|Mikrobereichsanalysen|TFormREMEDXEin")

# lk_desktop_actions(<program>): LK_DESKTOP_ACTION_IDS (the Actions= list) and
# LK_DESKTOP_ACTIONS (the action groups) of the program's desktop entry.
function(lk_desktop_actions prog)
  set(ids)
  set(groups)
  foreach(action IN LISTS _lk_actions_${prog})
    string(REPLACE "|" ";" f "${action}")
    list(GET f 0 id)
    list(GET f 1 name)
    list(GET f 2 name_de)
    list(GET f 3 window)
    string(APPEND ids "${id};")
    string(APPEND groups "\n[Desktop Action ${id}]\nName=${name}\nName[de]=${name_de}\nExec=${prog} --lesson ${window}\n")
  endforeach()
  set(LK_DESKTOP_ACTION_IDS "${ids}" PARENT_SCOPE)
  set(LK_DESKTOP_ACTIONS "${groups}" PARENT_SCOPE)
endfunction()

# Search words of the desktop entries and the metainfo: the German ones
# (Keywords[de]) and, for the untranslated Keywords=, the German and the
# English ones together, so that either finds the program.
set(_lk_keywords_common_de Werkstoffkunde Werkstofftechnik Lernprogramm)
set(_lk_keywords_common_en "materials science" "materials engineering" "teaching program")
set(_lk_keywords_de_lesson_ndt Werkstoffprüfung "zerstörungsfreie Prüfung" ZfP Röntgenprüfung
    Durchstrahlungsprüfung Ultraschall Ultraschallprüfung Impuls-Echo-Verfahren Farbeindringprüfung
    Magnetpulverprüfung Rissprüfung)
set(_lk_keywords_en_lesson_ndt "non-destructive testing" NDT radiography X-ray "ultrasonic testing"
    "pulse echo" "dye penetrant testing" "magnetic particle testing")
set(_lk_keywords_de_lesson_phases Zustandsschaubild Zustandsdiagramm Phasendiagramm
    Eisen-Kohlenstoff-Diagramm "thermische Analyse" Hebelgesetz Eutektikum ZTU-Schaubild
    ZTA-Schaubild Wärmebehandlung Härten Glühen Vergüten Stahl)
set(_lk_keywords_en_lesson_phases "phase diagram" "iron-carbon diagram" "lever rule" eutectic
    "TTT diagram" "CCT diagram" "heat treatment" hardening annealing steel)
set(_lk_keywords_de_lesson_mechanical Werkstoffprüfung Härteprüfung Brinell Vickers Rockwell
    Kerbschlagbiegeversuch Zugversuch Spannungs-Dehnungs-Diagramm Dauerschwingversuch Wöhlerkurve)
set(_lk_keywords_en_lesson_mechanical "materials testing" "hardness test" "Charpy impact test"
    "tensile test" "stress-strain curve" "fatigue test" "S-N curve")
set(_lk_keywords_de_lesson_metallography Metallographie Gefüge Schliffbild Makroskopie
    Lichtmikroskopie Mikroskop Rasterelektronenmikroskop REM Mikrobereichsanalyse EDX WDX)
set(_lk_keywords_en_lesson_metallography metallography microstructure micrograph "light microscopy"
    "scanning electron microscope" SEM microanalysis)

# lk_keyword_elements(<out> <lang or ""> <keywords...>): <keyword> elements of the metainfo.
function(lk_keyword_elements out lang)
  set(attr)
  if(lang)
    set(attr " xml:lang=\"${lang}\"")
  endif()
  set(xml)
  foreach(word IN LISTS ARGN)
    string(APPEND xml "\n    <keyword${attr}>${word}</keyword>")
  endforeach()
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

set(_lk_installed)
set(_lk_compressed)
foreach(_lk_prog IN LISTS _lk_programs)
  if(TARGET ${_lk_prog})
    list(APPEND _lk_installed ${_lk_prog})
  endif()
endforeach()

if(LK_PICTURES_FROM)
  set(_lk_icons ${LK_PICTURES_FROM}/icons)
else()
  set(_lk_icons ${CMAKE_BINARY_DIR}/icons)
endif()

foreach(_lk_prog IN LISTS _lk_installed)
  string(REPLACE "lesson_" "" _lk_dir ${_lk_prog})
  install(TARGETS ${_lk_prog} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # When installing stripped (the package; cmake --install --strip): the debug
  # information is kept beside the package, and the compiler's notes go too.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    set(LK_BUILT \"$<TARGET_FILE:${_lk_prog}>\")
    set(LK_INSTALLED \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${_lk_prog}>\")
    set(LK_DEBUG_DIR \"${CMAKE_BINARY_DIR}/package/debug\")
    set(LK_OBJCOPY \"${CMAKE_OBJCOPY}\")
    set(LK_READELF \"${CMAKE_READELF}\")
    set(LK_STRIP \"${CMAKE_STRIP}\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/strip.cmake\")
  endif()")

  set(LK_APP_ID "${LK_APP_ID_PREFIX}.${_lk_prog}")
  set(LK_DESKTOP_NAME "${_lk_name_${_lk_prog}}")
  set(LK_DESKTOP_COMMENT "${_lk_comment_${_lk_prog}}")
  set(LK_DESKTOP_EXEC "${_lk_prog}")
  set(LK_SUMMARY "${_lk_summary_${_lk_prog}}")
  set(LK_DESCRIPTION "${_lk_description_${_lk_prog}}")
  set(_lk_de ${_lk_keywords_common_de} ${_lk_keywords_de_${_lk_prog}})
  set(_lk_all ${_lk_de} ${_lk_keywords_common_en} ${_lk_keywords_en_${_lk_prog}})
  set(LK_DESKTOP_KEYWORDS "${_lk_all};")
  set(LK_DESKTOP_KEYWORDS_DE "${_lk_de};")
  lk_keyword_elements(_lk_xml_all "" ${_lk_all})
  lk_keyword_elements(_lk_xml_de de ${_lk_de})
  set(LK_METAINFO_KEYWORDS "${_lk_xml_all}${_lk_xml_de}")
  lk_desktop_actions(${_lk_prog})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lesson.desktop.in
                 ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.desktop @ONLY)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lesson.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # Drawn by picgen at build time (tools/picgen/CMakeLists.txt), in the build
  # folder whose pictures this build takes if LK_PICTURES_FROM names one.
  foreach(_lk_size IN LISTS LK_ICON_SIZES)
    install(FILES ${_lk_icons}/${_lk_dir}/${_lk_size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_lk_size}x${_lk_size}/apps
            RENAME ${LK_APP_ID}.png)
  endforeach()

  # The manual page, gzipped as Debian keeps them (-n: no name or time stamp
  # in the file, so it is the same at every build).
  set(LK_PROGRAM ${_lk_prog})
  # The example of --lesson: the first chapter's first lesson, as its desktop action opens it.
  list(GET _lk_actions_${_lk_prog} 0 LK_MAN_EXAMPLE_LESSON)
  string(REGEX REPLACE ".*\\|" "" LK_MAN_EXAMPLE_LESSON "${LK_MAN_EXAMPLE_LESSON}")
  string(TOUPPER ${_lk_prog} LK_PROGRAM_UPPER)
  set(_lk_topics ${CMAKE_CURRENT_LIST_DIR}/man/${_lk_prog}.roff)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_lk_topics})
  file(READ ${_lk_topics} LK_MAN_TOPICS)
  string(STRIP "${LK_MAN_TOPICS}" LK_MAN_TOPICS)
  set(_lk_others ${_lk_installed})
  list(REMOVE_ITEM _lk_others ${_lk_prog})
  list(TRANSFORM _lk_others APPEND " (1)")
  list(TRANSFORM _lk_others PREPEND ".BR ")
  list(JOIN _lk_others ",\n" LK_MAN_SEE_ALSO)
  set(_lk_man ${CMAKE_BINARY_DIR}/packaging/man/${_lk_prog}.1)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/man/lesson.1.in ${_lk_man} @ONLY)
  add_custom_command(OUTPUT ${_lk_man}.gz
                     COMMAND gzip -9 -n -k -f ${_lk_man}
                     DEPENDS ${_lk_man}
                     COMMENT "Compressing the manual page of ${_lk_prog}")
  list(APPEND _lk_compressed ${_lk_man}.gz)
  install(FILES ${_lk_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # The desktop entry and the metainfo must pass the validators the desktops
  # and software centres use (Debian packages desktop-file-utils, appstream).
  if(LK_BUILD_TESTS)
    add_test(NAME desktop_entry_${_lk_prog}
             COMMAND desktop-file-validate ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.desktop)
    add_test(NAME metainfo_${_lk_prog}
             COMMAND appstreamcli validate --pedantic --no-net ${CMAKE_BINARY_DIR}/packaging/${LK_APP_ID}.metainfo.xml)
    # desktop-file-validate reports warnings and hints with exit status 0: those fail here too.
    set_tests_properties(desktop_entry_${_lk_prog} PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning|hint")
    # appstreamcli passes infos and pedantic hints ("Validation was successful: infos: 1"): not here.
    set_tests_properties(metainfo_${_lk_prog} PROPERTIES FAIL_REGULAR_EXPRESSION "Validation failed|successful:")
  endif()
endforeach()

# The licence terms in Debian's machine-readable form and the release history
# in Debian's changelog form, gzipped.
set(_lk_changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${_lk_changelog} COPYONLY)
add_custom_command(OUTPUT ${_lk_changelog}.gz
                   COMMAND gzip -9 -n -k -f ${_lk_changelog}
                   DEPENDS ${_lk_changelog}
                   COMMENT "Compressing the changelog")
list(APPEND _lk_compressed ${_lk_changelog}.gz)
add_custom_target(lk_compressed_docs ALL DEPENDS ${_lk_compressed})
set(_lk_docdir ${CMAKE_INSTALL_DATADIR}/doc/${LK_PACKAGE_NAME})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${_lk_changelog}.gz DESTINATION ${_lk_docdir})

unset(LK_APP_ID)
unset(LK_DESKTOP_NAME)
unset(LK_DESKTOP_COMMENT)
unset(LK_DESKTOP_EXEC)
unset(LK_SUMMARY)
unset(LK_DESCRIPTION)
unset(LK_DESKTOP_KEYWORDS)
unset(LK_DESKTOP_KEYWORDS_DE)
unset(LK_METAINFO_KEYWORDS)
unset(LK_PROGRAM)
unset(LK_PROGRAM_UPPER)
unset(LK_MAN_TOPICS)
unset(LK_MAN_SEE_ALSO)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
