"""The works: five works of five stage levels each, one per attribute and
then two more, with their parts and the members whose part skills they
reward. Each level's score grows with the level; clearing one pays
experience, enhance points and a reward.
"""
from book import START, CURRENCY, ITEM
from cast import ENHANCE_ITEM, MEDAL_ITEM

WORKS = [  # name (ja, ko), attribute, music type
    (("商店街のイベント", "상점가 이벤트"), 1, 1),
    (("雑誌の撮影", "잡지 촬영"), 2, 2),
    (("ラジオのゲスト", "라디오 게스트"), 3, 3),
    (("テーマパークのショー", "테마파크 쇼"), 1, 4),
    (("音楽番組", "음악 방송"), 2, 5),
]
LEVELS = 5
PARTS = [("ボーカル", "보컬"), ("ダンス", "댄스"), ("ビジュアル", "비주얼"), ("センター", "센터")]


def add_works(book):
    for w, (name, attribute, music) in enumerate(WORKS, 1):
        book.add("work", id=w, type=music, hasMovie=0, movieName="", name=book.text("work_name_%d" % w, *name),
                 image=w, successExpression="smile", failureExpression="sad", attribute=attribute,
                 icon="work_icon_%02d" % w, bg="work_bg_%02d" % w, nextUnlockLevel=3, expireTime=0, startAt=START,
                 encoreStartAt="", encoreEndAt="", encoreCharaImage="", encoreType="", encoreRate=0, encoreCharaId=0)
        for level in range(1, LEVELS + 1):
            book.add("work/stage/%d" % w, id=level, level=level, score=1500 * level + 500 * (w - 1),
                     userExperience=20 * level, rewardTypeId=ITEM, masterId=ENHANCE_ITEM, quantity=100 * level,
                     cardExperience=100 * level, charaExperience=30 * level,
                     rewardGroupId=book.group((CURRENCY, 1, 10 * level), (ITEM, MEDAL_ITEM, 5 * level)))
        for p, part in enumerate(PARTS, 1):
            book.add("work/part/%d" % w, id=p, name=book.text("work_part_%d" % p, *part))
            # Two members shine in each part of each work.
            first = (w + p) % 9 + 1
            book.add("work/skill/passive/%d" % w, id=p, partId=p, charaId1=first, charaId2=first % 9 + 1,
                     charaId3=0, charaId4=0, value=1.2)
