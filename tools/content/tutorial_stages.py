"""What the tutorial's stages open: the tutorial lesson list's three rows.
Row 1 is the story stage of tutorial story 2 (read, it unlocks row 2), row 2
the tutorial lesson 2 that the lesson stage plays (the first lesson's turns,
talks and rewards) and row 3 the story stage of tutorial story 3 that its
clear opens. Both stories run on the prologue's script.
"""
from tutorial import TUTORIAL_STAGE

TUTORIAL_LESSON = 2
STAGE_STORY = 2
AFTER_LESSON_STORY = 3
AFTER_LESSON_STAGE = 3
PROLOGUE_SCRIPT = 9001


def add_tutorial_stages(book):
    messages = "tutorial/message"
    book.add("tutorial/story", id=STAGE_STORY, storyId=PROLOGUE_SCRIPT,
             title=book.text("tutorial_story_2", "はじめてのレッスン", "첫 레슨", table=messages))
    book.add("tutorial/story", id=AFTER_LESSON_STORY, storyId=PROLOGUE_SCRIPT,
             title=book.text("tutorial_story_3", "レッスンのあとで", "레슨이 끝나고", table=messages))
    first = next(row for row in book.tables["tutorial/lesson"] if row["id"] == TUTORIAL_STAGE)
    # The same turns and talks (they are keyed by the stage id).
    lesson = dict(first)
    lesson.update(id=TUTORIAL_LESSON, storyId=0)
    book.add("tutorial/lesson", **lesson)
    after = dict(first)
    after.update(id=AFTER_LESSON_STAGE, storyId=AFTER_LESSON_STORY)
    book.add("tutorial/lesson", **after)
    first["storyId"] = STAGE_STORY
