#!/usr/bin/env python3
"""Keys of the clang-tidy runs: one per source file of the compile database.

A file's key is the SHA-256 of everything its clang-tidy result depends on:
the clang-tidy version, the checks (.clang-tidy), the file's compile flags
and its preprocessed text, comments kept (so a NOLINT counts) and line
markers kept (so a moved line counts). The checkout's and the build
folder's paths are replaced by marks first, so a clean clone elsewhere
gets the same keys. scripts/lint skips the files whose key is in the
checked-in record of clean runs (scripts/tidy-clean.txt); a changed source
or any header it includes changes the key, and the file is checked again.

A build's precompiled headers (VELMO_PCH) and where g++ writes the debug
information (-gsplit-dwarf) are no part of a file's check: their flags are
taken out of the compile commands before the keys are made, and
--database-out writes the commands so for clang-tidy itself, so the keys
and the checks are those of a build without them.

    tidy_keys.py --build build --root . --regex '<files regex>'
                 [--database-out <folder>/compile_commands.json]
    -> one line per file: "<key> <path relative to the root>"
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys


def tidy_version():
    # Without clang-tidy nothing can be checked anyway; the keys still come.
    try:
        out = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True, check=False).stdout
    except FileNotFoundError:
        return "none"
    # The version text also names the host's CPU ("Host CPU: znver3"), which
    # tells nothing of the checks and would make every key differ between
    # machines: that line is left out.
    return "\n".join(line for line in out.strip().splitlines() if "Host CPU" not in line)


def normalised(text, root, build):
    # The build folder first: it may lie inside the checkout.
    return text.replace(build, "@BUILD@").replace(root, "@ROOT@")


def without_build_only_flags(args):
    """The compile arguments less those that load a precompiled header or
    split the debug information off."""
    out = []
    i = 0
    while i < len(args):
        arg = args[i]
        pair = args[i : i + 4]
        if arg in ("-Winvalid-pch", "-fpch-instantiate-templates", "-gsplit-dwarf"):
            i += 1
        elif arg == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
            i += 2
        elif len(pair) == 4 and pair[0] == "-Xclang" and pair[2] == "-Xclang" and \
                pair[1] in ("-include-pch", "-include") and \
                (pair[3].endswith("cmake_pch.hxx") or pair[3].endswith("cmake_pch.hxx.pch")):
            i += 4
        elif arg == "-Xclang" and i + 1 < len(args) and args[i + 1] == "-fno-pch-timestamp":
            i += 2
        else:
            out.append(arg)
            i += 1
    return out


def entry_args(entry):
    return without_build_only_flags(entry["arguments"] if "arguments" in entry else shlex.split(entry["command"]))


def preprocess_args(entry):
    args = entry_args(entry)
    out = ["clang++", "-E", "-C", "-Wno-unknown-warning-option"]
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg == "-c":
            continue
        out.append(arg)
    return out


def key_of(entry, root, build, common):
    args = preprocess_args(entry)
    run = subprocess.run(args, cwd=entry["directory"], capture_output=True, check=False)
    if run.returncode != 0:
        return None
    digest = hashlib.sha256()
    digest.update(common)
    digest.update(normalised(" ".join(args), root, build).encode())
    digest.update(b"\0")
    digest.update(normalised(run.stdout.decode("utf-8", "replace"), root, build).encode())
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--regex", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--database-out")
    options = parser.parse_args()
    root = os.path.realpath(options.root)
    build = os.path.realpath(options.build)
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    if options.database_out:
        plain = [{"directory": e["directory"], "file": e["file"], "arguments": entry_args(e)} for e in entries]
        with open(options.database_out, "w", encoding="utf-8") as f:
            json.dump(plain, f, indent=1)
    pattern = re.compile(options.regex)
    entries = [e for e in entries if pattern.search(os.path.realpath(e["file"]))]
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        common = tidy_version().encode() + b"\0" + f.read() + b"\0"
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        keys = list(pool.map(lambda e: key_of(e, root, build, common), entries))
    for entry, key in zip(entries, keys):
        # A file that does not preprocess has no key: clang-tidy runs on it.
        path = os.path.relpath(os.path.realpath(entry["file"]), root)
        print(f"{key or '-'} {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
