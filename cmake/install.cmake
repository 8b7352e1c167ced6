# The program looks for its assets in ../share/tessaly and for its drawing program in ../libexec/tessaly,
# so the tree can be installed or moved anywhere. The drawing program is the game's own, not a command.
install(TARGETS tessaly DESTINATION bin)
install(TARGETS tessaly-picture DESTINATION libexec/tessaly)
install(DIRECTORY assets DESTINATION share/tessaly)
install(FILES assets/pictures/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tessaly.svg)

# The desktop entry needs the program's full path, which is only known when installing.
install(CODE "
    get_filename_component(PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/tessaly\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/tessaly.desktop.in\" \"${PROJECT_BINARY_DIR}/tessaly.desktop\")")
install(FILES "${PROJECT_BINARY_DIR}/tessaly.desktop" DESTINATION share/applications)
