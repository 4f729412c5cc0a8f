# A read of the saved game that another program holds open, as a backup or a player looking with sqlite3 does: a save
# of the game's waits for it to end. Needs $place, $profile and a fail.

# hold FILE DESCRIPTOR [BEGIN]: sqlite3 reads FILE in a transaction that stays open until it is sent its end through
# the descriptor; with "BEGIN EXCLUSIVE", it keeps out readers too, as another program's write does. Its process is left
# in held.
hold() {
    local file=$1 descriptor=$2 begin=${3:-BEGIN}
    rm -f "$place/commands$descriptor" "$place/answers$descriptor"
    mkfifo "$place/commands$descriptor"
    # Without the descriptors of the other readers, which would keep their input open.
    sqlite3 "$profile/$file" <"$place/commands$descriptor" >"$place/answers$descriptor" 2>&1 5>&- 6>&- &
    held=$!
    eval "exec $descriptor>\"\$place/commands\$descriptor\""
    echo "$begin; SELECT count(*) FROM preferences;" >&"$descriptor"
    for ((try = 0; try < 300; ++try)); do
        [[ -s $place/answers$descriptor ]] && return 0
        sleep 0.1
    done
    fail "sqlite3 never read $file"
}

# A save that waits to commit keeps new readers out: a refused read is the sign that the game waits.
is_a_read_refused() {
    ! sqlite3 -readonly "$profile/profile.db" "SELECT count(*) FROM preferences" >/dev/null 2>&1
}
