"""The home page's widgets: the messages of the concierge's long tap under
their fixed ids (the app names them by id). The event button's ended
messages are MessageDefine names and ship built in."""

FIXED_MESSAGES = [
    (983, "mypage_change_favorite_card_title", "ホームのメンバー変更", "홈 멤버 변경"),
    (984, "mypage_change_favorite_card_text", "カード一覧でホームに表示するカードを選びますか？",
     "카드 목록에서 홈에 표시할 카드를 고르시겠습니까?"),
]


def add_home_widgets(book):
    for message_id, name, ja, ko in FIXED_MESSAGES:
        book.fixed_text(message_id, name, ja, ko)
