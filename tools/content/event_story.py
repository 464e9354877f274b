"""The point event's stories: the opening (open once the player joins), two
episodes that open once the story before them was read, one that costs a
story ticket, one released only later, and the ending (open once the
event is closed for the player), each with its script in both gender
variants; and the story ticket (a plain item), won as a point reward of
the event. The list's own messages are the app's built-in ones.
"""
import os

import story_scripts
from book import ITEM
from events import EVENT_ID, folder

TICKET_ITEM = 31  # the event's story ticket, a plain item of the player
TICKET_REWARD_POINTS = 200  # the event points at which one ticket is granted

# The unlock conditions of the story rows.
OPENING, ENDING, TICKET = 1, 2, 3

# id, script id, type, (episode chapter, number), conditions (stories read, how many), cost, startAt,
# title (ja, ko), the script's lines (speaker, ja, ko, background)
STORIES = [
    (1, 5101, OPENING, (1, 0), ((), 0), 0, "", ("はじまりの招待状", "시작의 초대장"),
     ("ひかり", "イベントの招待状が届きました！", "이벤트 초대장이 도착했어요!", "school.png")),
    (2, 5102, TICKET, (1, 1), ((1,), 1), 0, "", ("特設ステージへ", "특설 무대로"),
     ("みお", "特設ステージ、広いですね。", "특설 무대, 넓네요.", "stage.png")),
    (3, 5103, TICKET, (1, 2), ((2,), 1), 0, "", ("リハーサルの夜", "리허설의 밤"),
     ("ひかり", "もう一回だけ、合わせよう！", "한 번만 더 맞춰 보자!", "room.png")),
    (4, 5104, TICKET, (1, 3), ((3,), 1), 1, "", ("ふたりの約束", "두 사람의 약속"),
     ("みお", "このステージ、絶対成功させようね。", "이 무대, 꼭 성공시키자.", "stage.png")),
    (5, 5105, TICKET, (1, 4), ((4,), 1), 1, "2030-06-01 12:00:00", ("アンコールの向こう", "앙코르 너머"),
     ("ひかり", "アンコール、聞こえる？", "앙코르, 들려?", "stage.png")),
    (6, 5106, ENDING, (1, 0), ((), 0), 0, "", ("祭りのあと", "축제가 끝나고"),
     ("みお", "楽しかったね、また来年も！", "즐거웠어, 내년에도 또!", "school.png")),
]

def add_event_story(book):
    text = lambda name, ja, ko: book.text(name, ja, ko, table=folder("message"))  # noqa: E731
    book.add("item", id=TICKET_ITEM, type="StoryPass", startAt="", endAt="", upperLimit=99, attribute=0, rarity=1,
             effect=0, name=book.text("item_name_%d" % TICKET_ITEM, "ストーリーチケット", "스토리 티켓"),
             description=book.text("item_text_%d" % TICKET_ITEM, "イベントのストーリーを解放する。",
                                   "이벤트 스토리를 해방한다."))
    for sid, script, kind, (chapter, episode), (conditions, needed), cost, start, title, _ in STORIES:
        row = dict(id=sid, storyId=script, conditionValue=needed, storypassItemId=TICKET_ITEM if kind == TICKET else 0,
                   cost=cost, typeId=kind, charaId=0, title=text("event_story_title_%d" % sid, *title),
                   chapterId=chapter, episode=episode, startAt=start)
        for slot, condition in enumerate(conditions, 1):
            row["conditionStoryId%d" % slot] = condition
        book.add(folder("memory/story"), **row)
    rewards = book.rows(folder("point/reward"))
    book.add(folder("point/reward"), id=len(rewards) + 1, point=TICKET_REWARD_POINTS, rewardTypeId=ITEM,
             masterId=TICKET_ITEM, reasonId=26, quantity=1, isPickup=0, isRepeatable=0)


def _script(line):
    speaker, ja, ko, bg = line
    return lambda variant: story_scripts.short(speaker, ja, ko, bg)


def write_scripts(out, stories=STORIES):
    """The stories' scripts (of `stories`, rows of the shape of STORIES),
    below the folder story_scripts.py writes afresh (so after it); the
    number of script bundles."""
    count = 0
    for _, script, *_, line in stories:
        for variant in (1, 2):
            name = "%d_%02d" % (script, variant)
            path = os.path.join(out, story_scripts.ROOT, "partial", "script", "story", "event", name, name + ".csv")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(story_scripts.script_text(_script(line)(variant)))
            count += 1
    return count


def story_of_event():
    """The event this module describes (for the layouts)."""
    return EVENT_ID, [sid for sid, *_ in STORIES]
