"""The event top page's side of the content's point event: the event's
opening and ending stories (rows of its story table, typeId 1 and 2, and
their scripts), its tips on the top page, its background picture (the
bundle "partial/textures/zemra/event/<kind>/<module>/universal"). The main messages the page and its content show
by id are rows of the built-in message table
(masterdata/resources/master/message.csv). The content layout
itself is tools/layouts/event_top.py ("partial/page/event/top/container/
<module>").
"""
import os

import story_scripts
from events import EVENT_ID, KIND, MODULE, START_AT, folder

OPENING_STORY = 101  # the rows' ids in the event's story table
ENDING_STORY = 102
OPENING_SCRIPT = 5101  # their scripts, "partial/script/story/event/<id>_0x"
ENDING_SCRIPT = 5102

def add_event_top(book):
    text = lambda name, ja, ko: book.text(name, ja, ko, table=folder("message"))  # noqa: E731
    for sid, script, type_id, ja in ((OPENING_STORY, OPENING_SCRIPT, 1, "はじまりの幕開け"),
                                     (ENDING_STORY, ENDING_SCRIPT, 2, "ステージのあとで")):
        # The story page shows the title as it stands.
        book.add(folder("memory/story"), id=sid, storyId=script, typeId=type_id, chapterId=1, episode=sid - 100,
                 title=ja, startAt=START_AT)
    book.add(folder("tips"), id=1, pageKey="EventTop", image="tips_01",
             description=text("event_tips_top", "レッスンやお仕事でポイントを集めて報酬をもらおう！",
                              "레슨과 일로 포인트를 모아 보상을 받자!"))


def opening(variant):
    return story_scripts.short("ひかり", "イベントが始まったよ、[:lastName]さん！", "이벤트가 시작됐어, [:lastName]님!",
                               "stage.png")


def ending(variant):
    return story_scripts.short("みお", "イベント、おつかれさま！", "이벤트, 수고했어!", "room.png")


def write_event_top(out):
    """The stories' scripts (after the story scripts' writer, which clears
    their folder) and the pictures; the number of script bundles."""
    count = 0
    for sid, make in ((OPENING_SCRIPT, opening), (ENDING_SCRIPT, ending)):
        for variant in (1, 2):
            name = "%d_%02d" % (sid, variant)
            path = os.path.join(out, story_scripts.ROOT, "partial", "script", "story", "event", name, name + ".csv")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(story_scripts.script_text(make(variant)))
            count += 1
    import pictures
    background = pictures.Canvas(284, 160)
    background.gradient((120, 190, 240), (250, 160, 200))
    tips = pictures.Canvas(160, 90)
    tips.gradient((255, 230, 150), (250, 160, 200))
    written = [(os.path.join("spine", "partial", "textures", "zemra", "event", KIND, MODULE, "universal", "event_bg"),
                background),
               (os.path.join("textures", "partial", "textures", "zemra", "event_tips", MODULE, "tips_01"), tips)]
    for name, canvas in written:
        path = os.path.join(out, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
    return count


__all__ = ["EVENT_ID", "add_event_top", "write_event_top"]
