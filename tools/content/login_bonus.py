"""The login bonuses: a beginner bonus of seven days (non-repeating, a
script with two members each day), a daily bonus of seven days that starts
again (one script per member and day, the member drawn on each login), a
limited bonus of seven days with pick-up days, and a birthday bonus of one
reward. The server grants each in its term once a game day.
"""
from book import START, END, CURRENCY, ITEM, TICKET
from cast import ACTIVITY_DRINK, ENHANCE_ITEM, FRIEND_ITEM, GACHA_TICKET, LESSON_DRINK, MEDAL_ITEM, MEMBERS

BEGINNER_BONUS, DAILY_BONUS, LIMITED_BONUS, BIRTHDAY_BONUS = 1, 2, 3, 4
BONUS_DAYS = 7

BONUSES = [  # id, type, name (ja, ko), repeats, rewards by day, pick-up days
    (BEGINNER_BONUS, "Beginner", ("ビギナーログインボーナス", "비기너 로그인 보너스"), 0,
     [(CURRENCY, 1, 100), (ITEM, ENHANCE_ITEM, 1000), (ITEM, LESSON_DRINK, 3), (CURRENCY, 1, 150),
      (ITEM, ACTIVITY_DRINK, 3), (ITEM, MEDAL_ITEM, 50), (TICKET, GACHA_TICKET, 1)], (7,)),
    (DAILY_BONUS, "Daily", ("デイリーログインボーナス", "데일리 로그인 보너스"), 1,
     [(ITEM, ENHANCE_ITEM, 300), (ITEM, FRIEND_ITEM, 50), (CURRENCY, 1, 20), (ITEM, LESSON_DRINK, 1),
      (ITEM, ENHANCE_ITEM, 500), (ITEM, ACTIVITY_DRINK, 1), (CURRENCY, 1, 50)], (7,)),
    (LIMITED_BONUS, "Limited", ("期間限定ログインボーナス", "기간 한정 로그인 보너스"), 0,
     [(ITEM, MEDAL_ITEM, 20), (ITEM, FRIEND_ITEM, 30), (CURRENCY, 1, 30), (ITEM, ENHANCE_ITEM, 800),
      (ITEM, LESSON_DRINK, 2), (ITEM, MEDAL_ITEM, 40), (TICKET, GACHA_TICKET, 1)], (3, 7)),
    (BIRTHDAY_BONUS, "Birthday", ("バースデーログインボーナス", "생일 로그인 보너스"), 0,
     [(CURRENCY, 1, 200)], ()),
]


def add_bonus_rows(book, bonuses):
    for bonus, kind, name, repeats, _, _ in bonuses:
        book.add("login/bonus", id=bonus, type=kind, name=book.text("login_bonus_%d" % bonus, *name),
                 isRepeatable=repeats, startAt=START, endAt=END, reasonId=1)
    for bonus, _, _, _, rewards, pickups in bonuses:
        for day, reward in enumerate(rewards, 1):
            book.add("login/bonus/reward/%d" % bonus, id=day, day=day, rewardGroupId=book.group(reward), thumbnail="",
                     name=book.text("login_bonus_reward_%d_%d" % (bonus, day), "%d日目のプレゼント" % day, "%d일째 선물" % day),
                     isPickup=1 if day in pickups else 0)


def add_login_bonuses(book):
    """The beginner and daily bonuses with their scripts."""
    add_bonus_rows(book, BONUSES[:2])
    talk = dict(message1=book.text("login_talk_1", "おかえりなさい、プロデューサー！", "어서 와, 프로듀서!"),
                message2=book.text("login_talk_2", "今日のプレゼントは{0}だよ。", "오늘의 선물은 {0}이야."),
                message3=book.text("login_talk_3", "明日も待ってるね！", "내일도 기다릴게!"))
    members = [m[0] for m in MEMBERS]
    for day in range(1, BONUS_DAYS + 1):
        first = members[(day - 1) % len(members)]
        second = first % len(members) + 1
        book.add("login/bonus/setting/%d" % BEGINNER_BONUS, id=day, day=day, charaId1=first, charaId2=second,
                 charaId3=0, voice="", **talk,
                 **{"charaImgId%d%d" % (s, n): "p%02d_%02d" % (first if s == 1 else second, n)
                    for s in (1, 2) for n in (1, 2, 3)})
    # The daily bonus: one script per member and day.
    for member in members:
        for day in range(1, BONUS_DAYS + 1):
            book.add("login/bonus/setting/%d" % DAILY_BONUS, id=(member - 1) * BONUS_DAYS + day, day=day,
                     charaId1=member, charaId2=0, charaId3=0, voice="", **talk,
                     **{"charaImgId1%d" % n: "p%02d_%02d" % (member, n) for n in (1, 2, 3)})


def add_term_bonuses(book):
    """The limited and birthday bonuses, which talk no script."""
    add_bonus_rows(book, BONUSES[2:])


def picture_bundles(book):
    """The bundles the login bonus page downloads before its displays (the
    member pictures of every script, the reward pictures and each bonus's
    theme) and those its displays load later (the logos and the number
    pictures), named as the client names them."""
    names = set()
    for bonus, _, _, _, _, _ in BONUSES:
        for row in book.rows("login/bonus/setting/%d" % bonus):
            for slot in (1, 2, 3):
                chara = row.get("charaId%d" % slot, 0)
                for line in (1, 2, 3):
                    picture = row.get("charaImgId%d%d" % (slot, line), "")
                    if chara and picture:
                        names.add("partial/textures/zemra/member/%d/%s" % (chara, picture[1:] if picture.startswith("p") else picture))
        rewards = {r["id"]: r for r in book.rows("reward")}
        for row in book.rows("login/bonus/reward/%d" % bonus):
            for entry in book.rows("reward/group"):
                if entry["groupId"] != row["rewardGroupId"]:
                    continue
                reward = rewards[entry["rewardId"]]
                folder = "partial/textures/card/s/bg/" if reward["rewardTypeId"] == 2 else "initial/textures/page/zemra/item/universal/"
                names.add(folder + str(reward["masterId"]))
        names.add("partial/textures/zemra/login_bonus/%d/universal" % bonus)
        names.add("partial/textures/zemra/login_bonus/%d" % bonus)  # the logo, loaded by the displays
    names.add("initial/textures/page/zemra/login_bonus/universal")  # the items' number pictures
    return sorted(names)


def write_pictures(book, out):
    """Writes a small picture of one colour for every bundle the page
    downloads that the content's drawn pictures (pictures.py, written
    first) do not already hold, below content/textures. A picture left
    from an earlier run is written again, so a run gives the same files
    whatever the folder held."""
    import hashlib
    import os
    import pictures
    for name in picture_bundles(book):
        path = os.path.join(out, "textures", name + ".png")
        drawn = any(name.startswith(folder + "/") for folder in pictures.FOLDERS.values())
        if drawn and os.path.exists(path):
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(pictures.Canvas(8, 8, (*hashlib.sha1(name.encode()).digest()[:3], 255)).png())
