"""The gachas and the shop. Gachas: the tutorial's free ten draws, a beginner
gacha of ten draws at a discount once, the premium gacha (single and ten
draws for diamonds, the single also for a ticket), the friend gacha paid
in friend points, and the idol group's two gachas, which share one place
of the carousel (a single draw each, the second also ten draws). Shop: items for diamonds, card box extensions, point
recovery, costumes and the medal exchange.
"""
from book import START, END, CARD, COSTUME, ITEM, TICKET, INVENTORY
from cast import (ACTIVITY_DRINK, ACTIVITY_POINT, CARD_BOX, ENHANCE_ITEM, GACHA_TICKET, LESSON_DRINK, LESSON_POINT,
                  MEDAL_ITEM, ATTRIBUTES, RARITIES, flower, candy)
from cards import all_cards

TUTORIAL_GACHA, BEGINNER_GACHA, PREMIUM_GACHA, FRIEND_GACHA = 1, 2, 3, 4
GROUP_GACHA_A, GROUP_GACHA_B = 5, 6
IDOL_GROUP = 1              # the group of the two gachas above
SINGLE_PRICE = 250          # diamonds for one premium draw
TEN_PRICE = 2500            # ... for ten
BEGINNER_PRICE = 1500       # ten beginner draws, once
FRIEND_PRICE = 200          # friend points per friend draw

# bundle id -> (name (ja, ko), rarity rates in percent, pickup cards)
BUNDLES = {
    1: (("チュートリアル", "튜토리얼"), {1: 60.0, 2: 30.0, 3: 10.0}, ()),
    2: (("ビギナー", "비기너"), {1: 70.0, 2: 24.0, 3: 6.0}, ()),
    3: (("プレミアム", "프리미엄"), {1: 79.0, 2: 18.0, 3: 3.0}, (301, 305)),
    4: (("10連目 R以上確定", "10연째 R 이상 확정"), {2: 97.0, 3: 3.0}, (301, 305)),
    5: (("フレンド", "친구"), {1: 90.0, 2: 9.5, 3: 0.5}, ()),
}
# The texts of the group's gachas take ids of their own, so that adding them
# moves no other text's id.
GROUP_TEXT_IDS = {"gacha_name_5": 67040001, "gacha_text_5": 67040002, "gacha_name_6": 67040003,
                  "gacha_text_6": 67040004}

GACHAS = [  # id, type, name (ja, ko), sort, bundles, group
    (TUTORIAL_GACHA, "Tutorial", ("はじめてのガチャ", "첫 가챠"), 1, (1,), 0),
    (BEGINNER_GACHA, "Beginner", ("ビギナーガチャ", "비기너 가챠"), 2, (2, 4), 0),
    (PREMIUM_GACHA, "Common", ("プレミアムガチャ", "프리미엄 가챠"), 3, (3, 4), 0),
    (FRIEND_GACHA, "Friend", ("フレンドガチャ", "친구 가챠"), 4, (5,), 0),
    (GROUP_GACHA_A, "Common", ("ユニットガチャ A", "유닛 가챠 A"), 5, (3,), IDOL_GROUP),
    (GROUP_GACHA_B, "Common", ("ユニットガチャ B", "유닛 가챠 B"), 5, (3, 4), IDOL_GROUP),
]


def gacha_text(book, name, ja, ko):
    """A gacha's text: the next free id, or the id reserved for it."""
    if name not in GROUP_TEXT_IDS:
        return book.text(name, ja, ko)
    book.texts.setdefault("message", {})[name] = (GROUP_TEXT_IDS[name], ja, ko)
    return name


def add_gachas(book):
    for gid, kind, name, sort, bundles, group in GACHAS:
        book.add("gacha", id=gid, animationType=1, groupId=group, sort=sort, type=kind, eventManagerId=0,
                 name=gacha_text(book, "gacha_name_%d" % gid, *name),
                 description=str(book.texts["message"][gacha_text(book, "gacha_text_%d" % gid, name[0] + "を引こう！",
                                                                  name[1] + "를 뽑자!")][0]),
                 isForceShow=0, isTermHidden=1, startAt=START, endAt=END)
        for bid in bundles:
            book.add("gacha/bundle/%d" % gid, id=bid, name=book.text("gacha_bundle_%d" % bid, *BUNDLES[bid][0]))
    draw = book.add  # the columns not given are 0
    draw("gacha/tutorial/%d" % TUTORIAL_GACHA, id=1, description="", times=10, bundleId=1, price=0)
    draw("gacha/beginner/%d" % BEGINNER_GACHA, id=1, times=10, bundleId=2, specialBundleId=4, price=BEGINNER_PRICE,
         numberLimit=1, description=book.text("gacha_balloon_beginner", "1回限り！", "1회 한정!"))
    draw("gacha/common/%d" % PREMIUM_GACHA, id=1, description="", times=1, bundleId=3, price=SINGLE_PRICE,
         ticketId=GACHA_TICKET, addGachaPoint=1)
    draw("gacha/common/%d" % PREMIUM_GACHA, id=2, times=10, bundleId=3, specialBundleId=4, price=TEN_PRICE,
         addGachaPoint=10, description=book.text("gacha_balloon_ten", "R以上1枚確定", "R 이상 1장 확정"))
    draw("gacha/common/%d" % GROUP_GACHA_A, id=1, description="", times=1, bundleId=3, price=SINGLE_PRICE,
         addGachaPoint=1)
    draw("gacha/common/%d" % GROUP_GACHA_B, id=1, description="", times=1, bundleId=3, price=SINGLE_PRICE,
         addGachaPoint=1)
    draw("gacha/common/%d" % GROUP_GACHA_B, id=2, times=10, bundleId=3, specialBundleId=4, price=TEN_PRICE,
         addGachaPoint=10, description="gacha_balloon_ten")
    for did, times in ((1, 1), (2, 10)):
        book.add("gacha/friend/%d" % FRIEND_GACHA, id=did, description="", times=times, bundleId=5, specialBundleId=0,
                 friendPoint=FRIEND_PRICE * times)
    for bid, (_, rates, pickups) in BUNDLES.items():
        for rarity, rate in rates.items():
            book.add("gacha/odds/rarity/%d" % bid, id=rarity, rarity=rarity, rate=rate)
        order = 0
        for cid, _, rarity, _ in all_cards():
            if rarity not in rates:
                continue
            order += 1
            pickup = cid in pickups
            book.add("gacha/odds/reward/%d" % bid, id=order, rarity=rarity, rewardTypeId=CARD, masterId=cid,
                     rewardNumber=1, pickupMultiplier=2.0 if pickup else 1.0, isPickup=1 if pickup else 0,
                     ascOrder=order, startAt=START)


def add_shop(book):
    items = [  # name (ja, ko), price, reward
        (("LPドリンク×5", "LP 드링크×5"), 100, (ITEM, LESSON_DRINK, 5)),
        (("APドリンク×5", "AP 드링크×5"), 100, (ITEM, ACTIVITY_DRINK, 5)),
        (("レッスンノート×1000", "레슨 노트×1000"), 150, (ITEM, ENHANCE_ITEM, 1000)),
        (("ガチャチケット", "가챠 티켓"), SINGLE_PRICE, (TICKET, GACHA_TICKET, 1)),
    ]
    for n, (name, price, reward) in enumerate(items, 1):
        book.add("shop/item", id=n, sort=n, name=book.text("shop_item_%d" % n, *name),
                 description=book.text("shop_item_text_%d" % n, name[0] + "を購入します。", name[1] + "을(를) 구매합니다."),
                 price=price, rewardId=book.reward(*reward), startAt=START, endAt=END)
    book.add("shop/inventory", id=1, sort=1, masterId=CARD_BOX,
             name=book.text("shop_inventory_1", "カードボックス拡張", "카드 박스 확장"),
             description=book.text("shop_inventory_text_1", "カードを10枚多く持てるようになります。", "카드를 10장 더 가질 수 있습니다."),
             price=50, quantity=10, startAt=START, endAt=END)
    book.add("shop/point", id=1, pointId=LESSON_POINT, price=50, effect=100,
             description=book.text("shop_point_text_1", "LPを100回復します。", "LP를 100 회복합니다."))
    book.add("shop/point", id=2, pointId=ACTIVITY_POINT, price=50, effect=50,
             description=book.text("shop_point_text_2", "APを50回復します。", "AP를 50 회복합니다."))
    for n, costume in ((1, 2), (2, 3)):
        book.add("shop/costume", id=n, sort=n, name="costume_name_%d" % costume,
                 description=book.text("shop_costume_text_%d" % n, "みんなの衣装が手に入ります。", "모두의 의상을 얻을 수 있습니다."),
                 upperLimit=1, price=500, rewardId=book.reward(COSTUME, costume, 1), startAt=START, endAt=END)
    # The diamond history's reasons of the gacha's and the shop's payments
    # (the local server's reason ids); their texts are built in.
    book.add("reason", id=7, message=book.text("reason_gacha", "ガチャ", "가챠"), limitDays=30)
    book.add("reason", id=8, message=book.text("reason_shop", "ショップ", "상점"), limitDays=30)
    book.add("shop/exchange", id=1, sort=1, itemId=MEDAL_ITEM, name=book.text("shop_exchange_1", "メダル交換所", "메달 교환소"),
             startAt=START, endAt=END, bannerId=1)
    trades = [(50, 0, (ITEM, ENHANCE_ITEM, 500)), (30, 10, (ITEM, LESSON_DRINK, 1)),
              (30, 10, (ITEM, ACTIVITY_DRINK, 1)), (300, 1, (TICKET, GACHA_TICKET, 1)),
              (100, 5, (INVENTORY, CARD_BOX, 5))]
    for attribute in ATTRIBUTES:
        trades.append((20, 0, (ITEM, flower(attribute, 1), 1)))
        trades.append((40, 0, (ITEM, candy(attribute, 2), 1)))
    for rarity in RARITIES[1:]:
        trades.append((60 * rarity, 0, (ITEM, flower(1, rarity), 1)))
    for n, (cost, limit, (kind, master, quantity)) in enumerate(trades, 1):
        book.add("shop/exchange/detail/1", id=n, cost=cost, upperLimit=limit, rewardTypeId=kind, masterId=master,
                 quantity=quantity)
