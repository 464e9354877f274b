"""The cards: one card of every rarity per member, so that every rarity holds
every attribute three times; their levels, rarities, series, skills, limit
breaks, sale yields and potential boards.
"""
from book import MOVIE, STORY_CARD, VOICE
from cast import ATTRIBUTES, MEMBERS, RARITIES, candy

MAX_TALENT = 3             # limit breaks a card can take (constant 3)
CARD_EXCEED_ADD_LEVEL = 5  # levels of cap per limit break (constant 29)
MAX_LEVEL = {1: 40, 2: 60, 3: 80}
BOARDS = MAX_TALENT + 1    # every card's first board is open before any limit break
POSITIONS = (1, 2, 3, 4, 5)  # left, top, right, bottom, centre
CARD_LEVEL_MAX = max(MAX_LEVEL.values())


def card_id(member_id, rarity):
    return rarity * 100 + member_id


def card_attribute(member_id, rarity):
    return (member_id - 1 + rarity - 1) % 3 + 1


def piece_id(attribute, depth, position):
    return attribute * 1000 + depth * 10 + position


def voice_memory_id(member_id):
    """The voice a member's top card unlocks on its last board."""
    return 10 + member_id


def movie_memory_id(member_id):
    """The movie a member's middle card unlocks on its last board."""
    return 1


def card_story_memory_id(member_id):
    """The card story a member's top card unlocks on its third board."""
    return 3000 + member_id


def all_cards():
    return [(card_id(m[0], r), m[0], r, card_attribute(m[0], r)) for r in RARITIES for m in MEMBERS]


def add_cards(book):
    # The card detail page's notice once a card shows on the home page.
    book.fixed_text(644, "card_mypage_show", "ホームに表示するカードに設定しました", "홈에 표시할 카드로 설정했습니다")
    series = {1: ("はじまりの歌", "시작의 노래"), 2: ("夏色メモリー", "여름빛 메모리"), 3: ("星空フェスティバル", "별하늘 페스티벌")}
    for rarity, (ja, ko) in series.items():
        book.add("card/series", id=rarity, name=book.text("card_series_%d" % rarity, ja, ko))
    for rarity in RARITIES:
        book.add("card/rarity", id=rarity, maxLevel=MAX_LEVEL[rarity], maxDepth=BOARDS)
    for level in range(1, CARD_LEVEL_MAX + 1):
        book.add("card/level", id=level, totalExperience=10 * (level - 1) * level)
    for count, cost in ((1, 5), (2, 10), (3, 20)):
        book.add("card/exceed", id=count, cost=cost)
    for rarity in RARITIES:
        for exceed in range(0, MAX_TALENT + 1):
            book.add("card/sell", id=len(book.rows("card/sell")) + 1, rarity=rarity, exceed=exceed,
                     number={1: 1, 2: 3, 3: 10}[rarity] * (exceed + 1))
    for cid, mid, rarity, attribute in all_cards():
        base = {1: 60, 2: 90, 3: 130}[rarity]
        top = {1: 400, 2: 700, 3: 1100}[rarity]
        params = {}
        for a in ATTRIBUTES:
            weight = 100 if a == attribute else 60 + 10 * ((mid + a) % 3)
            params["baseParam%d" % a] = base * weight // 100
            params["maxParam%d" % a] = top * weight // 100
        book.add("card", id=cid, rarity=rarity, seriesId=rarity, charaId=mid, attribute=attribute, imageId=mid,
                 frameTypeId=rarity, skillId=cid, hasSpecial=1 if rarity == 3 else 0, extraParam=10 * rarity, **params)
        # A skill finds candies of the card's attribute in lessons: rarer
        # cards find more and better ones.
        skill = dict(id=cid, name=book.text("card_skill_name_%d" % cid, attribute_and("のひらめき", attribute),
                                            attribute_and(" 번뜩임", attribute, korean=True)),
                     message="card_skill_type%d" % rarity,
                     itemId1=candy(attribute, 1), quantity1=rarity, rate1=30 + 10 * rarity)
        if rarity >= 2:
            skill.update(itemId2=candy(attribute, 2), quantity2=1, rate2=10 * rarity)
        if rarity == 3:
            skill.update(itemId3=candy(attribute, 3), quantity3=1, rate3=5.5)
        book.add("card/skill", **skill)
    add_boards(book)


def attribute_and(suffix, attribute, korean=False):
    names = {1: ("ベリー", "베리"), 2: ("ミント", "민트"), 3: ("シトラス", "시트러스")}
    return names[attribute][1 if korean else 0] + suffix


def add_boards(book):
    """Four boards per attribute and rarity; a piece costs candies of its
    attribute (or diamonds) and raises that attribute (left and right), all
    three (top and bottom) or carries the member's voice (the last centre of a
    top card)."""
    for attribute in ATTRIBUTES:
        for depth in range(1, BOARDS + 1):
            for position in POSITIONS:
                rarity = min(depth, 3)
                cost = dict(itemId1=candy(attribute, rarity), amount1=2 * depth)
                if depth >= 3:
                    cost.update(itemId2=candy(attribute, rarity - 1), amount2=depth)
                book.add("card/charm/piece", id=piece_id(attribute, depth, position),
                         attribute=attribute if position in (1, 3) else 0, currencyId=1, price=20 * depth,
                         extendRate=1.0 + 0.5 * (depth - 1), **cost)
    for rarity in RARITIES:
        for attribute in ATTRIBUTES:
            for depth in range(1, BOARDS + 1):
                book.add("card/charm/board", id=len(book.rows("card/charm/board")) + 1, attribute=attribute,
                         rarity=rarity, depth=depth,
                         **{"pieceId%d" % p: piece_id(attribute, depth, p) for p in POSITIONS})
    for cid, mid, rarity, attribute in all_cards():
        row = dict(id=cid, cardId=cid)
        if rarity == 3:
            row.update({"rewardType%d" % BOARDS: VOICE, "masterId%d" % BOARDS: voice_memory_id(mid),
                        "rewardType%d" % (BOARDS - 1): STORY_CARD,
                        "masterId%d" % (BOARDS - 1): card_story_memory_id(mid)})
        elif rarity == 2:
            row.update({"rewardType%d" % BOARDS: MOVIE, "masterId%d" % BOARDS: movie_memory_id(mid)})
        book.add("card/charm/reward", **row)
