"""The term, duel, campaign and birthday events of the content set: one
event of each kind ("dvr", "ccp", "ssp", "bds"), each in its own stretch of
days after the point event's, so the point event stays the current one
today and each of these is the current one (the home page's event button
opens it) within its own days. Each has its schedule row, its message and
tips tables, an opening and an ending story with their scripts, the works
and the encore of the point event (tools/content/event_works.py), its point
rewards (per schedule term for the kinds with terms), its terms, and for
the duel event its lottery counters and their ticket item; the pictures are
the event button, the background and, for the campaign kinds, a key visual
per term. The content layouts are tools/layouts/event_kinds.py.
"""
import os

import events
from book import CURRENCY, EVENT_ITEM, ITEM
from cast import DIAMOND, ENHANCE_ITEM
from event_story import ENDING, OPENING, write_scripts as write_story_scripts
from event_works import add_event_works

LOTTERY_TICKET = 30101  # the duel event's lottery ticket, an event item


def _window(year):
    """The days of the event of one year: play through January, the
    ranking aggregated on 1 February, shown until 7 February; three terms
    of ten days or so, the first and second ended once the third runs."""
    y = str(year)
    terms = [(1, y + "-01-01 00:00:00", y + "-01-10 23:59:59"), (2, y + "-01-11 00:00:00", y + "-01-20 23:59:59"),
             (3, y + "-01-21 00:00:00", y + "-01-31 23:59:59")]
    return dict(startAt=y + "-01-01 00:00:00", endAt=y + "-01-31 23:59:59",
                rankingAggregatedAt=y + "-02-01 12:00:00", completedAt=y + "-02-07 23:59:59", terms=terms)


# kind, event id, module, year of its days, title (ja, ko), opening and ending story script ids (the
# birthday kind has no story list)
KINDS = [
    ("dvr", 301, "dvr01", 2041, ("対決のイベント", "대결 이벤트"), (5301, 5302)),
    ("ccp", 401, "ccp01", 2042, ("キャンペーンのイベント", "캠페인 이벤트"), (5401, 5402)),
    ("ssp", 501, "ssp01", 2043, ("期間ランキングのイベント", "기간 랭킹 이벤트"), (5501, 5502)),
    ("bds", 601, "bds01", 2044, ("誕生日のイベント", "생일 이벤트"), None),
]
TERM_KINDS = ("dvr", "ccp", "ssp")  # the kinds with a schedule of terms
TERM_NAMES = [("前半戦", "전반전"), ("中盤戦", "중반전"), ("後半戦", "후반전")]
# The duel event's lottery counters: row id (the counter it fills), lottery, term.
LOTTERIES = [(1, 1, 1), (2, 2, 2)]


def folder_of(module):
    return lambda key: "event/%s/%s" % (module, key)


def stories_of(scripts):
    """The story rows of the shape event_story.py writes scripts for."""
    opening, ending = scripts
    return [
        (1, opening, OPENING, (1, 0), ((), 0), 0, "", ("開幕", "개막"),
         ("ひかり", "新しいイベントが始まります！", "새 이벤트가 시작돼요!", "stage.png")),
        (2, ending, ENDING, (1, 0), ((), 0), 0, "", ("閉幕", "폐막"),
         ("みお", "おつかれさまでした！", "수고하셨습니다!", "school.png")),
    ]


def add_event_kinds(book):
    book.text("event_ssp_ranking_result_title", "{0}の結果", "{0} 결과")
    for kind, eid, module, year, title, scripts in KINDS:
        folder = folder_of(module)
        text = lambda name, ja, ko, f=folder: book.text(name, ja, ko, table=f("message"))  # noqa: E731
        days = _window(year)
        book.add("event/manager", id=eid, type=kind, terms=0, moduleName=module,
                 title=text("event_title", *title), bgm="", startAt=days["startAt"], endAt=days["endAt"],
                 centerChoiceAt="", rankingAggregatedAt=days["rankingAggregatedAt"], rankingBenefitAt="",
                 lotteryConfirmAt=days["terms"][1][1] if kind == "dvr" else "", completedAt=days["completedAt"],
                 guildOpenAt="", guildCloseAt="")
        tips = text("event_tips_top", title[0] + "でポイントを集めよう！", title[1] + "에서 포인트를 모으자!")
        book.add(folder("tips"), id=1, pageKey="EventTop", image="tips_01", description=tips)
        stories = stories_of(scripts) if scripts else []
        for sid, script, type_id, (chapter, episode), _, cost, start, story_title, _ in stories:
            book.add(folder("memory/story"), id=sid, storyId=script, conditionValue=0, storypassItemId=0, cost=cost,
                     typeId=type_id, charaId=0, title=text("event_story_title_%d" % sid, *story_title),
                     chapterId=chapter, episode=episode, startAt=start)
        # The point event's works and encore earn the points.
        add_event_works(book, folder, text)
        # The per-term ranking of the term-ranking kind has its rewards per term.
        for key in ["ranking/reward/%d" % t for t, *_ in days["terms"]] if kind == "ssp" else ["ranking/reward"]:
            book.add(folder(key), id=1, startRank=1, endRank=100, rewardGroupId=book.group((CURRENCY, DIAMOND, 100)))
        if kind not in TERM_KINDS:
            book.add(folder("point/reward"), id=1, point=100, rewardTypeId=ITEM, masterId=ENHANCE_ITEM, reasonId=26,
                     quantity=200, isPickup=1, isRepeatable=0)
            continue
        for (tid, start, end), name in zip(days["terms"], TERM_NAMES):
            book.add(folder("schedule"), id=tid, name=text("event_term_%d" % tid, *name), startAt=start, endAt=end,
                     displayEndAt=end)
            first = (EVENT_ITEM, LOTTERY_TICKET, 1) if kind == "dvr" else (ITEM, ENHANCE_ITEM, 100)
            rewards = [(100, first, 0), (500, (CURRENCY, DIAMOND, 10), 1)]
            for pid, (point, (reward, master, quantity), pickup) in enumerate(rewards, 1):
                book.add(folder("point/reward/%d" % tid), id=pid, point=point, rewardTypeId=reward, masterId=master,
                         reasonId=26, quantity=quantity, isPickup=pickup, isRepeatable=0)
        if kind == "dvr":
            book.add(folder("item"), id=LOTTERY_TICKET, type="LotteryTicket",
                     name=text("event_item_lottery", "抽選券", "추첨권"), upperLimit=999, attribute=0, rarity=1, effect=0,
                     description=text("event_item_lottery_text", "抽選に使える券", "추첨에 쓰는 권"))
            for lid, lottery, term in LOTTERIES:
                book.add(folder("lottery"), id=lid, lotteryId=lottery, scheduleId=term,
                         lotteryEventItemId=LOTTERY_TICKET)
    # The lottery ticket names its event.
    for row in book.rows("reward"):
        if row["rewardTypeId"] == EVENT_ITEM and row["masterId"] == LOTTERY_TICKET:
            row["eventManagerId"] = 301


def client_tables(repo):
    """file key -> Table of each event's own tables."""
    tables = {}
    for kind, _, module, *_ in KINDS:
        tables.update(events.kind_tables(os.path.join(repo, "tools"), kind, module))
    return tables


def write_event_kinds(out):
    """The events' pictures and their stories' scripts; the number of script
    bundles."""
    import pictures
    written = []
    for kind, _, module, *_ in KINDS:
        bundle = os.path.join("spine", "partial", "textures", "zemra", "event", kind, module)
        button = pictures.Canvas(240, 120)
        button.gradient((120, 200, 250), (90, 90, 200))
        button.border(4, (255, 230, 120))
        background = pictures.Canvas(284, 160)
        background.gradient((200, 230, 160), (120, 160, 230))
        tips = pictures.Canvas(160, 90)
        tips.gradient((255, 230, 150), (160, 200, 250))
        written += [(os.path.join(bundle, "event_btn"), button),
                    (os.path.join(bundle, "universal", "event_bg"), background),
                    (os.path.join("textures", "partial", "textures", "zemra", "event_tips", module, "tips_01"), tips)]
        if kind in ("ccp", "ssp"):
            for term in range(1, len(TERM_NAMES) + 1):
                kv = pictures.Canvas(320, 180)
                kv.gradient((250, 200 - 40 * term, 120), (200, 120, 60 * term))
                written.append((os.path.join(bundle, "universal", "event_top_kv_%d" % term), kv))
    written.append((os.path.join("textures", pictures.FOLDERS["item"], str(LOTTERY_TICKET)),
                    pictures.item_icon({"type": "LotteryTicket", "id": LOTTERY_TICKET})))
    for name, canvas in written:
        path = os.path.join(out, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
    return sum(write_story_scripts(out, stories_of(scripts)) for *_, scripts in KINDS if scripts)

