#!/usr/bin/env python3
"""Regenerates the checked-in generated sources into a temporary folder and
compares them with the files in the repository: the event kind tables
(event_tables_gen.py), every layout file of layouts/ (layouts_gen.py), the
content set (content/generate.py) and the message ids (message_ids.py; and
message_define_gen.py when the documents that cite message ids are at hand).
A file that differs, a file the generator no longer writes and a file it
writes that is not checked in all fail the check. The defaults part checks
that every value the layout writer leaves out as a default
(tools/layouts/kit.py DEFAULTS) is what a new component of the reader has,
as velmo-layout-tree --defaults prints it.

Usage: check_generated.py [--root REPO_ROOT] [--part events|layouts|content|messages|defaults]...
                          [--message-documents FOLDER] [--layout-tree PROGRAM]

Without --part every part is checked. The message part checks the ids from
what the repository holds (message_ids.py); with FOLDER it also regenerates
the id header from every *.md of FOLDER. The defaults part runs PROGRAM;
without it that part is skipped, and a run of skipped parts alone exits with
77 (a skipped test to ctest). Exit 0 when everything matches, 1 when
something differs.
"""
import argparse
import difflib
import filecmp
import glob
import json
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
    run("layouts_gen.py", scratch)
    for rel in files_under(scratch):
        compare(os.path.join(scratch, rel), os.path.join(root, "layouts", rel), "layouts", problems)
    # Every layout file is the generator's.
    made = set(files_under(scratch))
    for rel in files_under(os.path.join(root, "layouts")):
        if rel not in made:
            problems.append("layouts: layouts/%s is not written by tools/layouts_gen.py" % rel)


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


def same_default(form, value):
    """Whether a value the writer leaves out (`form`, as descriptions spell
    it: a colour may be "#RRGGBB[AA]") is the reader's `value`."""
    if isinstance(form, str) and form.startswith("#") and isinstance(value, list):
        digits = form[1:] + ("FF" if len(form) == 7 else "")
        form = [int(digits[i:i + 2], 16) / 255 for i in range(0, 8, 2)]
    if isinstance(form, bool) or isinstance(value, bool):
        return form is value
    if isinstance(form, (int, float)) and isinstance(value, (int, float)):
        return abs(form - value) <= 1e-6 * max(1, abs(value))
    if isinstance(form, list) and isinstance(value, list):
        return len(form) == len(value) and all(same_default(f, v) for f, v in zip(form, value))
    if isinstance(form, dict) and isinstance(value, dict):
        return form.keys() == value.keys() and all(same_default(form[k], value[k]) for k in form)
    return form == value


def check_defaults(program, problems):
    sys.path.insert(0, TOOLS)
    from layouts import kit
    result = subprocess.run([program, "--defaults", *kit.DEFAULTS], capture_output=True, text=True)
    if result.returncode != 0:
        problems.append("layout defaults: %s failed: %s" % (program, result.stderr.strip()))
        return
    reader = json.loads(result.stdout)
    for type_, fields in kit.DEFAULTS.items():
        for field, forms in fields.items():
            if field not in reader[type_]:
                problems.append("layout defaults: %s has no field %s" % (type_, field))
                continue
            for form in forms:
                if not same_default(form, reader[type_][field]):
                    problems.append("layout defaults: %s.%s: the writer leaves out %s, a new component has %s" %
                                    (type_, field, json.dumps(form), json.dumps(reader[type_][field])))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(TOOLS))
    parser.add_argument("--part", action="append", choices=["events", "layouts", "content", "messages", "defaults"])
    parser.add_argument("--message-documents", default="")
    parser.add_argument("--layout-tree", default="")
    args = parser.parse_args()
    parts = args.part or ["events", "layouts", "content", "messages", "defaults"]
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
            elif part == "content":
                check_content(args.root, folder, problems)
            elif part == "defaults":
                if args.layout_tree:
                    check_defaults(args.layout_tree, problems)
                else:
                    skipped.append("layout defaults: no velmo-layout-tree given (--layout-tree)")
            else:
                check_messages(args.root, args.message_documents, problems)
    for line in skipped:
        print("skipped: " + line)
    for problem in problems:
        print(problem)
    if problems:
        print("%d problem(s): for a generated file, run the generator of its part and check in what it writes"
              % len(problems))
        return 1
    if skipped and len(skipped) == len(parts):
        return SKIPPED
    checked = [p for p in parts if p != "defaults" or args.layout_tree]
    print("generated sources match: " + ", ".join(checked))
    return 0


if __name__ == "__main__":
    sys.exit(main())
