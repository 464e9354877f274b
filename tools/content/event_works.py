"""The point event's works and its encore: two works of three levels and
one encore of three levels, with their parts and part skills, and the odds
of the encore after each work. A level's row carries the score that clears
it, the experience of a play, the reward of clearing it and the event
points a play earns. The pictures are the plain works' (icons and
backgrounds of the same names).
"""
from book import CURRENCY, ITEM
from cast import DIAMOND, ENHANCE_ITEM
from works import PARTS

LEVELS = 3
WORKS = [  # id, name (ja, ko), attribute, picture of the plain work it borrows, encore odds (percent)
    (1, ("イベントの司会", "이벤트 사회"), 1, 1, 100),
    (2, ("イベントのサイン会", "이벤트 사인회"), 2, 2, 0),
]
ENCORES = [  # id, name (ja, ko), attribute, picture, minutes it stays open
    (1, ("アンコールステージ", "앙코르 무대"), 3, 3, 60),
]


def _levels(book, key, base, points):
    for level in range(1, LEVELS + 1):
        book.add(key, id=level, level=level, score=base * level, userExperience=15 * level, rewardTypeId=ITEM,
                 masterId=ENHANCE_ITEM, quantity=50 * level, cardExperience=60 * level, charaExperience=20 * level,
                 rewardGroupId=book.group((CURRENCY, DIAMOND, 5 * level)), rewardEventPoint=points * level)


def _parts(book, folder, kind, index, text):
    for p, part in enumerate(PARTS, 1):
        book.add(folder("%s/part/%d" % (kind, index)), id=p, name=text("event_%s_part_%d" % (kind, p), *part))
        first = (index + p + 3) % 9 + 1
        book.add(folder("%s/skill/passive/%d" % (kind, index)), id=p, partId=p, charaId1=first,
                 charaId2=first % 9 + 1, charaId3=0, charaId4=0, value=1.2)


def add_event_works(book, folder, text):
    odds = 0
    for wid, name, attribute, picture, rate in WORKS:
        book.add(folder("work"), id=wid, type=picture, encountPassId=0, name=text("event_work_name_%d" % wid, *name),
                 encountPassMessage="", image=picture, successExpression="smile", failureExpression="sad",
                 attribute=attribute, icon="work_icon_%02d" % picture, bg="work_bg_%02d" % picture, expireTime=0,
                 appearanceTime=0)
        _levels(book, folder("work/stage/%d" % wid), 1500 + 500 * (wid - 1), 100)
        _parts(book, folder, "work", wid, text)
        for eid, *_ in ENCORES:
            odds += 1
            book.add(folder("work/odds"), id=odds, workId=wid, encoreId=eid, rate=rate)
    for eid, name, attribute, picture, minutes in ENCORES:
        book.add(folder("encore"), id=eid, type=picture, encountPassId=0,
                 name=text("event_encore_name_%d" % eid, *name), image=picture, successExpression="smile",
                 failureExpression="sad", attribute=attribute, icon="work_icon_%02d" % picture,
                 bg="work_bg_%02d" % picture, expireTime=minutes, appearanceTime=0)
        _levels(book, folder("encore/stage/%d" % eid), 2500, 200)
        _parts(book, folder, "encore", eid, text)
