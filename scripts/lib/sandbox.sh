# shellcheck shell=bash
# A place for the tests and the benchmark that shares nothing with the user's desktop: a virtual
# display, a Wine prefix and a home directory of its own, under build/sandbox.

# shellcheck source=scripts/lib/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

sandbox=$build/sandbox

start_display() {
    local cookie number
    cookie=$(mcookie)
    export XAUTHORITY=$sandbox/xauthority
    : >"$XAUTHORITY"
    xauth add :0 . "$cookie" # the server takes the cookie whatever number it is filed under
    coproc xvfb {
        exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -auth "$XAUTHORITY" -noreset \
            2>"$sandbox/xvfb.log"
    }
    read -r -t 60 -u "${xvfb[0]}" number || die "Xvfb did not start: $(<"$sandbox/xvfb.log")"
    export DISPLAY=:$number
    xauth add "$DISPLAY" . "$cookie"
}

close_sandbox() {
    local running
    stop_wine
    mapfile -t running < <(jobs -pr)
    ((${#running[@]} == 0)) || kill "${running[@]}" 2>/dev/null || true
    wait
}

# Needs build/hold_desktop.exe. All that is started here ends when the script does.
open_sandbox() {
    need_wine
    need_packages xvfb xauth
    mkdir -p "$sandbox/home"
    exec 9>"$sandbox/lock"
    flock --nonblock 9 || die "The tests or the benchmark are already running in $sandbox."

    # Wine links Desktop, Documents and their like to the home directory, so this comes first.
    export HOME=$sandbox/home WINEPREFIX=$sandbox/prefix
    unset "${!XDG_@}"
    trap close_sandbox EXIT
    start_display
    start_wine "$build/hold_desktop.exe"
    mkdir -p "$WINEPREFIX/dosdevices/unc/server/share" # \\server\share
}

# Runs a command with a time limit, as a job that close_sandbox ends if the script is interrupted.
within() {
    timeout --verbose --kill-after=10 "$@" </dev/null &
    wait $!
}
