#!/usr/bin/env bash
# The guide (doc/Readme.txt) and the manual page (doc/kolovrat.6) both show the commands that
# add a player's own words from a UTF-8 file to the word list. This runs those commands as the
# two documents print them, in a scratch home, on a copy of the shipped list, with a file of
# two words in each kind of line ends: the player's list must keep every entry it had, gain the
# two words once, under a theme of their own at its end, and still pass the loading rules (one
# CR LF a line, no duplicate); a copy of the list as it was must stay beside it and the shipped
# list must stay as it is. Two wrong recipes, one that writes over the list and one that ends
# CR LF lines with a second CR, are run through the same checks first and must fail them.
#
# usage: recepty.sh <source folder> <kolovrat-wordlist>
# Needs bash, iconv, sed, python3 and groff (which renders the manual page as man does).
set -uo pipefail

SOURCE=$1
GUIDE=$SOURCE/doc/Readme.txt
MANPAGE=$SOURCE/doc/kolovrat.6
SHIPPED=$SOURCE/Data/Tajenky.txt
# The game's own rules of a word list, from the command line.
CHECKER=$2
# Where an installed game keeps its shipped data; the recipes' copy of it is redirected.
INSTALLED_DATA=/usr/share/games/kolovrat

export LC_ALL=C.UTF-8
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kolovrat-recepty.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

for tool in iconv sed awk python3 groff; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

# The two new words, one in lower case as a player would type it; neither is in the list.
WORDS=(kočkodan ŠŤOVÍK)

# --- the recipes as printed ---------------------------------------------------------------

# The guide's command blocks in chapter 7: lines indented by two spaces that start with a
# command, and the lines a trailing | carries on; blocks are separated by "--".
guide_blocks() {
    iconv -f WINDOWS-1250 -t UTF-8 "$GUIDE" | tr -d '\r' | awk '
        /^7\. / { inside = 1; next }
        /^8\. / { inside = 0 }
        !inside { next }
        /^  [a-z[]/ || (carry && /^    [^ ]/) { print; carry = /\|$/; code = 1; next }
        { if (code) print "--"; code = 0; carry = 0 }'
}

# The manual page as man shows it, on lines long enough not to wrap.
man_text() {
    groff -k -man -Tutf8 -P-cbou -rLL=250n "$MANPAGE" 2> /dev/null
}

# The manual page's paragraphs with an iconv command, their common indent removed, each
# followed by "--".
man_block() {
    man_text | awk '
        BEGIN { RS = "" }
        /iconv -f/ { print; print "--" }' | awk '
        { lines[++n] = $0 }
        $0 != "--" { match($0, /^ */); if (!found || RLENGTH < least) least = RLENGTH; found = 1 }
        END { for (i = 1; i <= n; i++) print (lines[i] == "--" ? "--" : substr(lines[i], least + 1)) }'
}

# Block number $1 (from 1) of the blocks on standard input.
block() {
    awk -v want="$1" '$0 == "--" { number++; next } number + 1 == want'
}

# The last $1 commands of standard input; a line ending with | carries its command on.
last_commands() {
    awk -v want="$1" '
        { lines[++n] = $0; if (n == 1 || lines[n - 1] !~ /\|$/) starts[++s] = n }
        END { for (i = (s >= want ? starts[s - want + 1] : 1); i <= n; i++) print lines[i] }'
}

GUIDE_TEXT=$(guide_blocks)
GUIDE_COUNT=$(printf '%s\n' "$GUIDE_TEXT" | grep -c '^--$')
GUIDE_INSTALLED=$(printf '%s\n' "$GUIDE_TEXT" | block 1)
GUIDE_APPEND=$(printf '%s\n' "$GUIDE_TEXT" | block 2)
MAN_TEXT=$(man_block)
MAN_COUNT=$(printf '%s\n' "$MAN_TEXT" | grep -c '^--$')
MAN_RECIPE=$(printf '%s\n' "$MAN_TEXT" | block 1)

[ "$GUIDE_COUNT" -eq 2 ] || { echo "FAIL: the guide shows $GUIDE_COUNT command blocks in chapter 7, not 2:"; printf '%s\n' "$GUIDE_TEXT"; exit 1; }
[ "$MAN_COUNT" -eq 1 ] || { echo "FAIL: the manual page shows $MAN_COUNT paragraphs with iconv, not 1"; exit 1; }
printf '%s\n' "$GUIDE_APPEND" | grep -q 'iconv -f' || { echo "FAIL: the guide's second block does not convert the words"; exit 1; }
printf '%s\n' "$GUIDE_INSTALLED" | grep -q "$INSTALLED_DATA" || { echo "FAIL: the guide's first block does not copy the shipped list"; exit 1; }
printf '%s\n' "$MAN_RECIPE" | grep -q "$INSTALLED_DATA" || { echo "FAIL: the manual page's recipe does not copy the shipped list"; exit 1; }
# "In a portable copy, run the last four commands in its Data folder."
MAN_PORTABLE=$(printf '%s\n' "$MAN_RECIPE" | last_commands 4)
man_text | grep -q 'last four commands' ||
    { echo "FAIL: the manual page no longer says which commands a portable copy runs; update this test"; exit 1; }

echo "--- the guide, installed copy:"; printf '%s\n' "$GUIDE_INSTALLED"
echo "--- the guide, both copies:"; printf '%s\n' "$GUIDE_APPEND"
echo "--- the manual page:"; printf '%s\n' "$MAN_RECIPE"

# --- running one ---------------------------------------------------------------------------

# The file the recipe reads the words from: the last argument of its iconv, which must name a
# file in the home folder, as the recipes change folders before they read it.
words_file() {
    local source
    source=$(printf '%s\n' "$1" | sed -n 's/.*iconv[^|]* \([^ |]\{1,\}\) *|.*/\1/p')
    case $source in
        "~/"*) printf '%s\n' "$2/${source#\~/}" ;;
        *) return 1 ;;
    esac
}

# Writes the two words as a player's file: the line ends (lf or crlf) and whether the last line
# has one (end or noend).
write_words() { # <file> <lf|crlf> <end|noend>
    local eol=$'\n' text="" word
    [ "$2" = crlf ] && eol=$'\r\n'
    for word in "${WORDS[@]}"; do
        text+=$word$eol
    done
    [ "$3" = noend ] && text=${text%"$eol"}
    printf '%s' "$text" > "$1"
}

# Checks the list after a recipe against the list before and the added words: the loading
# rules (those of the word-list checker), the entries, and where the new ones went. Prints why not.
check_list() { # <before> <after>
    python3 - "$CHECKER" "$1" "$2" "${WORDS[@]}" << 'EOF'
import collections, subprocess, sys
checker = sys.argv.pop(1)

def lines(path):
    return open(path, 'rb').read().decode('cp1250').split('\r\n')

def entries(path):
    out = []
    for line in lines(path):
        body = line.lstrip(' ')
        if body and not body.startswith('!'):
            out.append(body.upper())
    return out

before, after, new = entries(sys.argv[1]), entries(sys.argv[2]), [w.upper() for w in sys.argv[3:]]
missing = collections.Counter(before + new) - collections.Counter(after)
extra = collections.Counter(after) - collections.Counter(before + new)
rules = subprocess.run([checker, sys.argv[2]], capture_output=True, text=True)
faults = [] if rules.returncode == 0 else ['the game refuses the list: ' + (rules.stdout + rules.stderr).strip()]
if missing:
    faults.append('%d entries missing, e.g. %s' % (sum(missing.values()), sorted(missing)[:3]))
if extra:
    faults.append('%d entries too many, e.g. %s' % (sum(extra.values()), sorted(extra)[:3]))
# The new words come last, under a theme heading of their own after an empty line.
rows = lines(sys.argv[2])
last_heading = max((i for i, l in enumerate(rows) if l.startswith('!')), default=0)
tail = [l.upper() for l in rows[last_heading + 1:] if l]
if tail != new or last_heading == 0 or rows[last_heading - 1] != '':
    faults.append('the new words are not a theme of their own at the end: %r' % rows[last_heading - 1:][:6])
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
EOF
}

# Runs commands in a fresh scratch home, with a scratch copy of the installed folder for the
# shipped data, from the home folder (installed) or from the portable copy's Data, then checks
# the player's list they leave. Prints what is wrong.
#   <name> <commands> <installed|portable> <own|none> <lf|crlf> <end|noend>
try_recipe() {
    local name=$1 cmds=$2 copy=$3 own=$4 eol=$5 last=$6
    local case_dir=$WORK/$name-$copy-$own-$eol-$last
    local home=$case_dir/home shipped=$case_dir/shipped folder start
    mkdir -p "$home" "$shipped"
    cp "$SHIPPED" "$shipped/Tajenky.txt"
    if [ "$copy" = installed ]; then
        folder=$home/.local/share/Kolovrat
        start=$home
    else
        folder=$case_dir/hra/Data
        start=$folder
        mkdir -p "$folder"
    fi
    # A list the player already has: the shipped one with a theme of theirs.
    local before=$shipped/Tajenky.txt
    if [ "$own" = own ]; then
        mkdir -p "$folder"
        { cat "$SHIPPED"; printf '\r\n! Naše slova\r\nBABIČČIN DORT\r\nMŮJ PES\r\n' | iconv -f UTF-8 -t WINDOWS-1250; } \
            > "$folder/Tajenky.txt"
        cp "$folder/Tajenky.txt" "$case_dir/before.txt"
        before=$case_dir/before.txt
    elif [ "$copy" = portable ]; then
        cp "$SHIPPED" "$folder/Tajenky.txt"
    fi
    local input
    input=$(words_file "$cmds" "$home") || { echo "the recipe does not read the words from a file in the home folder"; return 1; }
    write_words "$input" "$eol" "$last"
    cmds=${cmds//"$INSTALLED_DATA"/$shipped}
    (cd "$start" && HOME=$home bash -e -c "$cmds") > "$case_dir/run.log" 2>&1 ||
        { cat "$case_dir/run.log"; echo "the commands failed"; return 1; }
    cmp -s "$shipped/Tajenky.txt" "$SHIPPED" || { echo "the shipped list was changed"; return 1; }
    [ -f "$folder/Tajenky.txt" ] || { echo "no list in $folder"; return 1; }
    local copy_kept=no file
    for file in "$folder"/Tajenky.*; do
        [ "$file" != "$folder/Tajenky.txt" ] && cmp -s "$file" "$before" && copy_kept=yes
    done
    [ "$copy_kept" = yes ] || { echo "no copy of the list as it was beside it"; return 1; }
    check_list "$before" "$folder/Tajenky.txt"
}

# --- the checks can fail --------------------------------------------------------------------

BAD_OVERWRITE="cp Tajenky.txt Tajenky.old
iconv -f UTF-8 -t WINDOWS-1250 ~/words.txt | sed 's/\$/\\r/' > Tajenky.txt"
BAD_DOUBLE_CR="cp Tajenky.txt Tajenky.old
printf '\\r\\n! Moje slova\\r\\n' >> Tajenky.txt
iconv -f UTF-8 -t WINDOWS-1250 ~/words.txt | sed 's/\$/\\r/' >> Tajenky.txt"
if why=$(try_recipe overwrite "$BAD_OVERWRITE" portable none lf end); then
    fail "a recipe that writes over the list passed the checks"
else
    ok "a recipe that writes over the list is caught: $(printf '%s' "$why" | head -n 1)"
fi
if why=$(try_recipe doublecr "$BAD_DOUBLE_CR" portable none crlf end); then
    fail "a recipe that doubles CR on a CR LF file passed the checks"
else
    ok "a recipe that doubles CR on a CR LF file is caught: $(printf '%s' "$why" | head -n 1)"
fi
# The same wrong sed on a file with Linux line ends does no harm, and the checks see that.
if why=$(try_recipe lfonly "$BAD_DOUBLE_CR" portable none lf end); then
    ok "the checks pass a recipe that is right for the file at hand"
else
    fail "the checks refuse a recipe that did the job: $why"
fi

# --- the documented recipes -----------------------------------------------------------------

# Runs a recipe on a words file of each kind given: lf or crlf line ends, with (end) or without
# (noend) one after the last word.
run() { # <label> <name> <commands> <installed|portable> <own|none> <kind>...
    local label=$1 name=$2 cmds=$3 copy=$4 own=$5 kind why
    shift 5
    for kind in "$@"; do
        if why=$(try_recipe "$name" "$cmds" "$copy" "$own" ${kind/,/ }); then
            ok "$label ($kind)"
        else
            fail "$label ($kind): $why"
        fi
    done
}
ALL_KINDS=(lf,end lf,noend crlf,end crlf,noend)

run "guide, installed, no list of the player's yet" guide "$GUIDE_INSTALLED
$GUIDE_APPEND" installed none "${ALL_KINDS[@]}"
run "guide, installed, the player's own list kept" guide "$GUIDE_INSTALLED
$GUIDE_APPEND" installed own lf,end crlf,noend
run "guide, portable copy" guide "$GUIDE_APPEND" portable none "${ALL_KINDS[@]}"
run "manual page, installed, no list of the player's yet" man "$MAN_RECIPE" installed none "${ALL_KINDS[@]}"
run "manual page, installed, the player's own list kept" man "$MAN_RECIPE" installed own lf,end crlf,noend
run "manual page, portable copy (its last four commands)" man "$MAN_PORTABLE" portable none "${ALL_KINDS[@]}"

if [ "$failures" -gt 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
