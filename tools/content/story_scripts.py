"""The story scripts of the content set and the pictures their rows name.

Each script is a bundle "partial/script/story/<kind>/<script id>_<01|02>"
(the gender variants: 01 for gender 1, 02 otherwise) holding one text asset,
the script's CSV text, written as a bundle folder below content/script. The
pictures are PNGs below content/textures named by their bundles: a member's
story picture "partial/textures/zemra/member/<c>/<c>_<face>/<c>_<face>", a
background "partial/textures/bg/story/<name>/<name>" and a front picture
"initial/page/story/frontobj/<name>/<name>", and the title card's picture
of each kind of story "initial/page/story/title/story_title_<kind>".

Together the scripts use every command a row can carry: speaker names with
the player's name placeholders, lines with markup, the message box's shake,
up to four members with show motions and effects, background cuts and
cross-fades, screen effects, front pictures with and without a line (and
the "storytobecontinue" mark), sound effects, voices, music and "mute".
"""
import csv
import io
import os
import shutil

from pictures import Canvas

ROOT = "script"
COLUMNS = ["id", "name", "nameko", "message", "messageko", "boxEffect", "frontImg",
           "chara1Img", "chara1Action", "chara1Show", "chara2Img", "chara2Action", "chara2Show",
           "chara3Img", "chara3Action", "chara3Show", "chara4Img", "chara4Action", "chara4Show",
           "bg", "bgShow", "bgEffectFront", "bgEffectBack", "voice", "bgm", "se"]

BACKGROUNDS = {"school": (170, 200, 235), "stage": (60, 40, 90), "room": (230, 210, 180)}
FRONTS = {"letter": (250, 245, 230)}
# The title card's picture of each kind of story, in the page's own group.
TITLE_CARDS = {"main": (240, 170, 190), "chara": (250, 200, 120), "card": (170, 150, 230),
               "tutorial": (150, 210, 170), "event": (120, 190, 240)}
# (character, face) of every member picture the scripts name.
FACES = [(1, "smile"), (1, "cry"), (2, "smile"), (3, "smile"), (4, "smile")]


def row(id, **cells):
    out = {c: "" for c in COLUMNS}
    out["id"] = id
    out.update({k: str(v) for k, v in cells.items()})
    return out


# Every script's first row carries its first line: the back button shows
# from the second row on, so no story offers to go back before its first
# line.
def main_1011(variant):
    you = "あなた" if variant == 1 else "わたし"
    return [
        row(1, name="ひかり", nameko="히카리", message="[:lastName]さん、はじめまして！",
            messageko="[:lastName]님, 처음 뵙겠습니다!", bg="school.png", bgm="mypage", chara1Img="p1_smile.png",
            chara1Show=3, chara1Action=2),
        row(2, name="[:fullName]", nameko="[:fullName]", message="%sが今日からマネージャーです。" % you,
            messageko="오늘부터 매니저입니다.", chara1Img="p1_smile.png", chara2Img="p2_smile.png",
            se="se_cancel", voice="voice_01_memory_01"),
        row(3, name="みお", nameko="미오", message="<b>よろしく</b>お願いします！", messageko="<b>잘</b> 부탁드립니다!",
            boxEffect="shake", chara1Img="p1_smile.png", chara2Img="p2_smile.png", chara3Img="p3_smile.png",
            chara3Show=5, bgEffectFront=1),
        row(4, frontImg="letter.png", bg="stage.png", bgShow=1),
        row(5, message="ステージの幕が上がる。", messageko="무대의 막이 오른다.", frontImg="letter.png",
            chara1Img="p1_cry.png", chara2Img="p2_smile.png", chara3Img="p3_smile.png", chara4Img="p4_smile.png",
            chara4Show=14, bgEffectBack=2),
        row(6, name="ひかり", nameko="히카리", message="[:firstName]さん、また明日！", messageko="[:firstName]님, 내일 봐요!",
            bg="room.png", bgShow=0, bgm="mute", frontImg="storytobecontinue"),
    ]


def short(speaker, line, lineko, bg):
    return [
        row(1, name=speaker, nameko=speaker, message=line, messageko=lineko, bg=bg, chara1Img="p1_smile.png",
            chara1Show=3),
        row(2, name="[:lastName]", nameko="[:lastName]", message="……うん。", messageko="……응.", se="se_cancel"),
    ]


# (kind folder, script id, rows for a gender variant)
SCRIPTS = [
    ("main", 1011, main_1011),
    # The last main story, after which the ending movie plays once.
    ("main", 1033, lambda v: short("みお", "夢のその先へ、一緒に。", "꿈의 그 너머로, 함께.", "stage.png")),
    ("chara", 2011, lambda v: short("ひかり", "少しだけ、話を聞いてくれる？", "잠깐 이야기 들어줄래?", "room.png")),
    ("card", 3001, lambda v: short("ひかり", "この衣装、似合うかな？", "이 의상, 어울릴까?", "stage.png")),
    ("tutorial", 9001, lambda v: short("ひかり", "ようこそ、事務所へ！", "사무소에 어서 와!", "school.png")),
]


def script_text(rows):
    text = io.StringIO()
    writer = csv.DictWriter(text, fieldnames=COLUMNS, lineterminator="\n")
    writer.writeheader()
    for r in rows:
        writer.writerow(r)
    return text.getvalue()


def picture(colour, width, height):
    canvas = Canvas(width, height, (*colour, 255))
    return canvas.png()


def write_story_scripts(out):
    """Writes content/script afresh and the story pictures; the number of
    script bundles."""
    folder = os.path.join(out, ROOT)
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    count = 0
    for kind, sid, make in SCRIPTS:
        for variant in (1, 2):
            name = "%d_%02d" % (sid, variant)
            path = os.path.join(folder, "partial", "script", "story", kind, name, name + ".csv")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(script_text(make(variant)))
            count += 1
    textures = os.path.join(out, "textures")
    pictures = []
    for name, colour in BACKGROUNDS.items():
        pictures.append(("partial/textures/bg/story/%s" % name, picture(colour, 32, 18)))
    for name, colour in FRONTS.items():
        pictures.append(("initial/page/story/frontobj/%s" % name, picture(colour, 32, 18)))
    for kind, colour in TITLE_CARDS.items():
        pictures.append(("initial/page/story/title/story_title_%s" % kind, picture(colour, 64, 36)))
    for chara, face in FACES:
        stem = "%d_%s" % (chara, face)
        pictures.append(("partial/textures/zemra/member/%d/%s" % (chara, stem),
                         picture((200, 120 + 10 * chara, 150), 16, 32)))
    for name, png in pictures:
        path = os.path.join(textures, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)
    return count


def voice_cues():
    """The voices the scripts name (voices.py writes their clips)."""
    return sorted({r["voice"].lower() for _, _, make in SCRIPTS for v in (1, 2) for r in make(v) if r["voice"]})
