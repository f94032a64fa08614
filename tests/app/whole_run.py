#!/usr/bin/python3
"""Drives a whole run of the program as a person with a screen reader does: real clicks and keys
through xdotool, every value read back through AT-SPI. Checks the results of every command, that
Alt with a letter types nothing, the refusal of an empty text, and that Alt+C ends the program
with exit status 0 and nothing on standard error.

Usage: whole_run.py PROGRAM OUTPUT_FOLDER (on an X display with an AT-SPI bus and a window
manager)."""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

TIMEOUT = 15


class Failure(Exception):
    pass


def wait_for(condition, what):
    """Polls condition until it holds; fails with what once TIMEOUT seconds have passed."""
    deadline = time.monotonic() + TIMEOUT
    last = None
    while time.monotonic() < deadline:
        try:
            last = condition()
            if last:
                return last
        except Exception as error:  # the tree changes while it is read
            last = error
        time.sleep(0.05)
    raise Failure(f"{what} (zuletzt: {last!r})")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


class Window:
    """The controls of the main window, found by what a screen reader announces of them."""

    def __init__(self, application):
        self.application = application
        nodes = list(descendants(application))
        self.by_name = {}
        self.by_description = {}
        for node in nodes:
            role = node.getRoleName()
            if node.description:
                self.by_description[node.description] = node
            elif role in ("push button", "text"):
                self.by_name.setdefault(node.name, node)

    def control(self, name):
        if name not in self.by_name:
            raise Failure(f"Kein Bedienelement namens „{name}“")
        return self.by_name[name]

    def result(self, description):
        if description not in self.by_description:
            raise Failure(f"Kein Ergebnis mit der Beschreibung „{description}“")
        return self.by_description[description]

    def memo(self):
        return text_of(self.control("Eingabetext")).replace("\n", "\r\n")

    def click(self, node):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x = extents.x + extents.width // 2
        y = extents.y + extents.height // 2
        xdotool("mousemove", str(x), str(y), "click", "1")


def expect_memo(window, expected, step):
    wait_for(lambda: window.memo() == expected, f"{step}: der Eingabetext ist nicht {expected!r}")


def run(program, output):
    errors = tempfile.NamedTemporaryFile(prefix="letterstat-stderr-", delete=False)
    process = subprocess.Popen([program], stderr=errors)
    try:
        application = wait_for(lambda: find_application("letterstat"), "Das Programm erscheint nicht am AT-SPI-Bus")
        window = wait_for(lambda: Window(application) if len(list(descendants(application))) > 150 else None,
                          "Die Bedienelemente erscheinen nicht")
        steps(window, output)
        frame = next(node for node in descendants(application)
                     if node.name.startswith("Statisische Häufigkeitsverteilung"))
        wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE),
                 "Das Hauptfenster wird nach der Meldung nicht wieder aktiv")
        xdotool("key", "--clearmodifiers", "alt+c")
        try:
            status = process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("Alt+C: das Programm endet nicht") from None
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    with open(errors.name, encoding="utf-8", errors="replace") as stream:
        written = stream.read()
    os.unlink(errors.name)
    if status != 0:
        raise Failure(f"Alt+C: Exit-Status {status} statt 0")
    if written:
        raise Failure(f"Das Programm schrieb auf die Standardfehlerausgabe:\n{written}")


def steps(window, output):
    memo = window.control("Eingabetext")
    wait_for(lambda: window.memo().startswith("Der "), "Start: kein Beispieltext")
    wait_for(lambda: not showing(window.result("Anteil A")), "Start: ein Anteil ist zu sehen")

    window.click(memo)
    xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", "20", "Hallo Welt")
    expect_memo(window, "Hallo Welt", "Tippen")

    # The reset command is disabled: its access key types nothing, nor does Alt with any letter.
    xdotool("key", "--clearmodifiers", "alt+w", "alt+x", "alt+shift+t")
    time.sleep(0.5)
    expect_memo(window, "Hallo Welt", "Alt+W, Alt+X, Alt+Shift+T")

    window.click(window.control("Text bereinigen"))
    expect_memo(window, "HALLOWELT", "Bereinigen")
    counter = window.control("Zeichen aktuell im Text")
    wait_for(lambda: text_of(counter) == "9", "Bereinigen: der Zähler zeigt nicht 9")

    window.click(window.control("Aktuelle Häufigkeitsverteilung"))
    share_l = window.result("Anteil L")
    wait_for(lambda: re.fullmatch(r"mit 33[.,]33 %", share_l.name), "Häufigkeit: der Anteil von L")
    wait_for(lambda: text_of(share_l) == share_l.name, "Häufigkeit: der Text des Anteils von L")
    wait_for(lambda: showing(share_l), "Häufigkeit: der Anteil von L ist nicht zu sehen")
    wait_for(lambda: text_of(window.control("Anzahl L")) == "3", "Häufigkeit: die Anzahl von L")
    wait_for(lambda: text_of(window.control("Rang 1")) == "L", "Häufigkeit: Rang 1")

    blocks = window.control("Fünferblöcke generieren")
    window.click(blocks)
    expect_memo(window, "HALLO WELT", "Fünferblöcke")
    wait_for(lambda: blocks.name == "Fünferblöcke löschen", "Fünferblöcke: die Beschriftung")
    window.click(blocks)
    expect_memo(window, "HALLOWELT", "Fünferblöcke löschen")
    wait_for(lambda: blocks.name == "Fünferblöcke generieren", "Fünferblöcke löschen: die Beschriftung")

    window.click(window.control("Bi- und Trigramme suchen"))
    first = window.result("Bigramm 1")
    wait_for(lambda: showing(first), "Bigramme: die Gruppe ist nicht zu sehen")
    wait_for(lambda: first.name != "EN" and re.fullmatch(r"[A-Z]{2}", first.name),
             "Bigramme: Platz 1 zeigt kein Bigramm des Textes")
    wait_for(lambda: text_of(first) == first.name, "Bigramme: der Text von Platz 1")
    wait_for(lambda: text_of(window.control("Anzahl Bigramm 1")).isdigit(), "Bigramme: die Anzahl")
    subprocess.run(["import", "-window", "root", os.path.join(output, "letterstat-results.png")], check=True)

    # Now the reset command is enabled, and its access key works from the input area.
    window.click(memo)
    xdotool("key", "--clearmodifiers", "alt+w")
    expect_memo(window, "", "Alt+W")
    wait_for(lambda: not showing(share_l), "Alt+W: der Anteil von L ist noch zu sehen")

    xdotool("type", "--delay", "20", "neu")
    expect_memo(window, "neu", "Tippen nach Alt+W")
    window.click(window.control("Text bereinigen"))
    expect_memo(window, "NEU", "Bereinigen nach Alt+W")
    window.click(window.control("aktuellen Text löschen"))
    expect_memo(window, "", "Text löschen")
    wait_for(lambda: text_of(counter) == "0", "Text löschen: der Zähler zeigt nicht 0")

    # An empty text is refused with the message box; Enter closes it.
    window.click(memo)
    xdotool("type", "x")
    xdotool("key", "BackSpace")
    expect_memo(window, "", "Tippen und Löschen")
    window.click(window.control("Text bereinigen"))
    box = wait_for(lambda: next((node for node in descendants(window.application)
                                 if node.name == "Achtung"), None), "Die Meldung erscheint nicht")
    wait_for(lambda: any("Die Eingabeseite darf nicht leer sein!" in node.name
                         for node in descendants(box)), "Die Meldung sagt nicht, was fehlt")
    xdotool("key", "Return")
    wait_for(lambda: not any(node.name == "Achtung" and showing(node)
                             for node in descendants(window.application)), "Die Meldung schließt nicht")


def main():
    program, output = sys.argv[1], sys.argv[2]
    try:
        run(program, output)
    except Failure as failure:
        print(failure, file=sys.stderr)
        return 1
    print(f"Bildschirmfoto: {output}/letterstat-results.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
