#!/usr/bin/env python3
"""Tests check-docs.py on small checkouts of its own: a clean one passes, and each kind of fault
fails with the page, the line or the picture named."""

import importlib.util
import os
import shutil
import sys
import tempfile

# The checkout stays as it is (no bytecode cache beside the check).
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check_docs", os.path.join(HERE, "check-docs.py"))
check_docs = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_docs)

README = "\n".join(check_docs.README_START) + """

Borlex keeps boreholes.

![The main window](docs/guide/img/main.png)

- [Start the program](docs/guide/start.md#the-first-start)
"""
START = """# Start

## The first start

Press **Print** in the **File** menu, or **Drucken**; **Move to
back**.



![The first start](img/main.png) ![A helper's picture](img/helper.png)

Back to the [README](../../README.md).
"""
TEXTS = ("# comment\nnumber\tDEU\tENG\n"
         "1\t&Datei\t&File\n"
         "2\tDrucken\t&Print...\\tCtrl+P\n"
         "3\t\tThe file was saved.\n"
         "4\t\tMove to &back Shift+Page down\n")
TEST_SOURCE = """namespace Detail {

void Helper(QWidget& window)
{
    SaveGuidePicture(u"helper.png"_s, window);
}

} // namespace Detail

TEST(Pictures, TheMainWindow)
{
    SaveGuidePicture(u"main.png"_s, window);
}
"""


def write(root, relative, text):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def clean_tree(root):
    shutil.rmtree(root, ignore_errors=True)
    write(root, "README.md", README)
    write(root, "docs/guide/start.md", START)
    write(root, "docs/guide/img/main.png", "")
    write(root, "docs/guide/img/helper.png", "")
    write(root, "docs/develop/README.md", "The [first start](../guide/start.md#the-first-start)\n")
    write(root, "syslib/texts.tsv", TEXTS)
    write(root, "tests/shell/PicturesTest.cpp", TEST_SOURCE)


def edit(root, relative, old, new):
    path = os.path.join(root, relative)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    assert old in text, (relative, old)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


failures = []


def expect(case, root, *expected):
    faults = check_docs.check(root)
    if not expected:
        if faults:
            failures.append("%s: faults in a clean tree: %s" % (case, faults))
        return
    for words in expected:
        if not any(words in fault for fault in faults):
            failures.append("%s: no fault names %r; faults: %s" % (case, words, faults))


def main():
    tmp = tempfile.mkdtemp()
    root = os.path.join(tmp, "repo")
    try:
        clean_tree(root)
        expect("clean", root)

        write(root, "README.md", README + "line\n" * (check_docs.README_MAX_LINES - README.count("\n") + 1))
        expect("long README", root, "README.md: %d lines" % (check_docs.README_MAX_LINES + 1))
        clean_tree(root)
        edit(root, "README.md", "scripts/test    #", "scripts/test  #")
        expect("changed commands", root, "does not begin with the two commands")

        clean_tree(root)
        edit(root, "docs/guide/start.md", "../../README.md", "../../READ.md")
        expect("missing file", root, "docs/guide/start.md:12: ../../READ.md does not exist")
        clean_tree(root)
        edit(root, "README.md", "#the-first-start", "#the-second-start")
        expect("missing heading", root, "docs/guide/start.md has no heading #the-second-start")
        clean_tree(root)
        edit(root, "docs/guide/start.md", "../../README.md", "https://example.org/x.md")
        edit(root, "README.md", "[Start the program]", "Start in `[a](nowhere.md)`, [Start the program]")
        expect("outside links and code are not followed", root)

        clean_tree(root)
        edit(root, "docs/guide/start.md", "img/main.png", "img/other.png")
        write(root, "docs/guide/img/other.png", "")
        expect("picture no test writes", root, "no test writes the picture img/other.png")
        clean_tree(root)
        write(root, "docs/guide/img/unused.png", "")
        expect("picture no page shows", root, "docs/guide/img/unused.png: no page shows it")
        clean_tree(root)
        os.remove(os.path.join(root, "docs/guide/img/helper.png"))
        expect("written picture missing", root, "writes helper.png, which is not in docs/guide/img/",
               "docs/guide/start.md:10: img/helper.png does not exist")
        clean_tree(root)
        edit(root, "tests/shell/PicturesTest.cpp", 'u"main.png"_s', "name")
        expect("name no literal", root, "PicturesTest.cpp:12: SaveGuidePicture without the file name")
        clean_tree(root)
        edit(root, "tests/shell/PicturesTest.cpp", 'u"helper.png"_s', 'u"main.png"_s')
        expect("one picture twice", root, "main.png is written by tests/shell/PicturesTest.cpp:5 too")
        clean_tree(root)
        edit(root, "docs/guide/start.md", "](img/main.png)", "](../develop/main.png)")
        write(root, "docs/develop/main.png", "")
        expect("picture outside the folder", root, "the picture ../develop/main.png is not in docs/guide/img/",
               "docs/develop/main.png: pictures belong in docs/guide/img/")

        clean_tree(root)
        edit(root, "docs/guide/start.md", "**Print**", "**Print preview**")
        expect("unknown name", root, "docs/guide/start.md:5: **Print preview** is no command")
        clean_tree(root)
        edit(root, "docs/guide/start.md", "**Move to\nback**", "**Move to\nfront**")
        expect("a name over two lines", root, "docs/guide/start.md:5: **Move to front** is no command")
        clean_tree(root)
        edit(root, "docs/guide/start.md", "**Print**", "**The file was saved.**")
        expect("a sentence is no name", root, "**The file was saved.** is no command")
        clean_tree(root)
        edit(root, "docs/guide/start.md", "**Print**", "**Print...**")
        expect("a name with its dots", root)

        clean_tree(root)
        tests = check_docs.picture_tests(root)
        if tests != {"test_shell": {None, "Pictures.TheMainWindow"}}:
            failures.append("picture tests: %s" % tests)
    finally:
        shutil.rmtree(tmp)
    for failure in failures:
        print("FAIL:", failure)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
