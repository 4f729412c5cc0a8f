# What the tests of a lost display share: display servers of their own (serve and end_the_server), the game on a
# profile, and how the game must end once its display has gone. Sourced with PROGRAM set, and MARK where the script is
# given the library that says when the libraries are taken down (TeardownMark.cpp); each call of serve and start
# replaces the last one's.

source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.bash"
source "$(dirname "${BASH_SOURCE[0]}")/../support/display.bash"

place=$(mktemp -d)
game=
trap 'stop_the_game; end_the_server; rm -rf "$place"' EXIT

# The log is the last start's, and there is none before the first: a part whose starts all ran aside has only theirs.
fail() {
    echo "$*" >&2
    [[ ! -f $place/log ]] || cat "$place/log" >&2
    exit 1
}

stop_the_game() {
    [[ -n $game ]] || return 0
    kill -KILL "$game" 2>/dev/null
    wait "$game" 2>/dev/null
    game=
}

# start [PROFILE]: the game, in a window of 1280x720, on $place/profile unless another is named, through the command in
# the array through when there is one.
through=()
preload=()
[[ -z ${MARK:-} ]] ||
    preload=(LD_PRELOAD="$MARK" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
start() {
    profile=${1:-$place/profile}
    launches=$(saved sessions_count)
    : >"$place/log"
    # An unknown locale is asked for its consent.
    env LC_ALL=C ALSOFT_DRIVERS=null "${preload[@]}" "${through[@]}" "$PROGRAM" --profile "$profile" --size 1280x720 \
        >>"$place/log" 2>&1 &
    game=$!
}

# taken_down: whether the game's process took its libraries down as it ended, as exit does.
taken_down() {
    [[ -n ${MARK:-} ]] || fail "the script was not given the library that says so"
    grep -q -x 'the libraries were taken down' "$place/log"
}

# saved KEY [FILE]: a value of the saved game; 0 until it has been saved. A read waits out a save that holds the file:
# refused, it would read as 0, and a save looked for against that would pass unmade.
saved() {
    local value
    value=$(sqlite3 -readonly -cmd '.timeout 30000' "${2:-$profile/profile.db}" \
        "SELECT value FROM preferences WHERE section = 'game' AND key = '$1'" 2>/dev/null) || true
    echo "${value:-0}"
}

# repeat_until KEY VALUE TRIES COMMAND: repeats a command until a saved number has reached a value.
repeat_until() {
    for ((try = 0; try < $3; ++try)); do
        (($(saved "$1") < $2)) || return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended while $1 was awaited"
        "$4"
    done
    fail "$1 never reached $2"
}

wait_a_little() {
    sleep 0.25
}

# The save fails from now on: a folder stands where its journal would be made. A save of the game's own that is under
# way has its journal there until it is done, as on a busy machine it may be for a while.
block_the_save() {
    within 60 "a save of the game's own to be done, to block the next" mkdir "$profile/profile.db-journal" 2>/dev/null
}

# The time of entering the game is saved again only when the game quits (or goes to the background, which nothing does
# here): it tells whether the quit's save outlived the display.
mark_the_save() {
    entered=$(saved last_background_state_change_time)
}

# A load saves the launch count, once it is past the consent and the story.
loaded() {
    repeat_until sessions_count $((launches + 1)) 480 wait_a_little
    mark_the_save
}

# The game's main thread sleeps in poll, as it does only on its display, and has not woken for ten looks: a loop that
# plays wakes for every tick. The number of the call leads /proc's syscall; 7 is poll on x86-64.
looks=0
last_look=
waits_on_its_display() {
    local task=/proc/$game/task/$game look
    look="$(cut -d ' ' -f 1 "$task/syscall") $(grep '^voluntary_ctxt_switches:' "$task/status")"
    if [[ $look != "7 "* || $look != "$last_look" ]]; then
        last_look=$look
        looks=0
        return 1
    fi
    ((++looks >= 10))
}

# ended SECONDS WHAT: the game has ended by itself within that time (see has_ended); its status is in $status, once what
# was left of it has gone too.
ended() {
    if ! ends_within "$1" "$game"; then
        what_is_left "$game" >&2
        ! command -v gdb >/dev/null || gdb -p "$game" -batch -ex 'thread apply all bt' 2>/dev/null | grep '^#' >&2
        stop_the_game
        fail "the game did not end within $1 s once its display had gone ($2)"
    fi
    goes "$game" "$2"
    wait "$game"
    status=$?
    game=
}

# ended_as_a_lost_display WHAT: the game has ended soon, with status 1, and has said why, going wrong nowhere; and,
# with MARK, without taking down the libraries that would wait on the broken connection.
ended_as_a_lost_display() {
    ended 60 "$1"
    ((status == 1)) || fail "the game ended with status $status, not 1 ($1)"
    met_the_loss "$1"
}

# met_the_loss WHAT: once the game has ended, that it said why, went wrong nowhere, and, with MARK, did not take down
# the libraries that would wait on the broken connection.
met_the_loss() {
    [[ -z ${MARK:-} ]] || ! taken_down || fail "the game took its libraries down past the lost display ($1)"
    grep -q '^flightless: the connection to the display broke, so the game has ended$' "$place/log" ||
        fail "the game did not say why it ended ($1)"
    went_wrong_nowhere "$1"
}

went_wrong_nowhere() {
    ! grep -q -e 'Sanitizer' -e 'runtime error' "$place/log" || fail "the game went wrong on its way out ($1)"
    ! grep -q '^error' "$place/log" || fail "the game logged an error ($1)"
}

# saved_at_the_quit WHAT: the quit's save is in the profile, and in its last good copy.
saved_at_the_quit() {
    [[ $(saved last_background_state_change_time) != "$entered" ]] || fail "the quit was not saved ($1)"
    [[ $(saved last_background_state_change_time "$profile/last-good.db") == "$(saved last_background_state_change_time)" ]] ||
        fail "the last good copy was not brought up to date ($1)"
}

