# Bounded waits for the test scripts. When a bound runs out, the script fails through its fail, saying what it waited
# for. The bounds are generous, for a busy machine and the sanitizer build, but finite.

# What a bound says goes where the script's own errors go, also from a call whose output goes to a log.
exec {script_errors}>&2

declare -F fail >/dev/null || fail() {
    echo "$*" >&2
    exit 1
}

# within SECONDS WHAT COMMAND...: repeats the command until it is true.
within() {
    local seconds=$1 what=$2 deadline=$((SECONDS + $1))
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up after $seconds s waiting for $what" 2>&"$script_errors"
        sleep 0.1
    done
}

# bounded SECONDS WHAT COMMAND...: runs a program that must end by itself, and returns its status.
bounded() {
    local seconds=$1 what=$2 status=0
    shift 2
    timeout --kill-after=10 "$seconds" "$@" || status=$?
    ((status != 124)) || fail "gave up after $seconds s waiting for $what to end" 2>&"$script_errors"
    return "$status"
}

# A game has ended once its main thread has exited: it has saved, said why, and let go of its profile by then. What is
# left of the process may stay a while after that: the graphics driver's shader cache writers run at the lowest
# priority, and each must be given the processor to go, which a busy machine may hold back for many seconds. The game
# lifts them where the system lets it; elsewhere the test waits for them longer.
LINGER=120

# has_ended PID: whether the process's main thread has exited, or the process is gone.
has_ended() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [[ $stat == [ZX]* ]]
}

# ends_within SECONDS PID: waits until the process has ended, for that long at most; whether it has.
ends_within() {
    for ((try = 0; try < $1 * 10; ++try)); do
        has_ended "$2" && return 0
        sleep 0.1
    done
    has_ended "$2"
}

# what_is_left PID: one line for each thread of a process that stays: its number, name, state and scheduling policy
# and nice.
what_is_left() {
    local thread stat fields
    for thread in /proc/"$1"/task/*; do
        stat=$(cat "$thread/stat" 2>/dev/null) || continue
        read -r -a fields <<<"${stat##*) }"
        echo "${thread##*/} $(cat "$thread/comm" 2>/dev/null) ${fields[0]} policy ${fields[38]} nice ${fields[16]}"
    done
}

# goes PID WHAT: what is left of a process that has ended goes within LINGER seconds. How long it stayed is said when
# that was seconds.
goes() {
    local since=$SECONDS
    while kill -0 "$1" 2>/dev/null; do
        if ((SECONDS - since >= LINGER)); then
            what_is_left "$1" >&"$script_errors"
            fail "what was left of the game stayed for $LINGER s after it had ended ($2)" 2>&"$script_errors"
        fi
        sleep 0.1
    done
    ((SECONDS - since < 2)) || echo "what was left of the game stayed for $((SECONDS - since)) s after it had ended ($2)" >&2
}

# window_of PID [OPTION...]: the id of the game's window, once it has come up, within a minute; fails when it never
# does. xdotool's own --sync gives up when a window goes away as it looks at the tree (BadWindow), as the windows of a
# game that is starting do: each look is tried again instead. The options are xdotool search's.
window_of() {
    local game=$1 window
    shift
    for ((try = 0; try < 600; ++try)); do
        window=$(xdotool search "$@" --pid "$game" --name '^Flightless$' 2>/dev/null | head -n 1)
        [[ -z $window ]] || { echo "$window" && return 0; }
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
