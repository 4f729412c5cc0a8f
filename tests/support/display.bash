# A display server of a test script's own. It ends with end_the_server, which the script's EXIT trap must call, and
# with the script however that ends: a signal runs the EXIT trap, and a watcher ends the server within a second of a
# SIGKILL of the script. Needs waits.bash.

display_server=
display_watcher=
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# serve [WIDTHxHEIGHT [XVFB OPTIONS...]]: a new server, 1280x720 unless named, in place of the last one; DISPLAY names
# it. Unless the options name its number, the number is drawn at random from far above those that a server takes by
# itself: scripts run side by side, and a game that reaches for a server that has just ended must find nothing there,
# not the next server of another script at the number that it left.
serve() {
    end_the_server
    local number named= try
    [[ " ${*:2} " == *" :"[0-9]* ]] && named=yes
    number=$(mktemp)
    for ((try = 0; try < 10; ++try)); do
        local at=()
        [[ -n $named ]] || at=(":$((2000 + RANDOM % 30000))")
        Xvfb "${at[@]}" -displayfd 3 -screen 0 "${1:-1280x720}x24" -nolisten tcp "${@:2}" 3>"$number" >/dev/null 2>&1 \
            {script_errors}>&- &
        display_server=$!
        (
            exec >/dev/null 2>&1 {script_errors}>&-
            while kill -0 $$; do sleep 1; done
            kill -KILL "$display_server"
        ) &
        display_watcher=$!
        local deadline=$((SECONDS + 60))
        until [[ -s $number ]] || ! kill -0 "$display_server" 2>/dev/null; do
            ((SECONDS < deadline)) || fail "gave up after 60 s waiting for the display server to start"
            sleep 0.1
        done
        [[ -s $number ]] && break
        # Its number was taken: another is drawn.
        kill "$display_watcher" 2>/dev/null
        wait "$display_server" "$display_watcher" 2>/dev/null
        display_server=
        [[ -z $named ]] || fail "the display server ended as it started"
    done
    [[ -n $display_server ]] || fail "no display server could start at a free number"
    export DISPLAY=:$(<"$number")
    rm -f "$number"
}

# Waits for the server's end, which a server that ignores SIGTERM for half a minute gets by SIGKILL.
end_the_server() {
    [[ -n $display_server ]] || return 0
    kill "$display_watcher" "$display_server" 2>/dev/null
    local deadline=$((SECONDS + 30))
    while kill -0 "$display_server" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    if kill -0 "$display_server" 2>/dev/null; then
        echo "the display server $DISPLAY did not end within 30 s of SIGTERM, so it was killed" >&2
        kill -KILL "$display_server"
    fi
    wait "$display_server" "$display_watcher" 2>/dev/null
    display_server=
}
