#!/usr/bin/env python3
"""Regenerates the checked-in generated sources into a temporary folder and
compares them with the files in the repository: the event kind tables
(event_tables_gen.py), every layout file of layouts/ (layouts_gen.py) and,
when the documents that cite message ids are at hand, the message ids
(message_define_gen.py). A file that differs, a file the generator no longer
writes and a file it writes that is not checked in all fail the check.

Usage: check_generated.py [--root REPO_ROOT] [--part events|layouts|messages]...
                          [--message-documents FOLDER]

Without --part every part is checked. The message part reads every *.md of
FOLDER; without a folder it is skipped, and a run of that part alone exits
with 77 (a skipped test to ctest). Exit 0 when everything matches, 1 when
something differs.
"""
import argparse
import difflib
import filecmp
import glob
import os
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))
SKIPPED = 77


def files_under(folder):
    found = []
    for base, _, names in os.walk(folder):
        for name in names:
            found.append(os.path.relpath(os.path.join(base, name), folder))
    return sorted(found)


def run(script, *args):
    result = subprocess.run([sys.executable, os.path.join(TOOLS, script), *args], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError("%s failed (%d): %s" % (script, result.returncode, result.stderr.strip()))


def compare(written, checked_in, label, problems):
    """Compares one regenerated file with its checked-in counterpart."""
    if not os.path.exists(checked_in):
        problems.append("%s: %s is written by the generator but not checked in" % (label, checked_in))
        return
    if filecmp.cmp(written, checked_in, shallow=False):
        return
    with open(checked_in, encoding="utf-8", errors="replace") as f:
        old = f.readlines()
    with open(written, encoding="utf-8", errors="replace") as f:
        new = f.readlines()
    diff = list(difflib.unified_diff(old, new, checked_in, "regenerated", n=1))
    shown = "".join(diff[:30]) + ("  ...\n" if len(diff) > 30 else "")
    problems.append("%s: %s differs from what the generator writes\n%s" % (label, checked_in, shown))


def check_events(root, scratch, problems):
    run("event_tables_gen.py", scratch)
    written = os.path.join(scratch, "masterdata", "event")
    ours = os.path.join(root, "masterdata", "event")
    for rel in files_under(written):
        compare(os.path.join(written, rel), os.path.join(ours, rel), "event tables", problems)
    # Every file of the generated folder is the generator's.
    made = set(files_under(os.path.join(written, "generated")))
    for rel in files_under(os.path.join(ours, "generated")):
        if rel not in made:
            problems.append("event tables: masterdata/event/generated/%s is no longer written by the generator" % rel)


def check_layouts(root, scratch, problems):
    run("layouts_gen.py", scratch)
    for rel in files_under(scratch):
        compare(os.path.join(scratch, rel), os.path.join(root, "layouts", rel), "layouts", problems)
    # Every layout file is the generator's.
    made = set(files_under(scratch))
    for rel in files_under(os.path.join(root, "layouts")):
        if rel not in made:
            problems.append("layouts: layouts/%s is not written by tools/layouts_gen.py" % rel)


def check_messages(root, scratch, documents, problems):
    docs = sorted(glob.glob(os.path.join(documents, "*.md")))
    if not docs:
        problems.append("message ids: no *.md documents in %s" % documents)
        return
    written = os.path.join(scratch, "message_define.h")
    run("message_define_gen.py", written, *docs)
    compare(written, os.path.join(root, "masterdata", "message_define.h"), "message ids", problems)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(TOOLS))
    parser.add_argument("--part", action="append", choices=["events", "layouts", "messages"])
    parser.add_argument("--message-documents", default="")
    args = parser.parse_args()
    parts = args.part or ["events", "layouts", "messages"]
    problems = []
    skipped = []
    with tempfile.TemporaryDirectory(prefix="velmo-generated-") as scratch:
        for part in parts:
            folder = os.path.join(scratch, part)
            os.makedirs(folder)
            if part == "events":
                check_events(args.root, folder, problems)
            elif part == "layouts":
                check_layouts(args.root, folder, problems)
            elif args.message_documents:
                check_messages(args.root, folder, args.message_documents, problems)
            else:
                skipped.append("message ids: no documents folder given (--message-documents)")
    for line in skipped:
        print("skipped: " + line)
    for problem in problems:
        print(problem)
    if problems:
        print("%d generated file(s) out of date: run the generator of each part named above and check in what it "
              "writes" % len(problems))
        return 1
    if skipped and len(skipped) == len(parts):
        return SKIPPED
    print("generated sources match: " + ", ".join(p for p in parts if p != "messages" or args.message_documents))
    return 0


if __name__ == "__main__":
    sys.exit(main())
