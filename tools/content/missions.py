"""The mission list's and the beginner missions' own rows: the story
missions, and the missions of the point event (its common missions on the
Event tab, its daily ones on the EventDaily tab). The texts the two pages
name by id are the app's built-in ones (masterdata/resources/master/
message.csv); the plain missions are the home page's (home.py). Campaign
missions have no rows here: no campaign of the content set runs."""
from book import CURRENCY, ITEM
from cast import ENHANCE_ITEM, LESSON_DRINK
from events import MODULE
from home import MISSION_CONTENTS

STORY = ("StoryRead", ("ストーリーを[:value:]話読む", "스토리를 [:value:]화 읽는다"), "memory_member_list",
         ("ストーリー", "스토리"), "Purple")
STORY_STEPS = [(1, (CURRENCY, 1, 30)), (5, (CURRENCY, 1, 100))]

# The point event's missions: kind -> [(content type, [(value, reward)])].
EVENT_MISSIONS = {
    "common": [("LessonClear", [(1, (CURRENCY, 1, 50)), (5, (ITEM, ENHANCE_ITEM, 300)), (10, (CURRENCY, 1, 150))]),
               ("WorkClear", [(1, (ITEM, LESSON_DRINK, 1)), (3, (CURRENCY, 1, 100))])],
    "daily": [("LessonClear", [(1, (CURRENCY, 1, 20))]), ("WorkClear", [(1, (CURRENCY, 1, 20))])],
}


def content_row(book, table, n, kind, text, page, category, colour, how_to=True, messages="message"):
    """A content row; its description is a text of `messages` (an event's
    missions read it from the event's own message table)."""
    row = book.add(table, id=n, type=kind, description=book.text("mission_%s" % kind.lower(), *text, table=messages),
                   transition=page, categoryText=book.text("mission_category_%s" % kind.lower(), *category),
                   categoryColor=colour, showNameByCondition=0)
    if how_to:  # an event's content rows have no how-to text
        row["howto"] = book.text("mission_howto_%s" % kind.lower(), "ホームから挑戦しよう。", "홈에서 도전하자.")


def add_steps(book, folder, kind, mid, steps):
    table = "%schallenge/%s/detail" % (folder, kind)
    for step, (value, reward) in enumerate(steps, 1):
        book.add(table, id=len(book.rows(table)) + 1, **{"challenge%sId" % kind.capitalize(): mid}, value=value,
                 step=step, rewardGroupId=book.group(reward))


def add_missions(book):
    # The story missions join the plain common ones.
    content_row(book, "challenge/content", len(book.rows("challenge/content")) + 1, *STORY)
    mid = len(book.rows("challenge/common")) + 1
    book.add("challenge/common", id=mid, challengeContentType=STORY[0], condition="")
    add_steps(book, "", "common", mid, STORY_STEPS)
    # The point event's: its own content rows, of the plain types.
    folder = "event/%s/" % MODULE
    for n, row in enumerate(MISSION_CONTENTS, 1):
        content_row(book, folder + "challenge/content", n, *row, how_to=False, messages=folder + "message")
    for kind, missions in EVENT_MISSIONS.items():
        for mid, (content, steps) in enumerate(missions, 1):
            book.add(folder + "challenge/" + kind, id=mid, challengeContentType=content, condition="")
            add_steps(book, folder, kind, mid, steps)
