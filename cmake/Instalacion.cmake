# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it.
include(GNUInstallDirs)

set(escritorio ${PROJECT_SOURCE_DIR}/resources/escritorio)
set(iconos ${PROJECT_SOURCE_DIR}/resources/iconos)

install(FILES ${escritorio}/es.sabelotin.Sabelotin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${escritorio}/es.sabelotin.Sabelotin.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${iconos}/svg/sabelotin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${iconos}/sabelotin.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
install(FILES ${escritorio}/sabelotin-128.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
        RENAME sabelotin.png)
install(FILES ${iconos}/sabelotin-256.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME sabelotin.png)
install(FILES ${escritorio}/sabelotin.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The starter files of a new data folder, for the teacher to look at or take back; the
# program carries its own copy.
file(GLOB inicial ${PROJECT_SOURCE_DIR}/resources/inicial/*.prg ${PROJECT_SOURCE_DIR}/resources/inicial/*.wav
     ${PROJECT_SOURCE_DIR}/resources/inicial/Sabeloti.HLP)
install(FILES ${inicial} DESTINATION ${CMAKE_INSTALL_DATADIR}/sabelotin/inicial)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sabelotin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sabelotín")
set(CPACK_PACKAGE_CONTACT "Equipo de Sabelotín <equipo@sabelotin.es>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programa de estudio con Test de preguntas y exámenes")
set(CPACK_PACKAGE_DESCRIPTION
    "Sabelotín Test y Vovurizi ayuda a profesores y alumnos a practicar Test de preguntas de elección múltiple, guarda los resultados de cada sesión, repite las preguntas falladas y hace exámenes cronometrados. Incluye un editor de Test, un editor de esquemas, una agenda, un calendario con diario y una calculadora de IVA.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program needs at run time that linking does not show: the window system plugin,
# Qt's Spanish texts, the SVG icons, fonts, the desktop opener and the Spanish dictionary.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, libqt6svg6, fonts-dejavu-core, fonts-liberation2, xdg-utils, hunspell-es")
include(CPack)
