#!/usr/bin/python3
"""Prints as JSON the AT-SPI tree of the web document whose title starts with TITLE, as a screen
reader reads it over the accessibility bus: role, name, text, value and live setting of each
object, with the roles named as Chromium's own tree names them. Chromium and Firefox put the same
roles and attributes there for this page; a landmark is a region by its ARIA role.
Usage: atspi_tree.py TITLE"""
import json
import sys
import time

import pyatspi

# AT-SPI's role names for the ones that the checks ask for, in the names of Chromium's tree.
ROLES = {
    "push button": "button", "link": "link", "entry": "textbox", "spin button": "spinbutton",
    "combo box": "combobox", "check box": "checkbox", "table": "table", "table row": "row",
    "table cell": "cell", "column header": "columnheader", "progress bar": "progressbar",
    "status bar": "status", "alert": "alert", "notification": "alert", "document web": "document",
    "internal frame": "Iframe",
}
EMBEDDED = "\ufffc"


def document(title):
    """The document of the browser window whose title starts with title, once it is there."""
    for _ in range(150):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            found = application and pyatspi.findDescendant(
                application, lambda n: n.getRoleName() == "document web" and (n.name or "").startswith(title))
            if found:
                return found
        time.sleep(0.2)
    raise SystemExit("kein Dokument „" + title + "“ am AT-SPI-Bus")


def chosen(combo):
    """The name of the entry chosen in a combo box: the selection of its list, shown or not."""
    for index in range(combo.childCount):
        try:
            selection = combo.getChildAtIndex(index).querySelection()
        except NotImplementedError:
            continue
        return " ".join(selection.getSelectedChild(i).name for i in range(selection.nSelectedChildren))
    return ""


def node(accessible):
    """accessible and its children as a dict; text is its whole text, the children's in place."""
    kids = [node(accessible.getChildAtIndex(i)) for i in range(accessible.childCount)]
    kids = [k for k in kids if k]
    states = accessible.getState()
    if not states.contains(pyatspi.STATE_SHOWING) and not states.contains(pyatspi.STATE_VISIBLE):
        return None
    attributes = dict(a.split(":", 1) for a in accessible.getAttributes() if ":" in a)
    role = accessible.getRoleName()
    if role == "landmark" and attributes.get("xml-roles") == "region":
        role = "region"
    entry = {"role": ROLES.get(role, role), "name": accessible.name or "",
             "multiline": states.contains(pyatspi.STATE_MULTI_LINE), "kids": kids}
    if "live" in attributes:
        entry["live"] = attributes["live"]
    try:
        text = accessible.queryText().getText(0, -1)
    except NotImplementedError:
        text = ""
    # Each embedded object stands for the next child that is itself an object in the text.
    inline = iter(k["text"] for k in kids)
    entry["text"] = "".join(next(inline, "") if c == EMBEDDED else c for c in text)
    try:
        value = accessible.queryValue()
        entry["value"] = value.currentValue
        entry["valuemax"] = value.maximumValue
    except NotImplementedError:
        pass
    if entry["role"] == "textbox":
        entry["value"] = entry["text"]
    if entry["role"] == "combobox":
        entry["value"] = chosen(accessible)
    return entry


def main():
    print(json.dumps(node(document(sys.argv[1]))))


if __name__ == "__main__":
    main()
