# The program finds its content relative to itself, so the installed tree can be moved.
install(TARGETS flightless DESTINATION bin)
install(DIRECTORY ${BAKED_CONTENT_DIR}/Resources ${BAKED_CONTENT_DIR}/StreamingAssets DESTINATION share/flightless)
install(FILES cmake/flightless.desktop DESTINATION share/applications)
install(FILES content/streaming/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME flightless.svg)

# The lettering and the music are baked from these two.
foreach(package fonts-dosis musescore-general-soundfont-small)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/flightless RENAME ${package}.copyright)
endforeach()
