"""The home page's own texts: the labels of its buttons, the quit offer,
the store-review request, the resume offers of a lesson and a work, and the
friend points received. The texts the home page names by id keep those ids.
"""

BUTTONS = [  # message name, text (ja, ko)
    ("mypage_button_lesson", "レッスン", "레슨"),
    ("mypage_button_work", "お仕事", "일"),
    ("mypage_button_card", "カード", "카드"),
    ("mypage_button_gacha", "ガチャ", "가챠"),
    ("mypage_button_shop", "ショップ", "상점"),
    ("mypage_button_memory", "思い出", "추억"),
    ("mypage_button_album", "アルバム", "앨범"),
    ("mypage_button_friend", "フレンド", "친구"),
    ("mypage_button_challenge", "チャレンジ", "챌린지"),
    ("mypage_button_present", "プレゼント", "선물"),
    ("mypage_button_info", "お知らせ", "공지"),
    ("mypage_button_retweet", "リツイート", "리트윗"),
    ("mypage_button_challenge_board", "チャレンジボード", "챌린지 보드"),
    ("mypage_button_privilege_movie", "特典ムービー", "특전 무비"),
]

# The texts the code names by MessageDefine name (the quit offer, the work
# offer, the give-up button) are built in: masterdata/resources/master.
FIXED = [  # id, message name, text (ja, ko)
    (1031, "lesson_restart_text", "中断したレッスンがあります。再開しますか？", "중단된 레슨이 있습니다. 재개하시겠습니까?"),
    (1032, "lesson_restart_title", "レッスンの再開", "레슨 재개"),
    (1429, "review_request_title", "ご意見をお聞かせください", "의견을 들려주세요"),
    (1430, "review_request_text_1", "いつも遊んでいただきありがとうございます。", "언제나 플레이해 주셔서 감사합니다."),
    (1431, "review_request_text_2", "よろしければストアでレビューをお願いします。", "괜찮으시다면 스토어에서 리뷰를 부탁드립니다."),
]


def add_mypage(book):
    book.add("music", id=2, name="mypage")  # the home page's music (content/music/mypage.wav)
    for name, ja, ko in BUTTONS:
        book.text(name, ja, ko)
    book.text("friend_coin_receive_title", "フレンドポイント獲得", "친구 포인트 획득")
    book.text("friend_coin_receive_text", "フレンドから{0}回のギフトが届きました。\nフレンドポイント {1} → {2}",
              "친구에게서 선물이 {0}회 도착했습니다.\n친구 포인트 {1} → {2}")
    texts = book.texts.setdefault("message", {})
    taken = {entry[0]: name for name, entry in texts.items()}
    for mid, name, ja, ko in FIXED:
        if name in texts:
            continue  # the built-in table already has it
        if mid in taken:
            raise SystemExit("message id %d of %s is taken by %s" % (mid, name, taken[mid]))
        texts[name] = (mid, ja, ko)
        taken[mid] = name


# The home notice's pictures live below this folder, one bundle each,
# named by the picture's path in the local server's home notice.
FORCE_POPUP = "partial/textures/zemra/force_popup"


def notice_pictures(repo):
    """The picture names the local server's home notice sends: the appeal
    strip's six and every banner's two (its notice file is the one source)."""
    import json
    import os
    with open(os.path.join(repo, "server", "fixtures", "home_notice.json"), encoding="utf-8") as f:
        notice = json.load(f)
    names = []
    for row in notice.get("Appeal", []):
        for side in ("left", "center", "right"):
            for language in ("Ja", "Ko"):
                names.append(("appeal", row["%sImageUrl%s" % (side, language)]))
    for row in notice.get("Banner", []):
        for language in ("Ja", "Ko"):
            names.append(("banner", row["image%s" % language]))
    return names


def write_pictures(repo, out):
    """Draws the appeal pictures (284x160, the popup's panel) and the
    banners (300x90) the home page loads; the number written."""
    import hashlib
    import os
    import pictures
    root = os.path.join(out, "textures", FORCE_POPUP)
    written = 0
    for kind, name in notice_pictures(repo):
        seed = hashlib.sha1(name.encode()).digest()
        top = (seed[0], seed[1], seed[2])
        canvas = pictures.Canvas(284, 160) if kind == "appeal" else pictures.Canvas(300, 90)
        canvas.gradient(top, pictures.darker(top, 0.4))
        canvas.border(3, pictures.lighter(top, 0.6))
        path = os.path.join(root, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
        written += 1
    return written
