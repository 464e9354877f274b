"""The lessons: three main chapters of four stages (the first stage of each a
story stage), three daily chapters by weekday, their missions and talks, the
lesson entry lines, and the player's levels and grades.
"""
from book import START, CURRENCY, ITEM
from cast import MEMBERS, MEMBER_IDS, ENHANCE_ITEM
from stories import main_story_id

CHAPTERS = [  # title (ja, ko), work that unlocks it and the level it needs, partners of its four stages
    (("はじめてのレッスン", "첫 레슨"), 0, 0, [(1, 2), (3,), (4, 5), (6, 1, 2)]),
    (("ひろがる世界", "넓어지는 세계"), 1, 2, [(2, 7), (8,), (9, 3), (4, 5, 6)]),
    (("あこがれのステージ", "동경의 무대"), 2, 3, [(5, 8), (7,), (1, 9), (2, 3, 7)]),
]
STAGES_PER_CHAPTER = 4
DAILY_CHAPTERS = [  # attribute, title, weekdays it is open (sunday first)
    (1, ("ベリーの日", "베리의 날"), (1, 1, 0, 0, 1, 0, 0)),
    (2, ("ミントの日", "민트의 날"), (1, 0, 1, 0, 0, 1, 0)),
    (3, ("シトラスの日", "시트러스의 날"), (1, 0, 0, 1, 0, 0, 1)),
]
DAILY_FIRST_ID = 101
LEVEL_MAX = 50
MISSIONS = [  # name (ja, ko), text (ja, ko)
    (("クリア", "클리어"), ("レッスンをクリアする", "레슨을 클리어한다")),
    (("カラフル", "컬러풀"), ("カラフルモードを[:value:]回発動する", "컬러풀 모드를 [:value:]회 발동한다")),
    (("パーフェクト", "퍼펙트"), ("全ターンで属性ボーナスを取る", "모든 턴에서 속성 보너스를 얻는다")),
]


def attribute_of(member_id):
    return next(m[8] for m in MEMBERS if m[0] == member_id)


def main_stage_id(chapter, number):
    """Main stages are numbered on across chapters: a stage opens when the
    one before it is cleared."""
    return (chapter - 1) * STAGES_PER_CHAPTER + number


def add_lessons(book):
    add_levels(book)
    for mid, (name, text) in enumerate(MISSIONS, 1):
        for key in ("lesson/main/mission", "lesson/daily/mission"):
            book.add(key, id=mid, name=book.text("lesson_mission_name_%d" % mid, *name),
                     text=book.text("lesson_mission_text_%d" % mid, *text))
    for c, (title, work, work_level, stages) in enumerate(CHAPTERS, 1):
        book.add("lesson/main/chapter", id=c, title=book.text("lesson_chapter_%d" % c, *title), unlockWorkId=work,
                 workStageLevel=work_level, startAt=START)
        for n, partners in enumerate(stages, 1):
            sid = main_stage_id(c, n)
            story = main_story_id(c, 1) if n == 1 else 0
            add_stage(book, "lesson/main", sid, chapter=c, stage=sid, story=story, partners=partners,
                      cost=5 + c, turns=3 + (n + 1) // 2, scale=c)
            add_talk(book, "lesson/main", sid, partners, slots=(1, 2, 3))
    for c, (attribute, title, days) in enumerate(DAILY_CHAPTERS, 1):
        names = ("sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday")
        book.add("lesson/daily/chapter", id=c, title=book.text("lesson_daily_chapter_%d" % c, *title), startAt=START,
                 **dict(zip(names, days)))
        partners = [m for m in MEMBER_IDS if attribute_of(m) == attribute]
        for n in (1, 2):
            sid = DAILY_FIRST_ID + (c - 1) * 2 + (n - 1)
            add_stage(book, "lesson/daily", sid, chapter=c, stage=sid, story=0, partners=tuple(partners[n - 1:n]),
                      cost=8, turns=3, scale=n, drop_attribute=attribute)
            add_talk(book, "lesson/daily", sid, tuple(partners[n - 1:n]), slots=(1,))
    for m in MEMBERS:
        mid = m[0]
        for kind, colorful, ja, ko in [(1, 0, "よろしくお願いします！", "잘 부탁드립니다!"),
                                       (1, 1, "全力でいくよ！", "전력으로 갈게!"),
                                       (2, 0, "ちょっと休憩しよっか。", "잠깐 쉴까?")]:
            book.add("lesson/entrymessage", id=len(book.rows("lesson/entrymessage")) + 1, charaId=mid, type=kind,
                     colorful=colorful,
                     # The entry lines are texts of the message table for
                     # every kind of lesson.
                     message=book.text("lesson_entry_%d_%d_%d" % (mid, kind, colorful), ja, ko),
                     voice="voice_%02d_entry_%d%d" % (mid, kind, colorful))


def add_stage(book, key, sid, chapter, stage, story, partners, cost, turns, scale, drop_attribute=0):
    """One stage: its partners, cost, turns, experience, first-clear reward
    and missions. What a turn drops is the server's: the skills of the cards
    played and candies of the partners' attributes."""
    row = dict(id=sid, chapterId=chapter, storyId=story, stageId=stage,
               title=book.text("%s_title_%d" % (key.replace("/", "_"), sid), "ステージ%d" % sid, "스테이지 %d" % sid),
               placeName=book.text("lesson_place_%d" % (sid % 4), *[("スタジオ", "스튜디오"), ("公園", "공원"),
                                                                  ("体育館", "체육관"), ("屋上", "옥상")][sid % 4]),
               bg="lesson_bg_%02d" % (sid % 4 + 1), cost=cost, turnLimit=turns, overLayerSd=0, maxColorPoint=100,
               experienceUser=10 * cost, experienceCard=60 * scale + 40, experienceChara=20 * scale + 10,
               rewardTypeId=CURRENCY, masterId=1, quantity=50,
               rewardGroupId=book.group((CURRENCY, 1, 50), (ITEM, ENHANCE_ITEM, 200 * scale)),
               missionId1=1, missionValue1=1, missionId2=2, missionValue2=1)
    if len(partners) == 3:
        row.update(missionId3=3, missionValue3=1)
    for slot, member in enumerate(partners, 1):
        row["charaId%d" % slot] = member
        row["charaAttribute%d" % slot] = drop_attribute or attribute_of(member)
    book.add(key, **row)


def talk_id(stage, partner_slot, member):
    """Four digits of the stage, the partner's slot, then two of the member."""
    return (1000 + stage) * 1000 + partner_slot * 100 + member


def add_talk(book, kind, stage, partners, slots):
    message_table = kind + "/talk/message"
    for slot, partner in zip(slots, partners):
        tid = talk_id(stage, slot, partner)
        book.add("%s/talk/title/%d" % (kind, stage), id=len(book.rows("%s/talk/title/%d" % (kind, stage))) + 1,
                 talkId=tid, partnerIndex=slot, charaId=partner,
                 title=book.text("talk_title_%d" % tid, "ふたりのリズム", "두 사람의 리듬", table=message_table))
        rows = book.rows("%s/talk/partner%d/%d" % (kind, slot, stage))
        for member in MEMBER_IDS:
            # The synchro title of a colourful talk turn with this partner.
            book.text("talk_%d_%d_%d" % (stage, slot, member), "息ぴったりのふたり", "호흡이 척척인 두 사람",
                      table=message_table)
            for syncro, (ja, ko) in ((1, ("いい感じ！", "좋은 느낌!")), (2, ("息がぴったり！", "호흡이 딱 맞아!"))):
                for sequence, is_partner in ((1, 0), (2, 1)):
                    name = book.text("talk_%d_%d_%d_%d" % (stage, member, syncro, sequence),
                                     ja if is_partner == 0 else "その調子！", ko if is_partner == 0 else "그 기세야!",
                                     table=message_table)
                    rows.append(dict(id=len(rows) + 1, talkId=tid, partnerId=partner, charaId=member, syncro=syncro,
                                     sequence=sequence, message=name, animationId="talk_%02d" % sequence,
                                     isPartner=is_partner, distance=0, showTime=2, uiEvent=""))


def add_levels(book):
    grades = [(1, ("ルーキー", "루키"), 1), (2, ("レギュラー", "레귤러"), 10), (3, ("スター", "스타"), 30)]
    for gid, (ja, ko), _ in grades:
        book.add("grade", id=gid, name=book.text("grade_name_%d" % gid, ja, ko),
                 description=book.text("grade_text_%d" % gid, ja + "プロデューサー", ko + " 프로듀서"), startAt=START)
    for level in range(1, LEVEL_MAX + 1):
        grade = max(g for g, _, first in grades if level >= first)
        first = next(f for g, _, f in grades if g == grade)
        rank = level - first + 1
        book.add("level", id=level, totalExperience=50 * (level - 1) * level, maxLp=30 + level, maxAp=20 + level // 2,
                 maxWorkDeckMember=min(6, 3 + level // 10), gradeId=grade, rank=rank)
        book.add("grade/detail", id=level, rank=rank, gradeId=grade, level=level)
