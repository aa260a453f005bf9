#!/usr/bin/env python3
"""Check the game's word list (Data/Tajenky.txt) against the loading rules,
spell-check it and count its proper nouns.

Loading rules
-------------
The game's own rules are checked by the game's own code: this script runs
kolovrat-wordlist (built with the game, tools/wordlist/wordlist.cpp), which
prints the message the game would show for the first fault, or the words of
a list that passes.  Nothing of the rules is written here a second time.

Extra checks for authors, on the words kolovrat-wordlist gives: no trailing
spaces (the game keeps them and shows them), and a report of words that
differ only in accents (reported as notes, they are allowed).

Spelling
--------
Every word of every entry goes through hunspell with Debian's Czech
dictionary (cs_CZ, package hunspell-cs).  The list is in capitals, and
hunspell accepts almost anything written in capitals, so each word is
first tried in lower case ("kočka"); only a word the dictionary rejects
in lower case is tried once more capitalised ("Praha").  A word accepted
only in the capitalised form is a name.  A word rejected in both forms is
a fault, unless the allow-list knows it.

The allow-list (povolena_slova.txt beside this script, UTF-8, "#" starts
a comment) holds what the dictionary lacks, one item a line:
  * a single word in lower case is an ordinary word ("curling"),
  * a single capitalised word is a name ("Rumcajs"),
  * several words are a set phrase accepted only as a whole entry
    ("vepřo knedlo zelo"); its words are not checked one by one.
Items the dictionary already accepts, or that no entry uses, are reported
as notes so the file stays small.

Proper nouns
------------
An entry counts as a proper noun when it names one particular person,
character, place, work, event or holiday, i.e. when Czech writes it with a
capital letter (PRAHA, KARLŮV MOST, ČERVENÁ KARKULKA, VÁNOCE, MÁ VLAST).
A proverb that holds a name (JAKÁ MATKA TAKOVÁ KATKA) counts too.  These
entries are listed in vlastni_jmena.txt beside this script (UTF-8, written
as in the word list, "#" starts a comment), and the share printed is the
number of listed entries divided by the number of entries.  The list is
kept honest both ways: an entry holding a word that hunspell knows only as
a name (or a capitalised allow-list word) must be listed, and a listed
entry must be in the word list.  Names hunspell reads as ordinary words
(PLZEŇ, TÁBOR, NÁRODNÍ DIVADLO) are listed by hand.  The share may not
exceed --max-names-percent.

Usage: check_wordlist.py [options] [path]
  path                    the word list; Data/Tajenky.txt of this
                          repository when left out
  --rules PROGRAM         the kolovrat-wordlist to run (default: the one
                          in build/tools/wordlist of this repository, else
                          kolovrat-wordlist on the PATH)
  --min-words N           at least N entries (default 2500, 0 disables)
  --allow FILE            the allow-list (default povolena_slova.txt)
  --names FILE            the proper-noun list (default vlastni_jmena.txt)
  --max-names-percent P   the highest share of proper nouns (default 8)
  --no-spell              only the loading rules and the author checks,
                          without hunspell and the proper-noun count
  --hunspell PROGRAM      the hunspell to run (default: hunspell)
  --dictionary NAME       the dictionary (default cs_CZ)
Exit status 0 when the file passes, 1 when any fault was found, 2 when
the check could not run (a file, kolovrat-wordlist or hunspell is missing).
"""

import argparse
import os
import subprocess
import sys
import unicodedata
from pathlib import Path

HERE = Path(__file__).resolve().parent
BUILT_RULES = HERE.parents[1] / "build" / "tools" / "wordlist" / "kolovrat-wordlist"


class CannotCheck(Exception):
    """The check cannot run at all (as opposed to finding a fault)."""


def simple_upper(text):
    """Upper-case character by character, keeping one character per input."""
    out = []
    for ch in text:
        up = ch.upper()
        out.append(up if len(up) == 1 else ch)
    return "".join(out)


def strip_accents(text):
    decomposed = unicodedata.normalize("NFD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def capitalised(word):
    """"PRAHA" -> "Praha": the form hunspell knows names in."""
    lower = word.lower()
    return lower[:1].upper() + lower[1:]


def rules_check(path, program):
    """Run kolovrat-wordlist on the file: (words, faults), where words are
    (line number, word upper-cased as the game shows it) and faults hold the
    game's message for the first fault of a list that does not pass."""
    env = dict(os.environ, LC_ALL="C.UTF-8")
    try:
        run = subprocess.run([str(program), "--tajenky", str(path)], capture_output=True,
                             text=True, encoding="utf-8", env=env, check=False)
    except OSError as err:
        raise CannotCheck("cannot run %s: %s" % (program, err.strerror or err))
    if run.returncode == 1:
        return [], [(0, run.stdout.strip())]
    if run.returncode != 0:
        raise CannotCheck("%s: %s" % (program, (run.stdout + run.stderr).strip()))
    words = []
    for line in run.stdout.splitlines():
        number, word = line.split("\t", 1)
        words.append((int(number), word))
    return words, []


def author_check(words):
    """Faults and notes beyond the game's rules, for whoever edits the list."""
    faults = []
    notes = []
    for number, word in words:
        if word != word.rstrip(" "):
            faults.append((number, "trailing space in %r" % word))
    by_plain = {}
    for number, word in words:
        by_plain.setdefault(strip_accents(word), []).append((number, word))
    for group in by_plain.values():
        distinct = sorted(set(w for _, w in group))
        if len(distinct) > 1:
            where = ", ".join("%r (line %d)" % (w, n) for n, w in group)
            notes.append((group[0][0], "differ only in accents: " + where))
    return faults, notes


def read_items(path):
    """Lines of a UTF-8 side file without comments and blanks: [(line, text)]."""
    try:
        text = path.read_text(encoding="utf-8")
    except OSError as err:
        raise CannotCheck("cannot read %s: %s" % (path, err.strerror or err))
    except UnicodeDecodeError as err:
        raise CannotCheck("%s is not UTF-8: %s" % (path, err))
    items = []
    for number, line in enumerate(text.splitlines(), start=1):
        body = line.split("#", 1)[0].strip()
        if body:
            items.append((number, " ".join(body.split())))
    return items


class AllowList:
    def __init__(self, items):
        self.words = {}    # "CURLING" -> "curling", "RUMCAJS" -> "Rumcajs"
        self.phrases = {}  # "VEPŘO KNEDLO ZELO" -> line number
        self.lines = {}
        for number, item in items:
            key = simple_upper(item)
            if " " in item:
                self.phrases[key] = number
            else:
                self.words[key] = item
            self.lines[key] = number

    def is_name(self, key):
        form = self.words[key]
        return form[:1].isupper()


def hunspell_rejects(forms, program, dictionary):
    """The subset of forms that hunspell does not accept."""
    if not forms:
        return set()
    env = dict(os.environ, LC_ALL="C.UTF-8")
    try:
        run = subprocess.run([program, "-d", dictionary, "-i", "UTF-8", "-l"],
                             input="\n".join(forms) + "\n", capture_output=True,
                             text=True, encoding="utf-8", env=env, check=False)
    except OSError as err:
        raise CannotCheck("cannot run %s: %s" % (program, err.strerror or err))
    if run.returncode != 0 or "Can't open" in run.stderr:
        raise CannotCheck("%s -d %s failed: %s" % (program, dictionary, run.stderr.strip()))
    return set(run.stdout.split())


def spell_check(words, allow, program, dictionary):
    """Return (faults, notes, name_entries, checked) for [(line, entry)]."""
    faults = []
    notes = []
    used_allow = set()
    to_check = set()
    for _, entry in words:
        if entry in allow.phrases:
            used_allow.add(entry)
            continue
        for word in entry.split(" "):
            if word in allow.words:
                used_allow.add(word)
            else:
                to_check.add(word)

    # One hunspell run for everything: loading the dictionary is the slow part.
    plain = sorted(w for w in allow.words if w in used_allow)
    forms = set()
    for word in to_check:
        forms.add(word.lower())
        forms.add(capitalised(word))
    forms.update(allow.words[w] for w in plain)
    rejected = hunspell_rejects(sorted(forms), program, dictionary)
    maybe_names = [w for w in to_check if w.lower() in rejected]
    names = {w for w in maybe_names if capitalised(w) not in rejected}
    wrong = {w for w in maybe_names if capitalised(w) in rejected}
    names |= {w for w in allow.words if allow.is_name(w)}

    name_entries = {}
    reported = set()
    for number, entry in words:
        if entry in allow.phrases:
            continue
        for word in entry.split(" "):
            if word in wrong and (word, entry) not in reported:
                reported.add((word, entry))
                faults.append((number, "misspelled: %r in %r (hunspell %s knows neither %r nor %r)"
                               % (word, entry, dictionary, word.lower(), capitalised(word))))
            if word in names:
                name_entries.setdefault(entry, number)

    # Allow-list items that do nothing are noise: say so, without failing.
    for key in sorted(set(allow.lines) - used_allow):
        notes.append((0, "allow-list line %d: %r is used by no entry" % (allow.lines[key], key)))
    for key in sorted(plain):
        if allow.words[key] not in rejected:
            notes.append((0, "allow-list line %d: hunspell already knows %r"
                          % (allow.lines[key], allow.words[key])))
    checked = len(to_check) + len(used_allow)
    return faults, notes, name_entries, checked


def check_names(words, name_entries, declared, names_path, max_percent):
    """Faults of the proper-noun list; returns (faults, count)."""
    faults = []
    entries = {entry: number for number, entry in words}
    listed = {}
    for number, item in declared:
        key = simple_upper(item)
        if key in listed:
            faults.append((0, "%s line %d: %r is listed twice" % (names_path.name, number, item)))
        listed[key] = number
    for key, number in sorted(listed.items(), key=lambda kv: kv[1]):
        if key not in entries:
            faults.append((0, "%s line %d: %r is not in the word list"
                           % (names_path.name, number, key)))
    for entry, number in sorted(name_entries.items(), key=lambda kv: kv[1]):
        if entry not in listed:
            faults.append((number, "%r holds a name but is not listed in %s"
                           % (entry, names_path.name)))
    count = sum(1 for key in listed if key in entries)
    if words and 100.0 * count / len(words) > max_percent:
        faults.append((0, "proper nouns are %.1f %% of the entries, at most %g %% allowed"
                       % (100.0 * count / len(words), max_percent)))
    return faults, count


def parse_args(argv):
    parser = argparse.ArgumentParser(description="Check the Kolovrat word list.")
    parser.add_argument("path", nargs="?", type=Path,
                        default=HERE.parents[1] / "Data" / "Tajenky.txt")
    parser.add_argument("--min-words", type=int, default=2500)
    parser.add_argument("--allow", type=Path, default=HERE / "povolena_slova.txt")
    parser.add_argument("--names", type=Path, default=HERE / "vlastni_jmena.txt")
    parser.add_argument("--max-names-percent", type=float, default=8.0)
    parser.add_argument("--no-spell", action="store_true")
    parser.add_argument("--rules", type=Path,
                        default=BUILT_RULES if BUILT_RULES.exists() else Path("kolovrat-wordlist"))
    parser.add_argument("--hunspell", default="hunspell")
    parser.add_argument("--dictionary", default="cs_CZ")
    return parser.parse_args(argv[1:])


def main(argv):
    args = parse_args(argv)
    try:
        words, faults = rules_check(args.path, args.rules)
    except CannotCheck as err:
        print("cannot check: %s" % err)
        return 2
    author_faults, notes = author_check(words)
    faults += author_faults
    if words and len(words) < args.min_words:
        faults.append((0, "only %d words, at least %d expected" % (len(words), args.min_words)))

    spelling = "not run (--no-spell)"
    names_line = "not counted (--no-spell)"
    if not words:
        spelling = names_line = "not run: the game does not load the list"
    elif not args.no_spell:
        try:
            allow = AllowList(read_items(args.allow))
            declared = read_items(args.names)
            spell_faults, spell_notes, name_entries, checked = spell_check(
                words, allow, args.hunspell, args.dictionary)
        except CannotCheck as err:
            print("cannot check: %s" % err)
            return 2
        name_faults, count = check_names(words, name_entries, declared, args.names,
                                         args.max_names_percent)
        faults += spell_faults + name_faults
        notes += spell_notes
        share = 100.0 * count / len(words)
        names_line = "%d (%.1f %%, at most %g %%)" % (count, share, args.max_names_percent)
        spelling = ("%s, %d distinct words checked with hunspell %s"
                    % ("OK" if not spell_faults else "%d misspelled" % len(spell_faults),
                       checked, args.dictionary))

    for number, message in sorted(faults):
        where = "line %d: " % number if number else ""
        print("%sFAULT: %s" % (where, message))
    for number, message in sorted(notes):
        where = "line %d: " % number if number else ""
        print("%snote: %s" % (where, message))
    print("%s:" % args.path)
    print("  entries:      %d" % len(words))
    print("  proper nouns: %s" % names_line)
    print("  spell check:  %s" % spelling)
    print("  faults:       %d" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
