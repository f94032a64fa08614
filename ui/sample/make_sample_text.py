#!/usr/bin/env python3
"""Wraps the German prose of SampleText.txt into the window's sample text.

Paragraphs are wrapped at 66 characters; a line "---" separates the two parts and becomes a line
holding one blank; the text ends with an empty line. The result is written in Windows-1252 with
CR LF line breaks, after checking the figures the window's tests expect.
"""
import pathlib
import sys
import textwrap

WIDTH = 66
HERE = pathlib.Path(__file__).resolve().parent
ALLOWED = set(" .,:-/()\"\u201e") | set("äöüÖÜß")


def paragraphs(block):
    return [" ".join(p.split()) for p in block.split("\n\n") if p.strip()]


def wrap(block):
    lines = []
    for paragraph in paragraphs(block):
        lines += textwrap.wrap(paragraph, WIDTH, break_long_words=False, break_on_hyphens=False)
    return lines


def build(source):
    first, second = source.split("\n---\n")
    return wrap(first), wrap(second)


def check(first, second, lines):
    text = "".join(lines)
    chars = set(text)
    problems = []
    figures = {
        "lines of the first part": (len(first), 65),
        "lines of the second part": (len(second), 44),
        "lines": (len(lines), 111),
        "characters without line breaks": (len(text), 6420),
        "digits": (sum(c.isdigit() for c in text), 91),
        "low quotation marks": (text.count("\u201e"), 1),
        "straight quotation marks (one closes the low one)": (text.count('"') % 2, 1),
    }
    for name, (got, want) in figures.items():
        print(f"{name}: {got} (want {want})")
        if got != want:
            problems.append(name)
    longest = max(len(line) for line in lines)
    print(f"longest line: {longest}")
    if longest > WIDTH:
        problems.append("line too long")
    stray = {c for c in chars if not (c.isascii() and c.isalnum()) and c not in ALLOWED}
    if stray:
        problems.append(f"characters not allowed: {sorted(stray)}")
    missing = set("äöüÖÜß.,:-/()\"") - chars
    if missing:
        problems.append(f"missing: {sorted(missing)}")
    return problems


def main():
    source = (HERE / "SampleText.txt").read_text(encoding="utf-8")
    first, second = build(source)
    lines = first + [" "] + second + [""]
    problems = check(first, second, lines)
    if problems:
        print("not written:", "; ".join(problems), file=sys.stderr)
        return 1
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    (HERE.parent / "SampleText.cp1252").write_bytes(data)
    print(f"written: {len(data)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
