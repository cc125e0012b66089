#!/usr/bin/env bash
# Checks the package that `make deb` built: lintian finds no error or
# warning (a copyright file not in the machine-readable form is one), it holds
# exactly the expected files, and, installed with apt-get, its programs run
# from their installed paths; then it is removed again. Needs root for the
# install; a drawpoker package installed before is replaced and removed.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
debs=(build-deb/drawpoker_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "expected one package in build-deb/, found: ${debs[*]:-none}" >&2
    exit 1
fi
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "== $deb"
dpkg-deb --info "$deb"

echo "== lintian"
lintian --fail-on error,warning "$deb"

echo "== copyright"
# lintian reads the machine-readable form only in source packages. Here: the
# header names the format, each Files paragraph has its Copyright and
# License, and a licence named without its text has a paragraph of its own.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/drawpoker/copyright | awk '
    BEGIN { RS = ""; FS = "\n"; bad = 0 }
    NR == 1 && $1 != "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" {
        print "the copyright file does not begin with its Format line"; bad = 1
    }
    NR > 1 {
        files = 0; copyright = 0; name = ""; text = 0
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^Files:/) files = 1
            if ($i ~ /^Copyright:/) copyright = 1
            if ($i ~ /^License:/) { name = substr($i, 10); text = (i < NF && $(i + 1) ~ /^ /) }
        }
        if (name == "") { print "a paragraph without a License: " $1; bad = 1 }
        else if (files && !copyright) { print "Files paragraph without Copyright: " $1; bad = 1 }
        if (files && !text) wanted[name] = 1
        if (!files && text) given[name] = 1
    }
    END {
        for (name in wanted) if (!(name in given)) { print "no text for licence " name; bad = 1 }
        exit bad
    }'
echo "machine-readable"

echo "== files"
expected=(
    ./usr/games/drawpoker
    ./usr/games/drawpoker-odds
    ./usr/share/doc/drawpoker/changelog.gz
    ./usr/share/doc/drawpoker/copyright
    ./usr/share/man/man6/drawpoker-odds.6.gz
    ./usr/share/man/man6/drawpoker.6.gz
)
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
echo "$files"
want=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$files" != "$want" ]; then
    echo "the package's files differ from the expected ones (< package, > expected):" >&2
    diff <(echo "$files") <(echo "$want") >&2 || true
    exit 1
fi

echo "== install, run, remove"
if [ "$(id -u)" -ne 0 ]; then
    echo "installing the package needs root" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt at work (an unattended upgrade) is waited for, not failed on.
apt="apt-get -o DPkg::Lock::Timeout=600"
remove() { $apt purge -y -q drawpoker >/dev/null; }
if dpkg-query -W -f='${Status}' drawpoker 2>/dev/null | grep -q 'install ok installed'; then
    remove
fi
trap remove EXIT
$apt install -y -qq --no-install-recommends "./$deb"
for program in drawpoker drawpoker-odds; do
    out=$(/usr/games/$program --version)
    echo "/usr/games/$program --version: $out"
    case "$out" in
        *"$version"*) ;;
        *)
            echo "$program --version does not name $version" >&2
            exit 1
            ;;
    esac
done
remove
trap - EXIT
if [ -e /usr/games/drawpoker ]; then
    echo "removing the package left /usr/games/drawpoker behind" >&2
    exit 1
fi
echo "installed, ran and removed"
