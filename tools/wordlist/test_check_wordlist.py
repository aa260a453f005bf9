#!/usr/bin/env python3
"""Tests of check_wordlist.py and of kolovrat-wordlist, whose path is the
first argument: each case of check_wordlist.py appends a few lines to the
good fixture (or changes one of its side files) and runs the real checker
with the real hunspell and the real kolovrat-wordlist, then looks at its
exit status and what it printed."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
CHECKER = HERE / "check_wordlist.py"
RULES = Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else None
FIXTURES = HERE / "fixtures"
GOOD = (FIXTURES / "dobry.txt").read_bytes()
NAMES = (FIXTURES / "jmena.txt").read_text(encoding="utf-8")
ALLOW = (FIXTURES / "povolena.txt").read_text(encoding="utf-8")

# (case, lines appended to dobry.txt, text appended to jmena.txt,
#  text appended to povolena.txt, extra arguments, exit status,
#  texts the output must hold)
CASES = [
    ("good fixture passes", [], "", "", [], 0,
     ["entries:      13", "proper nouns: 5 (38.5 %", "spell check:  OK", "faults:       0"]),
    ("wrong accent in a word", ["BŮVOL"], "", "", [], 1,
     ["misspelled: 'BŮVOL'", "spell check:  1 misspelled"]),
    ("a line in lower case is checked too", ["bůvol"], "", "", [], 1,
     ["misspelled: 'BŮVOL'"]),
    ("typo inside a proverb", ["KDO HLEDÁ NAJDDE"], "", "", [], 1,
     ["misspelled: 'NAJDDE' in 'KDO HLEDÁ NAJDDE'"]),
    ("a word of an allowed phrase is not allowed alone", ["VEPŘO"], "", "", [], 1,
     ["misspelled: 'VEPŘO'"]),
    ("a name hunspell knows must be declared", ["OLOMOUC"], "", "", [], 1,
     ["'OLOMOUC' holds a name but is not listed in jmena.txt", "proper nouns: 5 "]),
    ("a capitalised allow-list word is a name", ["MAXIPES"], "", "", [], 1,
     ["'MAXIPES' holds a name but is not listed"]),
    ("a declared name counts", ["OLOMOUC"], "OLOMOUC\n", "", [], 0,
     ["proper nouns: 6 (42.9 %"]),
    ("a declared name must be in the list", [], "BRNO\n", "", [], 1,
     ["jmena.txt line 7: 'BRNO' is not in the word list"]),
    ("a name declared twice", [], "PRAHA\n", "", [], 1,
     ["'PRAHA' is listed twice"]),
    ("too many proper nouns", [], "", "", ["--max-names-percent", "8"], 1,
     ["proper nouns are 38.5 % of the entries, at most 8 % allowed"]),
    ("too few words", [], "", "", ["--min-words", "2500"], 1,
     ["only 13 words, at least 2500 expected"]),
    ("loading rules still apply: an equal word", ["KOČKA", "KŮŇ  A VŮZ"], "", "", [], 1,
     ["FAULT: Byla nalezena chyba v souboru", "řádek 5: \"KOČKA\" a řádek ",
      "Příčina = shodná slova.", "spell check:  not run"]),
    ("loading rules still apply: a double space", ["KŮŇ  A VŮZ"], "", "", [], 1,
     ["\"KŮŇ  A VŮZ\"", "Příčina = slovo obsahuje dvojitou mezeru."]),
    ("a trailing space is the author's fault", ["KŮŇ A VŮZ "], "", "", [], 1,
     ["FAULT: trailing space in 'KŮŇ A VŮZ '", "faults:       1"]),
    ("no kolovrat-wordlist: the check cannot run", [], "", "", ["--rules", "/nonexistent/kolovrat-wordlist"], 2,
     ["cannot check"]),
    ("an unused allow-list item is only a note", [], "", "zzzslovo\n", [], 0,
     ["note: allow-list line 5: 'ZZZSLOVO' is used by no entry", "faults:       0"]),
    ("an allow-list word hunspell knows is only a note", ["KOČIČKA"], "", "kočička\n", [], 0,
     ["hunspell already knows 'kočička'", "faults:       0"]),
    ("no hunspell: the check cannot run", [], "", "", ["--hunspell", "/nonexistent/hunspell"], 2,
     ["cannot check"]),
    ("no dictionary: the check cannot run", [], "", "", ["--dictionary", "xx_NEXISTUJE"], 2,
     ["cannot check"]),
]


def run_case(lines, names_extra, allow_extra, extra_args):
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        words = tmp / "seznam.txt"
        words.write_bytes(GOOD + b"".join(line.encode("cp1250") + b"\r\n" for line in lines))
        names = tmp / "jmena.txt"
        names.write_text(NAMES + names_extra, encoding="utf-8")
        allow = tmp / "povolena.txt"
        allow.write_text(ALLOW + allow_extra, encoding="utf-8")
        args = [sys.executable, str(CHECKER), "--min-words", "0", "--max-names-percent", "50",
                "--allow", str(allow), "--names", str(names), "--rules", str(RULES)] + extra_args + [str(words)]
        run = subprocess.run(args, capture_output=True, text=True, encoding="utf-8", check=False)
        return run.returncode, run.stdout + run.stderr


class CheckWordlistTest(unittest.TestCase):
    def test_cases(self):
        for case, lines, names_extra, allow_extra, extra_args, status, expected in CASES:
            with self.subTest(case):
                code, output = run_case(lines, names_extra, allow_extra, extra_args)
                self.assertEqual(code, status, output)
                for text in expected:
                    self.assertIn(text, output)

    def test_typo_fixture_fails_on_its_typo(self):
        run = subprocess.run(
            [sys.executable, str(CHECKER), "--min-words", "0", "--max-names-percent", "50",
             "--allow", str(FIXTURES / "povolena.txt"), "--names", str(FIXTURES / "jmena.txt"),
             "--rules", str(RULES), str(FIXTURES / "preklep.txt")],
            capture_output=True, text=True, encoding="utf-8", check=False)
        self.assertEqual(run.returncode, 1, run.stdout)
        faults = [line for line in run.stdout.splitlines() if "FAULT" in line]
        self.assertEqual(len(faults), 1, run.stdout)
        self.assertIn("misspelled: 'PEŇEŽENKA'", faults[0])


def run_rules(*args):
    run = subprocess.run([str(RULES)] + [str(a) for a in args], capture_output=True, text=True,
                         encoding="utf-8", check=False, env={"LC_ALL": "C.UTF-8"})
    return run.returncode, run.stdout, run.stderr


class KolovratWordlistTest(unittest.TestCase):
    """kolovrat-wordlist prints the game's own message for the first fault."""

    def write(self, folder, name, lines):
        path = Path(folder) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes("\r\n".join(lines).encode("cp1250"))
        return path

    def test_good_list_counts_its_words(self):
        code, out, _ = run_rules(FIXTURES / "dobry.txt")
        self.assertEqual(code, 0, out)
        self.assertRegex(out, r"^OK: \d+ tajen(ka|ky|ek)\.\n$")

    def test_words_as_the_game_shows_them(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = self.write(tmp, "seznam.txt", ["! komentář", "", "   kočka", "PES"])
            code, out, _ = run_rules("--tajenky", path)
        self.assertEqual(code, 0, out)
        self.assertEqual(out, "3\tKOČKA\n4\tPES\n")

    def test_fault_is_the_games_message_naming_the_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = self.write(tmp, "seznam.txt", ["PES", "pes1"])
            code, out, _ = run_rules(path)
            self.assertEqual(code, 1, out)
            self.assertEqual(out, "Byla nalezena chyba v souboru \"%s\".\nřádek 2: \"pes1\"\n\n"
                                  "Příčina = nepovolené znaky.\n" % path)
            # A list of the folder Data is named as the game names its own.
            path = self.write(tmp, "Data/Tajenky.txt", ["PES", "ab"])
            code, out, _ = run_rules("--tajenky", path)
        self.assertEqual(code, 1, out)
        self.assertEqual(out, "Byla nalezena chyba v souboru \"Tajenky.txt\".\nřádek 2: \"ab\"\n\n"
                              "Příčina = slovo je kratší než 3 znaky.\n")

    def test_missing_file_cannot_be_checked(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "Tajenky.txt"
            code, out, _ = run_rules(path)
        self.assertEqual(code, 2)
        self.assertEqual(out, "Nebyl nalezen soubor tajenek \"%s\".\n" % path)

    def test_help_in_czech(self):
        code, out, _ = run_rules("--help")
        self.assertEqual(code, 0)
        self.assertRegex(out, r"^Použití: \S*kolovrat-wordlist \[volby\] soubor\n")
        self.assertIn("Zkontroluje seznam tajenek", out)
        self.assertIn("-h, --help  Vypíše tuto nápovědu.", out)
        self.assertIn("--tajenky", out)

    # PES and LES need no miss, SENO and SENA three, OXO 23 and QWQ 24 (the letters inside
    # guessed from the most frequent in Czech); the thirds cut that order in three.
    THIRDS = ["! Zvířata", "PES", "OXO", "", "! Jídlo", "SENO", "les", "QWQ", "SENA"]

    def test_each_word_with_its_theme_and_third(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = self.write(tmp, "seznam.txt", self.THIRDS)
            code, out, _ = run_rules("--tretiny", path)
            self.assertEqual(code, 0, out)
            self.assertEqual(out.splitlines(), ["2\tZvířata\tLehká\t0\tPES", "3\tZvířata\tTěžká\t23\tOXO",
                                                "6\tJídlo\tStřední\t3\tSENO", "7\tJídlo\tLehká\t0\tLES",
                                                "8\tJídlo\tTěžká\t24\tQWQ", "9\tJídlo\tStřední\t3\tSENA"])
            # Words under no heading have an empty theme.
            path = self.write(tmp, "bez.txt", ["kos", "PES"])
            code, out, _ = run_rules("--tretiny", path)
        self.assertEqual(code, 0, out)
        self.assertEqual(out, "1\t\tStřední\t1\tKOS\n2\t\tLehká\t0\tPES\n")

    def test_summary_of_the_thirds(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = self.write(tmp, "seznam.txt", self.THIRDS)
            code, out, _ = run_rules("--souhrn", path)
        self.assertEqual(code, 0, out)
        self.assertEqual(out.splitlines(), [
            "| Obtížnost | Tajenek | Medián počtu písmen | Chyby | Příklady |",
            "|---|---:|---:|---:|---|",
            "| Lehká | 2 | 3 | 0–0 | PES, LES |",
            "| Střední | 2 | 4 | 3–3 | SENO, SENA |",
            "| Těžká | 2 | 3 | 23–24 | OXO, QWQ |"])

    def test_summary_median_of_letters(self):
        # The hard third holds SENENENE (8 letters), NEN SEN (6 letters, 7 characters), OXO
        # and QWQ: the median lies between 3 and 6 letters, spaces are no letters, and the
        # range of misses runs from the third's first word to its last.
        lines = ["PES", "LES", "SEN", "SENE", "SENENENE", "NEN SEN", "OXO", "QWQ", "XAX", "XEX", "XIX", "XOX"]
        with tempfile.TemporaryDirectory() as tmp:
            path = self.write(tmp, "seznam.txt", lines)
            code, out, _ = run_rules("--souhrn", path)
        self.assertEqual(code, 0, out)
        self.assertEqual(out.splitlines()[2:], [
            "| Lehká | 4 | 3 | 0–0 | PES, LES, SEN, XEX |",
            "| Střední | 4 | 3 | 1–3 | XOX, XAX, XIX, SENE |",
            "| Těžká | 4 | 4,5 | 3–24 | SENENENE, NEN SEN, OXO, QWQ |"])

    def test_readme_shows_the_shipped_thirds(self):
        # The README's table of the shipped list is this tool's, not typed by hand.
        code, out, _ = run_rules("--souhrn", HERE.parent.parent / "Data" / "Tajenky.txt")
        self.assertEqual(code, 0, out)
        readme = (HERE.parent.parent / "README.md").read_text(encoding="utf-8")
        self.assertIn(out, readme)

    def test_without_a_file_nothing_is_checked(self):
        code, out, err = run_rules()
        self.assertEqual(code, 2)
        self.assertEqual(out, "")
        self.assertIn("soubor", err)
        code, out, err = run_rules("--soubor", FIXTURES / "dobry.txt")
        self.assertEqual(code, 2)
        self.assertIn("Neznámá volba 'soubor'", err)


if __name__ == "__main__":
    if RULES is None:
        sys.exit("usage: test_check_wordlist.py <kolovrat-wordlist>")
    unittest.main()
