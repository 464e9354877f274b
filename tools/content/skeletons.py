"""The skeletal characters of the lesson stage, the skill cut-in, the costume
page and the event roulette: a few characters in a few costumes, written as
bundle folders below content/spine. Every folder is one bundle of the
partial group named by its path ("partial/spine/atlas/common"); a PNG in it
is a texture (a sprite named after the file without ".png"), every other
file a text asset named after the file ("common.atlas", "lesson_01.skel").

The skeleton files are our own JSON form and the atlases our own text form
(engine/anim/skeleton_file.h, engine/anim/skeleton_atlas.h). Each atlas
names its page by the texture name the builders give it ("chara", "lesson",
"skill", "common"); the slots of a skeleton attach regions of the atlases
its builder loads (the costume page's skeleton only the character's and the
common one).
"""
import json
import os
import shutil

from pictures import Canvas

ROOT = "spine"
# Characters and costumes that have skeletal textures.
CHARACTERS = (3, 8)
COSTUMES = (1, 2)
# Main and daily lesson chapter 1 (stage digits 1 to 3) and event 1, stage 1.
CHAPTERS = (1,)
EVENTS = ((1, 1),)

PAGE = 32
REGIONS = {
    "chara": [("torso", 0, 0, 16, 24), ("face", 16, 0, 16, 16)],
    "lesson": [("prop", 0, 0, 16, 16)],
    "skill": [("item", 0, 0, 16, 16)],
    "common": [("shadow", 0, 0, 32, 8)],
}
COLOURS = {"chara": (220, 120, 150, 255), "lesson": (90, 150, 230, 255), "skill": (240, 180, 60, 255),
           "common": (40, 40, 40, 160)}


def texture(colour, shade):
    c = Canvas(PAGE, PAGE)
    for y in range(PAGE):
        for x in range(PAGE):
            c.put(x, y, tuple(max(0, v - shade) if i < 3 else v for i, v in enumerate(colour)))
    return c.png()


def atlas(page):
    lines = [page, "size: %d, %d" % (PAGE, PAGE)]
    for name, x, y, w, h in REGIONS[page]:
        lines += [name, "  bounds: %d, %d, %d, %d" % (x, y, w, h)]
    return "\n".join(lines) + "\n"


def skeleton(name, pages, animations):
    slots = [{"name": "shadow", "bone": "root", "attachment": "shadow"},
             {"name": "body", "bone": "body", "attachment": "torso"},
             {"name": "head", "bone": "head", "attachment": "face"}]
    if "lesson" in pages:
        slots.append({"name": "prop", "bone": "hand", "attachment": "prop"})
    if "skill" in pages:
        slots.append({"name": "item", "bone": "hand", "attachment": "item"})
    order = [s["name"] for s in slots]
    swapped = order[1:] + order[:1]
    clips = [{"name": "c00_f", "duration": 0}]
    for clip in animations:
        entry = {"name": clip, "duration": 1.0,
                 "timelines": [{"bone": "head", "property": "rotation",
                                "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 8}, {"time": 1.0, "value": 0}]},
                               {"bone": "body", "property": "y",
                                "keys": [{"time": 0, "value": 4000}, {"time": 1.0, "value": 4200}]}],
                 "events": [{"time": 0.5, "name": "playse", "value": "se_lesson_skill"}]}
        if len(clip) == 3 and clip[0] == "s" and clip[1:].isdigit():  # a member's skill motion
            entry["events"] += [{"time": 0.25, "name": "event1"}, {"time": 0.6, "name": "event2"},
                                {"time": 1.0, "name": "finish"}]
            entry["drawOrder"] = [{"time": 0.5, "order": swapped}]
        clips.append(entry)
    return json.dumps({
        "name": name,
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 4000},
                  {"name": "head", "parent": "body", "y": 6000}, {"name": "hand", "parent": "body", "x": 2000}],
        "slots": slots,
        "events": [{"name": "playse"}, {"name": "event1"}, {"name": "event2"}, {"name": "event3"},
                   {"name": "finish"}],
        "animations": clips,
    }, indent=1, ensure_ascii=False) + "\n"


def bundles():
    """Bundle name -> {file name: bytes}."""
    out = {}

    def put(bundle, name, data):
        out.setdefault("partial/spine/" + bundle, {})[name] = data if isinstance(data, bytes) else data.encode()

    for costume in COSTUMES:
        for chara in CHARACTERS:
            put("textures/%d/%02d" % (costume, chara), "%02d.png" % chara, texture(COLOURS["chara"], 30 * costume))
    for chapter in CHAPTERS:
        for digit in (1, 2, 3):
            name = "l%02d%d" % (chapter, digit)
            put("textures/lesson/" + name, name + ".png", texture(COLOURS["lesson"], 20 * digit))
            put("textures/daily_lesson/" + name, name + ".png", texture(COLOURS["lesson"], 25 * digit))
        lesson = skeleton("lesson_%02d" % chapter, ("chara", "lesson", "common"), ["c01_r", "c03_l", "l01"])
        put("motion/lesson/%02d" % chapter, "lesson_%02d.skel" % chapter, lesson)
        put("motion/daily_lesson/%02d" % chapter, "lesson_%02d.skel" % chapter, lesson)
    for event, stage in EVENTS:
        name = "e%03d%d" % (event, stage)
        put("textures/event/" + name, name + ".png", texture(COLOURS["lesson"], 60))
        put("motion/event/%03d" % event, "event_%03d.skel" % event,
            skeleton("event_%03d" % event, ("chara", "lesson", "common"), ["c01_r", "c03_l"]))
    for chara in CHARACTERS:
        put("textures/skill/costume/%02d" % chara, "%02d.png" % chara, texture(COLOURS["chara"], 10))
        put("textures/skill/item/%02d" % chara, "%02d.png" % chara, texture(COLOURS["skill"], 0))
    put("motion/minimum", "minimum.skel", skeleton("minimum", ("chara", "common"), ["c01_r"]))
    put("motion/roulette", "roulette.skel", skeleton("roulette", ("chara", "lesson", "common"), ["c01_r"]))
    # The entering and special motions of the cut-in, and each member's skill motion.
    skill_clips = ["c01_r", "c03_l", "s00", "s02_wait", "s03_in", "s05_out", "s05_last", "s07_in", "s08_in",
                   "s10_wait", "s11_in"] + ["s%02d" % c for c in CHARACTERS]
    put("motion/skill", "skill.skel", skeleton("skill", ("chara", "skill", "common"), skill_clips))
    for page in ("chara", "lesson", "skill"):
        put("atlas/" + page, page + ".atlas", atlas(page))
    put("atlas/common", "common.png", texture(COLOURS["common"], 0))
    put("atlas/common", "common.atlas", atlas("common"))
    return out


def write_skeletons(out):
    """Writes content/spine afresh; returns the number of bundles."""
    folder = os.path.join(out, ROOT)
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    made = bundles()
    for bundle, files in sorted(made.items()):
        path = os.path.join(folder, bundle)
        os.makedirs(path, exist_ok=True)
        for name, data in sorted(files.items()):
            with open(os.path.join(path, name), "wb") as f:
                f.write(data)
    return len(made)
