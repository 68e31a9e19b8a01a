#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Verdeval for 64-bit Windows, made on Debian 12:
#   bash packaging/windows/build.sh        all stages, from a fresh machine to the installer
#   bash packaging/windows/build.sh qt     only the first stage: the Windows Qt in the cache
#
# Stages:
#   1. installs what is missing and builds qtbase for Windows from Debian's own source package
#      into the cache folder ($VERDEVAL_QT_WIN_CACHE, by default ~/.cache/verdeval), once;
#   2. cross-builds Verdeval into build-win/;
#   3. runs the whole test suite under Wine;
#   4. writes build-win/dist/Verdeval-<version>-win64.zip (a portable folder) and
#      build-win/dist/Verdeval-<version>-win64-setup.exe (an installer).
# Exits non-zero when any stage fails, a failed test included. A fresh machine needs about
# 35 to 40 minutes, most of them for Qt; a run with Qt in the cache a quarter of an hour at
# most. VERDEVAL_JOBS sets how many compilers run at once (by default one per core).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=$source_dir/build-win
cache=${VERDEVAL_QT_WIN_CACHE:-$HOME/.cache/verdeval}
jobs=${VERDEVAL_JOBS:-$(nproc)}
only=${1:-all}
case "$only" in all|qt) ;; *) echo "usage: $0 [qt]" >&2; exit 2 ;; esac

say() { printf '\n== %s (%s)\n' "$*" "$(date +%H:%M:%S)"; }
die() { echo "build.sh: $*" >&2; exit 1; }
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
started=$SECONDS

# ---------------------------------------------------------------------------------------------
# Stage 1: tools and the Windows Qt.

qt_version=6.4.2
triple=x86_64-w64-mingw32

packages=(
  # the cross compilers, and the host's own compiler and Qt tools (moc, rcc, uic run on the host)
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  cmake ninja-build make g++ perl tcl dpkg-dev qt6-base-dev qt6-base-dev-tools
  # running and testing the Windows programs, and the fonts Qt draws with under Wine
  wine64 xvfb xauth fonts-dejavu-core
  # the program icon made from the SVG, the Spanish Qt texts, the portable folder and the installer
  librsvg2-bin icoutils qt6-translations-l10n zip nsis
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
fi

# The configuration of the Windows Qt. Its text names the cache entry, so that a change here
# builds a new Qt instead of reusing one made otherwise.
qt_configure=(
  -release -xplatform win32-g++ -nomake tests -nomake examples
  -no-opengl -no-dbus -no-icu
  -sql-sqlite -qt-sqlite -no-sql-odbc -no-sql-psql -no-sql-mysql -no-sql-oci -no-sql-db2 -no-sql-ibase
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz
  -no-feature-network -no-feature-xml -no-feature-concurrent -no-feature-vulkan
  # the tablet headers are not in Debian's source tarball
  -no-feature-tabletevent
  # direct2d itself stays on: without it, 6.4 compiles no DirectWrite font engine and the
  # windows platform plugin and PrintSupport do not link
  -no-feature-direct2d1_1
)
qt_key=$(printf '%s\n' "$qt_version" "${qt_configure[@]}" | cat - "$here/mingw-w64-x86_64.cmake" | sha1sum | cut -c1-10)
qt_prefix=$cache/qt-$qt_version-win64-$qt_key
qt_log=$cache/qt-$qt_version-win64-$qt_key.log

# Debian's source packages are fetched with apt-get source, which needs deb-src entries. When the
# machine has none, the run makes its own from the machine's Debian entries (the same addresses
# and suites, as deb-src) in a private apt folder; the machine's apt set-up stays as it was.
apt_source() { # package... into the current folder
  local apt_opts=()
  if grep -rqsE '^\s*(deb-src\s|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    "${sudo[@]}" apt-get update
  else
    local codename private
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    private=$cache/apt
    rm -rf "$private" && mkdir -p "$private/sources.list.d" "$private/lists/partial"
    {
      # one-line entries: "deb [options] address suite components"
      { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        awk -v c="$codename" '$1 == "deb" {
               i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
               if ($(i + 1) ~ "^" c "(-|$)") { $1 = "deb-src"; print } }'
    } > "$private/sources.list.d/deb-src.list"
    # deb822 entries: every stanza of type deb whose suites are this release's
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      awk -v c="$codename" 'BEGIN { RS = ""; FS = "\n"; ORS = "\n\n" }
        {
          deb = 0; ours = 0; off = 0
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^Types:/ && $i ~ /[: ]deb( |$)/) deb = 1
            if ($i ~ /^Suites:/ && $i ~ (" " c "([ -]|$)")) ours = 1
            if ($i ~ /^Enabled: *no/) off = 1
          }
          if (deb && ours && !off) {
            out = ""
            for (i = 1; i <= NF; i++) {
              line = $i
              if (line ~ /^#/) continue
              if (line ~ /^Types:/) line = "Types: deb-src"
              out = out line "\n"
            }
            printf "%s\n", out
          }
        }' "$f"
    done > "$private/sources.list.d/deb-src.sources"
    grep -qE '^(deb-src|Types: deb-src)' "$private"/sources.list.d/* ||
      die "no Debian entry in the apt sources to derive a deb-src entry from"
    apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$private/sources.list.d"
              -o "Dir::State::Lists=$private/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    apt-get "${apt_opts[@]}" update
  fi
  apt-get "${apt_opts[@]}" source --only-source "$@"
}

# Verdeval reads whole database files through SQLite's own interface as well; Windows has no
# SQLite to link against, so the program compiles in the same amalgamation that Qt's driver
# bundles. It is kept in the cache beside Qt.
sqlite_dir=$cache/sqlite3-amalgamation
keep_sqlite() { # folder holding sqlite3.c and sqlite3.h
  rm -rf "$sqlite_dir" && mkdir -p "$sqlite_dir"
  cp "$1/sqlite3.c" "$1/sqlite3.h" "$sqlite_dir/"
  touch "$sqlite_dir/.complete"
}
build_sqlite() {
  local work=$cache/work-sqlite src
  rm -rf "$work" && mkdir -p "$work" && cd "$work"
  apt_source sqlite3
  src=$(find . -maxdepth 1 -type d -name 'sqlite3-*' | head -n1)
  [ -n "$src" ] || die "apt-get source gave no sqlite3 folder"
  (cd "$src" && ./configure --disable-tcl >/dev/null && nice make sqlite3.c >/dev/null) ||
    die "making SQLite's amalgamation failed"
  keep_sqlite "$src"
  cd "$cache" && rm -rf "$work" "$cache/apt"
}

build_qt() {
  local work=$cache/work
  rm -rf "$work" "$qt_prefix" && mkdir -p "$work"
  cd "$work"
  apt_source qt6-base sqlite3
  local qtsrc sqlitesrc
  qtsrc=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  sqlitesrc=$(find . -maxdepth 1 -type d -name 'sqlite3-*' | head -n1)
  [ -n "$qtsrc" ] && [ -n "$sqlitesrc" ] || die "apt-get source gave no qt6-base or sqlite3 folder"
  grep -q "QT_REPO_MODULE_VERSION \"$qt_version\"" "$qtsrc/.cmake.conf" ||
    die "Debian's qt6-base is not Qt $qt_version"

  # Debian's tarball leaves out the bundled SQLite: its amalgamation, made from Debian's sqlite3.
  say "SQLite amalgamation"
  (cd "$sqlitesrc" && ./configure --disable-tcl >/dev/null && nice make sqlite3.c >/dev/null)
  mkdir -p "$qtsrc/src/3rdparty/sqlite"
  cp "$sqlitesrc/sqlite3.c" "$sqlitesrc/sqlite3.h" "$qtsrc/src/3rdparty/sqlite/"
  keep_sqlite "$sqlitesrc"

  # Qt keeps the path of the toolchain file in its own; a copy in the cache stays valid for
  # every checkout.
  mkdir -p "$qt_prefix"
  cp "$here/mingw-w64-x86_64.cmake" "$qt_prefix/mingw-w64-x86_64.cmake"

  say "Configuring qtbase $qt_version for Windows (log: $qt_log)"
  mkdir -p "$work/build" && cd "$work/build"
  "../$qtsrc/configure" -prefix "$qt_prefix" "${qt_configure[@]}" -qt-host-path /usr -- \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >>"$qt_log" 2>&1 ||
    die "configuring Qt failed; see $qt_log"
  say "Building qtbase (log: $qt_log)"
  nice cmake --build . --parallel "$jobs" >>"$qt_log" 2>&1 || die "building Qt failed; see $qt_log"
  cmake --install . >>"$qt_log" 2>&1 || die "installing Qt failed; see $qt_log"
  touch "$qt_prefix/.complete"
  cd "$cache" && rm -rf "$work" "$cache/apt"
}

mkdir -p "$cache"
if [ -e "$qt_prefix/.complete" ]; then
  say "Windows Qt from the cache: $qt_prefix"
else
  : >"$qt_log"
  qt_started=$SECONDS
  build_qt
  say "Windows Qt built in $(( (SECONDS - qt_started) / 60 )) min: $qt_prefix"
fi
if [ ! -e "$sqlite_dir/.complete" ]; then
  say "SQLite amalgamation for Verdeval"
  build_sqlite
fi
[ "$only" = qt ] && exit 0

# ---------------------------------------------------------------------------------------------
# Stage 2: Verdeval for Windows.

wine_run=("$here/wine-run.sh" "$build_dir/wine" "$qt_prefix/bin")
# Qt's Spanish texts are the same for every platform: Debian's, beside the Windows Qt.
mkdir -p "$qt_prefix/translations"
cp /usr/share/qt6/translations/qtbase_es.qm "$qt_prefix/translations/"

# Wine draws on an X display even for programs that show no window: a private Xvfb, and the
# Wine server of the run's prefix, both ended when the script ends.
xvfb_pid=
finish() {
  WINEPREFIX="$build_dir/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap finish EXIT
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$n
    break
  fi
done
[ -n "$xvfb_pid" ] || die "no free X display for Xvfb"
sleep 1

say "Wine prefix $build_dir/wine"
mkdir -p "$build_dir"
"${wine_run[@]}" wineboot --init >/dev/null 2>&1 || die "Wine could not make its prefix"

say "Cross-building Verdeval into $build_dir"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
"$qt_prefix/bin/qt-cmake" -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  "-DVERDEVAL_SQLITE_AMALGAMATION=$sqlite_dir" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(IFS=';'; echo "${wine_run[*]}")" >/dev/null ||
  die "configuring the Windows build failed"
nice cmake --build "$build_dir" --parallel "$jobs" || die "the Windows build failed"

# ---------------------------------------------------------------------------------------------
# Stage 3: the whole test suite under Wine.

say "Tests under Wine"
# Every test's whole output goes to the log; the screen shows each test's result.
test_log=$build_dir/tests-under-wine.log
summary='^ *[0-9]+/[0-9]+ Test|tests passed|^[0-9]+: (FAIL!|XPASS|  (Actual|Expected)|.*failure location)'
if ! (cd "$build_dir" && ctest --parallel "$jobs" -V >"$test_log" 2>&1); then
  grep -a -E "$summary" "$test_log" || true
  die "tests failed under Wine (whole log: $test_log)"
fi
grep -a -E "$summary" "$test_log"
# The checks that read a report's PDF back need poppler's tools, which cannot run under Wine.
skipped=$(grep -a -c 'SKIP .*poppler tools' "$test_log" || true)
echo "Skipped under Wine for want of poppler's PDF tools: $skipped check(s)"

# ---------------------------------------------------------------------------------------------
# Stage 4: the portable folder and the installer.

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[ -n "$version" ] || die "no project version in $build_dir/CMakeCache.txt"
dist=$build_dir/dist
name=Verdeval-$version-win64
folder=$dist/$name
say "Portable folder $folder"
rm -rf "$dist" && mkdir -p "$folder"/{platforms,styles,sqldrivers,translations,Quenora}
cp "$build_dir/verdeval.exe" "$build_dir/verdeval-batch.exe" "$folder/"
for m in Core Gui Widgets PrintSupport Sql; do cp "$qt_prefix/bin/Qt6$m.dll" "$folder/"; done
cp /usr/lib/gcc/$triple/12-posix/libstdc++-6.dll /usr/lib/gcc/$triple/12-posix/libgcc_s_seh-1.dll \
   /usr/$triple/lib/libwinpthread-1.dll "$folder/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
cp "$qt_prefix/plugins/sqldrivers/qsqlite.dll" "$folder/sqldrivers/"
cp "$qt_prefix/translations/qtbase_es.qm" "$folder/translations/"
cp "$build_dir/sample-db/Quenora/Quenora.mdb" "$folder/Quenora/"
# Qt looks for its plugins and texts in the program's own folder.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$folder/qt.conf"
sed 's/$/\r/' "$source_dir/LICENSE" >"$folder/LICENSE.txt"
find "$folder" -name '*.exe' -o -name '*.dll' | xargs $triple-strip --strip-unneeded

# The folder as it ships, checked on its own: its programs start with no DLL from the build's
# PATH, and the SQLite driver reads the sample database beside them.
windows_folder="Z:${folder//\//\\}"
check=$(cd "$folder" && WINEPREFIX="$build_dir/wine" WINEDEBUG=-all WINEPATH= /usr/lib/wine/wine64 \
          "$folder/verdeval-batch.exe" --source "$windows_folder\\Quenora\\Quenora.mdb" --module radiacion) ||
  die "verdeval-batch.exe of the portable folder failed on its sample database"
echo "verdeval-batch.exe of the portable folder: $(wc -l <<<"$check") lines from its sample database"

(cd "$dist" && rm -f "$name.zip" && zip -qr9 "$name.zip" "$name")

say "Installer"
makensis -V2 -INPUTCHARSET UTF8 "-DVERSION=$version" "-DDIST=$folder" "-DICON=$build_dir/generated/icon/verdeval.ico" \
  "-DOUTFILE=$dist/$name-setup.exe" "$here/installer.nsi" || die "makensis failed"

# The installer tried in the Wine prefix: silently in, where it belongs, and silently out again.
say "Installer: silent install and uninstall under Wine"
wineserver_wait() { WINEPREFIX="$build_dir/wine" /usr/lib/wine/wineserver -w; }
drive_c=$build_dir/wine/drive_c
installed="$drive_c/Program Files/Verdeval"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Verdeval"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Verdeval'
"${wine_run[@]}" "$dist/$name-setup.exe" /S || die "the silent install failed"
wineserver_wait
for f in "$installed/verdeval.exe" "$installed/Quenora/Quenora.mdb" "$installed/platforms/qwindows.dll" \
         "$installed/desinstalar.exe" "$menu/Verdeval.lnk" "$menu/Desinstalar Verdeval.lnk"; do
  [ -f "$f" ] || die "the installer left no $f"
done
"${wine_run[@]}" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
  die "the installer wrote no uninstall entry"
"${wine_run[@]}" "$installed/desinstalar.exe" /S || die "the silent uninstall failed"
wineserver_wait
sleep 2
wineserver_wait
[ ! -e "$installed" ] && [ ! -e "$menu" ] || die "the uninstaller left $installed or $menu"
! "${wine_run[@]}" reg query "$uninstall_key" >/dev/null 2>&1 || die "the uninstaller left its entry"

say "Done in $(( (SECONDS - started) / 60 )) min"
ls -l "$dist/$name.zip" "$dist/$name-setup.exe"
du -sh "$folder"
