# The Debian packages of the set-up scripts, and a helper that installs those missing.
# Sourced by play.sh, test.sh and fuzz.sh.

# To build the game and to run it: the compiler and build tools, Qt's Widgets with moc,
# libxcb for telling a held key from a repeated one, libpng for reading only the visible rows
# of an oversized picture, and what Qt loads only at run time:
# the X11 platform plugin, Qt's Czech texts and a font with the Czech letters.
PLAY_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libxcb1-dev libpng-dev
    qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core
)

# Everything the tests need besides: the X server and the tools that drive it and take
# screenshots, the desktop-file and AppStream validators, Google Benchmark, what CPack needs
# for the Debian package (dpkg-shlibdeps, file) and lintian, hunspell with its Czech
# dictionary and python3 for the word list checks, iconv (libc-bin) for the guide in UTF-8,
# groff (groff-base) to render the manual page whose recipe a test runs,
# pkill (procps) and xset (x11-xserver-utils) for the window tests, tesseract with its
# Czech data to read the word list window's preview back from a screenshot, Qt's SVG module
# for the scalable icon, and git for the test that builds two clones.
TEST_PACKAGES=(
    xvfb xdotool x11-utils x11-xserver-utils imagemagick procps libx11-dev
    tesseract-ocr tesseract-ocr-ces
    # what a blind player hears: Orca, its speech, the accessibility bus and a session bus
    orca speech-dispatcher at-spi2-core dbus-daemon
    appstream desktop-file-utils
    libbenchmark-dev
    dpkg-dev file lintian
    hunspell hunspell-cs python3 libc-bin groff-base
    qt6-svg-dev git
)

# What scripts/debian13.sh needs to make a Debian 13 chroot.
CHROOT_PACKAGES=(debootstrap debian-archive-keyring)

# Installs the Debian packages given as arguments that are not installed yet, through sudo
# when not run as root.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
