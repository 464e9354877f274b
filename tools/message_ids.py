#!/usr/bin/env python3
"""Checks the message ids from what the repository holds: the id header
(masterdata/message_define.h), the content set's message table
(content/master/message.csv), the product's sources and the tests.

- The header is in the form message_define_gen.py writes (sorted by id, each
  name and id once, ids inside the message table's id blocks).
- Every name of the header that the content's table holds has the header's
  id there, and no id of the header belongs to another name there.
- Every message the product names (a `MessageDefine` constant, a name given
  as text to the message accessor, a message key constant) is a row of the
  content's table: a text the content lacks is an empty text on the player's
  screen.
- Every message row a test writes into a fixture table under a name the
  product reads (or under a prefix the product puts a number after) is a row
  of the content's table with the same id: a text only a test has hides the
  empty text a player gets.
- Every message id a page's message-id header names (a `constexpr
  std::int32_t kName = id;` of a file named *_messages.h or *_texts.h) is a
  row of the content's table.
- Every tips key the product names (a `...TipsKey... = "Key"` constant, or
  a key given as text to the header's SetTitle) is a page key of the
  content's tips table, but for the event pages' keys ("Event..."), which
  the event's own tables hold.
- With documents (*.md that cite message ids), every pair they give is in
  the header, and every other name of the header is a row of the content.

Usage: message_ids.py [--root REPO_ROOT] [DOC.md ...]
Prints one line per fault; exit 0 when there is none, 1 otherwise.
"""
import argparse
import csv
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import message_define_gen  # noqa: E402

HEADER = os.path.join("masterdata", "message_define.h")
CONTENT_TABLE = os.path.join("content", "master", "message.csv")
TIPS_TABLE = os.path.join("content", "master", "tips.csv")
# The product's folders (generated or hand-written C++).
PRODUCT = ("engine", "framework", "masterdata", "player", "net", "assets", "ui", "story", "app", "pages", "cli")
TESTS = ("tests",)

NAME = message_define_gen.NAME
CONSTANT = re.compile(r"static constexpr int32_t (" + NAME + r") = ([0-9]+);")
USE = re.compile(r"\bMessageDefine::(" + NAME + r")\b")
# A name given as text to the message accessor, whole ("name") or as the
# start of a name built at run time ("name_" + ...).
ACCESSOR = (r"\b(?:GetMessage|GetFormatMessage|GetMessageWithLocale|GetFormatMessageWithLocale|GetDTOMessage|"
            r"GetLocaleMessage)\(\s*(?:std::string\(\s*)?")
WHOLE_LITERAL = re.compile(ACCESSOR + r"(" + NAME + r")\"\s*[,)]")
PREFIX_LITERAL = re.compile(ACCESSOR + r"(" + NAME + r"_)\"\s*\)?\s*\+")
# A constant of a message key: `..._MESSAGE_KEY... = "name"` (a name ending in
# "_" is a prefix).
KEY_CONSTANT = re.compile(r"\b[A-Za-z_]*MESSAGE_KEY[A-Za-z_]*\s*=\s*\"(" + NAME + r"_?)\"")
# Fixture rows: a CSV line of a message table inside a string
# ("471,name,ja,ko") or a row of a fixture table ({471, "name", "ja", "ko"}),
# with the texts that follow the name.
CSV_ROW = re.compile(r"(?:\"|\\n)([0-9]+),(" + NAME + r"_?[0-9]*),([^\"\n]*?)(?:\\n|\")")
ID_CONSTANT = re.compile(r"constexpr\s+std::int32_t\s+(k\w+)\s*=\s*([0-9]+)\s*;")
ID_HEADERS = ("_messages.h", "_texts.h")
TIPS_KEY = re.compile(r"\b\w*TipsKey\w*\s*=\s*\"([A-Za-z]+)\"")
TIPS_TITLE = re.compile(r"\bSetTitle\([^;]*?,\s*(?:std::string\()?\"([A-Za-z]+)\"")
TABLE_ROW = re.compile(r"\{\s*([0-9]+),\s*\"(" + NAME + r")\"((?:\s*,\s*\"[^\"]*\")*)")


def sources(root, folders, suffixes=(".h", ".cpp")):
    for folder in folders:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(suffixes):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        yield os.path.relpath(path, root), f.read()


def read_header(root, faults):
    pairs = {}
    with open(os.path.join(root, HEADER), encoding="utf-8") as f:
        text = f.read()
    for name, number in CONSTANT.findall(text):
        if name in pairs:
            faults.append("%s: %s is defined twice" % (HEADER, name))
        pairs[name] = int(number)
    by_id = {}
    for name, number in pairs.items():
        if not message_define_gen.valid_id(number):
            faults.append("%s: %s = %d lies outside the message id blocks" % (HEADER, name, number))
        if number in by_id:
            faults.append("%s: %s and %s share the id %d" % (HEADER, by_id[number], name, number))
        by_id[number] = name
    if text != message_define_gen.header_text(pairs):
        faults.append("%s is not in the form tools/message_define_gen.py writes (sorted by id, one constant a "
                      "line, its own comment): regenerate it or keep to that form" % HEADER)
    return pairs


def read_content(root):
    with open(os.path.join(root, CONTENT_TABLE), encoding="utf-8", newline="") as f:
        return {row["messageId"]: int(row["id"]) for row in csv.DictReader(f)}


def product_names(root):
    """The names the product reads (name -> first file naming it) and the
    prefixes it puts a number after."""
    names, prefixes = {}, {}
    for path, text in sources(root, PRODUCT):
        if path == HEADER:
            continue
        for name in USE.findall(text) + WHOLE_LITERAL.findall(text):
            names.setdefault(name, path)
        for prefix in PREFIX_LITERAL.findall(text):
            prefixes.setdefault(prefix, path)
        for key in KEY_CONSTANT.findall(text):
            (prefixes if key.endswith("_") else names).setdefault(key, path)
    return names, prefixes


def product_ids(root):
    """(file, constant, id) of every message id a message-id header names."""
    for path, text in sources(root, PRODUCT, ID_HEADERS):
        for name, number in ID_CONSTANT.findall(text):
            yield path, name, int(number)


def product_tips_keys(root):
    """The tips keys the product names (key -> first file naming it)."""
    keys = {}
    for path, text in sources(root, PRODUCT):
        for key in TIPS_KEY.findall(text) + TIPS_TITLE.findall(text):
            if not key.startswith("Event"):
                keys.setdefault(key, path)
    return keys


def read_tips(root):
    with open(os.path.join(root, TIPS_TABLE), encoding="utf-8", newline="") as f:
        return {row["pageKey"] for row in csv.DictReader(f)}


def fixture_rows(root):
    """(file, id, name) of every message row the tests write with a text;
    a row of empty texts (a table's own empty text) shows nothing either
    way."""
    for path, text in sources(root, TESTS):
        for number, name, texts in CSV_ROW.findall(text) + TABLE_ROW.findall(text):
            if texts.replace(",", "").replace('"', "").strip():
                yield path, int(number), name


def check(root, documents):
    faults = []
    header = read_header(root, faults)
    content = read_content(root)
    content_by_id = {number: name for name, number in content.items()}
    for name, number in sorted(header.items(), key=lambda item: item[1]):
        if name in content and content[name] != number:
            faults.append("%s: %s = %d, but the content's message table has it as %d" %
                          (HEADER, name, number, content[name]))
        elif name not in content and number in content_by_id:
            faults.append("%s: %s = %d, but in the content's message table %d is %s" %
                          (HEADER, name, number, number, content_by_id[number]))
    names, prefixes = product_names(root)
    for name, path in sorted(names.items()):
        if name not in content:
            faults.append("%s names the message %s, which the content's message table (tools/content) lacks" %
                          (path, name))
    for path, name, number in product_ids(root):
        if number not in content_by_id:
            faults.append("%s: %s = %d is no row of the content's message table (tools/content)" %
                          (path, name, number))
    tips = read_tips(root)
    for key, path in sorted(product_tips_keys(root).items()):
        if key not in tips:
            faults.append("%s names the tips key %s, which the content's tips table (tools/content) lacks" %
                          (path, key))
    for path, number, name in fixture_rows(root):
        read = name in names or any(name.startswith(p) and name[len(p):].isdigit() for p in prefixes)
        if not read:
            continue
        if name not in content:
            faults.append("%s: the message %s (%d) is a text only the test has; the content's message table "
                          "(tools/content) lacks it" % (path, name, number))
        elif content[name] != number:
            faults.append("%s: the message %s is %d in the test but %d in the content's message table" %
                          (path, name, number, content[name]))
    if documents:
        cited = message_define_gen.collect(documents)
        for name, ids in sorted(cited.items()):
            if len(ids) == 1 and name in header and header[name] not in ids:
                faults.append("%s: %s = %d, but the documents give %d" % (HEADER, name, header[name], next(iter(ids))))
        chosen = message_define_gen.choose(cited)
        for name, number in sorted(header.items(), key=lambda item: item[1]):
            if name not in chosen and name not in content:
                faults.append("%s: %s = %d is neither cited by the documents nor a row of the content's message "
                              "table" % (HEADER, name, number))
        for name, number in sorted(chosen.items(), key=lambda item: item[1]):
            if name not in header:
                faults.append("%s lacks %s = %d, which the documents cite: regenerate it" % (HEADER, name, number))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("documents", nargs="*")
    args = parser.parse_args()
    faults = check(args.root, args.documents)
    for fault in faults:
        print(fault)
    if faults:
        print("%d message id fault(s)" % len(faults))
        return 1
    print("message ids match the content's message table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
