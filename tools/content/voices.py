"""The members' voices: a short clip for every line of the home concierge
(the cue its table names, "voice_02_home_01") and, per member, the voices
the client plays by number on the home and card pages (the card level-up's
"Enhance", cue "02_021" as the sound manager names it) and the voices
the story scripts name ("voice_01_memory_01"). Each clip is a
rising two-tone phrase of a line's length, pitched per member and per line, so the same run
writes the same bytes. The store builder packs each one as the bundle
"initial/audio/voice/<cue>".
"""
import math
import os
import re
import shutil

import media
import story_scripts

HOME_TABLE = re.compile(r"chara/concierge/home/\d+$")
# The voices of the client's list (app/sound/sound_enums.h) played by number.
NUMBERED = ("Enhance",)


def voice_numbers(repo):
    """The client's voice list: member name to its number."""
    with open(os.path.join(repo, "app", "sound", "sound_enums.h"), encoding="utf-8") as f:
        text = f.read()
    block = re.search(r"#define VELMO_SOUND_VOICE\(X\)(.*?)\n\n", text, re.S).group(1)
    return {name: int(value) for name, value in re.findall(r"X\((\w+), *(\d+)\)", block)}


def voice_cues(repo, tables):
    """Every cue the pages ask for, sorted, each with the member it belongs to."""
    cues = {}
    for key, rows in tables.items():
        if not HOME_TABLE.match(key):
            continue
        member = int(key.rsplit("/", 1)[1])
        for row in rows:
            if row.get("voice"):
                cues[row["voice"].lower()] = member
    numbers = voice_numbers(repo)
    for member in sorted(row["id"] for row in tables.get("chara", [])):
        for name in NUMBERED:
            cues["%02d_%03d" % (member, numbers[name])] = member
    for cue in story_scripts.voice_cues():
        match = re.match(r"voice_(\d+)_", cue)
        cues.setdefault(cue, int(match.group(1)) if match else 0)
    return sorted(cues.items())


def voice_clip(member, index):
    """A second and a half, about a spoken line's length: two tones a fifth
    apart, fading in and out, at 4 kHz to keep the clip small."""
    rate = 4000
    base = 220.0 * 2 ** (((member * 5) % 12) / 12.0) * (1 + (index % 4) / 8.0)
    count = rate * 3 // 2
    samples = bytearray()
    for i in range(count):
        frequency = base if i < count // 2 else base * 1.5
        envelope = min(1.0, i / 200.0, (count - i) / 400.0)
        samples.append(128 + int(55 * envelope * math.sin(2 * math.pi * frequency * i / rate)))
    return media.wave(samples, rate)


def write_voices(repo, out, tables):
    folder = os.path.join(out, "sound", "voice")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    cues = voice_cues(repo, tables)
    for index, (cue, member) in enumerate(cues):
        with open(os.path.join(folder, cue + ".wav"), "wb") as f:
            f.write(voice_clip(member, index))
    return len(cues)
