"""The album: a few months of the game's history, each with its gachas,
album events and main-story chapters, and the cards each gacha and album
event collects. One month starts far in the future, so the strip hides it
until then; one album event is a board event, which the album's next-event
walk passes over.
"""
from book import START

FUTURE = "2099-12-01 00:00:00"

# id, row picture type, year, month, gachas, album events, chapters, start
MONTHS = [
    (1, 1, 2024, 1, [1], [1], [-1, -2], START),
    (2, 2, 2024, 2, [2], [2], [1], START),
    (3, 3, 2024, 3, [3, 1], [3], [2], ""),
    (4, 4, 2024, 4, [], [], [3], START),
    (5, 1, 2099, 12, [4], [], [], FUTURE),
]
# album gacha id -> the cards it collects (card id, exceeded)
GACHAS = {1: [(101, 0), (102, 0), (103, 0)], 2: [(104, 0), (105, 1)], 3: [(106, 0)], 4: []}
# album event id -> event manager id, the cards it collects
EVENTS = {1: (101, [(101, 0), (102, 0), (104, 0), (105, 0), (106, 0)]), 2: (201, [(103, 1)]), 3: (801, [])}
# chapter id -> start of its album row
CHAPTERS = {-1: START, -2: START, 1: START, 2: START, 3: FUTURE}


def add_album(book):
    for sid, kind, year, month, gachas, events, chapters, start in MONTHS:
        row = dict(id=sid, type=kind, year=year, month=month, startAt=start)
        for n, gid in enumerate(gachas, 1):
            row["gachaId%d" % n] = gid
        for n, eid in enumerate(events, 1):
            row["eventId%d" % n] = eid
        for n, cid in enumerate(chapters, 1):
            row["chapterId%d" % n] = cid
        book.add("memory/schedule", **row)
    for gid, cards in GACHAS.items():
        name = book.text("memories_gacha_message_%d" % gid,
                         "[:lastName] [:firstName]さん、ガチャ%dの思い出です。" % gid,
                         "[:lastName] [:firstName]님, 가챠 %d의 추억입니다." % gid)
        book.add("memory/schedule/gacha", id=gid, messageId=name, startAt=START if gid != 4 else FUTURE)
        for n, (card, exceeded) in enumerate(cards, 1):
            book.add("memory/schedule/gacha/card/%d" % gid, id=n, cardId=card, exceeded=exceeded)
    for eid, (manager, cards) in EVENTS.items():
        top = book.text("memories_event_top_message_%d" % eid, "イベント%dの思い出。" % eid, "이벤트 %d의 추억." % eid)
        card = book.text("memories_event_card_message_%d" % eid, "イベント%dのカードを集めました。" % eid,
                         "이벤트 %d의 카드를 모았습니다." % eid)
        book.add("memory/schedule/event", id=eid, eventManagerId=manager, topMessageId=top, cardMessageId=card,
                 startAt=START)
        for n, (card_id, exceeded) in enumerate(cards, 1):
            book.add("memory/schedule/event/card/%d" % eid, id=n, cardId=card_id, exceeded=exceeded)
    for n, (chapter, start) in enumerate(CHAPTERS.items(), 1):
        book.add("memory/schedule/chapter", id=n, chapterId=chapter, startAt=start)
    book.fixed_text(19110031, "memories_card_message_condition", "カードをもっと集めると思い出が見られます。",
              "카드를 더 모으면 추억을 볼 수 있습니다.")
