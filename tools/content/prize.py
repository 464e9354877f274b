"""The prize lotteries and the prize-winner form: the lottery table's rows
(a lottery hangs on an event and holds the term in which its winners
apply), the constant the local server draws them by, the texts of the
lottery pages and of the form's checks. (The address table the local
server answers the post-code and street look-ups from is the server's
prize fixture, server/fixtures/prizes.json: the master tables hold the
client's tables only.)

The lotteries are listed per event id in LOTTERIES; a row is written only
when its event is in the schedule, so the rows of events another part of
the content adds (301 "dvr01", 401 "ccp01", 701 "prd01") can stand here
before those events do. Run after the events are added.
"""
import os

from events import EVENT_ID

WIN_CHANCE_CONSTANT = 9101  # percent; server/handlers/prize_rules.h names it
WIN_CHANCE_PERCENT = "100"

# event id -> lottery rows (the table's columns but eventManagerId).
LOTTERIES = {
    EVENT_ID: [
        # Applications run a month past the event's end.
        dict(id=1011, startAt="2026-01-01 00:00:00", endAt="2031-01-31 23:59:59"),
        # Its term is over, and a winner of 1011 never wins it too.
        dict(id=1012, notDuplicateLotteryId=1011, startAt="2026-01-01 00:00:00", endAt="2026-06-30 23:59:59"),
    ],
    301: [dict(id=3011, startAt="2026-01-01 00:00:00", endAt="2031-01-31 23:59:59")],
    401: [dict(id=4011, startAt="2026-01-01 00:00:00", endAt="2031-01-31 23:59:59")],
    701: [dict(id=7011, startAt="2026-01-01 00:00:00", endAt="2031-01-31 23:59:59")],
}

# The lottery pages' texts the app names are built in
# (masterdata/resources/master/message.csv); the field codes' texts:
CODE_TEXTS = {
    1901: ("名を入力してください", "이름을 입력해 주세요"),
    1902: ("名（ふりがな）を入力してください", "이름(읽기)을 입력해 주세요"),
    1903: ("姓を入力してください", "성을 입력해 주세요"),
    1904: ("姓（ふりがな）を入力してください", "성(읽기)을 입력해 주세요"),
    1905: ("保護者の名を入力してください", "보호자의 이름을 입력해 주세요"),
    1906: ("保護者の名（ふりがな）を入力してください", "보호자의 이름(읽기)을 입력해 주세요"),
    1907: ("保護者の姓を入力してください", "보호자의 성을 입력해 주세요"),
    1908: ("保護者の姓（ふりがな）を入力してください", "보호자의 성(읽기)을 입력해 주세요"),
    1909: ("生年月日を入力してください", "생년월일을 입력해 주세요"),
    1910: ("ひらがなで入力してください", "올바른 형식으로 입력해 주세요"),
    1911: ("郵便番号を入力してください", "우편번호를 입력해 주세요"),
    1912: ("郵便番号は数字で入力してください", "우편번호는 숫자로 입력해 주세요"),
    1913: ("郵便番号の桁数が正しくありません", "우편번호 자릿수가 올바르지 않습니다"),
    1914: ("郵便番号が見つかりません", "우편번호를 찾을 수 없습니다"),
    1915: ("都道府県を入力してください", "시/도를 입력해 주세요"),
    1916: ("都道府県（ローマ字）を入力してください", "시/도(영문)를 입력해 주세요"),
    1917: ("市区町村を入力してください", "시/군/구를 입력해 주세요"),
    1918: ("市区町村（ふりがな）を入力してください", "시/군/구(읽기)를 입력해 주세요"),
    1919: ("番地を入力してください", "상세 주소를 입력해 주세요"),
    1920: ("番地（ローマ字）を入力してください", "상세 주소(영문)를 입력해 주세요"),
    1921: ("電話番号を入力してください", "전화번호를 입력해 주세요"),
    1922: ("電話番号は数字とハイフンで入力してください", "전화번호는 숫자와 하이픈으로 입력해 주세요"),
    1923: ("メールアドレスを入力してください", "이메일 주소를 입력해 주세요"),
    1924: ("メールアドレスが正しくありません", "이메일 주소가 올바르지 않습니다"),
    1925: ("言語が正しくありません", "언어가 올바르지 않습니다"),
}


# The field codes whose text the form names by id; the others are named
# by their name alone.
CODE_MESSAGE_IDS = {1901: 2191, 1903: 2193, 1910: 2202, 1911: 2203, 1913: 2205, 1915: 2207, 1916: 2208, 1917: 2209,
                    1919: 2211, 1920: 2212, 1921: 2213, 1923: 2215, 1924: 2216}


def add_prize(book):
    events = {row["id"] for row in book.rows("event/manager")}
    for event_id, rows in sorted(LOTTERIES.items()):
        if event_id not in events:
            continue
        for row in rows:
            book.add("lottery", eventManagerId=event_id, **row)
    book.add("constant", id=WIN_CHANCE_CONSTANT, name="lottery_win_chance_percent", value=WIN_CHANCE_PERCENT)
    for code, (ja, ko) in sorted(CODE_TEXTS.items()):
        name = "server_error_code_number_%d" % code
        if code in CODE_MESSAGE_IDS:
            book.fixed_text(CODE_MESSAGE_IDS[code], name, ja, ko)
        else:
            book.text(name, ja, ko)
    book.text("apply_form_input_invalid_text", "使えない文字が含まれているか、長すぎます",
              "사용할 수 없는 문자가 있거나 너무 깁니다")


def write_pictures(out):
    """The home banners (300x90) of the lotteries, "banner/lottery_<id>_<ja|ko>",
    which the local server's home notice shows while a lottery's term runs."""
    import pictures
    from mypage import FORCE_POPUP
    written = 0
    for rows in LOTTERIES.values():
        for row in rows:
            for language in ("ja", "ko"):
                canvas = pictures.Canvas(300, 90)
                canvas.gradient((250, 200, 90), (200, 120, 40))
                canvas.border(3, (255, 240, 200))
                path = os.path.join(out, "textures", FORCE_POPUP, "banner", "lottery_%d_%s.png" % (row["id"], language))
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(canvas.png())
                written += 1
    return written
