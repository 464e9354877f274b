"""The guild event of the content set: players form guilds during the
guild term, which runs with the event from its start, and talk on their
guild's board in the fixed chat lines of the event's conversation table.
Its tables live below "event/<module>/" with the columns of
tools/event_tables_gen.py, and its schedule row in "event/manager": the
guild policies (play styles), the board's chat and system lines, a point
reward, the top page's tips and the event's own texts. It ends in its own
month after the point event, so the home page's event button keeps
opening the point event until then.
"""
import os

import events
from book import CURRENCY, ITEM
from cast import DIAMOND, ENHANCE_ITEM

EVENT_ID = 201
KIND = "tvr"
MODULE = "tvr01"
START_AT = "2026-01-01 00:00:00"
END_AT = "2031-02-20 23:59:59"
AGGREGATED_AT = "2031-02-21 12:00:00"
COMPLETED_AT = "2031-02-27 23:59:59"
GUILD_OPEN_AT = START_AT
GUILD_CLOSE_AT = END_AT

POLICIES = [  # the guild policies, id = position (ja, ko)
    ("まったり", "느긋하게"),
    ("ガチ勢", "진심파"),
    ("初心者歓迎", "초보자 환영"),
    ("毎日ログイン", "매일 로그인"),
    ("ランキング上位", "랭킹 상위"),
]
# The board's lines: members post the "user_chat" ones; the others are the
# server's notices, naming a player where the placeholder stands.
CONVERSATION = [  # type, (ja, ko)
    ("user_chat", ("よろしくお願いします！", "잘 부탁드립니다!")),
    ("user_chat", ("がんばりましょう！", "힘내요!")),
    ("user_chat", ("ありがとう！\nまた明日！", "고마워요!\n내일 또 봐요!")),
    ("system_join", ("[:fullname:]さんが加入しました", "[:fullname:]님이 가입했습니다")),
    ("system_leave", ("[:fullname:]さんが脱退しました", "[:fullname:]님이 탈퇴했습니다")),
]
POINT_REWARDS = [  # points, reward
    (100, (ITEM, ENHANCE_ITEM, 200)),
    (800, (CURRENCY, DIAMOND, 20)),
]


def folder(key):
    return "event/%s/%s" % (MODULE, key)


def add_event_guild(book):
    text = lambda name, ja, ko: book.text(name, ja, ko, table=folder("message"))  # noqa: E731
    book.add("event/manager", id=EVENT_ID, type=KIND, terms=0, moduleName=MODULE,
             title=text("event_title", "はじまりのギルドイベント", "시작의 길드 이벤트"), bgm="",
             startAt=START_AT, endAt=END_AT, centerChoiceAt="", rankingAggregatedAt=AGGREGATED_AT,
             rankingBenefitAt="", lotteryConfirmAt="", completedAt=COMPLETED_AT, guildOpenAt=GUILD_OPEN_AT,
             guildCloseAt=GUILD_CLOSE_AT)
    book.tables["event/manager"].sort(key=lambda row: row["id"])
    for pid, names in enumerate(POLICIES, 1):
        book.add(folder("team/playstyle"), id=pid, description=text("guild_policy_%d" % pid, *names))
    for cid, (kind, lines) in enumerate(CONVERSATION, 1):
        book.add(folder("team/conversation"), id=cid, type=kind, message=text("guild_line_%d" % cid, *lines))
    for pid, (point, (kind, master, quantity)) in enumerate(POINT_REWARDS, 1):
        book.add(folder("point/reward"), id=pid, point=point, rewardTypeId=kind, masterId=master, reasonId=26,
                 quantity=quantity, isPickup=1 if pid == len(POINT_REWARDS) else 0, isRepeatable=0)
    book.add(folder("tips"), id=1, pageKey="EventTop", image="tips_01",
             description=text("event_tips_top", "ギルドを作って仲間とポイントを集めよう！",
                              "길드를 만들어 동료와 포인트를 모으자!"))
    book.add(folder("tips"), id=2, pageKey="EventGuildUser", image="tips_01",
             description=text("event_tips_guild_user", "ギルドを作るか、気になるギルドに申請しよう！",
                              "길드를 만들거나 마음에 드는 길드에 신청하자!"))
    book.add(folder("tips"), id=3, pageKey="EventGuild", image="tips_01",
             description=text("event_tips_guild", "掲示板で仲間とあいさつしよう！", "게시판에서 동료와 인사하자!"))


def write_pictures(out):
    """The event's pictures: the home page's button (the sprite "event_btn"
    of the bundle "partial/textures/zemra/event/<kind>/<module>"), the top
    page's background (its universal bundle) and the tips picture."""
    import os
    import pictures
    button = pictures.Canvas(240, 120)
    button.gradient((120, 200, 250), (70, 110, 200))
    button.border(4, (255, 230, 120))
    background = pictures.Canvas(284, 160)
    background.gradient((150, 220, 200), (120, 160, 240))
    base = os.path.join("spine", "partial", "textures", "zemra", "event", KIND, MODULE)
    tips = pictures.Canvas(160, 90)
    tips.gradient((200, 240, 220), (120, 160, 240))
    written = [(os.path.join(base, "event_btn"), button), (os.path.join(base, "universal", "event_bg"), background),
               (os.path.join("textures", "partial", "textures", "zemra", "event_tips", MODULE, "tips_01"), tips)]
    for name, canvas in written:
        path = os.path.join(out, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
    return len(written)


def client_tables(repo):
    """file key -> Table of the event's own tables."""
    return events.kind_tables(os.path.join(repo, "tools"), KIND, MODULE)
