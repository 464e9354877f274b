"""What the home page hands out and counts: the presents of the reward schedule, the missions
(beginner, daily and lasting ones), the game's constants, the music list and
the small tables of tips, news kinds, words the names refuse and store
review prompts.
"""
from book import START, END, CURRENCY, ITEM, TICKET, EMBLEM
from cast import ACTIVITY_DRINK, ENHANCE_ITEM, FRIEND_ITEM, GACHA_TICKET, LESSON_DRINK, MEDAL_ITEM, MEMBERS, flower
from lessons import LEVEL_MAX
from media import PLAY_MUSIC


CONSTANTS = [  # id, name, value
    (1, "LESSON_DECK_NUM", "3"), (2, "WORK_DECK_NUM", "3"), (3, "MAX_TALENT", "3"), (5, "FRIEND_MAX", "30"),
    (7, "FRIEND_GIFT_SEND_POINT", "10"), (8, "FRIEND_GIFT_RECEIVE_POINT", "10"),
    (11, "WORK_NO_COMBO_USER_EXP", "5"), (12, "WORK_STRAIGHT_CHARA_EXP", "10"), (13, "WORK_FLUSH_USER_EXP", "15"),
    (14, "WORK_STRAIGHT_FLUSH_CHARA_EXP", "30"), (15, "BADGE_COUNT_MAX", "99"),
    (17, "WORK_AP_BOOST_1", "1"), (18, "WORK_AP_BOOST_2", "2"), (19, "WORK_AP_BOOST_3", "3"),
    (20, "WORK_AP_BOOST_4", "4"), (21, "WORK_AP_BOOST_5", "6"), (22, "USER_LEVEL_MAX", str(LEVEL_MAX)), (24, "WORK_START_DECK_MEMBER", "3"),
    (25, "DAILY_LESSON_UNLOCK_LEVEL", "5"), (29, "CARD_EXCEED_ADD_LEVEL", "5"),
    (30, "PERFORMANCE_EXTEND_RATE_TYPE_ALL", "1.0"), (31, "PERFORMANCE_EXTEND_RATE_TYPE_ATTRIBUTE", "2.0"),
    (32, "PERFORMANCE_EXTEND_RATE_SAME_ATTRIBUTE", "1.5"), (33, "PERFORMANCE_EXTEND_RATE_OTHER_ATTRIBUTE", "1.0"),
    (34, "BEGINNER_GACHA_DAYS", "14"), (36, "LESSON_COLOR_POINT_RARITY1", "6"), (37, "LESSON_COLOR_POINT_RARITY2", "8"),
    (38, "LESSON_COLOR_POINT_RARITY3", "10"), (39, "LESSON_CHARA_EXP_RATE_RARITY1", "1.0"),
    (40, "LESSON_CHARA_EXP_RATE_RARITY2", "1.2"), (41, "LESSON_CHARA_EXP_RATE_RARITY3", "1.5"),
    (42, "LESSON_COLORFUL_COUNT_MAX", "3"), (43, "LESSON_ATTRIBUTE_COLOR_RATE", "1.5"),
    (44, "LESSON_ATTRIBUTE_CARD_EXP_RATE", "1.5"), (45, "LESSON_COLORFUL_DROP_ADD", "1"), (46, "DAILY_RESET_HOUR", "5"),
    (49, "GUILD_MEMBER_MAX", "20"), (50, "GUILD_REFRESH_SECONDS", "30"), (54, "GUILD_LEADER_BONUS", "1.2"),
]

# The first-visit tips of the pages, by the page keys the pages name
# (their header's tips key): id, page key, picture (the hand-made
# textures/initial/textures/tips/tips_NN), text.
TIPS = [
    (1, "LessonChapterList", 1, ("レッスンでカードを育てよう。", "레슨으로 카드를 키우자.")),
    (2, "WorkStageList", 2, ("お仕事でメダルを集めよう。", "일로 메달을 모으자.")),
    (3, "Potential", 3, ("ポテンシャルで能力を上げよう。", "포텐셜로 능력을 올리자.")),
    (4, "LessonDaily", 1, ("デイリーレッスンは曜日ごとに内容が変わります。", "데일리 레슨은 요일마다 내용이 바뀝니다.")),
    (5, "LessonEvent", 1, ("イベントレッスンでイベントポイントを集めよう。", "이벤트 레슨으로 이벤트 포인트를 모으자.")),
    (6, "WorkDetail", 2, ("メンバーの組み合わせで成功しやすくなります。", "멤버 조합에 따라 성공하기 쉬워집니다.")),
    (7, "CardTop", 3, ("カード一覧からカードを育てたり売却したりできます。", "카드 목록에서 카드를 키우거나 판매할 수 있습니다.")),
    (8, "CardDetail", 3, ("カードのレベルやスキルを確かめよう。", "카드의 레벨과 스킬을 확인하자.")),
    (9, "Deck", 1, ("チームを組んでレッスンやお仕事に挑もう。", "팀을 짜서 레슨과 일에 도전하자.")),
    (10, "MedalShop", 2, ("集めたメダルをアイテムと交換しよう。", "모은 메달을 아이템으로 교환하자.")),
    (11, "Grade", 3, ("グレードを上げて称号を集めよう。", "그레이드를 올려 칭호를 모으자.")),
]

MISSION_CONTENTS = [  # type, text (ja, ko), page it leads to, category (ja, ko), colour
    ("Login", ("[:value:]日ログインする", "[:value:]일 로그인한다"), "mypage", ("ログイン", "로그인"), "Pink"),
    ("LessonClear", ("レッスンを[:value:]回クリアする", "레슨을 [:value:]회 클리어한다"), "lesson_list", ("レッスン", "레슨"), "Red"),
    ("WorkClear", ("お仕事を[:value:]回成功させる", "일을 [:value:]회 성공시킨다"), "work/list/index", ("お仕事", "일"), "Orange"),
    ("GachaDraw", ("ガチャを[:value:]回引く", "가챠를 [:value:]회 뽑는다"), "gacha_top", ("ガチャ", "가챠"), "Purple"),
    ("CardEnhance", ("カードを[:value:]回レベルアップする", "카드를 [:value:]회 레벨업한다"), "cardlist", ("カード", "카드"), "Green"),
    ("UserLevel", ("プロデューサーレベル[:value:]になる", "프로듀서 레벨 [:value:] 달성"), "mypage", ("成長", "성장"), ""),
]
MISSIONS = {  # kind -> [(content type, [(value, reward)])]
    "beginner": [("Login", [(3, (CURRENCY, 1, 100))]), ("LessonClear", [(3, (ITEM, ENHANCE_ITEM, 500))]),
                 ("WorkClear", [(1, (ITEM, MEDAL_ITEM, 30))]), ("GachaDraw", [(1, (TICKET, GACHA_TICKET, 1))]),
                 ("CardEnhance", [(1, (ITEM, flower(1, 1), 3))])],
    "daily": [("Login", [(1, (ITEM, FRIEND_ITEM, 50))]), ("LessonClear", [(3, (ITEM, LESSON_DRINK, 1))]),
              ("WorkClear", [(2, (ITEM, ACTIVITY_DRINK, 1))])],
    "common": [("LessonClear", [(10, (CURRENCY, 1, 50)), (50, (CURRENCY, 1, 100)), (100, (CURRENCY, 1, 200))]),
               ("UserLevel", [(10, (CURRENCY, 1, 100)), (20, (CURRENCY, 1, 200)), (30, (EMBLEM, 2, 1))]),
               ("WorkClear", [(10, (ITEM, MEDAL_ITEM, 50)), (30, (EMBLEM, 3, 1))])],
}


def add_home(book):
    book.add("reward/schedule", id=1, rewardGroupId=book.group((CURRENCY, 1, 1500), (TICKET, GACHA_TICKET, 3)),
             reasonId=4, userRegistedAt="", startAt=START, endAt=END)
    book.add("reward/schedule", id=2, rewardGroupId=book.group((ITEM, ENHANCE_ITEM, 3000), (ITEM, LESSON_DRINK, 3)),
             reasonId=3, userRegistedAt="", startAt=START, endAt=END)
    add_missions(book)
    for cid, name, value in CONSTANTS:
        book.add("constant", id=cid, name=name, value=value)
    for mid, name in ((1, "title"),):
        book.add("music", id=mid, name=name)
    # The lesson's and the works' tracks (content/music/<name>.wav).
    for mid, (name, _notes) in enumerate(PLAY_MUSIC, 3):
        book.add("music", id=mid, name=name)
    for tid, page, image, (ja, ko) in TIPS:
        book.add("tips", id=tid, pageKey=page, image="tips_%02d" % image, description=book.text("tips_%d" % tid, ja, ko))
    for iid, (ja, ko) in enumerate([("お知らせ", "공지"), ("メンテナンス", "점검"), ("イベント", "이벤트"), ("不具合", "버그")], 1):
        book.add("information/type", id=iid, name=book.text("information_type_%d" % iid, ja, ko))
    for nid, word in enumerate(["ばか", "あほ", "바보"], 1):
        book.add("ngword", id=nid, type="name", word=word)
    for rid, threshold in ((1, 3), (2, 10), (3, 5)):
        book.add("review/type", id=rid, threshold=threshold, score=1)


def add_missions(book):
    for n, (kind, text, page, category, colour) in enumerate(MISSION_CONTENTS, 1):
        book.add("challenge/content", id=n, type=kind, description=book.text("mission_%s" % kind.lower(), *text),
                 howto=book.text("mission_howto_%s" % kind.lower(), "ホームから挑戦しよう。", "홈에서 도전하자."),
                 transition=page, categoryText=book.text("mission_category_%s" % kind.lower(), *category),
                 categoryColor=colour, showNameByCondition=0)
    for kind, missions in MISSIONS.items():
        for mid, (content, steps) in enumerate(missions, 1):
            book.add("challenge/%s" % kind, id=mid, challengeContentType=content, condition="")
            for step, (value, reward) in enumerate(steps, 1):
                book.add("challenge/%s/detail" % kind, id=len(book.rows("challenge/%s/detail" % kind)) + 1,
                         **{"challenge%sId" % kind.capitalize(): mid}, value=value, step=step,
                         rewardGroupId=book.group(reward))
    book.add("challenge/beginner/complete", id=1, rewardGroupId=book.group((CURRENCY, 1, 500), (EMBLEM, 1, 1)))
