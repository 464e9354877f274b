"""The event top page's side of the content's point event: its tips on
the top page, its background picture (the
bundle "partial/textures/zemra/event/<kind>/<module>/universal"). The main messages the page and its content show
by id are rows of the built-in message table
(masterdata/resources/master/message.csv). The content layout
itself is tools/layouts/event_top.py ("partial/page/event/top/container/
<module>").
"""
import os

from events import EVENT_ID, KIND, MODULE, folder


def add_event_top(book):
    """The top page's tips. (The opening and ending stories the page plays,
    typeId 1 and 2, are rows of event_story.py's story table.)"""
    text = lambda name, ja, ko: book.text(name, ja, ko, table=folder("message"))  # noqa: E731
    book.add(folder("tips"), id=1, pageKey="EventTop", image="tips_01",
             description=text("event_tips_top", "レッスンやお仕事でポイントを集めて報酬をもらおう！",
                              "레슨과 일로 포인트를 모아 보상을 받자!"))


def write_event_top(out):
    """The background and tips pictures."""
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


__all__ = ["EVENT_ID", "add_event_top", "write_event_top"]
