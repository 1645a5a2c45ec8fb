#!/usr/bin/env python3
"""Checks the README and the pages under docs/ against the checkout.

  check-docs.py [REPO]            the checks; exit status 1 with one line per fault
  check-docs.py --picture-tests   the tests that write guide pictures, one line per test
                                  executable: its name and a gtest filter (empty: all of it)

The checks:
- README.md is at most 200 lines and begins with the two commands, unchanged;
- every link of README.md and docs/**/*.md to a file of the checkout resolves, and so does its
  "#anchor" to a heading of the linked page;
- every picture of README.md and docs/guide/ lies in docs/guide/img/ and is written by a test
  (a SaveGuidePicture call of tests/ with the file name as a literal); every picture in
  docs/guide/img/ is linked by a page, and every picture a test writes is there;
- every bold name (**...**) of README.md and docs/guide/ is the caption of a command, menu entry
  or button in English or German: a text of syslib/texts.tsv, whose numbers every window takes
  its captions from ("&" of the access key, a "..." and a ":" at the end, and the shortcut after
  the caption left out), that is no sentence.
"""

import os
import re
import sys

README_START = [
    "# Borlex",
    "",
    "```sh",
    "scripts/run     # set up this Debian machine, build and start the program (embedded default)",
    "scripts/test    # set up this Debian machine, build and run all tests",
    "```",
]
README_MAX_LINES = 200
PICTURE_FOLDER = "docs/guide/img"
PICTURE_CALL = re.compile(r'SaveGuidePicture\(\s*u"([^"]+)"_s')
ANY_PICTURE_CALL = re.compile(r"\bSaveGuidePicture\(")
PICTURE_HELPER = ("tests/support/TW_GuidePictures.h", "tests/support/TW_GuidePictures.cpp")
LINK = re.compile(r"(!?)\[((?:[^\]\\]|\\.)*)\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
BOLD = re.compile(r"\*\*(.+?)\*\*", re.DOTALL)
TEST_MACRO = re.compile(r"^TEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\)")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def markdown_pages(repo):
    pages = ["README.md"]
    for folder, dirs, files in os.walk(os.path.join(repo, "docs")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".md"):
                pages.append(os.path.relpath(os.path.join(folder, name), repo))
    return pages


def prose(text):
    """The text without fenced code blocks and inline code, line numbers kept."""
    lines = []
    fenced = False
    for line in text.split("\n"):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            lines.append("")
            continue
        lines.append("" if fenced else re.sub(r"`[^`]*`", "``", line))
    return lines


def slug(heading):
    text = re.sub(r"[`*_]", "", heading.strip().lower())
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(text):
    found = set()
    seen = {}
    for line in prose(text):
        match = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not match:
            continue
        base = slug(match.group(1))
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else "%s-%d" % (base, count))
    return found


def picture_calls(repo):
    """(file, line, picture name or None where the name is no literal) of every call in tests/."""
    calls = []
    for folder, dirs, files in os.walk(os.path.join(repo, "tests")):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, repo)
            if relative in PICTURE_HELPER:
                continue
            text = read(path)
            for match in ANY_PICTURE_CALL.finditer(text):
                literal = PICTURE_CALL.match(text, match.start())
                line = text.count("\n", 0, match.start()) + 1
                calls.append((relative, line, literal.group(1) if literal else None))
    return calls


def enclosing_test(repo, relative, line):
    """The "Suite.Name" of the TEST whose body holds the line, or None (a helper function)."""
    lines = read(os.path.join(repo, relative)).split("\n")[: line - 1]
    for text in reversed(lines):
        if not text or text[0] in " \t{}/#" or text.startswith(("namespace", "using", "}")):
            continue
        match = TEST_MACRO.match(text)
        return "%s.%s" % match.groups() if match else None
    return None


def names_of_the_program(repo):
    names = set()
    rows = read(os.path.join(repo, "syslib", "texts.tsv")).split("\n")
    header = None
    for row in rows:
        if not row or row.startswith("#"):
            continue
        cells = row.split("\t")
        if header is None:
            header = cells
            columns = [header.index(language) for language in ("ENG", "DEU")]
            continue
        for column in columns:
            if column < len(cells) and cells[column]:
                name = caption(cells[column].split("\\t")[0])
                if name and "\\n" not in name and not name.endswith((".", "!", "?")):
                    names.add(name)
    return names


# A shortcut written after the caption ("&Save Ctrl+S", "Move to &back Shift+Page down").
SHORTCUT = re.compile(r"\s+(?:(?:(?:Ctrl|Shift|Alt|Strg|Umschalt|Umsch)\+)+[\w ]+|F\d{1,2}|Del|Entf)$")


def caption(text):
    text = text.replace("&&", "\0").replace("&", "").replace("\0", "&").strip()
    text = SHORTCUT.sub("", text)
    for end in ("...", "\u2026", ":"):
        if text.endswith(end):
            text = text[: -len(end)].rstrip()
    return text


def check(repo):
    faults = []
    readme = read(os.path.join(repo, "README.md")).split("\n")
    if readme[-1] == "":
        readme = readme[:-1]
    if len(readme) > README_MAX_LINES:
        faults.append("README.md: %d lines, at most %d" % (len(readme), README_MAX_LINES))
    if readme[: len(README_START)] != README_START:
        faults.append("README.md: does not begin with the two commands as they stand:\n  "
                      + "\n  ".join(README_START))

    calls = picture_calls(repo)
    written = {}
    for relative, line, name in calls:
        if name is None:
            faults.append("%s:%d: SaveGuidePicture without the file name as a literal" % (relative, line))
        elif name in written:
            faults.append("%s:%d: %s is written by %s too" % (relative, line, name, written[name]))
        else:
            written[name] = "%s:%d" % (relative, line)

    pages = markdown_pages(repo)
    texts = {page: read(os.path.join(repo, page)) for page in pages}
    program_names = names_of_the_program(repo)
    linked_pictures = set()
    for page in pages:
        picture_page = page == "README.md" or page.startswith("docs/guide/")
        for number, line in enumerate(prose(texts[page]), 1):
            where = "%s:%d" % (page, number)
            for match in LINK.finditer(line):
                image, target = match.group(1), match.group(3)
                if re.match(r"^[a-z][a-z0-9+.-]*:", target):
                    continue
                path, _, anchor = target.partition("#")
                resolved = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
                if resolved.startswith(".."):
                    faults.append("%s: %s leads out of the checkout" % (where, target))
                    continue
                if not os.path.exists(os.path.join(repo, resolved)):
                    faults.append("%s: %s does not exist" % (where, target))
                    continue
                if anchor:
                    if not resolved.endswith(".md") or anchor not in anchors(texts.get(resolved) or read(os.path.join(repo, resolved))):
                        faults.append("%s: %s has no heading #%s" % (where, resolved, anchor))
                if image and picture_page:
                    if os.path.dirname(resolved) != PICTURE_FOLDER:
                        faults.append("%s: the picture %s is not in %s/" % (where, target, PICTURE_FOLDER))
                    elif os.path.basename(resolved) not in written:
                        faults.append("%s: no test writes the picture %s (SaveGuidePicture)" % (where, target))
                    linked_pictures.add(os.path.basename(resolved))

        if picture_page:
            # A bold name may be broken over two lines.
            text = "\n".join(prose(texts[page]))
            for match in BOLD.finditer(text):
                written_name = re.sub(r"\s+", " ", match.group(1))
                if caption(written_name) not in program_names:
                    faults.append("%s:%d: **%s** is no command, menu entry or button of the program"
                                  % (page, text.count("\n", 0, match.start()) + 1, written_name))

    for folder_, dirs, files in os.walk(os.path.join(repo, "docs")):
        for name in files:
            relative = os.path.relpath(os.path.join(folder_, name), repo)
            if name.lower().endswith((".png", ".jpg", ".jpeg", ".gif", ".svg")) and \
                    os.path.dirname(relative) != PICTURE_FOLDER:
                faults.append("%s: pictures belong in %s/" % (relative, PICTURE_FOLDER))

    folder = os.path.join(repo, PICTURE_FOLDER)
    present = set(os.listdir(folder)) if os.path.isdir(folder) else set()
    for name in sorted(present - linked_pictures):
        faults.append("%s/%s: no page shows it" % (PICTURE_FOLDER, name))
    for name in sorted(set(written) - present):
        faults.append("%s writes %s, which is not in %s/ (scripts/guide-pictures)"
                      % (written[name], name, PICTURE_FOLDER))
    return faults


def picture_tests(repo):
    """{test executable: set of "Suite.Name", None for the whole executable}."""
    executables = {}
    for relative, line, _ in picture_calls(repo):
        executable = "test_" + relative.split(os.sep)[1]
        test = enclosing_test(repo, relative, line)
        executables.setdefault(executable, set()).add(test)
    return executables


def main(arguments):
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.abspath(os.path.join(here, "..", ".."))
    if arguments and arguments[0] == "--picture-tests":
        for executable, tests in sorted(picture_tests(repo).items()):
            filter_ = "" if None in tests else ":".join("*%s*" % test for test in sorted(tests))
            print(executable, filter_)
        return 0
    if arguments:
        repo = os.path.abspath(arguments[0])
    faults = check(repo)
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s) in the README and docs/" % len(faults))
        return 1
    print("README.md and docs/: links, pictures and names checked")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
