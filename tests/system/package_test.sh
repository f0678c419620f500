#!/bin/bash
# What a package maintainer checks: from a clean copy of the tree, configure, build and pack a
# Debian package; it must hold the program, the desktop entry, the icons, the metainfo and the
# worksheets under /usr, with dependencies, and the desktop entry and metainfo must pass their
# validators and speak every language of the program's catalogue. lintian (pedantic) must
# find no error in the package, and its binary is stripped and hardened.
# Usage: package_test.sh SOURCE-DIR
set -euo pipefail
# Outputs are read whole before grep looks at them: with pipefail, grep -q leaving a pipe
# early would fail the pipeline through its writer's SIGPIPE once the output is long.
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree" && (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work/tree/")
cmake -S "$work/tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
# One job: ctest runs another test beside this one, whose waits would otherwise measure a
# compile on every core.
cmake --build "$work/build" -j1 --target sternwirbel theme_icons package_docs >/dev/null
(cd "$work/build" && cpack --config CPackConfig.cmake >/dev/null)
package="$(ls "$work"/build/sternwirbel_*.deb)"
echo "built $(basename "$package")"

fail() { echo "FAIL: $*" >&2; exit 1; }
dpkg-deb -x "$package" "$work/root"
for file in usr/bin/sternwirbel \
            usr/share/applications/org.sternwirbel.Sternwirbel.desktop \
            usr/share/metainfo/org.sternwirbel.Sternwirbel.metainfo.xml \
            usr/share/man/man1/sternwirbel.1.gz \
            usr/share/man/de/man1/sternwirbel.1.gz \
            usr/share/doc/sternwirbel/changelog.gz \
            usr/share/doc/sternwirbel/copyright \
            usr/share/icons/hicolor/48x48/apps/org.sternwirbel.Sternwirbel.png \
            usr/share/icons/hicolor/64x64/apps/org.sternwirbel.Sternwirbel.png \
            usr/share/icons/hicolor/128x128/apps/org.sternwirbel.Sternwirbel.png \
            usr/share/icons/hicolor/256x256/apps/org.sternwirbel.Sternwirbel.png \
            usr/share/icons/hicolor/scalable/apps/org.sternwirbel.Sternwirbel.svg; do
  [ -s "$work/root/$file" ] || fail "missing $file"
done
grep -q "256x256" <<<"$(identify "$work/root/usr/share/icons/hicolor/256x256/apps/org.sternwirbel.Sternwirbel.png")" ||
  fail "the 256 icon is not 256 x 256"
# The worksheets, which the program's "Arbeitsblätter" opens, with their table of lesson codes.
for file in index.html arme.de.html lehrer.de.html teacher.en.html lessons.js lessoncodes.js; do
  [ -s "$work/root/usr/share/doc/sternwirbel/worksheets/$file" ] || fail "missing worksheets/$file"
done
grep -q '"A1-2"' "$work/root/usr/share/doc/sternwirbel/worksheets/lessoncodes.js" ||
  fail "the worksheets' table holds no lesson codes"
depends="$(dpkg-deb -f "$package" Depends)"
for needed in libqt6widgets6 libc6 fonts-liberation qt6-qpa-plugins; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$package" Version)" = "1.0.0.0" ] || fail "version"
grep -q "qt6-translations-l10n" <<<"$(dpkg-deb -f "$package" Depends Recommends)" ||
  fail "neither Depends nor Recommends names qt6-translations-l10n (Qt's German buttons)"
grep -q ", stripped" <<<"$(file "$work/root/usr/bin/sternwirbel")" || fail "the binary is not stripped"
grep -q "BIND_NOW" <<<"$(readelf -d "$work/root/usr/bin/sternwirbel")" || fail "the binary is not linked with -z now"
grep -q "GNU_RELRO" <<<"$(readelf -l "$work/root/usr/bin/sternwirbel")" || fail "the binary is not linked with -z relro"
grep -q "_chk@" <<<"$(nm -D "$work/root/usr/bin/sternwirbel")" || fail "the binary calls no fortified function"
# Every lesson option is in the manual pages of both languages.
for page in man/man1 man/de/man1; do
  manual="$(zcat "$work/root/usr/share/$page/sternwirbel.1.gz")"
  for option in sterne schaerfe inklination geschwindigkeit lehrhilfen speiche projektor \
                doppler spalt messdaten start raetsel loesung arme muster staerke steigung \
                lektion adresse lang; do
    grep -q "^\.BI \\\\-\\\\-$option " <<<"$manual" || fail "$page/sternwirbel.1 lacks --$option"
  done
done
# lintian's errors fail the test; its warnings and notes are shown.
lintian --pedantic --display-info --fail-on error "$package" || fail "lintian reports errors"
desktop-file-validate "$work/root/usr/share/applications/org.sternwirbel.Sternwirbel.desktop"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/org.sternwirbel.Sternwirbel.metainfo.xml"
python3 "$work/tree/tests/support/system/packagetexts.py" "$work/tree/data/translations" \
  "$work/root/usr/share/applications/org.sternwirbel.Sternwirbel.desktop" \
  "$work/root/usr/share/metainfo/org.sternwirbel.Sternwirbel.metainfo.xml" ||
  fail "the desktop entry or the metainfo lacks a language of the catalogue"
echo "package holds the expected files; validators pass"
