#!/usr/bin/env bash
# Runs a test executable as an ordinary user. Folder permissions mean nothing to root, so
# the cases about folders a player may not write to need an ordinary user; run as root, the
# executable is copied where that user can reach it and started as nobody.
#
# usage: jako_nobody.sh <test executable> [arguments]
set -euo pipefail
EXE=$1
shift
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv > /dev/null || ! id nobody > /dev/null 2>&1; then
    exec "$EXE" "$@"
fi
WORK=$(mktemp -d /tmp/kolovrat-nobody.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
cp "$EXE" "$WORK/"
mkdir "$WORK/home"
chown nobody:nogroup "$WORK/home"
chmod 755 "$WORK" "$WORK/$(basename "$EXE")"
cd "$WORK/home"
HOME=$WORK/home XDG_DATA_HOME=$WORK/home/data XDG_CONFIG_HOME=$WORK/home/config XDG_CACHE_HOME=$WORK/home/cache \
    XDG_RUNTIME_DIR= TMPDIR=$WORK/home \
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$WORK/$(basename "$EXE")" "$@"
