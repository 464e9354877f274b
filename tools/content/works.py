"""The works: five works of five stage levels each, one per attribute and
then two more, with their parts and the members whose part skills they
reward. Each level's score grows with the level; clearing one pays
experience, enhance points and a reward.
"""
from book import START, END, CURRENCY, ITEM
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


# The work-extend campaign: one on the second work for the whole content
# term, raising the experience and the appeal-chance bonuses by half.
CAMPAIGN_WORK = 2
CAMPAIGN_RATE = 1.5


def add_work_campaigns(book):
    book.add("campaign/work/message", id=1,
             chapterMessageId=book.text("work_campaign_chapter", "キャンペーン中", "캠페인 중"),
             chapterValueMessageId=book.text("work_campaign_chapter_value", "経験値1.5倍", "경험치 1.5배"),
             resultCardMessageId=book.text("work_campaign_result_card", "カード経験値", "카드 경험치"),
             resultCardValueMessageId=book.text("work_campaign_result_card_value", "1.5倍", "1.5배"),
             resultCharaMessageId=book.text("work_campaign_result_chara", "メンバー経験値", "멤버 경험치"),
             resultCharaValueMessageId=book.text("work_campaign_result_chara_value", "1.5倍", "1.5배"),
             resultProducerMessageId=book.text("work_campaign_result_producer", "プロデューサー経験値",
                                               "프로듀서 경험치"),
             resultProducerValueMessageId=book.text("work_campaign_result_producer_value", "1.5倍", "1.5배"))
    book.add("campaign/work/extend", id=1, messageMasterId=1, experienceUser=CAMPAIGN_RATE,
             experienceCard=CAMPAIGN_RATE, experienceChara=CAMPAIGN_RATE, quantity=1.0, noPairBonus=CAMPAIGN_RATE,
             flushBonus=CAMPAIGN_RATE, straightBonus=CAMPAIGN_RATE, straightFlushBonus=CAMPAIGN_RATE,
             workId=CAMPAIGN_WORK, startAt=START, endAt=END)
