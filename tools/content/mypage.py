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
