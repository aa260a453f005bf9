#!/usr/bin/env python3
"""Check the game's word list (Data/Tajenky.txt) against the loading rules.

The file is read as raw bytes, decoded as Windows-1250 and split at CR LF
only.  A line whose first non-space character is "!" is a comment, empty
lines are ignored.  Every other line, after removing leading spaces, is
upper-cased with a simple per-character mapping and must:

  * use only the space and the 41 Czech capital letters below,
  * not contain two consecutive spaces,
  * be at most 40 characters long,
  * have at least 3 characters when all spaces are removed,
  * not be equal to any later word (exact comparison after upper-casing).

Extra checks for authors: no byte-order mark, no trailing spaces, no bare
CR or LF outside CR LF pairs, and a report of words that differ only in
accents (reported as notes, they are allowed).

Usage: check_wordlist.py [--min-words N] [path]
  path defaults to Data/Tajenky.txt of this repository; N defaults to 1100
  (the shipped list must offer at least that many words, 0 disables it).
Exit status 0 when the file passes, 1 when any fault was found.
"""

import sys
import unicodedata
from pathlib import Path

ALLOWED = set(" AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ")
MAX_LEN = 40
MIN_LETTERS = 3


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


def check(raw):
    """Return (words, faults, notes); faults and notes are (line, text) pairs."""
    faults = []
    notes = []
    if raw.startswith(b"\xef\xbb\xbf"):
        faults.append((1, "file starts with a UTF-8 byte-order mark"))
    try:
        text = raw.decode("cp1250")
    except UnicodeDecodeError as err:
        return [], [(0, "not valid Windows-1250: %s" % err)], notes

    lines = text.split("\r\n")
    words = []  # (line number, word)
    for number, line in enumerate(lines, start=1):
        if "\r" in line or "\n" in line:
            faults.append((number, "bare CR or LF (lines must end with CR LF)"))
        body = line.lstrip(" ")
        if body == "" or body.startswith("!"):
            continue
        word = simple_upper(body)
        bad = sorted(set(c for c in word if c not in ALLOWED))
        if bad:
            faults.append((number, "forbidden characters %r in %r" % ("".join(bad), body)))
        if "  " in word:
            faults.append((number, "two consecutive spaces in %r" % body))
        if len(word) > MAX_LEN:
            faults.append((number, "longer than %d characters (%d): %r" % (MAX_LEN, len(word), body)))
        if len(word.replace(" ", "")) < MIN_LETTERS:
            faults.append((number, "fewer than %d letters: %r" % (MIN_LETTERS, body)))
        if word != word.rstrip(" "):
            faults.append((number, "trailing space in %r" % body))
        words.append((number, word))

    last_seen = {}
    for number, word in words:
        if word in last_seen:
            faults.append((number, "duplicate of line %d: %r" % (last_seen[word], word)))
        last_seen[word] = number

    by_plain = {}
    for number, word in words:
        by_plain.setdefault(strip_accents(word), []).append((number, word))
    for group in by_plain.values():
        distinct = sorted(set(w for _, w in group))
        if len(distinct) > 1:
            where = ", ".join("%r (line %d)" % (w, n) for n, w in group)
            notes.append((group[0][0], "differ only in accents: " + where))
    return words, faults, notes


def main(argv):
    args = list(argv[1:])
    min_words = 1100
    if len(args) >= 2 and args[0] == "--min-words":
        min_words = int(args[1])
        args = args[2:]
    if args:
        path = Path(args[0])
    else:
        path = Path(__file__).resolve().parents[2] / "Data" / "Tajenky.txt"
    raw = path.read_bytes()
    words, faults, notes = check(raw)
    if len(words) < min_words:
        faults.append((0, "only %d words, at least %d expected" % (len(words), min_words)))
    for number, message in sorted(faults):
        where = "line %d: " % number if number else ""
        print("%sFAULT: %s" % (where, message))
    for number, message in sorted(notes):
        print("line %d: note: %s" % (number, message))
    print("%s: %d words, %d faults" % (path, len(words), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
