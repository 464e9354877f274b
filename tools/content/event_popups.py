"""The point event's popups: the texts the encore and special-bonus popups
name by text, and the event's special cards and costumes, which the
special-bonus popup lists: two cards of no gacha (the event's own), three
of the premium gacha, and three costumes under two titles.
"""
from events import folder

# The app names these by text only (its MessageDefine texts ship built in);
# their ids are this content's own.
FIXED_MESSAGES = [  # id, name, ja, ko
    (67050001, "event_message_encore_confirm", "アンコールに挑戦しますか？", "앙코르에 도전하겠습니까?"),
    (67050002, "event_message_extra_encore_confirm", "メンバーがアンコールを待っています！挑戦しますか？",
     "멤버가 앙코르를 기다리고 있습니다! 도전하겠습니까?"),
    (67050003, "event_bds_reward_title", "イベント報酬カード", "이벤트 보상 카드"),
    (67050004, "event_special_tab_card", "カード", "카드"),
    (67050005, "event_special_tab_costume", "衣装", "의상"),
]

PREMIUM_GACHA = 3
SPECIAL_CARDS = [  # card id, gacha id (0: none), bonus at limit-break 0
    (105, 0, 10), (106, 0, 10), (305, PREMIUM_GACHA, 30), (306, PREMIUM_GACHA, 30), (307, PREMIUM_GACHA, 30),
]
SPECIAL_COSTUMES = [  # costume id, bonus, title (ja, ko)
    (2, 5, ("夏のステージ衣装", "여름 무대 의상")),
    (3, 5, ("夏のステージ衣装", "여름 무대 의상")),
    (1, 3, ("いつもの衣装", "평소 의상")),
]


def add_event_popups(book):
    for message_id, name, ja, ko in FIXED_MESSAGES:
        book.fixed_text(message_id, name, ja, ko)
    for row, (card, gacha, value) in enumerate(SPECIAL_CARDS, 1):
        book.add(folder("special/card"), id=row, cardId=card, value0=value, value1=value + 5, value2=value + 10,
                 value3=value + 15, value4=value + 20, gachaId=gacha)
    titles = []
    for row, (costume, value, title) in enumerate(SPECIAL_COSTUMES, 1):
        if title not in titles:
            titles.append(title)
        name = book.text("event_special_costume_title_%d" % (titles.index(title) + 1), *title,
                         table=folder("message"))
        book.add(folder("special/costume"), id=row, masterId=costume, value=value, title=name)
