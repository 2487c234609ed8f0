#!/bin/sh
# Builds the Debian package of a build directory into a scratch directory,
# checks its control data and contents, then installs and removes it in a
# scratch root (never the system's): everything installed must go again;
# lintian must find no error in it.
# usage: packaging/check_deb.sh BUILD_DIR     (exit 77: no dpkg or no lintian here)
set -eu
BUILD=$(cd "$1" && pwd)
command -v dpkg-deb >/dev/null && command -v dpkg >/dev/null || exit 77
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "check_deb: $*" >&2; exit 1; }

(cd "$BUILD" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log"; fail "cpack failed"; }
DEB=$(ls "$WORK"/out/dotsmith_*.deb)

dpkg-deb --field "$DEB" Depends >"$WORK/depends"
grep -q 'libpng16-16' "$WORK/depends" || fail "libpng not among the dependencies: $(cat "$WORK/depends")"
grep -q 'libgif7' "$WORK/depends" || fail "giflib not among the dependencies: $(cat "$WORK/depends")"
grep -q 'libc6' "$WORK/depends" || fail "libc6 not among the dependencies"
dpkg-deb --contents "$DEB" | awk '{print $NF}' >"$WORK/contents"
WANT="./usr/bin/dotsmith-replay ./usr/bin/dotsmith-convert ./usr/share/dotsmith/DSM-1.HLP
./usr/share/dotsmith/DSM-10.HLP ./usr/share/dotsmith/DSMF-8.FNT ./usr/share/man/man1/dotsmith-convert.1.gz
./usr/share/doc/dotsmith/copyright ./usr/share/doc/dotsmith/changelog.gz
./usr/share/mime/packages/dotsmith.xml ./usr/share/thumbnailers/dotsmith.thumbnailer"
if [ -x "$BUILD/dotsmith" ]; then
    grep -q 'libsdl2' "$WORK/depends" || fail "SDL2 not among the dependencies"
    WANT="$WANT ./usr/bin/dotsmith ./usr/share/applications/dotsmith.desktop
./usr/share/icons/hicolor/48x48/apps/dotsmith.png ./usr/share/man/man1/dotsmith.1.gz"
fi
for f in $WANT; do grep -qx "$f" "$WORK/contents" || fail "$f missing from the package"; done

# The changelog's latest entry is this version.
VERSION=$(dpkg-deb --field "$DEB" Version)
dpkg-deb --fsys-tarfile "$DEB" | tar -xO ./usr/share/doc/dotsmith/changelog.gz | gzip -dc | head -n 1 >"$WORK/latest"
grep -q "^dotsmith ($VERSION) " "$WORK/latest" || fail "the changelog's latest entry is not $VERSION: $(cat "$WORK/latest")"

# A scratch root with an empty package database; its libraries are the
# system's, so dependencies are not checked there.
ROOT=$WORK/root
mkdir -p "$ROOT/var/lib/dpkg/info" "$ROOT/var/lib/dpkg/updates" "$ROOT/var/log"
: >"$ROOT/var/lib/dpkg/status"
DPKG="dpkg --root=$ROOT --log=$ROOT/var/log/dpkg.log --force-script-chrootless --force-not-root"
$DPKG --force-depends -i "$DEB" >"$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log"; fail "dpkg -i failed"; }
"$ROOT/usr/bin/dotsmith-convert" --help >/dev/null || fail "the installed converter does not run"

# The file types as a desktop sees them, in fresh XDG folders over the
# scratch root, with the MIME database built from its packages as the
# system's trigger builds it (in a folder of its own, so that the root
# holds only what the package put there). xdg-mime asks GLib's gio for a
# file's type.
if [ -x "$BUILD/dotsmith" ] && command -v xdg-mime >/dev/null && command -v gio >/dev/null &&
    command -v update-mime-database >/dev/null; then
    mkdir -p "$WORK/xdg/home" "$WORK/xdg/config" "$WORK/xdg/data" "$WORK/xdg/built/mime"
    cp -r "$ROOT/usr/share/mime/packages" "$WORK/xdg/built/mime/"
    update-mime-database "$WORK/xdg/built/mime" >/dev/null 2>&1 || fail "update-mime-database failed"
    SAMPLE=$(cd "$(dirname "$0")/../tests/fixtures/desktop" && pwd)/SAMPLE.PIC
    cp "$SAMPLE" "$WORK/sample.pic"
    cp "$SAMPLE" "$WORK/sample.bin"
    xdg() {
        env -i PATH="$PATH" HOME="$WORK/xdg/home" XDG_CONFIG_HOME="$WORK/xdg/config" \
            XDG_DATA_HOME="$WORK/xdg/data" XDG_DATA_DIRS="$WORK/xdg/built:$ROOT/usr/share" XDG_CURRENT_DESKTOP=GNOME \
            xdg-mime query "$@" 2>/dev/null
    }
    for f in "$WORK/sample.pic" "$WORK/sample.bin"; do
        TYPE=$(xdg filetype "$f")
        [ "$TYPE" = application/x-dotsmith-picture ] || fail "xdg-mime names $(basename "$f") '$TYPE'"
    done
    DEFAULT=$(xdg default application/x-dotsmith-picture)
    [ "$DEFAULT" = dotsmith.desktop ] || fail "xdg-mime names '$DEFAULT' to open pictures, not dotsmith.desktop"
    echo "check_deb: xdg-mime knows a picture by its name and by its first bytes, and opens it with DOTSMITH"
fi
$DPKG -r dotsmith >>"$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log"; fail "dpkg -r failed"; }
LEFT=$(find "$ROOT" -mindepth 1 \( -type f -o -type l \) ! -path "$ROOT/var/*" | head -n 5)
[ -z "$LEFT" ] || fail "left behind after removal: $LEFT"
echo "check_deb: $(basename "$DEB") installs and removes cleanly"

# Every tag lintian gives is shown; an error fails the check.
command -v lintian >/dev/null || { echo "check_deb: lintian is not installed"; exit 77; }
lintian "$DEB" >"$WORK/lintian.log" 2>&1 || true
grep -v 'running with root privileges' "$WORK/lintian.log" || true
! grep -q '^E: ' "$WORK/lintian.log" || fail "lintian reports errors"
echo "check_deb: lintian reports no error"
