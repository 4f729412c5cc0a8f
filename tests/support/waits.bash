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
