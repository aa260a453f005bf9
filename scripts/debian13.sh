#!/usr/bin/env bash
# Runs the test command, scripts/test.sh, in a fresh Debian 13 (trixie) system: debootstrap
# --variant=minbase into a new folder, a clone of this repository's committed HEAD inside it,
# then scripts/test.sh as root in the chroot, which installs what it needs from Debian 13's
# own archive. Uncommitted changes are not in the clone. Takes long (everything is installed
# and built from nothing), so it is not part of the test command; it runs under nice.
#
# usage (as root): scripts/debian13.sh [folder]
#   folder: where the new system goes, which must not exist yet or be empty
#           (default /var/tmp/kolovrat-debian13-<date and time>); it is left for a look
#           afterwards, and removed with: rm -rf --one-file-system <folder>
#   DEBIAN_MIRROR: the archive to use (default http://deb.debian.org/debian)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TARGET=${1:-/var/tmp/kolovrat-debian13-$(date +%Y%m%d-%H%M%S)}
MIRROR=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

[ "$(id -u)" -eq 0 ] || { echo "debian13.sh: debootstrap and chroot need root" >&2; exit 2; }
if [ -e "$TARGET" ] && [ -n "$(ls -A "$TARGET")" ]; then
    echo "debian13.sh: $TARGET exists and is not empty; give a new folder" >&2
    exit 2
fi
HEAD=$(git -C "$ROOT" rev-parse --verify HEAD)
[ -z "$(git -C "$ROOT" status --porcelain --untracked-files=no)" ] ||
    echo "NOTE: uncommitted changes are not tested; the chroot gets the committed HEAD $HEAD"

source "$ROOT/scripts/packages.sh"
install_missing "${CHROOT_PACKAGES[@]}"

mkdir -p "$TARGET"
TARGET=$(cd "$TARGET" && pwd)
MOUNTS=()
# Every mount is undone, the last first, however the script ends; processes still running in
# the chroot (a test's X server left behind) are stopped first, each by its id.
cleanup() {
    local pid
    for pid in $(ls /proc | grep -x '[0-9]*'); do
        [ "$(readlink "/proc/$pid/root" 2> /dev/null)" = "$TARGET" ] && kill -9 "$pid" 2> /dev/null
    done
    local i
    for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do
        umount "${MOUNTS[i]}" 2> /dev/null || umount -l "${MOUNTS[i]}" ||
            echo "debian13.sh: could not unmount ${MOUNTS[i]}" >&2
    done
}
trap cleanup EXIT

mount_in() {
    mkdir -p "$TARGET$2"
    mount "${@:3}" "$1" "$TARGET$2"
    MOUNTS+=("$TARGET$2")
}

START=$SECONDS
echo "=== debootstrap --variant=minbase trixie $TARGET ($MIRROR)"
nice debootstrap --variant=minbase trixie "$TARGET" "$MIRROR" > "$TARGET.debootstrap.log" 2>&1 ||
    { tail -n 30 "$TARGET.debootstrap.log"; echo "debian13.sh: debootstrap failed" >&2; exit 1; }
cat > "$TARGET/etc/apt/sources.list" << EOF
deb $MIRROR trixie main
deb $MIRROR trixie-updates main
deb http://security.debian.org/debian-security trixie-security main
EOF
cp /etc/resolv.conf "$TARGET/etc/resolv.conf"
BOOTSTRAPPED=$SECONDS

mount_in proc /proc -t proc
mount_in sysfs /sys -t sysfs -o ro
mount_in /dev /dev --bind
mount_in devpts /dev/pts -t devpts -o newinstance,ptmxmode=0666
mount_in tmpfs /dev/shm -t tmpfs

git -c init.defaultBranch=debian13 clone -q --no-checkout "$ROOT" "$TARGET/root/kolovrat"
git -C "$TARGET/root/kolovrat" checkout -q --detach "$HEAD"

echo "=== scripts/test.sh at $HEAD in Debian $(cat "$TARGET/etc/debian_version")"
set +e
chroot "$TARGET" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    nice bash -c 'cd /root/kolovrat && scripts/test.sh'
STATUS=$?
set -e
echo "=== debootstrap $((BOOTSTRAPPED - START)) s, scripts/test.sh $((SECONDS - BOOTSTRAPPED)) s, exit status $STATUS"
echo "The chroot stays in $TARGET"
exit "$STATUS"
