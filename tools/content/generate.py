#!/usr/bin/env python3
"""Writes the content set of the game under content/ from the description in
this folder: the master tables (content/master/<file key>.csv, with exactly
the columns the client's records read), the settings file, the opening movie
and the music track, and content/README.md listing what it wrote. The output
is checked in; the build reads it and needs no Python.

Usage: tools/content/generate.py [REPO_ROOT] [--out FOLDER]
  REPO_ROOT defaults to two folders up, FOLDER to REPO_ROOT/content (the
  generated-files check writes into a temporary folder and compares).

The description: cast.py (members, items, currencies), cards.py, lessons.py,
works.py, stories.py, gachas.py (gachas and shop), home.py (presents,
missions, constants), home_widgets.py (the home page's widgets),
login_bonus.py, mypage.py (the home page), presents.py, pictures.py,
tutorial.py, skeletons.py (the skeletal characters), voices.py (the members'
voices), animations.py (the animator controllers), web.py (the web pages the
local server serves). book.py holds the registries they share (texts,
rewards and reward groups).
"""
import argparse
import csv
import io
import os
import shutil
import sys

import album
import animations
import book as bookmod
import campaigns
import cards
import cast
import client_tables
import event_kinds
import event_popups
import event_popups_b
import event_ranking
import events
import event_guild
import event_story
import event_top
import event_mcp
import event_prd
import gachas
import home
import home_widgets
import lessons
import login_bonus
import media
import missions
import mypage
import pictures
import presents
import prize
import ui_pictures
import skeletons
import stories
import story_scripts
import tutorial
import tutorial_stages
import voices
import web
import works

GENERATED_BY = "tools/content/generate.py"
# Folders below content/ whose files are made by hand and kept as they are
# (the tips pictures); every other file there is this script's.
HAND_MADE = ("textures/initial/textures/tips",)
BUILT_IN = ("message", "constant")  # tables the app also carries built in (masterdata/resources/master)


def read_csv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def describe(repo):
    book = bookmod.Book()
    # The built-in texts and constants come first, under their own ids; the
    # content's rows add to them.
    builtin = os.path.join(repo, "masterdata", "resources", "master")
    texts = book.texts.setdefault("message", {})
    for row in read_csv(os.path.join(builtin, "message.csv")):
        texts[row["messageId"]] = (int(row["id"]), row["message"], row["messageKo"])
    for row in read_csv(os.path.join(builtin, "constant.csv")):
        book.add("constant", id=int(row["id"]), name=row["name"], value=row["value"])
    cast.add_members(book)
    cast.add_holdings(book)
    cards.add_cards(book)
    lessons.add_lessons(book)
    works.add_works(book)
    stories.add_stories(book)
    gachas.add_gachas(book)
    gachas.add_shop(book)
    login_bonus.add_login_bonuses(book)
    home.add_home(book)
    mypage.add_mypage(book)
    home_widgets.add_home_widgets(book)
    tutorial.add_tutorial(book)
    tutorial_stages.add_tutorial_stages(book)
    login_bonus.add_term_bonuses(book)
    presents.add_present_texts(book)
    events.add_events(book)
    event_guild.add_event_guild(book)
    event_popups.add_event_popups(book)
    event_story.add_event_story(book)
    event_top.add_event_top(book)
    event_ranking.add_event_ranking(book)
    works.add_work_campaigns(book)  # last: its texts take ids after every other text
    event_popups_b.add_event_popups(book)
    event_prd.add_event_prd(book)
    event_mcp.add_event_mcp(book)
    missions.add_missions(book)
    event_kinds.add_event_kinds(book)  # after the others: its one main text takes the next id
    prize.add_prize(book)  # after every event: its lotteries hang on them
    album.add_album(book)  # after the others: its texts take the next ids
    campaigns.add_campaigns(book)  # last: its texts take the ids after every other text
    for table, names in book.texts.items():
        rows = sorted(names.items(), key=lambda item: item[1][0])
        book.tables[table] = [dict(id=i, messageId=name, message=ja, messageKo=ko) for name, (i, ja, ko) in rows]
    book.tables["constant"].sort(key=lambda row: row["id"])
    # The home page opens the first event of the schedule that can be shown:
    # the events go in id order, whichever module added them first.
    book.tables["event/manager"].sort(key=lambda row: row["id"])
    return book


def table_of(key, tables):
    if key in tables and not tables[key].numbered:
        return tables[key]
    prefix, _, index = key.rpartition("/")
    if index.isdigit() and prefix in tables and tables[prefix].numbered:
        return tables[prefix]
    raise SystemExit("no table of the client reads " + key)


def cell(value, kind, where):
    if kind == "int":
        if not isinstance(value, int) or isinstance(value, bool):
            raise SystemExit(where + ": not an integer: %r" % (value,))
        return str(value)
    if kind == "float":
        if not isinstance(value, (int, float)):
            raise SystemExit(where + ": not a number: %r" % (value,))
        return "%g" % value
    if not isinstance(value, str):
        raise SystemExit(where + ": not a text: %r" % (value,))
    # The master dialect keeps no double quote and reads a carriage return
    # as a line feed.
    if '"' in value or "\r" in value:
        raise SystemExit(where + ": a text holds a double quote or a carriage return")
    return '"' + value + '"' if ("," in value or "\n" in value) else value


def write_table(key, rows, table):
    names = [name for name, _ in table.columns]
    seen = set()
    lines = [",".join(names)]
    for row in rows:
        unknown = set(row) - set(names)
        if unknown:
            raise SystemExit("%s: the client reads no column %s" % (key, ", ".join(sorted(unknown))))
        if row["id"] in seen:
            raise SystemExit("%s: id %s appears twice" % (key, row["id"]))
        seen.add(row["id"])
        defaults = {"int": 0, "float": 0, "text": ""}
        lines.append(",".join(cell(row.get(name, defaults[kind]), kind, "%s id %s %s" % (key, row["id"], name))
                              for name, kind in table.columns))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("repo", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--out", default="")
    args = parser.parse_args()
    repo = os.path.abspath(args.repo)
    out = os.path.abspath(args.out) if args.out else os.path.join(repo, "content")
    tables = client_tables.read_tables(repo)
    tables.update(events.client_tables_of_events(repo))
    tables.update(event_guild.client_tables(repo))
    tables.update(event_kinds.client_tables(repo))
    tables.update(event_mcp.client_tables(repo))
    tables.update(event_prd.client_tables(repo))
    book = describe(repo)
    master = os.path.join(out, "master")
    if os.path.isdir(master):
        shutil.rmtree(master)
    written = []
    for key in sorted(book.tables):
        text = write_table(key, book.tables[key], table_of(key, tables))
        path = os.path.join(master, key + ".csv")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        written.append((key, len(book.tables[key])))
    media.write_media(out)
    # The drawn pictures first: they clear their own folders, and the login
    # bonus pictures fill in only the bundles they leave out.
    pictures.write_pictures(out, book.tables)
    login_bonus.write_pictures(book, out)
    mypage.write_pictures(repo, out)
    prize.write_pictures(out)
    campaigns.write_pictures(out)
    campaigns.write_movies(out)
    tutorial.write_pictures(out)
    built_in_pictures = ui_pictures.write_ui_pictures(repo, out)
    effects = media.write_sound_effects(repo, out)
    voice_clips = voices.write_voices(repo, out, book.tables)
    skeleton_bundles = skeletons.write_skeletons(out, book.tables)
    events.write_pictures(out)
    event_guild.write_pictures(out)
    event_popups_b.write_pictures(out)
    event_ranking.write_rivals(repo)
    script_bundles = story_scripts.write_story_scripts(out)
    script_bundles += event_story.write_scripts(out)
    script_bundles += event_kinds.write_event_kinds(out)
    event_top.write_event_top(out)
    event_mcp.write_pictures(out)
    event_prd.write_pictures(out)
    controllers = animations.write_animations(out)
    web_pages = web.write_pages(out)
    write_readme(out, written, effects, voice_clips, skeleton_bundles, script_bundles, built_in_pictures, web_pages)
    write_readme_animations(out, controllers)
    print("wrote %d tables, %d rows" % (len(written), sum(n for _, n in written)))


def write_readme(out, written, effects, voice_clips, skeleton_bundles, script_bundles, built_in_pictures,
                 web_pages):
    text = io.StringIO()
    text.write("<!-- Written by %s; do not edit: change the description in tools/content/ and run it again. -->\n"
               % GENERATED_BY)
    text.write("# The content set\n\n")
    text.write("Every file below this folder is written by `%s` from the description in\n" % GENERATED_BY)
    text.write("tools/content/ (CSV and JSON files carry no comment line, so this list names them).\n")
    text.write("The build turns them, with the layouts of layouts/, into the share folder\n")
    text.write("(`<build>/share/velmo`, installed as `<prefix>/share/velmo`); see the README at the top.\n\n")
    text.write("- `settings.json`: the settings file of the asset store; the programs put the addresses\n")
    text.write("  of the servers they start in place of `{gameServer}` and `{assetStore}`.\n")
    text.write("- `movie/opening.mp4`: the opening movie (a three-second clip with a movie header and no pictures).\n")
    text.write("- `movies/<file name>`: the movie site's files, the privilege movies the campaign page streams\n"
               "  (the asset store serves them under `movies/`, the settings file's `movieUrl`).\n")
    text.write("- `music/title.wav` and `music/mypage.wav`: the title's and the home page's music, and `music/lesson.wav`,\n"
               "  `music/work1.wav` to `music/work5.wav`: the lesson's and each kind of work's, of the partial group.\n")
    text.write("- `textures/<bundle>.png`: the pictures, one bundle each (tools/content/pictures.py): a small\n"
               "  and a medium picture of every card, a standing picture of every character, a background\n"
               "  of every gacha and an icon of every item; the home notice's appeal and banner pictures\n"
               "  (tools/content/mypage.py, named by the local server's home notice).\n")
    text.write("- `pictures/<sprite>.png`: %d built-in pictures, %d bytes (tools/content/ui_pictures.py): one for\n"
               "  every sprite a layout names (backgrounds, frames, buttons, tabs, marks and icons), drawn from\n"
               "  the sprite's name; the share folder carries them as `resources/pictures`, outside the download.\n"
               % built_in_pictures)
    text.write("- `spine/<bundle>/`: %d bundles of the skeletal characters (tools/content/skeletons.py),\n"
               "  a folder each: a PNG is a texture, any other file a text asset (skeleton files, atlases).\n"
               % skeleton_bundles)
    text.write("- `script/<bundle>/`: %d bundles of the story scripts (tools/content/story_scripts.py),\n"
               "  a folder each holding the script's CSV text; their pictures are below `textures/`.\n"
               % script_bundles)
    text.write("- `sound/se/<cue>.wav`: %d sound effects, one per effect the client names\n" % effects)
    text.write("  (app/sound/sound_enums.h), each a bundle \"initial/audio/se/<cue>\".\n")
    text.write("- `sound/voice/<cue>.wav`: %d member voices (tools/content/voices.py): every line of the\n"
               "  home concierge, each member's card level-up voice and the story scripts' voices, each a bundle\n"
               "  \"initial/audio/voice/<cue>\".\n" % voice_clips)
    text.write("- `web/<path>`: %d web pages (tools/content/web.py) that the local game server serves below\n"
               "  \"/web/\", the settings file's web-view address: the news lists and articles, the how-to-play\n"
               "  page, the support FAQ, the contact page and the notices, each at the path the client builds.\n"
               % web_pages)
    text.write("- `master/<file key>.csv`: the master tables, %d files:\n\n" % len(written))
    for key, rows in written:
        text.write("  - `%s` (%d rows)\n" % (key, rows))
    with open(os.path.join(out, "README.md"), "w", encoding="utf-8") as f:
        f.write(text.getvalue())


def write_readme_animations(out, controllers):
    with open(os.path.join(out, "README.md"), "a", encoding="utf-8") as f:
        f.write("- `animations/<path>.json`: %d animator controllers (tools/content/animations.py), one for\n"
                "  every controller a layout's animator names (\"animations/<path>\"); the share folder carries\n"
                "  them as `animations/`, and the app's start-up registers them.\n" % controllers)


if __name__ == "__main__":
    main()
