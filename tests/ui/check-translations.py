#!/usr/bin/env python3
"""Fails on a translation that the program would show wrongly or not at all:
one whose placeholders (%1, %n), line breaks or shortcut markers (&X) differ
from its source's, an empty or unfinished one, and a file whose language is
not the one its name gives, which would give its counted words another
language's plural forms. Prints one line per fault.

Usage: check-translations.py TS-FILE...
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")
# "&&" is a literal ampersand, and "& " an ampersand between words.
SHORTCUT = re.compile(r"&(&|[^&\s])")


def text_of(element):
    """The element's text with the characters lupdate writes as <byte value="xd"/> put back."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def shortcuts(text):
    return sum(1 for match in SHORTCUT.finditer(text) if match.group(1) != "&")


def line_breaks(text):
    return re.findall(r"\r\n|\r|\n", text)


def shown(text):
    return text.replace("\n", "\\n").replace("\r", "\\r")


def differences(source, translation):
    found = []
    if placeholders(source) != placeholders(translation):
        found.append(
            "placeholders %s, the source has %s"
            % (" ".join(placeholders(translation)) or "none", " ".join(placeholders(source)) or "none")
        )
    if line_breaks(source) != line_breaks(translation):
        found.append(
            "line breaks %s, the source has %s"
            % (shown(" ".join(line_breaks(translation))) or "none", shown(" ".join(line_breaks(source))) or "none")
        )
    if shortcuts(source) != shortcuts(translation):
        found.append("%d shortcut markers, the source has %d" % (shortcuts(translation), shortcuts(source)))
    return found


def faults_of(path):
    name = os.path.basename(path)
    root = ElementTree.parse(path).getroot()
    language = re.fullmatch(r"pelorix_(.+)\.ts", name)
    if language is None or root.get("language") != language.group(1):
        yield '%s: the file says language="%s"' % (name, root.get("language"))
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            where = '%s: %s: "%s"' % (name, context_name, shown(source))
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                yield "%s: not finished" % where
                continue
            if message.get("numerus") == "yes":
                forms = [text_of(form) for form in translation.iter("numerusform")]
            else:
                forms = [text_of(translation)]
            for form in forms:
                if not form:
                    yield "%s: an empty translation" % where
                    continue
                for difference in differences(source, form):
                    yield '%s: "%s" has %s' % (where, shown(form), difference)


def main(paths):
    faults = [fault for path in paths for fault in faults_of(path)]
    for fault in faults:
        print(fault)
    if faults:
        print("FAIL: %d faults in the translations (above)" % len(faults))
        return 1
    print("PASS: every translation keeps its source's placeholders, line breaks and shortcut markers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
