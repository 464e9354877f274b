"""The ranking page of the content's point event: the texts of its lists,
the ranking-reward ranges (each with its reward group), the point rewards
beyond the two of events.py, and the event's rivals: players of the content
set who take part without a client, so that a new player's ranking fills
several reward ranges. The rivals are the local server's
(server/fixtures/event_rivals.json, written by write_rivals); the client
sees them only in the rankings the server answers.
"""
import json
import os

from book import CARD, CURRENCY, ITEM
from cards import card_id
from cast import DIAMOND, ENHANCE_ITEM, MEMBER_IDS
from events import EVENT_ID, MODULE

# The texts the ranking page's lists name by id.
TEXTS = [
    (753, "form_point", "{0}pt", "{0}pt"),
    (1444, "info_all_text", "すべて", "전체"),
    (1576, "event_reward_card_text", "イベント報酬のカードです", "이벤트 보상 카드입니다"),
    (1577, "event_ranking_text", "{0}位", "{0}위"),
    (1603, "event_ranking_empty", "ランキングに表示できるプレイヤーがいません", "랭킹에 표시할 플레이어가 없습니다"),
    (1610, "event_point_reward_repeat_text", "{0}ptごと", "{0}pt마다"),
    (1611, "event_point_text", "pt", "pt"),
    (1619, "event_join_not_yet", "イベントに参加するとランキングが表示されます", "이벤트에 참가하면 랭킹이 표시됩니다"),
    (1628, "event_ranking_sort_text", "自分の順位", "내 순위"),
    (1630, "event_reward_sort_card", "カード", "카드"),
    (1631, "event_reward_sort_pickup", "ピックアップ", "픽업"),
    (2003, "event_group_point_reward_title", "ギルドポイント報酬", "길드 포인트 보상"),
    (50010050, "groupreward_allreceive_popup_title", "一括受け取り", "일괄 수령"),
    (50010051, "groupreward_allreceive_message", "受け取れる報酬をすべて受け取りました", "받을 수 있는 보상을 모두 받았습니다"),
]

# The ranking-reward ranges: start rank, end rank, rewards.
RANGES = [
    (1, 10, [(CURRENCY, DIAMOND, 500), (CARD, card_id(1, 3), 1)]),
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
    for message_id, name, ja, ko in TEXTS:
        book.fixed_text(message_id, name, ja, ko)
    folder = "event/%s/" % MODULE
    for rid, (start, end, rewards) in enumerate(RANGES, 1):
        book.add(folder + "ranking/reward", id=rid, startRank=start, endRank=end, rewardGroupId=book.group(*rewards))
    first = len(book.rows(folder + "point/reward")) + 1
    for pid, (point, (kind, master, quantity), pickup) in enumerate(POINT_REWARDS, first):
        book.add(folder + "point/reward", id=pid, point=point, rewardTypeId=kind, masterId=master, reasonId=26,
                 quantity=quantity, isPickup=pickup, isRepeatable=0)


def write_rivals(repo):
    path = os.path.join(repo, "server", "fixtures", "event_rivals.json")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump({"Rivals": rivals()}, f, ensure_ascii=False, indent=1)
        f.write("\n")
