# `cmake --install build/release --prefix P` lays the game out as a desktop expects it: the programs
# in P/bin, what they load in P/share/kickvale, and a menu entry with its icon. The programs find
# share/kickvale beside their bin/ by themselves, so the installed game runs from any folder.

include(GNUInstallDirs)

set(KICKVALE_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/kickvale)

install(TARGETS kickvale kickvale-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The build tree links text/ and content/ to the sources, so those come from there.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/art ${PROJECT_BINARY_DIR}/assets/fonts
                  ${PROJECT_BINARY_DIR}/assets/sounds
        DESTINATION ${KICKVALE_DATA_DESTINATION}/assets)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/text DESTINATION ${KICKVALE_DATA_DESTINATION}/assets)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content DESTINATION ${KICKVALE_DATA_DESTINATION})

# The window's own icon, which the build draws from the game's art.
install(FILES ${PROJECT_BINARY_DIR}/assets/art/Kit/AppIcon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME kickvale.png)

# The menu entry names the program by its full path, which is known only when the prefix is.
install(CODE "
  set(KICKVALE_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kickvale\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/kickvale.desktop\")
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/kickvale.desktop.in\" \"\${entry}\" @ONLY)
  message(STATUS \"Installing: \${entry}\")
")
