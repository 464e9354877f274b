"""The first run's tutorial: the cards it shows in the decks, its one lesson
of three turns with two partners, its talks and texts.
"""
from book import CURRENCY
from cast import MEMBERS, candy
from cards import card_id

TUTORIAL_STAGE = 1
PARTNERS = (2, 3)  # the tutorial's partner slots 2 and 3 (slot 1 has no talk)
GUIDE = 1  # the member who leads the player through the tutorial
# The tutorial lesson's diamonds: with the first login bonus's they pay the
# first single draw of the common gacha after the tutorial.
FIRST_LESSON_DIAMONDS = 250
# Tags of the page elements the talks spotlight (the pages carry them).
FOCUS_TAGS = ("mypage_lesson", "mypage_work", "mypage_memory", "mypage_gacha", "lesson_chapter", "lesson_stage",
              "work_cell", "memory_member", "gacha_draw")
# Talk index -> rows (speaker member or 0 for none, ja, ko, focus tag, extra picture). A row without a
# text and with a tag lifts the element alone: tapping it opens the next page and ends the talk.
TALKS = {
    1: [(GUIDE, "はじめまして！今日からよろしくね、[:firstName]さん。", "처음 뵙겠습니다! 오늘부터 잘 부탁해, [:firstName] 씨.", "", ""),
        (GUIDE, "まずはレッスンでわたしたちを鍛えてね。", "먼저 레슨으로 우리를 단련시켜 줘.", "", "lesson_point"),
        (GUIDE, "下のレッスンボタンを押してみて！", "아래의 레슨 버튼을 눌러 봐!", "mypage_lesson", ""),
        (0, "", "", "mypage_lesson", "")],
    2: [(GUIDE, "レッスンは章ごとに分かれているよ。", "레슨은 장별로 나뉘어 있어.", "", ""),
        (0, "", "", "lesson_chapter", "")],
    32: [(GUIDE, "ステージを選ぶとお話が始まるよ。", "스테이지를 고르면 이야기가 시작돼.", "", ""),
         (0, "", "", "lesson_stage", "")],
    3: [(GUIDE, "お話のあとはいよいよレッスン！", "이야기 다음은 드디어 레슨!", "", ""),
        (0, "", "", "lesson_stage", "")],
    4: [(GUIDE, "ここでデッキと報酬を確かめられるよ。", "여기서 덱과 보상을 확인할 수 있어.", "", ""),
        (GUIDE, "さあ、始めよう！", "자, 시작하자!", "", "")],
    5: [(GUIDE, "カードを選んでカラーポイントを集めてね。", "카드를 골라 컬러 포인트를 모아 줘.", "", ""),
        (GUIDE, "ゲージがいっぱいになればクリアだよ。", "게이지가 가득 차면 클리어야.", "", "")],
    33: [(GUIDE, "クリアおめでとう！次のお話が開いたよ。", "클리어 축하해! 다음 이야기가 열렸어.", "", ""),
         (0, "", "", "lesson_stage", "")],
    13: [(GUIDE, "次はお仕事だよ、[:firstName]さん。", "다음은 일이야, [:firstName] 씨.", "", "work_point"),
         (0, "", "", "mypage_work", "")],
    14: [(GUIDE, "やってみたいお仕事を選んでね。", "해 보고 싶은 일을 골라 줘.", "", ""),
         (0, "", "", "work_cell", "")],
    15: [(GUIDE, "お仕事にはデッキのみんなで出かけるよ。", "일에는 덱의 모두가 함께 가.", "", ""),
         (GUIDE, "それじゃあ、行ってきます！", "그럼, 다녀올게!", "", "")],
    16: [(GUIDE, "アピールチャンス！メンバーの力を見せよう。", "어필 찬스! 멤버의 힘을 보여 주자.", "", "")],
    17: [(GUIDE, "アピールするメンバーを選んでね。", "어필할 멤버를 골라 줘.", "", "")],
    18: [(GUIDE, "思い出アルバムでメンバーのお話が読めるよ。", "추억 앨범에서 멤버의 이야기를 읽을 수 있어.", "", "memory_album"),
          (0, "", "", "mypage_memory", "")],
    20: [(GUIDE, "読みたいメンバーを選んでね。", "읽고 싶은 멤버를 골라 줘.", "", ""),
         (0, "", "", "memory_member", "")],
    22: [(GUIDE, "[:firstName]さんのいちばんの推しを教えて！", "[:firstName] 씨의 최애를 알려 줘!", "", "")],
    28: [(GUIDE, "ガチャで新しい仲間に出会えるよ。", "가챠로 새 동료를 만날 수 있어.", "", "gacha_ticket"),
         (0, "", "", "mypage_gacha", "")],
    29: [(GUIDE, "今日は特別に一回引けるよ！", "오늘은 특별히 한 번 뽑을 수 있어!", "", ""),
         (0, "", "", "gacha_draw", "")],
    31: [(GUIDE, "これで案内はおしまい。最後に少しだけ説明するね。", "이걸로 안내는 끝이야. 마지막으로 조금만 설명할게.", "", "")],
    34: [(GUIDE, "ゲームストーリーではみんなの物語が進むよ。", "게임 스토리에서는 모두의 이야기가 진행돼.", "", ""),
         (0, "", "", "", "")],
    35: [(GUIDE, "メインストーリーは章ごとに読めるよ。", "메인 스토리는 장별로 읽을 수 있어.", "", "")],
    36: [(GUIDE, "メンバーストーリーでは一人ひとりのお話が読めるよ。", "멤버 스토리에서는 한 명 한 명의 이야기를 읽을 수 있어.", "", "")],
    37: [(GUIDE, "思い出はアルバムにいつでも残っているよ。", "추억은 앨범에 언제나 남아 있어.", "", ""),
          (GUIDE, "[:firstName]さん、これからよろしくね！[:firstName]さんならきっと大丈夫。",
           "[:firstName] 씨, 앞으로 잘 부탁해! [:firstName] 씨라면 분명 괜찮을 거야.", "", "")],
}
# The gacha talk with the chosen member (table 28 followed by the member id as two digits).
MEMBER_GACHA_TALK = [("ガチャでわたしの新しい衣装に会えるかも！", "가챠로 내 새 의상을 만날 수 있을지도!", "", "gacha_ticket"),
                     ("", "", "mypage_gacha", "")]
DESCRIPTION_TALKS = (34, 35, 36, 37)
# The extra pictures the talks name; the talk window has one image of each name.
EXTRA_PICTURES = ("lesson_point", "work_point", "gacha_ticket", "memory_album")
EXTRA_PICTURE_FOLDER = "initial/textures/page/zemra/tutorial"


def write_pictures(out):
    """Draws the talks' extra pictures (400x300); the number written."""
    import hashlib
    import os
    import pictures
    for name in EXTRA_PICTURES:
        seed = hashlib.sha1(name.encode()).digest()
        top = (seed[0], seed[1], seed[2])
        canvas = pictures.Canvas(400, 300)
        canvas.gradient(top, pictures.darker(top, 0.4))
        canvas.border(4, pictures.lighter(top, 0.6))
        path = os.path.join(out, "textures", EXTRA_PICTURE_FOLDER, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
    return len(EXTRA_PICTURES)


def member_picture(member):
    return "%d_1_a" % member


def add_talk(book, index, rows, messages):
    for n, (member, ja, ko, focus, picture) in enumerate(rows, 1):
        name = ""
        if member:
            m = MEMBERS[member - 1]
            name = book.text("tutorial_name_%d" % member, m[2], m[3].split(" ")[-1], table=messages)
        message = book.text("tutorial_line_%d_%d" % (index, n), ja, ko, table=messages) if ja else ""
        pictures = ["", "", "", "", ""]
        if member:
            pictures[2] = member_picture(member)
        if index in DESCRIPTION_TALKS and n == 1 and index % 2 == 0:
            # The wide description layout: members at both ends.
            pictures = [member_picture(2), "", member_picture(GUIDE), "", member_picture(3)]
        book.add("tutorial/talk/%d" % index, id=n, name=name, message=message, charaImg1=pictures[0],
                 charaImg2=pictures[1], charaImg3=pictures[2], charaImg4=pictures[3], charaImg5=pictures[4],
                 focusType=focus, imageType=picture)


def add_tutorial(book):
    messages = "tutorial/message"
    for n, m in enumerate(MEMBERS, 1):
        mid = m[0]
        book.add("tutorial/card", id=n, cardId=card_id(mid, 1))
        for key in ("tutorial/deck/lesson", "tutorial/deck/work"):
            book.add(key, id=n, tutorialCardId=n, tutorialViewCardId=card_id(mid, 3))
    partners = {2: 2, 3: 3}  # slot -> member
    book.add("tutorial/lesson", id=TUTORIAL_STAGE, chapterId=1, storyId=0, stageId=TUTORIAL_STAGE,
             title=book.text("tutorial_lesson_title", "はじめてのレッスン", "첫 레슨", table=messages),
             placeName=book.text("tutorial_lesson_place", "スタジオ", "스튜디오", table=messages), bg="lesson_bg_01",
             cost=0, turnLimit=3, maxColorPoint=100, experienceUser=50, experienceCard=150, experienceChara=40,
             rewardTypeId=CURRENCY, masterId=1, quantity=FIRST_LESSON_DIAMONDS, charaId1=1, charaAttribute1=1,
             charaId2=partners[2], charaAttribute2=2, charaId3=partners[3], charaAttribute3=3, missionId1=1, missionValue1=1)
    book.add("tutorial/lesson/mission", id=1, name=book.text("tutorial_mission_name", "クリア", "클리어", table=messages),
             text=book.text("tutorial_mission_text", "レッスンをクリアする", "레슨을 클리어한다", table=messages))
    for turn in (1, 2, 3):
        slot = (turn - 1) % 3 + 1
        attribute = slot
        book.add("tutorial/lesson/detail", id=turn, turnId=turn, partnerIndex=slot, cardId=card_id(slot, 1),
                 ifcolorful=1 if turn == 3 else 0, itemId=candy(attribute, 1), quantity=2 if turn == 3 else 1,
                 experienceCard=50, experienceChara=15)
    for slot, member in partners.items():
        tid = (1000 + TUTORIAL_STAGE) * 1000 + slot * 100 + member
        book.add("tutorial/lesson/talk/title/%d" % TUTORIAL_STAGE, id=slot, talkId=tid, partnerIndex=slot,
                 charaId=member, title=book.text("tutorial_talk_title_%d" % slot, "はじめの一歩", "첫걸음", table=messages))
        for sequence, is_partner, ja, ko in ((1, 0, "よろしくね！", "잘 부탁해!"), (2, 1, "一緒にがんばろう！", "같이 힘내자!")):
            book.add("tutorial/lesson/talk/partner%d/%d" % (slot, TUTORIAL_STAGE), id=sequence, talkId=tid,
                     partnerId=member, charaId=1, syncro=1, sequence=sequence,
                     message=book.text("tutorial_talk_%d_%d" % (slot, sequence), ja, ko, table=messages),
                     animationId="talk_%02d" % sequence, isPartner=is_partner, distance=0, showTime=2, uiEvent="")
    for index, rows in TALKS.items():
        add_talk(book, index, rows, messages)
    for m in MEMBERS:
        member = m[0]
        rows = [(member,) + row for row in MEMBER_GACHA_TALK]
        add_talk(book, int("28%02d" % member), rows, messages)
    for slot in partners:
        # The synchro titles of a colourful talk turn, for every member the
        # deck may play.
        for m in MEMBERS:
            book.text("talk_%d_%d_%d" % (TUTORIAL_STAGE, slot, m[0]), "はじめてのシンクロ", "첫 싱크로", table=messages)

