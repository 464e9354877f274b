"""The content set's files that are not tables: the settings file, the
opening movie and the music track. All are made here from numbers, so the
same run writes the same bytes.
"""
import json
import math
import os
import struct

# The settings file of the asset store. The programs that serve the content
# put the addresses of the servers they started in place of the two marks.
SETTINGS = {
    "apiServerUrl": "{gameServer}/api",
    "resourceUrl": "{assetStore}/resources",
    "webViewUrl": "{gameServer}/web/",
    "movieUrl": "",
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


def title_music():
    """One second of a four-note phrase, 8 kHz, 8-bit mono PCM in a WAVE file."""
    rate = 8000
    notes = [523.25, 659.25, 783.99, 1046.5]
    samples = bytearray()
    for n, frequency in enumerate(notes):
        for i in range(rate // len(notes)):
            fade = min(1.0, (rate // len(notes) - i) / 400.0)
            samples.append(128 + int(60 * fade * math.sin(2 * math.pi * frequency * i / rate)))
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) +
            bytes(samples))
    return b"RIFF" + struct.pack("<I", len(body)) + body


def write_media(out):
    with open(os.path.join(out, "settings.json"), "w", encoding="utf-8") as f:
        json.dump(SETTINGS, f, indent=2)
        f.write("\n")
    for folder, name, data in (("movie", "opening.mp4", opening_movie()), ("music", "title.wav", title_music())):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        with open(os.path.join(out, folder, name), "wb") as f:
            f.write(data)
