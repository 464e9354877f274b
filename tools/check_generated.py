#!/usr/bin/env python3
"""Regenerates the checked-in generated sources into a temporary folder and
compares them with the files in the repository: the event kind tables
(event_tables_gen.py), the built-in popup layouts (popup_layouts_gen.py, notice_layouts_gen.py,
end_of_service_layouts_gen.py), the content set (content/generate.py) and
the message ids (message_ids.py; and message_define_gen.py when the
documents that cite message ids are at hand). A file that differs, a file
the generator no longer writes and a file it writes that is not checked in
all fail the check.

Usage: check_generated.py [--root REPO_ROOT] [--part events|layouts|content|messages]...
                          [--message-documents FOLDER]

Without --part every part is checked. The message part checks the ids from
what the repository holds (message_ids.py); with FOLDER it also regenerates
the id header from every *.md of FOLDER. Exit 0 when everything matches, 1
when something differs.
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
    try:
        with open(checked_in, encoding="utf-8") as f:
            old = f.readlines()
        with open(written, encoding="utf-8") as f:
            new = f.readlines()
    except UnicodeDecodeError:
        problems.append("%s: %s differs from what the generator writes (binary)" % (label, checked_in))
        return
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
    run("popup_layouts_gen.py", scratch)
    run("notice_layouts_gen.py", scratch)
    run("end_of_service_layouts_gen.py", scratch)
    for rel in files_under(scratch):
        compare(os.path.join(scratch, rel), os.path.join(root, "layouts", rel), "popup layouts", problems)


def check_content(root, scratch, problems):
    written = os.path.join(scratch, "content")
    run(os.path.join("content", "generate.py"), root, "--out", written)
    sys.path.insert(0, os.path.join(TOOLS, "content"))
    import generate  # noqa: E402  (the hand-made folders)
    ours = os.path.join(root, "content")
    made = set(files_under(written))
    for rel in sorted(made):
        compare(os.path.join(written, rel), os.path.join(ours, rel), "content set", problems)
    for rel in files_under(ours):
        hand_made = any(rel.startswith(folder + os.sep) for folder in generate.HAND_MADE)
        if rel not in made and not hand_made:
            problems.append("content set: content/%s is not written by tools/content/generate.py" % rel)


def check_messages(root, documents, problems):
    docs = sorted(glob.glob(os.path.join(documents, "*.md"))) if documents else []
    if documents and not docs:
        problems.append("message ids: no *.md documents in %s" % documents)
        return
    result = subprocess.run([sys.executable, os.path.join(TOOLS, "message_ids.py"), "--root", root, *docs],
                            capture_output=True, text=True)
    if result.returncode != 0:
        faults = [line for line in result.stdout.splitlines() if line.strip()]
        problems.extend("message ids: " + line for line in faults[:-1] or [result.stderr.strip()])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(TOOLS))
    parser.add_argument("--part", action="append", choices=["events", "layouts", "content", "messages"])
    parser.add_argument("--message-documents", default="")
    args = parser.parse_args()
    parts = args.part or ["events", "layouts", "content", "messages"]
    problems = []
    with tempfile.TemporaryDirectory(prefix="velmo-generated-") as scratch:
        for part in parts:
            folder = os.path.join(scratch, part)
            os.makedirs(folder)
            if part == "events":
                check_events(args.root, folder, problems)
            elif part == "layouts":
                check_layouts(args.root, folder, problems)
            elif part == "content":
                check_content(args.root, folder, problems)
            else:
                check_messages(args.root, args.message_documents, problems)
    for problem in problems:
        print(problem)
    if problems:
        print("%d generated file(s) or message id(s) out of date: run the generator of each part named above and "
              "check in what it writes" % len(problems))
        return 1
    print("generated sources match: " + ", ".join(parts))
    return 0


if __name__ == "__main__":
    sys.exit(main())
