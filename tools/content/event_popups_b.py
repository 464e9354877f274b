"""What the event popups around works, rankings and guild benefits read of
the point event: the title of each of its works in the work list (the
work's name) and the lottery ticket among the event's items (the top
ranking-reward range of event_ranking.py holds it, so its popup shows the
lottery attention). (The rank popups' main texts are
built into the app: masterdata/resources/master/message.csv.) Run after
every other part, so the ids it hands out move no one else's.
"""
import os

from book import EVENT_ITEM
from events import EVENT_ID, folder

LOTTERY_ITEM = 10102  # drawn for the prize lottery after the event


def add_event_popups(book):
    text = lambda name, ja, ko: book.text(name, ja, ko, table=folder("message"))  # noqa: E731
    # The work list titles a work by its pass message: the work's name.
    for row in book.rows(folder("work")):
        row["encountPassMessage"] = row["name"]
    book.add(folder("item"), id=LOTTERY_ITEM, type="Lottery",
             name=text("event_item_lottery", "抽選券", "추첨권"), upperLimit=1, attribute=0, rarity=3, effect=0,
             description=text("event_item_lottery_text", "イベント後の抽選に参加できる券", "이벤트 후 추첨에 참가하는 권"))
    for row in book.rows("reward"):
        if row["rewardTypeId"] == EVENT_ITEM and row["masterId"] == LOTTERY_ITEM:
            row["eventManagerId"] = EVENT_ID


def write_pictures(out):
    """The lottery ticket's item icon."""
    import pictures
    path = os.path.join(out, "textures", pictures.FOLDERS["item"], "%d.png" % LOTTERY_ITEM)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(pictures.item_icon({"type": "Lottery", "id": LOTTERY_ITEM}).png())
    return 1
