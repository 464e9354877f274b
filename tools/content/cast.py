"""The members, their levels and lines, and the things a player can hold:
currencies, points, items, tickets, emblems, costumes and the card box.
"""
from book import START, END, CURRENCY, CARD, POINT, ITEM, TICKET, COSTUME, MOVIE, VOICE, INVENTORY
from book import STORY_MAIN, STORY_CHARA, STORY_CARD, EVENT_ITEM, EMBLEM

BERRY, MINT, CITRUS = 1, 2, 3
ATTRIBUTES = (BERRY, MINT, CITRUS)
RARITIES = (1, 2, 3)

# id, family name, given name (Japanese), the same in Korean, romanised,
# birthday, zodiac, blood type, attribute, hobby and speciality (ja, ko)
MEMBERS = [
    (1, "天野", "ひかり", "아마노 히카리", "Amano Hikari", "4/12", ("牡羊座", "양자리"), "A", BERRY,
     ("お菓子作り", "과자 만들기"), ("早起き", "일찍 일어나기")),
    (2, "桜井", "みお", "사쿠라이 미오", "Sakurai Mio", "3/27", ("牡羊座", "양자리"), "O", MINT,
     ("読書", "독서"), ("ピアノ", "피아노")),
    (3, "水瀬", "あおい", "미나세 아오이", "Minase Aoi", "7/7", ("蟹座", "게자리"), "B", CITRUS,
     ("水泳", "수영"), ("早口言葉", "빠른 말")),
    (4, "橘", "ことね", "타치바나 코토네", "Tachibana Kotone", "11/3", ("蠍座", "전갈자리"), "AB", BERRY,
     ("写真", "사진"), ("書道", "서예")),
    (5, "朝比奈", "りん", "아사히나 린", "Asahina Rin", "1/20", ("山羊座", "염소자리"), "A", MINT,
     ("ランニング", "달리기"), ("バク転", "백덤블링")),
    (6, "白石", "ゆい", "시라이시 유이", "Shiraishi Yui", "9/9", ("乙女座", "처녀자리"), "O", CITRUS,
     ("手芸", "수예"), ("料理", "요리")),
    (7, "早瀬", "なつき", "하야세 나츠키", "Hayase Natsuki", "8/1", ("獅子座", "사자자리"), "B", BERRY,
     ("ゲーム", "게임"), ("ダンス", "댄스")),
    (8, "月島", "しずく", "츠키시마 시즈쿠", "Tsukishima Shizuku", "12/24", ("山羊座", "염소자리"), "A", MINT,
     ("星を見ること", "별 보기"), ("バイオリン", "바이올린")),
    (9, "星野", "まどか", "호시노 마도카", "Hoshino Madoka", "5/5", ("牡牛座", "황소자리"), "O", CITRUS,
     ("カラオケ", "노래방"), ("モノマネ", "성대모사")),
]
MEMBER_IDS = [m[0] for m in MEMBERS]
CHARA_LEVEL_MAX = 20

# Items, by id; the flowers come first in the table, since the limit-break
# material of an attribute and rarity is the first item that has both.
ENHANCE_ITEM = 1      # enhance points (card level-ups)
FRIEND_ITEM = 2       # friend points (friend gacha)
MEDAL_ITEM = 3        # exchange medals
LESSON_DRINK = 11     # lesson point recovery
ACTIVITY_DRINK = 12   # activity point recovery
DIAMOND = 1           # the diamond currency
LESSON_POINT, ACTIVITY_POINT = 1, 2
GACHA_TICKET = 1
CARD_BOX = 1


def flower(attribute, rarity):
    return 100 + (rarity - 1) * 3 + attribute


def candy(attribute, rarity):
    return 200 + (rarity - 1) * 3 + attribute


def chara_name(book, member):
    mid, family, given, ko = member[0], member[1], member[2], member[3]
    return book.text("chara_name_%d" % mid, family + " " + given, ko)


def attribute_name(book, attribute):
    names = {BERRY: ("attribute_berry", "ベリー", "베리"), MINT: ("attribute_mint", "ミント", "민트"),
             CITRUS: ("attribute_citrus", "シトラス", "시트러스")}
    return book.text(*names[attribute])


def add_members(book):
    for attribute in ATTRIBUTES:
        book.add("attribute", id=attribute, name=attribute_name(book, attribute))
    for m in MEMBERS:
        mid, family, given, ko, roma, birthday, zodiac, blood, attribute, hobby, specialty = m
        book.add("chara", id=mid, name=chara_name(book, m), roma=roma, birthday=birthday,
                 zodiac=book.text("chara_zodiac_%d" % mid, *zodiac),
                 blood=book.text("chara_blood_%d" % mid, blood, blood),
                 hobby=book.text("chara_hobby_%d" % mid, *hobby),
                 specialty=book.text("chara_specialty_%d" % mid, *specialty), levelUpperLimit=CHARA_LEVEL_MAX,
                 description=book.text("chara_description_%d" % mid, given + "はステージに立つのが大好きな女の子。",
                                       ko + "는 무대에 서는 것을 정말 좋아하는 소녀."),
                 serif=book.text("chara_serif_%d" % mid, "今日もよろしくね、プロデューサー！",
                                 "오늘도 잘 부탁해, 프로듀서!"))
        for level in range(1, CHARA_LEVEL_MAX + 1):
            book.add("chara/level/%d" % mid, id=level, totalExperience=30 * (level - 1) * level)
    add_concierge(book)


def add_concierge(book):
    book.add("chara/concierge/home/type", id=1, type=1, startAt=START, endAt=END, description="default")
    # One line for any time of day and one per part of the day (1 to 5).
    lines = [(0, "今日も一緒にがんばろうね！", "오늘도 같이 힘내자!"),
             (1, "おはよう！朝のレッスン、始めよっか。", "좋은 아침! 아침 레슨 시작할까?"),
             (2, "お昼ごはん、もう食べた？", "점심은 먹었어?"),
             (3, "午後もこの調子でいこう！", "오후에도 이 기세로 가자!"),
             (4, "夕焼けがきれいだね。", "노을이 예쁘다."),
             (5, "夜ふかしはほどほどにね。", "밤샘은 적당히 해."),
             (0, "新しい衣装、似合うかな？", "새 의상, 어울릴까?")]
    for m in MEMBERS:
        mid = m[0]
        for n, (time, ja, ko) in enumerate(lines, 1):
            serif = book.text("concierge_home_%d_%d" % (mid, n), ja, ko, table="chara/concierge/message")
            book.add("chara/concierge/home/%d" % mid, id=n, type=1, time=time, serif=serif,
                     voice="voice_%02d_home_%02d" % (mid, n))
        for level in (1, 10, CHARA_LEVEL_MAX):
            book.add("chara/concierge/memory/%d" % mid, id=level, charaLevel=level, charaImgId="p%02d_01" % mid,
                     serif=book.text("concierge_memory_%d_%d" % (mid, level), "思い出、増えてきたね。",
                                     "추억이 늘어났네.", table="chara/concierge/message"))
        for kind, (ja, ko) in enumerate([("やった、大成功！", "해냈다, 대성공!"), ("次はもっとうまくやれるよ。", "다음엔 더 잘할 수 있어.")], 1):
            book.add("chara/concierge/lesson/result", id=len(book.rows("chara/concierge/lesson/result")) + 1,
                     kind=kind, charaId=mid,
                     serif=book.text("concierge_lesson_%d_%d" % (mid, kind), ja, ko, table="chara/concierge/message"),
                     voice="voice_%02d_lesson_%02d" % (mid, kind))
            book.add("chara/concierge/work/result", id=len(book.rows("chara/concierge/work/result")) + 1,
                     kind=kind, charaId=mid,
                     serif=book.text("concierge_work_%d_%d" % (mid, kind), ja, ko, table="chara/concierge/message"),
                     voice="voice_%02d_work_%02d" % (mid, kind))


def add_holdings(book):
    book.add("currency", id=DIAMOND, name=book.text("currency_diamond", "ダイヤ", "다이아"),
             description=book.text("currency_diamond_text", "ガチャやショップで使えるダイヤ。", "가챠와 상점에서 쓸 수 있는 다이아."))
    book.add("point", id=LESSON_POINT, type="Lesson", name=book.text("point_lesson", "LP", "LP"), upperLimit=999,
             recoveryMinutes=5, description=book.text("point_lesson_text", "レッスンで使うポイント。", "레슨에 쓰는 포인트."))
    book.add("point", id=ACTIVITY_POINT, type="Activity", name=book.text("point_activity", "AP", "AP"),
             upperLimit=999, recoveryMinutes=10,
             description=book.text("point_activity_text", "お仕事で使うポイント。", "일에 쓰는 포인트."))
    item = lambda **row: book.add("item", startAt="", endAt="", **row)
    item(id=ENHANCE_ITEM, type="Enhance", name=book.text("item_name_1", "レッスンノート", "레슨 노트"), upperLimit=9999999,
         attribute=0, rarity=0, effect=1, description=book.text("item_text_1", "カードのレベルアップに使う。", "카드 레벨업에 사용."))
    item(id=FRIEND_ITEM, type="Friend", name=book.text("item_name_2", "フレンドポイント", "친구 포인트"), upperLimit=99999,
         attribute=0, rarity=0, effect=0, description=book.text("item_text_2", "フレンドガチャに使う。", "친구 가챠에 사용."))
    item(id=MEDAL_ITEM, type="Medal", name=book.text("item_name_3", "スターメダル", "스타 메달"), upperLimit=99999,
         attribute=0, rarity=0, effect=0, description=book.text("item_text_3", "交換所で使うメダル。", "교환소에서 쓰는 메달."))
    item(id=LESSON_DRINK, type="Lesson", name=book.text("item_name_11", "LPドリンク", "LP 드링크"), upperLimit=999,
         attribute=0, rarity=1, effect=10, description=book.text("item_text_11", "LPを10回復する。", "LP를 10 회복한다."))
    item(id=ACTIVITY_DRINK, type="Activity", name=book.text("item_name_12", "APドリンク", "AP 드링크"), upperLimit=999,
         attribute=0, rarity=1, effect=10, description=book.text("item_text_12", "APを10回復する。", "AP를 10 회복한다."))
    rank = {1: ("つぼみ", "꽃봉오리"), 2: ("花", "꽃"), 3: ("大輪", "큰 꽃")}
    colour = {BERRY: ("ベリー", "베리"), MINT: ("ミント", "민트"), CITRUS: ("シトラス", "시트러스")}
    for rarity in RARITIES:
        for attribute in ATTRIBUTES:
            fid = flower(attribute, rarity)
            item(id=fid, type="Flower", upperLimit=9999, attribute=attribute, rarity=rarity, effect=0,
                 name=book.text("item_name_%d" % fid, colour[attribute][0] + "フラワー・" + rank[rarity][0],
                                colour[attribute][1] + " 플라워 " + rank[rarity][1]),
                 description=book.text("item_text_%d" % fid, "カードの限界突破に使う。", "카드 한계 돌파에 사용."))
    for rarity in RARITIES:
        for attribute in ATTRIBUTES:
            cid = candy(attribute, rarity)
            item(id=cid, type="Candy", upperLimit=9999, attribute=attribute, rarity=rarity, effect=0,
                 name=book.text("item_name_%d" % cid, colour[attribute][0] + "キャンディ★%d" % rarity,
                                colour[attribute][1] + " 캔디★%d" % rarity),
                 description=book.text("item_text_%d" % cid, "ポテンシャルの解放に使う。", "포텐셜 해방에 사용."))
    book.add("ticket", id=GACHA_TICKET, name=book.text("ticket_name_1", "ガチャチケット", "가챠 티켓"),
             description=book.text("ticket_text_1", "プレミアムガチャを1回引ける。", "프리미엄 가챠를 1회 뽑을 수 있다."))
    for eid, ja, ko in [(1, "新人プロデューサー", "신인 프로듀서"), (2, "レッスンの鬼", "레슨의 달인"), (3, "お仕事マスター", "일 마스터")]:
        book.add("emblem", id=eid, name=book.text("emblem_name_%d" % eid, ja, ko),
                 description=book.text("emblem_text_%d" % eid, ja + "の称号。", ko + " 칭호."))
    for cid, ja, ko in [(1, "制服", "교복"), (2, "レッスンウェア", "레슨복"), (3, "ステージ衣装", "무대 의상")]:
        book.add("costume", id=cid, sort=cid, name=book.text("costume_name_%d" % cid, ja, ko),
                 bgId="costume_bg_%02d" % cid, startAt=START)
    book.add("inventory", id=CARD_BOX, type="card", name=book.text("inventory_card", "カードボックス", "카드 박스"),
             upperLimit=500, description=book.text("inventory_card_text", "所持できるカードの枚数。", "보유할 수 있는 카드 수."))
    kinds = [(CURRENCY, "Currency", "ダイヤ", "다이아"), (CARD, "Card", "カード", "카드"), (POINT, "Point", "ポイント", "포인트"),
             (ITEM, "Item", "アイテム", "아이템"), (TICKET, "Ticket", "チケット", "티켓"), (COSTUME, "Costume", "衣装", "의상"),
             (MOVIE, "Movie", "ムービー", "무비"), (VOICE, "Voice", "ボイス", "보이스"), (INVENTORY, "Inventory", "所持枠", "보유 한도"),
             (STORY_MAIN, "StoryMain", "メインストーリー", "메인 스토리"), (STORY_CHARA, "StoryChara", "メンバーストーリー", "멤버 스토리"),
             (STORY_CARD, "StoryCard", "カードストーリー", "카드 스토리"), (EVENT_ITEM, "EventItem", "イベントアイテム", "이벤트 아이템"),
             (EMBLEM, "Emblem", "称号", "칭호")]
    for tid, type_name, ja, ko in kinds:
        book.add("reward/type", id=tid, type=type_name, name=book.text("reward_type_%d" % tid, ja, ko))
    reasons = [(1, "ログインボーナス", "로그인 보너스", 30), (2, "ミッション達成報酬", "미션 달성 보상", 30),
               (3, "運営からのお届け物", "운영진의 선물", 90), (4, "ようこそプレゼント", "환영 선물", 0),
               (5, "お仕事の報酬", "일의 보상", 30), (6, "レッスンの報酬", "레슨 보상", 30)]
    for rid, ja, ko, days in reasons:
        book.add("reason", id=rid, message=book.text("reason_%d" % rid, ja, ko), limitDays=days)
