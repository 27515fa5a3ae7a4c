# shellcheck shell=bash
# What the tests of the real window share: $scratch, an empty folder whose file "log" a failure shows, and started, the
# processes that are ended, and the folder removed, when the test exits.

scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "$1"
    cat "$scratch/log"
    exit 1
}

# eventually COMPLAINT COMMAND...: waits up to a minute for the command to succeed.
eventually() {
    for _ in $(seq 600); do
        "${@:2}" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "$1"
}

# start_display WIDTH HEIGHT: a display of the test's own, with a window manager. Its picture is $scratch/Xvfb_screen0.
start_display() {
    Xvfb -displayfd 3 -fbdir "$scratch" -screen 0 "$1x$2x24" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    started+=($!)
    eventually "The display did not start." test -s "$scratch/display"
    DISPLAY=":$(<"$scratch/display")"
    export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    eventually "The window manager did not start." window_manager_is_up
}

# On a busy machine the window manager can give up before the display answers it, so it is started again until it is up.
window_manager_is_up() {
    xdotool get_num_desktops && return
    if [[ -z ${window_manager:-} ]] || ! kill -0 "$window_manager" 2>/dev/null; then
        openbox >>"$scratch/window-manager.log" 2>&1 &
        window_manager=$!
        started+=("$window_manager")
    fi
    false
}
