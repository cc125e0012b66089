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
    # Something else may be using apt (an unattended upgrade, another
    # build): wait for it, ten minutes at most. apt-get waits for dpkg's lock
    # itself, but not for the package lists' lock, so update tries again.
    apt="apt-get -o DPkg::Lock::Timeout=600"
    errors=$(mktemp)
    trap 'rm -f "$errors"' EXIT
    waited=0
    until $apt update 2>"$errors"; do
        if ! grep -q "Could not get lock" "$errors" || [ "$waited" -ge 600 ]; then
            cat "$errors" >&2
            exit 1
        fi
        sleep 5
        waited=$((waited + 5))
    done
    cat "$errors" >&2
    $apt install -y --no-install-recommends $missing
else
    echo "drawpoker needs these Debian packages:$missing" >&2
    echo "install them with:" >&2
    echo "    sudo apt-get install$missing" >&2
    exit 1
fi
