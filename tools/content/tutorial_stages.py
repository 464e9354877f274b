"""What the tutorial's stages open: the tutorial lesson 2 that the lesson
stage plays (the first lesson's turns, talks and rewards, with a stage story)
and that story, tutorial story 2, on the prologue's script.
"""
from tutorial import TUTORIAL_STAGE

TUTORIAL_LESSON = 2
STAGE_STORY = 2
PROLOGUE_SCRIPT = 9001


def add_tutorial_stages(book):
    messages = "tutorial/message"
    book.add("tutorial/story", id=STAGE_STORY, storyId=PROLOGUE_SCRIPT,
             title=book.text("tutorial_story_2", "はじめてのレッスン", "첫 레슨", table=messages))
    first = next(row for row in book.tables["tutorial/lesson"] if row["id"] == TUTORIAL_STAGE)
    lesson = dict(first)
    # The same turns and talks (they are keyed by the stage id), its own story.
    lesson.update(id=TUTORIAL_LESSON, storyId=STAGE_STORY)
    book.add("tutorial/lesson", **lesson)
