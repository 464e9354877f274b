"""The skeletal characters of the lesson stage, the skill cut-in, the costume
page and the event roulette: a few characters in a few costumes, written as
bundle folders below content/spine. Every folder is one bundle of the
partial group named by its path ("partial/spine/atlas/common"); a PNG in it
is a texture (a sprite named after the file without ".png"), every other
file a text asset named after the file ("common.atlas", "lesson_01.skel").

Every character of the chara table has a skeleton in every costume a player
can wear: the default costume 0 that a new player wears and each costume of
the costume table; every chapter of the main and the daily lessons and every
stage of each event's lessons has its stage textures and motions.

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
# The costume a player wears before choosing one.
DEFAULT_COSTUME = 0


def characters(tables):
    return sorted(int(r["id"]) for r in tables["chara"])


def costumes(tables):
    return [DEFAULT_COSTUME] + sorted(int(r["id"]) for r in tables["costume"])


def chapters(tables, kind):
    return sorted({int(r["chapterId"]) for r in tables["lesson/" + kind]})


def event_stages(tables):
    """(event id, stage number) of every event lesson stage."""
    out = []
    for event in tables.get("event/manager", []):
        for r in tables.get("event/%s/lesson" % event["moduleName"], []):
            out.append((int(event["id"]), int(r["stageId"])))
    return sorted(set(out))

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


def bundles(tables):
    """Bundle name -> {file name: bytes}."""
    out = {}
    cast = characters(tables)

    def put(bundle, name, data):
        out.setdefault("partial/spine/" + bundle, {})[name] = data if isinstance(data, bytes) else data.encode()

    for costume in costumes(tables):
        for chara in cast:
            put("textures/%d/%02d" % (costume, chara), "%02d.png" % chara,
                texture(COLOURS["chara"], (30 * costume + 7 * chara) % 120))
    # The roulette's stage is lesson chapter 1, stage 1, whichever lessons exist.
    for kind, folder in (("main", "lesson"), ("daily", "daily_lesson")):
        for chapter in sorted(set(chapters(tables, kind)) | {1}):
            for digit in (1, 2, 3):
                name = "l%02d%d" % (chapter, digit)
                put("textures/%s/%s" % (folder, name), name + ".png",
                    texture(COLOURS["lesson"], (20 + 5 * chapter) * digit % 120))
            lesson = skeleton("lesson_%02d" % chapter, ("chara", "lesson", "common"), ["c01_r", "c03_l", "l01"])
            put("motion/%s/%02d" % (folder, chapter), "lesson_%02d.skel" % chapter, lesson)
    for event, stage in event_stages(tables):
        name = "e%03d%d" % (event, stage)
        put("textures/event/" + name, name + ".png", texture(COLOURS["lesson"], 60 + 10 * stage))
        put("motion/event/%03d" % event, "event_%03d.skel" % event,
            skeleton("event_%03d" % event, ("chara", "lesson", "common"), ["c01_r", "c03_l"]))
    for chara in cast:
        put("textures/skill/costume/%02d" % chara, "%02d.png" % chara, texture(COLOURS["chara"], 10))
        put("textures/skill/item/%02d" % chara, "%02d.png" % chara, texture(COLOURS["skill"], 0))
    put("motion/minimum", "minimum.skel", skeleton("minimum", ("chara", "common"), ["c01_r"]))
    put("motion/roulette", "roulette.skel", skeleton("roulette", ("chara", "lesson", "common"), ["c01_r"]))
    # The entering and special motions of the cut-in, and each member's skill motion.
    skill_clips = ["c01_r", "c03_l", "s00", "s02_wait", "s03_in", "s05_out", "s05_last", "s07_in", "s08_in",
                   "s10_wait", "s11_in"] + ["s%02d" % c for c in cast]
    put("motion/skill", "skill.skel", skeleton("skill", ("chara", "skill", "common"), skill_clips))
    for page in ("chara", "lesson", "skill"):
        put("atlas/" + page, page + ".atlas", atlas(page))
    put("atlas/common", "common.png", texture(COLOURS["common"], 0))
    put("atlas/common", "common.atlas", atlas("common"))
    return out


def write_skeletons(out, tables):
    """Writes content/spine afresh from the master tables; returns the
    number of bundles."""
    folder = os.path.join(out, ROOT)
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    made = bundles(tables)
    for bundle, files in sorted(made.items()):
        path = os.path.join(folder, bundle)
        os.makedirs(path, exist_ok=True)
        for name, data in sorted(files.items()):
            with open(os.path.join(path, name), "wb") as f:
                f.write(data)
    return len(made)
