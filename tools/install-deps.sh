#!/bin/sh
# Installs the Debian packages named in $PACKAGES that are not installed yet.
# As root it runs apt-get itself; otherwise it prints the line to run.
set -eu
missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    echo "installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends $missing
else
    echo "drawpoker needs these Debian packages:$missing" >&2
    echo "install them with:" >&2
    echo "    sudo apt-get install$missing" >&2
    exit 1
fi
