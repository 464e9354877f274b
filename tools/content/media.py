"""The content set's files that are not tables: the settings file, the
opening movie, the music track and a sound effect for every effect the
client names. All are made here from numbers, so the
same run writes the same bytes.
"""
import json
import math
import os
import re
import shutil
import struct

# The settings file of the asset store. The programs that serve the content
# put the addresses of the servers they started in place of the two marks.
SETTINGS = {
    "apiServerUrl": "{gameServer}/api",
    "resourceUrl": "{assetStore}/resources",
    "webViewUrl": "{gameServer}/web",
    "movieUrl": "{assetStore}/movies/",
    "bannerUrl": "",
    "badgeJsonUrl": "",
    "isCrypto": 0,
    "isFaq": 0,
}


def box(kind, payload):
    return struct.pack(">I", 8 + len(payload)) + kind + payload


OPENING_MOVIE_SECONDS = 3


def movie_header(seconds, scale=1000):
    """The movie box with its header (version 0): times, the time scale and
    the duration, then the rate, volume, matrix and next track id."""
    matrix = struct.pack(">9I", 0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000)
    mvhd = (struct.pack(">IIIII", 0, 0, 0, scale, seconds * scale) + struct.pack(">IH", 0x10000, 0x100) +
            bytes(10) + matrix + bytes(24) + struct.pack(">I", 2))
    return box(b"moov", box(b"mvhd", mvhd))


def opening_movie():
    """An ISO media file of a few kilobytes: its type box, the movie box with
    the header that gives its length, and an empty media box. No picture is
    encoded: the headless player only reads how long the movie lasts."""
    brand = box(b"ftyp", b"isom" + struct.pack(">I", 512) + b"isomiso2mp41")
    return (brand + box(b"free", b"velmo opening") + movie_header(OPENING_MOVIE_SECONDS) +
            box(b"mdat", bytes(4096)))


# The tracks of the lesson and of the five kinds of work, by the names the
# game asks for.
PLAY_MUSIC = (
    ("lesson", (440.0, 554.37, 659.25, 880.0)),
    ("work1", (349.23, 440.0, 523.25, 698.46)),
    ("work2", (293.66, 369.99, 440.0, 587.33)),
    ("work3", (329.63, 415.30, 493.88, 659.25)),
    ("work4", (261.63, 329.63, 392.0, 523.25)),
    ("work5", (466.16, 587.33, 698.46, 932.33)),
)


def title_music(notes=(523.25, 659.25, 783.99, 1046.5)):
    """One second of a four-note phrase, 8 kHz, 8-bit mono PCM in a WAVE file."""
    rate = 8000
    samples = bytearray()
    for n, frequency in enumerate(notes):
        for i in range(rate // len(notes)):
            fade = min(1.0, (rate // len(notes) - i) / 400.0)
            samples.append(128 + int(60 * fade * math.sin(2 * math.pi * frequency * i / rate)))
    return wave(samples, rate)


def wave(samples, rate=8000):
    """8-bit mono PCM samples in a WAVE file."""
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) +
            bytes(samples))
    return b"RIFF" + struct.pack("<I", len(body)) + body


def effect_names(repo):
    """The cue of every sound effect of the client's list (app/sound/sound_enums.h):
    "se_" and the member's name in snake case, as the sound manager names it."""
    with open(os.path.join(repo, "app", "sound", "sound_enums.h"), encoding="utf-8") as f:
        text = f.read()
    block = re.search(r"#define VELMO_SOUND_SE\(X\)(.*?)\n\n", text, re.S).group(1)
    names = []
    for member in re.findall(r"X\((\w+), *\d+\)", block):
        if member != "None":
            names.append("se_" + re.sub(r"([A-Z])", r"_\1", member).lower().lstrip("_"))
    return sorted(set(names))


def sound_effect(index):
    """A tenth of a second of one tone, a different one per effect."""
    rate = 8000
    frequency = 440.0 * 2 ** ((index % 24) / 12.0)
    count = rate // 10
    return wave(bytearray(128 + int(50 * (1 - i / count) * math.sin(2 * math.pi * frequency * i / rate))
                          for i in range(count)), rate)


def write_sound_effects(repo, out):
    folder = os.path.join(out, "sound", "se")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    names = effect_names(repo)
    for index, name in enumerate(names):
        with open(os.path.join(folder, name + ".wav"), "wb") as f:
            f.write(sound_effect(index))
    return len(names)


def write_media(out):
    with open(os.path.join(out, "settings.json"), "w", encoding="utf-8") as f:
        json.dump(SETTINGS, f, indent=2)
        f.write("\n")
    # The home page's music is the title's phrase a fourth lower; the lesson
    # and each kind of work have a phrase of their own.
    home_music = title_music((392.0, 493.88, 587.33, 783.99))
    tracks = [("music", name + ".wav", title_music(notes)) for name, notes in PLAY_MUSIC]
    for folder, name, data in [("movie", "opening.mp4", opening_movie()), ("music", "title.wav", title_music()),
                               ("music", "mypage.wav", home_music)] + tracks:
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        with open(os.path.join(out, folder, name), "wb") as f:
            f.write(data)
