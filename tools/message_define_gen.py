#!/usr/bin/env python3
"""Collects message names and their ids from markdown documents and writes
masterdata/message_define.h.

Usage: message_define_gen.py OUTPUT.h DOC.md [DOC.md ...]

A pair is taken from the forms the documents use: "`name` 471", "`name` (471)",
"471 `name`", "471 (`name`)", "`MessageDefine.name` (471)", table rows "| 471 | `name` |" and
"| `name` | 471 |", lists "| `a`, `b` | 1, 2 |", and "471 (`MessageDefine`
name)". Ids must lie in the id blocks of the message table (1 to 3012, or
block x 10000 + serial for blocks 1004 to 20030); a name is words joined by
"_" (a one-word name only right after "message <id>"). A name seen with two different ids is reported and left
out, and so is an id claimed by two names.
"""
import re
import sys
from collections import defaultdict

NAME = r"[a-z][a-zA-Z0-9]*(?:_[a-zA-Z0-9]+)*"
# A name in backticks, optionally written as a member of MessageDefine.
QUOTED = r"`(?:MessageDefine\.)?(" + NAME + r")`"
# An id not followed by more digits or a decimal part.
END = r"(?![0-9]|[.,][0-9])"
ID = r"[0-9]{1,9}"

PATTERNS = [
    re.compile(QUOTED + r"\s*\(?(" + ID + r")\)?" + END),
    re.compile(r"(?<![0-9.])(" + ID + r")\s*\(?" + QUOTED),
    re.compile(r"(?<![0-9.])(" + ID + r")\s*\(`MessageDefine`\s+(" + NAME + r")\)"),
    re.compile(r"message\s+(" + ID + r")\s*\((" + NAME + r")\)"),
]
ROW_ID_NAME = re.compile(r"^\|\s*(" + ID + r")\s*\|\s*`(" + NAME + r")`\s*\|")
ROW_NAME_ID = re.compile(r"^\|\s*`(" + NAME + r")`\s*\|\s*(" + ID + r")\s*\|")
ROW_LISTS = re.compile(r"^\|\s*((?:`" + NAME + r"`,?\s*)+)\|\s*((?:" + ID + r",?\s*)+)\|")


def valid_id(value):
    if 1 <= value <= 3012:
        return True
    block, serial = divmod(value, 10000)
    return 1004 <= block <= 20030 and serial >= 1


# Words that tell a line speaks of shown texts.
TEXT_WORDS = ("message", "title", "text", "label", "button", "popup", "dialog", "caption")
# A one-word name counts only right after the word "message" and its id.
ONE_WORD = re.compile(r"messages?\s+(" + ID + r")\s*\(?" + QUOTED)


def speaks_of_texts(line):
    lowered = line.lower()
    return any(word in lowered for word in TEXT_WORDS)


def inline_pairs(line):
    pairs = []
    for pattern in PATTERNS:
        for match in pattern.finditer(line):
            a, b = match.group(1), match.group(2)
            name, number = (a, b) if not a.isdigit() else (b, a)
            if "_" in name and speaks_of_texts(line):
                pairs.append((name, int(number)))
    for match in ONE_WORD.finditer(line):
        pairs.append((match.group(2), int(match.group(1))))
    return pairs


def table_pairs(line, header):
    pairs = []
    for pattern in (ROW_ID_NAME, ROW_NAME_ID):
        match = pattern.match(line)
        if match:
            a, b = match.group(1), match.group(2)
            name, number = (a, b) if not a.isdigit() else (b, a)
            pairs.append((name, int(number)))
    match = ROW_LISTS.match(line)
    if match:
        names = re.findall(NAME, match.group(1).replace("`", " "))
        numbers = [int(n) for n in re.findall(ID, match.group(2))]
        if len(names) == len(numbers) and len(names) > 1:
            pairs.extend(zip(names, numbers))
    # Tables of column positions also pair numbers with names: a table row
    # counts when its table is about messages, or the name is a message's.
    about_messages = "messagedefine" in header.lower() or re.search(r"\|\s*name\s*\|\s*id\s*\|", header)
    return [(n, i) for n, i in pairs if about_messages or ("_" in n and speaks_of_texts(header + line))]


def collect(paths):
    seen = defaultdict(set)
    for path in paths:
        header = ""
        with open(path, encoding="utf-8") as handle:
            for line in handle:
                if line.startswith("|"):
                    if not header:
                        header = line
                    pairs = table_pairs(line, header) + inline_pairs(line)
                else:
                    header = ""
                    pairs = inline_pairs(line)
                for name, number in pairs:
                    if valid_id(number):
                        seen[name].add(number)
    return seen


def choose(seen, report=lambda text: None):
    """The pairs to write: a name seen with several ids and an id seen with
    several names are left out (and reported)."""
    chosen = {}
    for name, ids in sorted(seen.items()):
        if len(ids) == 1:
            chosen[name] = next(iter(ids))
        else:
            report("left out, several ids: %s %s\n" % (name, sorted(ids)))
    by_id = defaultdict(list)
    for name, number in chosen.items():
        by_id[number].append(name)
    for number, names in sorted(by_id.items()):
        if len(names) > 1:
            report("left out, one id for several names: %d %s\n" % (number, names))
            for name in names:
                del chosen[name]
    return chosen


def header_text(chosen):
    """The header for the names and ids of `chosen` (name -> id)."""
    lines = ["// The named message ids: each constant is a row of the message table, its\n",
             "// name the row's messageId and its value the row's id. Generated by\n",
             "// tools/message_define_gen.py from the documents that cite message ids;\n",
             "// regenerate it rather than edit it.\n",
             "#pragma once\n\n#include <cstdint>\n\nnamespace Velmo {\n\n",
             "struct MessageDefine {\n"]
    for name, number in sorted(chosen.items(), key=lambda item: (item[1], item[0])):
        lines.append("  static constexpr int32_t %s = %d;\n" % (name, number))
    lines.append("};\n\n}  // namespace Velmo\n")
    return "".join(lines)


def main():
    if len(sys.argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    chosen = choose(collect(sys.argv[2:]), report=sys.stderr.write)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(header_text(chosen))
    sys.stderr.write("%d names written\n" % len(chosen))
    return 0


if __name__ == "__main__":
    sys.exit(main())
