"""The timed events of the content set: one point event whose lessons the
client plays, open for the whole test period. Its tables live below
"event/<module>/" with the columns of tools/event_tables_gen.py, and its
schedule row in "event/manager": two lesson stages with their missions,
talk and titles, the works and the encore, the lesson tickets, the point rewards, the shop and the
event's own texts.
"""
import os
import re
import sys

import client_tables
from book import CURRENCY, ITEM, EVENT_ITEM
from cast import MEMBER_IDS, DIAMOND, ENHANCE_ITEM
from event_works import add_event_works
from lessons import attribute_of, talk_id

EVENT_ID = 101  # the local server's schedule names it a point event too
KIND = "pvr"
MODULE = "pvr01"
START_AT = "2026-01-01 00:00:00"
END_AT = "2030-12-31 23:59:59"
AGGREGATED_AT = "2031-01-01 12:00:00"
COMPLETED_AT = "2031-01-07 23:59:59"

TICKET_ITEM = 10101   # the lesson ticket ("EncountPass"), won in lesson turns
LESSON_STAGES = [  # id (also its stage id), partners, cost, turns
    (1, (1, 4), 6, 3),
    (2, (2, 5, 8), 8, 4),
]
MISSIONS = [  # name (ja, ko), text (ja, ko)
    (("クリア", "클리어"), ("イベントレッスンをクリアする", "이벤트 레슨을 클리어한다")),
    (("カラフル", "컬러풀"), ("カラフルモードを[:value:]回発動する", "컬러풀 모드를 [:value:]회 발동한다")),
]
POINT_REWARDS = [  # points at which the reward is granted, reward
    (100, (ITEM, ENHANCE_ITEM, 300)),
    (1000, (CURRENCY, DIAMOND, 20)),
]
SHOP = [  # sort, name (ja, ko), price in diamonds, rewards, upper limit (0: none)
    (5, ("イベントチケットパック", "이벤트 티켓 팩"), 30, [(EVENT_ITEM, TICKET_ITEM, 3)], 3),
    (6, ("イベント応援セット", "이벤트 응원 세트"), 50, [(ITEM, ENHANCE_ITEM, 500), (EVENT_ITEM, TICKET_ITEM, 1)], 0),
]


def folder(key):
    return "event/%s/%s" % (MODULE, key)


def add_events(book):
    text = lambda name, ja, ko: book.text(name, ja, ko, table=folder("message"))  # noqa: E731
    book.add("event/manager", id=EVENT_ID, type=KIND, terms=0, moduleName=MODULE,
             title=text("event_title", "はじまりのポイントイベント", "시작의 포인트 이벤트"), bgm="",
             startAt=START_AT, endAt=END_AT, centerChoiceAt="", rankingAggregatedAt=AGGREGATED_AT,
             rankingBenefitAt="", lotteryConfirmAt="", completedAt=COMPLETED_AT, guildOpenAt="", guildCloseAt="")
    book.add(folder("item"), id=TICKET_ITEM, type="EncountPass",
             name=text("event_item_ticket", "イベントチケット", "이벤트 티켓"), upperLimit=999, attribute=0, rarity=1,
             effect=0, description=text("event_item_ticket_text", "イベントで使えるチケット", "이벤트에서 쓰는 티켓"))
    for mid, (name, body) in enumerate(MISSIONS, 1):
        book.add(folder("lesson/mission"), id=mid, name=text("event_mission_name_%d" % mid, *name),
                 text=text("event_mission_text_%d" % mid, *body))
    for sid, partners, cost, turns in LESSON_STAGES:
        row = dict(id=sid, storyId=0, stageId=sid,
                   title=text("event_lesson_title_%d" % sid, "イベントステージ%d" % sid, "이벤트 스테이지 %d" % sid),
                   placeName=text("event_lesson_place", "特設ステージ", "특설 무대"), bg="lesson_bg_%02d" % sid,
                   cost=cost, turnLimit=turns, overLayerSd=0, maxColorPoint=100, experienceUser=10 * cost,
                   experienceCard=80, experienceChara=20, rewardTypeId=CURRENCY, masterId=DIAMOND, quantity=10,
                   rewardEventPoint=150 * sid, ticketOddsId=sid, dropOddsId=0,
                   rewardGroupId=book.group((CURRENCY, DIAMOND, 10), (EVENT_ITEM, TICKET_ITEM, 1)),
                   missionId1=1, missionValue1=1, missionId2=2, missionValue2=1)
        for slot, member in enumerate(partners, 1):
            row["charaId%d" % slot] = member
            row["charaAttribute%d" % slot] = attribute_of(member)
        book.add(folder("lesson"), **row)
        # The server's odds of a ticket in a turn (percent): every turn of
        # the first stage wins one, half the turns of the second.
        book.add(folder("lesson/ticket/odds/%d" % sid), id=1, rewardType=EVENT_ITEM, itemId=TICKET_ITEM, quantity=1,
                 rate=100 if sid == 1 else 50)
        add_talk(book, sid, partners, text)
    for pid, (point, (kind, master, quantity)) in enumerate(POINT_REWARDS, 1):
        book.add(folder("point/reward"), id=pid, point=point, rewardTypeId=kind, masterId=master, reasonId=26,
                 quantity=quantity, isPickup=1 if pid == len(POINT_REWARDS) else 0, isRepeatable=0)
    for sid, (sort, name, price, rewards, limit) in enumerate(SHOP, 1):
        book.add(folder("shop/item"), id=sid, sort=sort, name=text("event_shop_name_%d" % sid, *name),
                 description=text("event_shop_text_%d" % sid, name[0] + "のセット", name[1] + " 세트"), price=price,
                 rewardGroupId=book.group(*rewards), upperLimit=limit, imageName="event_set_%02d" % sid, startAt=START_AT, endAt=END_AT)
    add_event_works(book, folder, text)
    # The event's items name their event.
    for row in book.rows("reward"):
        if row["rewardTypeId"] == EVENT_ITEM and row["masterId"] == TICKET_ITEM:
            row["eventManagerId"] = EVENT_ID


def add_talk(book, stage, partners, text):
    for slot, partner in enumerate(partners, 1):
        tid = talk_id(stage, slot, partner)
        titles = book.rows(folder("lesson/talk/title/%d" % stage))
        titles.append(dict(id=len(titles) + 1, talkId=tid, partnerIndex=slot, charaId=partner,
                           title=text("event_talk_title_%d" % tid, "イベントの合間に", "이벤트 틈틈이")))
    # An event lesson talks with its first partner only: the one talk table
    # holds that partner's rows, and the synchro titles are of that slot.
    rows = book.rows(folder("lesson/talk/partner1/%d" % stage))
    for slot, partner in list(enumerate(partners, 1))[:1]:
        for member in MEMBER_IDS:
            text("talk_%d_%d_%d" % (stage, slot, member), "イベントで息ぴったり！", "이벤트에서 호흡 척척!")
            for syncro in (1, 2):
                for sequence, is_partner in ((1, 0), (2, 1)):
                    name = text("event_talk_%d_%d_%d_%d" % (stage, member, syncro, sequence),
                                "イベント、がんばろう！" if is_partner == 0 else "その意気！",
                                "이벤트, 힘내자!" if is_partner == 0 else "그 기세야!")
                    rows.append(dict(id=len(rows) + 1, talkId=talk_id(stage, slot, partner), partnerId=partner,
                                     charaId=member, syncro=syncro, sequence=sequence, message=name,
                                     animationId="talk_%02d" % sequence, isPartner=is_partner, distance=0, showTime=2,
                                     uiEvent=""))


def _kind_tables(tools, kind_word=KIND, module=MODULE):
    """The event kind's tables by file key below the module, from the one
    description of the event tables."""
    sys.path.insert(0, tools)
    try:
        import event_tables_gen as gen
    finally:
        sys.path.pop(0)
    kind = kind_word.capitalize()
    index = gen.KINDS.index(kind)
    place = lambda key: "event/%s/%s" % (module, key)  # noqa: E731
    tables = {}
    for line in gen.TABLES.strip().splitlines():
        name, letters = line.split()
        if letters[index] == "-":
            continue
        key = "/".join(w.lower() for w in re.findall(r"[A-Z][a-z]*[0-9]*", name))
        kinds = {"i": "int", "t": "text", "f": "float"}
        columns = [(c, kinds[k]) for c, k in gen.columns(name, kind)]
        tables[place(key)] = client_tables.Table(place(key), "DTOEvent" + kind + name, letters[index] == "n",
                                                 columns)
    return tables


def client_tables_of_events(repo):
    """file key -> Table of the schedule and the event's own tables."""
    header = os.path.join(repo, "masterdata", "event", "event_manager_master_accessor.h")
    with open(header, encoding="utf-8") as f:
        text = f.read()
    struct = next(m for m in client_tables.STRUCT_RE.finditer(text) if m.group(1) == "DTOEventManager")
    fields = {f.group(2): client_tables.FIELD_KINDS[f.group(1)] for f in client_tables.FIELD_RE.finditer(struct.group(3))}
    described = next(m for m in client_tables.DESCRIBE_RE.finditer(text) if m.group(1) == "DTOEventManager")
    names = [c.strip() for c in described.group(3).split(",") if c.strip()]
    tables = {"event/manager": client_tables.Table("event/manager", "DTOEventManager", False,
                                                   [(n, fields[n]) for n in names])}
    tables.update(_kind_tables(os.path.join(repo, "tools")))
    import event_guild
    tables.update(_kind_tables(os.path.join(repo, "tools"), event_guild.KIND, event_guild.MODULE))
    return tables


def write_pictures(out):
    """The event's pictures, written after the others (whose writers clear
    their folders): the home page's button, the sprite "event_btn" of the
    bundle "partial/textures/zemra/event/<kind>/<module>" (a bundle folder
    beside the skeletons), the ticket's item icon and the shop rows' set
    pictures."""
    import pictures
    canvas = pictures.Canvas(240, 120)
    canvas.gradient((250, 120, 170), (150, 60, 130))
    canvas.border(4, (255, 230, 120))
    written = [(os.path.join("spine", "partial", "textures", "zemra", "event", KIND, MODULE, "event_btn"), canvas)]
    written.append((os.path.join("textures", pictures.FOLDERS["item"], str(TICKET_ITEM)),
                    pictures.item_icon({"type": "EncountPass", "id": TICKET_ITEM})))
    for sid in range(1, len(SHOP) + 1):
        canvas = pictures.Canvas(72, 72)
        canvas.gradient((255, 200, 120), (230, 110, 150))
        canvas.border(3, (255, 255, 255))
        written.append((os.path.join("textures", "partial", "textures", "zemra", "set_icon", "universal",
                                     "event_set_%02d" % sid), canvas))
    for name, canvas in written:
        path = os.path.join(out, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
    return len(written)
