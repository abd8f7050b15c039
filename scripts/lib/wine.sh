# shellcheck shell=bash
# Running 32-bit Windows programs on Linux, in Wine prefixes under build/.

# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

wine_loader=/usr/lib/wine/wine
emulator=$build/emulator

export WINEARCH=win32 WINESERVER=/usr/lib/wine/wineserver64 WINEDEBUG=${WINEDEBUG:--all}
# No offers to install .NET or a browser engine, and no entries in the desktop's menus.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
# Wine takes the encoding of file names from the locale.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8

# Unpacks QEMU from the backports of the machine's own mirror, leaving the system's package lists
# alone. With Debian 12's own, older QEMU every Wine process takes most of a minute to start.
fetch_qemu() (
    say "This machine runs no 32-bit code. Fetching QEMU into build/ ..."
    local work=$emulator/download mirror
    rm -rf "$work"
    mkdir -p "$work/lists/partial"
    cd "$work" || exit
    # shellcheck disable=SC2016 # $(REPO_URI) is apt's placeholder
    mirror=$(apt-get indextargets --no-release-info --format '$(REPO_URI)' \
        'Release: bookworm' 'Component: main' | sed -n 1p)
    [[ $mirror ]] || die "No Debian 12 mirror is among apt's sources."
    echo "deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "$mirror bookworm-backports main" >backports.list

    local apt=(apt-get -o "Dir::Etc::SourceList=$work/backports.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work")
    quietly "${apt[@]}" update
    quietly "${apt[@]}" download qemu-user/bookworm-backports
    dpkg-deb --extract qemu-user_*.deb unpacked
    mv unpacked/usr/bin/qemu-i386 "$emulator"
    rm -rf "$work"
)

# Wine starts each process through the wine-preloader that lies beside its loader. So a copy of the
# loader gets a tree of its own, where that preloader is a script that calls QEMU.
lay_out_emulator() {
    mkdir -p "$emulator/bin" "$emulator/lib/wine"
    cp --update "$wine_loader" "$emulator/lib/wine/wine"
    ln -sfn /usr/lib/i386-linux-gnu "$emulator/lib/i386-linux-gnu"
    ln -sfn /usr/share "$emulator/share"
    cat >"$emulator/lib/wine/wine-preloader" <<'END'
#!/bin/sh
exec "${0%/*}/../../qemu-i386" "$@"
END
    cat >"$emulator/bin/wine" <<'END'
#!/bin/sh
exec "${0%/*}/../lib/wine/wine-preloader" "${0%/*}/../lib/wine/wine" "$@"
END
    chmod +x "$emulator/lib/wine/wine-preloader" "$emulator/bin/wine"
}

# Makes `wine` a command that runs 32-bit programs: directly if the machine can, else emulated.
need_wine() {
    need_packages wine wine32:i386 wine64 fonts-wine
    "$wine_loader" --version &>/dev/null && return
    [[ -x $emulator/qemu-i386 ]] || fetch_qemu
    lay_out_emulator
    PATH=$emulator/bin:$PATH
}

stop_wine() {
    "$WINESERVER" --kill || true # fails if it isn't running
    "$WINESERVER" --wait
}

# Starts Wine in $WINEPREFIX, which is made on first use. Under QEMU this start now and then hangs
# for good, so it has a time limit and is repeated.
start_wine() {
    local made=$WINEPREFIX/.made log=$WINEPREFIX.log
    [[ -e $made ]] || say "Setting up a Wine prefix in build/ ..."
    for _ in 1 2 3; do
        [[ -e $made ]] || rm -rf "$WINEPREFIX"
        if timeout --foreground --kill-after=5 120 wine "$@" </dev/null &>"$log"; then
            touch "$made"
            return
        fi
        say "Wine did not start."
        stop_wine
    done
    die "Giving up. What Wine said is in $log."
}
