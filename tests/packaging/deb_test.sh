#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks it as an
# installing machine would see it. Usage: deb_test.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$work"/out/tarvel_"$version"_*.deb) || fail "no tarvel_${version}_*.deb made"
echo "made $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Every file at its place, and nothing else.
expected="./usr/bin/tarvel
./usr/share/applications/$id.desktop
./usr/share/metainfo/$id.metainfo.xml
./usr/share/man/man1/tarvel.1.gz
./usr/share/doc/tarvel/copyright
./usr/share/doc/tarvel/changelog.gz"
for size in 16 22 24 32 48 64 128 256; do
  expected+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/apps/tarvel.png"
done
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
diff <(sort <<<"$expected") <(echo "$listed") || fail "the package's files are not the ones expected"

# Dependencies: computed from the binary, plus what it needs at run time.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in 'libqt6widgets6 (>=' 'libqt6printsupport6 (>=' 'libcups2 (>=' 'libicu72 (>=' \
               qt6-qpa-plugins fonts-liberation qt6-translations-l10n sound-theme-freedesktop; do
  [[ ", $depends," == *", $package"* ]] || fail "Depends lacks $package"
done
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
  || { cat "$work/apt.log"; fail "apt cannot install the package"; }

dpkg-deb -x "$deb" "$work/root"
root=$work/root
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry"
grep -qx 'MimeType=inode/directory;' "$root/usr/share/applications/$id.desktop" || fail "no MimeType for folders"
grep -qx 'Exec=tarvel %f' "$root/usr/share/applications/$id.desktop" || fail "Exec does not take a folder"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "AppStream metadata"

# Each icon is as large as the folder it lies in says.
for size in 16 22 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/tarvel.png
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [[ "$w $h" == "$size $size" ]] || fail "icon ${size}x${size} is ${w}x${h}"
done
zcat "$root/usr/share/man/man1/tarvel.1.gz" | grep -q '^\.TH TARVEL 1' || fail "manual page"

# The unpacked program runs, without a screen, and says its version.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tarvel" --version)
[[ "$out" == "Tarvel $version" ]] || fail "--version printed '$out'"
echo "the unpacked program says: $out"
