#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the Windows build under 64-bit Wine as if it ran natively: the build-time
# generators and the tests (CMAKE_CROSSCOMPILING_EMULATOR), and the programs by hand.
#   wine-run.sh <wine prefix> <folder of the Qt DLLs> program.exe [arguments...]
# Its exit status is the program's.
set -u
prefix=$1 qt_bin=$2
shift 2

export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Wine's .NET and HTML engines: nothing here needs them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# The Qt DLLs and the MinGW runtime are found on the program's PATH.
export WINEPATH="$(windows_path "$qt_bin");$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(windows_path /usr/x86_64-w64-mingw32/lib)"
# Wine hides every QT_* variable from the program; WINEQT_* reach it as QT_*.
while IFS='=' read -r name _; do
  case "$name" in QT_*) export "WINE$name=${!name}" ;; esac
done < <(env)
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-$(windows_path /usr/share/fonts/truetype/dejavu)}

wine=/usr/lib/wine/wine64
program=$1
case "$(basename "$program")" in
  tst_*)
    # A Qt Test writes its log to a pipe only through a file: into one, then shown.
    for a in "$@"; do [ "$a" = -o ] && exec "$wine" "$@"; done
    log=$(mktemp --suffix=.txt)
    "$wine" "$@" -o "$(windows_path "$log"),txt"
    status=$?
    cat "$log"
    rm -f "$log"
    exit $status ;;
  *) exec "$wine" "$@" ;;
esac
