# The Debian packages as a packager checks them, without installing anything on the machine:
# built from debian/ (twice, in two folders: the packages must come out byte for byte the same),
# lintian without an error or a warning, a hardened binary, dependencies that apt can meet, links
# that land in the packages themselves or in a dependency, and the unpacked game started from an
# empty folder, showing its texts in the fonts it links from fonts-liberation2.
. "$(dirname "$0")/lib.sh" "$@"
arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog -l "$SOURCE_DIR/debian/changelog" -S Version)

"$SOURCE_DIR/scripts/build-package" "$WORK/first" || fail "the package build failed"
"$SOURCE_DIR/scripts/build-package" "$WORK/second" -b || fail "the second package build failed"
game_deb=$WORK/first/odslona_${version}_$arch.deb
data_deb=$WORK/first/odslona-data_${version}_all.deb
[ -f "$game_deb" ] && [ -f "$data_deb" ] && [ -f "$WORK/first/odslona_$version.dsc" ] ||
  fail "missing packages: $(ls "$WORK/first")"
for deb in "$WORK"/first/*.deb; do
  cmp -s "$deb" "$WORK/second/${deb##*/}" || fail "built twice, ${deb##*/} differs"
done

lintian --fail-on error,warning --display-info "$WORK"/first/odslona_*.changes > "$WORK/lintian.txt" 2>&1 ||
  fail "lintian: $(cat "$WORK/lintian.txt")"
grep -v '^running with root' "$WORK/lintian.txt" || true

ROOT=$WORK/root
for deb in "$WORK"/first/*.deb; do dpkg-deb -x "$deb" "$ROOT"; done

# Hardening: a position-independent executable, read-only relocations bound at start, the stack
# protector and fortified functions.
bin=$ROOT/usr/games/odslona
readelf -h "$bin" | grep -q 'Type:.*DYN' || fail "not a position-independent executable"
readelf -lW "$bin" | grep -q GNU_RELRO || fail "no read-only relocations (relro)"
readelf -dW "$bin" | grep -q 'BIND_NOW\|Flags:.* NOW' || fail "relocations not bound at start (bindnow)"
readelf --dyn-syms -W "$bin" | grep -q '__stack_chk_fail' || fail "no stack protector"
readelf --dyn-syms -W "$bin" | grep -q '_chk@' || fail "no fortified functions"

[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || fail "odslona-data is not Architecture: all"
[ -z "$(find "$ROOT/usr/share/odslona" -type f -exec file -b {} + | grep ELF)" ] || fail "a program in odslona-data"
dpkg-deb -c "$game_deb" > "$WORK/game-files"
! grep -q ' ./usr/share/odslona/' "$WORK/game-files" || fail "media in the architecture-dependent package"
[ -z "$(find "$ROOT" -name '*.ttf' -type f)" ] || fail "font copies: $(find "$ROOT" -name '*.ttf' -type f)"

# Each link lands in the packages themselves, in a package the linking one depends on, or in an
# essential package (common-licenses).
for deb in "$game_deb" "$data_deb"; do
  dpkg-deb -c "$deb" | sed -n 's/.* \.\(\/.*\) -> .*/\1/p' > "$WORK/links"
  depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
  while IFS= read -r path; do
    target=$(realpath -m "$(dirname "$path")/$(readlink "$ROOT$path")")
    [ -e "$ROOT$target" ] && continue
    owner=$(dpkg-query -S "$target" 2>/dev/null | sed 's/:.*//') || fail "$path points to $target, which no package holds"
    [ "$(dpkg-query -W -f='${Essential}' "$owner")" = yes ] && continue
    printf '%s\n' "$depends" | grep -qx "$owner" || fail "$path points into $owner, which ${deb##*/} does not depend on"
  done < "$WORK/links"
done

# In-memory package lists: the check writes nothing into apt's cache.
apt-get -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= install --simulate "$game_deb" "$data_deb" > "$WORK/apt.txt" 2>&1 || fail "apt: $(cat "$WORK/apt.txt")"

command=$(sed -n 's/^Exec=//p' "$ROOT/usr/share/applications/odslona.desktop")
[ "$command" = /usr/games/odslona ] || fail "the menu starts $command"
[ "$("$bin" --version)" = "odslona $version" ] || fail "--version: $("$bin" --version), the package: $version"

# The unpacked game, its fonts reached as fonts-liberation2 places them.
mkdir -p "$ROOT/usr/share/fonts/truetype"
ln -s /usr/share/fonts/truetype/liberation2 "$ROOT/usr/share/fonts/truetype/liberation2"
mkdir "$WORK/empty"
(cd "$WORK/empty" && ODSLONA_DATA=$ROOT/usr/share/odslona exec "$bin" > "$WORK/stdout" 2> "$WORK/stderr") &
GAME_PID=$!
WINDOW=$(xdotool search --sync --onlyvisible --name 'Odsłona' | head -n 1) || fail "no game window"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
wait_for_scene 60
wait_for_space_prompt 30 || fail "no text on the main screen: $(cat "$WORK/stderr")"
[ -z "$(ls -A "$WORK/empty")" ] || fail "the game wrote into the folder it started from: $(ls -A "$WORK/empty")"
echo "package: ok ($(du -k "$game_deb" | cut -f1) KiB + $(du -k "$data_deb" | cut -f1) KiB)"
