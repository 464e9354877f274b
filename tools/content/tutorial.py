"""The first run's tutorial: the cards it shows in the decks, its one lesson
of three turns with two partners, its talks and texts.
"""
from book import CURRENCY
from cast import MEMBERS, candy
from cards import card_id

TUTORIAL_STAGE = 1
PARTNERS = (2, 3)  # the tutorial's partner slots 2 and 3 (slot 1 has no talk)
TALKS = [  # talk index -> lines (speaker member, ja, ko)
    [(1, "はじめまして！今日からよろしくね、プロデューサー。", "처음 뵙겠습니다! 오늘부터 잘 부탁해, 프로듀서."),
     (2, "まずはレッスンから始めよう！", "먼저 레슨부터 시작하자!")],
    [(3, "お仕事もがんばろうね。", "일도 열심히 하자."), (1, "ステージで会おうね！", "무대에서 만나자!")],
    [(2, "ガチャで新しい仲間に出会えるよ。", "가챠로 새 동료를 만날 수 있어.")],
]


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
             rewardTypeId=CURRENCY, masterId=1, quantity=100, charaId1=1, charaAttribute1=1, charaId2=partners[2],
             charaAttribute2=2, charaId3=partners[3], charaAttribute3=3, missionId1=1, missionValue1=1)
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
    for index, lines in enumerate(TALKS, 1):
        for n, (member, ja, ko) in enumerate(lines, 1):
            book.add("tutorial/talk/%d" % index, id=n, name="chara_name_%d" % member,
                     message=book.text("tutorial_line_%d_%d" % (index, n), ja, ko, table=messages),
                     charaImg1="p%02d_01" % member, charaImg2="", charaImg3="", charaImg4="", charaImg5="",
                     focusType="center", imageType="normal")
