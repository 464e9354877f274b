"""The producer event of the content set: the player picks one of three
members as the centre, gives her the centre points that rehearsals earn and
spins the rehearsal's roulette once its stamps are full. Its tables live
below "event/prd01/" with the columns of tools/event_tables_gen.py, its
schedule row in "event/manager"; the centre choice stays open until the
middle of the event's month, so a player can change the centre while
testing. The content layout is tools/layouts/event_prd.py.
"""
import os

from book import CURRENCY, ITEM, EVENT_ITEM
from cast import DIAMOND, ENHANCE_ITEM
import events

EVENT_ID = 701
KIND = "prd"
MODULE = "prd01"
START_AT = "2026-01-01 00:00:00"
CENTER_CHOICE_AT = "2031-07-10 23:59:59"
END_AT = "2031-07-20 23:59:59"
AGGREGATED_AT = "2031-07-21 12:00:00"
COMPLETED_AT = "2031-07-27 23:59:59"

CENTER_MEMBERS = (1, 2, 3)  # the members a player may pick as the centre
LOTTERY_ITEM = 70101        # the prize lottery's ticket
PREFERENTIAL_ITEM = 70102   # its preferential ticket
GIFT_REWARDS = [  # centre points given to the member, reward
    (100, (ITEM, ENHANCE_ITEM, 200)),
    (300, (EVENT_ITEM, LOTTERY_ITEM, 1)),
    (600, (EVENT_ITEM, PREFERENTIAL_ITEM, 1)),
]
REHEARSAL = dict(id=1, stageId=1, bg="rehearsal_bg_01", cost=10, rewardRoulettePoint=1, maxRoulettePoint=5,
                 experienceUser=60, experienceCard=50, experienceChara=20, rewardTypeId=CURRENCY, masterId=DIAMOND,
                 quantity=5, rewardEventPoint=120, ticketLotCount=0, ticketOddsId=0, rouletteOddsId=1)
ROULETTE = [  # order on the wheel, rarity (1 high rare, 2 rare, 3 common), reward, rate
    (1, 1, (CURRENCY, DIAMOND, 50), 5),
    (2, 3, (ITEM, ENHANCE_ITEM, 100), 20),
    (3, 2, (EVENT_ITEM, LOTTERY_ITEM, 1), 10),
    (4, 3, (ITEM, ENHANCE_ITEM, 150), 20),
    (5, 2, (CURRENCY, DIAMOND, 20), 10),
    (6, 3, (ITEM, ENHANCE_ITEM, 200), 15),
    (7, 2, (EVENT_ITEM, PREFERENTIAL_ITEM, 1), 5),
    (8, 3, (CURRENCY, DIAMOND, 5), 15),
]



def folder(key):
    return "event/%s/%s" % (MODULE, key)


def add_event_prd(book):
    text = lambda name, ja, ko: book.text(name, ja, ko, table=folder("message"))  # noqa: E731
    book.add("event/manager", id=EVENT_ID, type=KIND, terms=0, moduleName=MODULE,
             title=text("event_title", "センター争奪プロデュース", "센터 쟁탈 프로듀스"), bgm="",
             startAt=START_AT, endAt=END_AT, centerChoiceAt=CENTER_CHOICE_AT, rankingAggregatedAt=AGGREGATED_AT,
             rankingBenefitAt="", lotteryConfirmAt="", completedAt=COMPLETED_AT, guildOpenAt="", guildCloseAt="")
    for item_id, kind, ja, ko in ((LOTTERY_ITEM, "Lottery", "抽選券", "추첨권"),
                                  (PREFERENTIAL_ITEM, "Preferential", "優先抽選券", "우선 추첨권")):
        book.add(folder("item"), id=item_id, type=kind, name=text("event_item_%d" % item_id, ja, ko), upperLimit=99,
                 attribute=0, rarity=1, effect=0,
                 description=text("event_item_text_%d" % item_id, ja + "：賞品の抽選に使う", ko + ": 경품 추첨에 쓴다"))
    for cid, member in enumerate(CENTER_MEMBERS, 1):
        book.add(folder("chara"), id=cid, charaId=member, name=text("event_chara_%d" % member, "センター候補%d" % cid,
                                                                     "센터 후보 %d" % cid),
                 image="prd_chara_%02d" % member)
        for gid, (point, (kind, master, quantity)) in enumerate(GIFT_REWARDS, 1):
            book.add(folder("chara/gift/%d" % member), id=gid, point=point, rewardTypeId=kind, masterId=master,
                     reasonId=26, quantity=quantity, isPickup=1 if gid == len(GIFT_REWARDS) else 0, isRepeatable=0)
    book.add(folder("rehearsal"), **REHEARSAL)
    for oid, (order, rarity, (kind, master, quantity), rate) in enumerate(ROULETTE, 1):
        book.add(folder("roulette/odds/%d" % REHEARSAL["id"]), id=oid, rewardType=kind, itemId=master, order=order,
                 type=rarity, quantity=quantity, rate=rate)
    for tid, (key, ja, ko) in enumerate((
            ("EventTop", "リハーサルでセンターポイントを集めてプレゼントしよう！", "리허설로 센터 포인트를 모아 선물하자!"),
            ("EventRehearsal", "リハーサルを5回するとルーレットが回せます", "리허설을 5번 하면 룰렛을 돌릴 수 있습니다"),
            ("EventGift", "センターにポイントをプレゼントすると報酬がもらえます", "센터에게 포인트를 선물하면 보상을 받습니다")), 1):
        book.add(folder("tips"), id=tid, pageKey=key, image="tips_01",
                 description=text("event_tips_%d" % tid, ja, ko))
    for row in book.rows("reward"):
        if row["rewardTypeId"] == EVENT_ITEM and row["masterId"] in (LOTTERY_ITEM, PREFERENTIAL_ITEM):
            row["eventManagerId"] = EVENT_ID


def client_tables(repo):
    """file key -> Table of the event's own tables."""
    return events.kind_tables(os.path.join(repo, "tools"), KIND, MODULE)


def write_pictures(out):
    """The button of the home page, the background, the tips picture, the
    rehearsal's background and the two lottery items' icons."""
    import pictures
    button = pictures.Canvas(240, 120)
    button.gradient((120, 200, 250), (90, 90, 200))
    button.border(4, (255, 230, 120))
    background = pictures.Canvas(284, 160)
    background.gradient((250, 210, 120), (200, 120, 220))
    stage = pictures.Canvas(284, 160)
    stage.gradient((60, 40, 90), (200, 90, 140))
    zemra = os.path.join("partial", "textures", "zemra")
    tips = pictures.Canvas(160, 90)
    tips.gradient((250, 210, 120), (120, 200, 250))
    written = [(os.path.join("spine", zemra, "event", KIND, MODULE, "event_btn"), button),
               (os.path.join("textures", zemra, "event_tips", MODULE, "tips_01"), tips),
               (os.path.join("spine", zemra, "event", KIND, MODULE, "universal", "event_bg"), background),
               (os.path.join("textures", zemra, "work_bg", REHEARSAL["bg"]), stage)]
    for item_id, kind in ((LOTTERY_ITEM, "Lottery"), (PREFERENTIAL_ITEM, "Preferential")):
        written.append((os.path.join("textures", pictures.FOLDERS["item"], str(item_id)),
                        pictures.item_icon({"type": kind, "id": item_id})))
    for name, canvas in written:
        path = os.path.join(out, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
    return len(written)
