"""The ranking page of the content's point event (its texts are the app's
built-in ones, masterdata/resources/master/message.csv): the ranking-reward
ranges (each with its reward group), the point rewards
beyond the two of events.py, and the event's rivals: players of the content
set who take part without a client, so that a new player's ranking fills
several reward ranges. The rivals are the local server's
(server/fixtures/event_rivals.json, written by write_rivals); the client
sees them only in the rankings the server answers.
"""
import json
import os

from book import CARD, CURRENCY, EVENT_ITEM, ITEM
from cards import card_id
from cast import DIAMOND, ENHANCE_ITEM, MEMBER_IDS
from events import EVENT_ID, MODULE
from event_popups_b import LOTTERY_ITEM

# The ranking-reward ranges: start rank, end rank, rewards (the top range
# with the event's lottery ticket).
RANGES = [
    (1, 10, [(CURRENCY, DIAMOND, 500), (CARD, card_id(1, 3), 1), (EVENT_ITEM, LOTTERY_ITEM, 1)]),
    (11, 30, [(CURRENCY, DIAMOND, 300), (ITEM, ENHANCE_ITEM, 3000)]),
    (31, 60, [(CURRENCY, DIAMOND, 200), (ITEM, ENHANCE_ITEM, 2000)]),
    (61, 100, [(CURRENCY, DIAMOND, 100)]),
    (101, 1000, [(CURRENCY, DIAMOND, 50)]),
    (1001, 10000, [(ITEM, ENHANCE_ITEM, 500)]),
]

# Point rewards after those of events.py (ids 1 and 2): points, reward,
# pickup.
POINT_REWARDS = [
    (3000, (CARD, card_id(2, 2), 1), 1),
    (5000, (CURRENCY, DIAMOND, 50), 0),
    (10000, (ITEM, ENHANCE_ITEM, 1000), 0),
    (20000, (CARD, card_id(3, 3), 1), 1),
]

RIVAL_NAMES = ["ひなた", "ソラ", "ミナト", "あかり", "ユウキ", "ツバサ", "カナデ", "ルナ", "ハル", "レイ"]
RIVAL_COUNT = 120


def rivals():
    """The rivals of the event, highest points first. Every fifth pair
    shares its points, so the ranking has ties."""
    rows = []
    for n in range(RIVAL_COUNT):
        point = 60000 - (n - n % 5 // 4) * 480
        member = MEMBER_IDS[n % len(MEMBER_IDS)]
        rows.append({"eventId": EVENT_ID, "playerId": "R%04d" % (n + 1),
                     "nickName": "%s%d" % (RIVAL_NAMES[n % len(RIVAL_NAMES)], n // len(RIVAL_NAMES) + 1),
                     "level": 10 + n % 40, "point": point,
                     "profileFavoriteCardId": card_id(member, 1 + n % 3), "profileFavoriteCardExceed": n % 5})
    return rows


def add_event_ranking(book):
    folder = "event/%s/" % MODULE
    for rid, (start, end, rewards) in enumerate(RANGES, 1):
        book.add(folder + "ranking/reward", id=rid, startRank=start, endRank=end, rewardGroupId=book.group(*rewards))
    first = len(book.rows(folder + "point/reward")) + 1
    for pid, (point, (kind, master, quantity), pickup) in enumerate(POINT_REWARDS, first):
        book.add(folder + "point/reward", id=pid, point=point, rewardTypeId=kind, masterId=master, reasonId=26,
                 quantity=quantity, isPickup=pickup, isRepeatable=0)
    # The event top names the first reward above the player's points in
    # table order, so the rows of every part go in point order.
    rows = book.rows(folder + "point/reward")
    rows.sort(key=lambda row: (row["point"], row["id"]))
    for pid, row in enumerate(rows, 1):
        row["id"] = pid


def write_rivals(repo):
    path = os.path.join(repo, "server", "fixtures", "event_rivals.json")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump({"Rivals": rivals()}, f, ensure_ascii=False, indent=1)
        f.write("\n")
