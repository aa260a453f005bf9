#!/usr/bin/env python3
"""What a release must hold, judged against the project's version and files rather than
against one validator's spelling: every document that names a version names the project's,
the AppStream file has a homepage, the developer in its current form, the desktop entry's
categories, a content rating for the drink words and as many appearances as ship.

usage: vydani.py <version> <source folder> <homepage>
"""
import configparser
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

VERSION, SOURCE, HOMEPAGE = sys.argv[1], Path(sys.argv[2]), sys.argv[3]
APP_ID = "io.github.kolovrat.Kolovrat"
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
NUMBERS = {"two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8,
           "nine": 9, "ten": 10}
CZECH_NUMBERS = {"dva": 2, "tři": 3, "čtyři": 4, "pět": 5, "šest": 6, "sedm": 7, "osm": 8,
                 "devět": 9, "deset": 10}

failures = []


def check(condition, message):
    print(("ok:   " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def versions_named(text):
    return re.findall(r"\b\d+\.\d+\.\d+\b", text)


# --- the documents that name the version ------------------------------------------------------
changelog = (SOURCE / "packaging/changelog").read_text(encoding="utf-8")
top = re.match(r"kolovrat \(([^)]+)\) ", changelog)
check(top is not None and top.group(1) == VERSION,
      f"packaging/changelog's newest entry is {top.group(1) if top else '(none)'}, the project {VERSION}")
signature = re.search(r"^ -- .+>  \w{3}, (\d{1,2}) (\w{3}) (\d{4}) ", changelog, re.MULTILINE)
check(signature is not None, "packaging/changelog's newest entry is signed with a date")

manual = (SOURCE / "doc/kolovrat.6").read_text(encoding="utf-8")
title = re.search(r'^\.TH KOLOVRAT 6 \S+ "Kolovrat ([^"]+)"', manual, re.MULTILINE)
check(title is not None and title.group(1) == VERSION,
      f"the manual page's .TH names {title.group(1) if title else '(nothing)'}, the project {VERSION}")
other = sorted(set(versions_named(manual)) - {VERSION})
check(not other, f"the manual page names no other version ({', '.join(other) or 'none'})")

guide = (SOURCE / "doc/Readme.txt").read_bytes().decode("cp1250")
named = versions_named(guide)
check(VERSION in named, f"the guide names {VERSION}")
other = sorted(set(named) - {VERSION})
check(not other, f"the guide names no other version ({', '.join(other) or 'none'})")

# --- AppStream ------------------------------------------------------------------------------------
component = ET.parse(SOURCE / f"packaging/{APP_ID}.metainfo.xml").getroot()
releases = component.findall("releases/release")
check(bool(releases) and releases[0].get("version") == VERSION,
      f"the newest AppStream release is {releases[0].get('version') if releases else '(none)'}, "
      f"the project {VERSION}")
if releases and signature:
    months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
    day, month, year = signature.groups()
    dated = f"{year}-{months.index(month) + 1:02d}-{int(day):02d}" if month in months else "?"
    check(releases[0].get("date") == dated,
          f"the AppStream release is dated {releases[0].get('date')}, the changelog entry {dated}")
listed = [release.get("version") for release in releases]
check(listed == sorted(listed, key=lambda v: [int(n) for n in v.split(".")], reverse=True)
      and len(set(listed)) == len(listed), f"the releases run from the newest down: {', '.join(listed)}")
english = [r for r in releases[:1] for p in r.findall("description/p") if p.get(LANG) is None]
czech = [r for r in releases[:1] for p in r.findall("description/p") if p.get(LANG) == "cs"]
check(english and czech, "the newest release has notes in English and in Czech")

homepage = [url.text for url in component.findall("url") if url.get("type") == "homepage"]
check(homepage == [HOMEPAGE], f"AppStream's homepage is {homepage}, the package's {HOMEPAGE}")
check(component.find("developer_name") is None, "no developer_name, which AppStream 1.0 has replaced")
developer = component.find("developer")
check(developer is not None and developer.get("id") and developer.findtext("name"),
      "a developer with an id and a name")

desktop = configparser.ConfigParser(interpolation=None, strict=False)
desktop.optionxform = str
desktop.read(SOURCE / f"packaging/{APP_ID}.desktop", encoding="utf-8")
desktop_categories = [c for c in desktop["Desktop Entry"]["Categories"].split(";") if c]
appstream_categories = [c.text for c in component.findall("categories/category")]
check(sorted(desktop_categories) == sorted(appstream_categories),
      f"the same categories: desktop {desktop_categories}, AppStream {appstream_categories}")

rating = {a.get("id"): a.text for a in component.findall("content_rating/content_attribute")}
words = (SOURCE / "Data/Tajenky.txt").read_bytes().decode("cp1250").split("\r\n")
drinks = sorted({w for w in words if re.search(r"\b(PIVO|VÍNO|HOSPODA|PIVOVAR)\b", w)})
check(not drinks or rating.get("drugs-alcohol") in ("mild", "moderate", "intense"),
      f"the words {', '.join(drinks[:4])}… are rated drugs-alcohol ({rating.get('drugs-alcohol')})")

shipped = sum(1 for d in (SOURCE / "Data/Appearances").iterdir() if d.is_dir())
description = ET.tostring(component.find("description"), encoding="unicode")
for counts, pattern in ((NUMBERS, r"\b(\w+) (?:appearances|looks)\b"),
                        (CZECH_NUMBERS, r"\b(\w+) vzhled(?:y|ů)\b")):
    said = [counts.get(word.lower()) for word in re.findall(pattern, description)]
    said = [n for n in said if n is not None]
    check(said and all(n == shipped for n in said),
          f"the description counts {said or 'no'} appearances, {shipped} ship")

print(f"{len(failures)} failed" if failures else "the release is consistent")
sys.exit(1 if failures else 0)
