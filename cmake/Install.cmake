# The program finds its content relative to itself, so the installed tree can be moved.
install(TARGETS flightless DESTINATION bin)
# host/ holds the lettering of the dialogs that the host's own interface shows.
install(DIRECTORY ${BAKED_CONTENT_DIR}/Resources ${BAKED_CONTENT_DIR}/StreamingAssets ${BAKED_CONTENT_DIR}/host
        DESTINATION share/flightless)
install(FILES content/streaming/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME flightless.svg)

# The entry names the program by its full path: a new prefix's bin/ is seldom on the PATH of the desktop's session.
set(desktop_entry ${PROJECT_BINARY_DIR}/flightless.desktop)
install(CODE "
    file(READ \"${PROJECT_SOURCE_DIR}/cmake/flightless.desktop\" entry)
    string(REPLACE \"Exec=flightless\" \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/bin/flightless\\\"\" entry \"\${entry}\")
    file(WRITE \"${desktop_entry}\" \"\${entry}\")
")
install(FILES ${desktop_entry} DESTINATION share/applications)

# The lettering and the music are baked from these two.
foreach(package fonts-dosis musescore-general-soundfont-small)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/flightless RENAME ${package}.copyright)
endforeach()
