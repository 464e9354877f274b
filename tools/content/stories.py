"""The stories and memories: the main story (three chapters of three
episodes, the first episode of each chapter played by a story stage of the
lessons), three member stories per member that open with the member's level,
a card story per top card, the members' voices and one movie each.
"""
from book import START, CURRENCY, ITEM
from cast import MEMBERS, ENHANCE_ITEM
from cards import card_id, card_story_memory_id, movie_memory_id, voice_memory_id

MAIN_CHAPTERS = [("出会いの季節", "만남의 계절"), ("はじめてのステージ", "첫 무대"), ("夢のその先へ", "꿈의 그 너머로")]
EPISODES = 3
CHARA_STORY_LEVELS = (1, 5, 10)


def main_story_id(chapter, episode):
    return 1000 + chapter * 10 + episode


def add_stories(book):
    memory = "memory/message"
    for c, (ja, ko) in enumerate(MAIN_CHAPTERS, 1):
        for e in range(1, EPISODES + 1):
            sid = main_story_id(c, e)
            book.add("memory/story/main", id=sid, chapter=c, episode=e, storyId=sid,
                     title=book.text("story_main_%d" % sid, "%s 第%d話" % (ja, e), "%s 제%d화" % (ko, e), table=memory),
                     isPlayEndingMovie=1 if (c, e) == (len(MAIN_CHAPTERS), EPISODES) else 0)
    for m in MEMBERS:
        mid, given, ko_name = m[0], m[2], m[3]
        for e, level in enumerate(CHARA_STORY_LEVELS, 1):
            sid = 2000 + mid * 10 + e
            book.add("memory/story/chara/%d" % mid, id=sid, chapter=1, episode=e, level=level, storyId=sid,
                     title=book.text("story_chara_%d" % sid, "%sの物語 第%d話" % (given, e), "%s 이야기 제%d화" % (ko_name, e),
                                     table=memory),
                     rewardGroupId=book.group((CURRENCY, 1, 20 * e), (ITEM, ENHANCE_ITEM, 300 * e)),
                     background="story_bg_%02d" % e, startAt=START)
        top = card_id(mid, 3)
        book.add("memory/story/card/%d" % mid, id=card_story_memory_id(mid), chapter=1, episode=1,
                 storyId=card_story_memory_id(mid),
                 title=book.text("story_card_%d" % top, "%sの特別な一日" % given, "%s의 특별한 하루" % ko_name, table=memory),
                 startAt=START, conditionText=book.text("story_card_condition", "カードを入手すると解放", "카드를 얻으면 해방",
                                                       table=memory), cardId=top)
        voices = ((1, ("自己紹介", "자기소개")), (2, ("はげまし", "격려")),
                  (voice_memory_id(mid), ("特別なひとこと", "특별한 한마디")))
        for vid, (ja, ko) in voices:
            book.add("memory/voice/%d" % mid, id=vid,
                     title=book.text("voice_title_%d_%d" % (mid, vid), ja, ko, table=memory),
                     startAt=START,
                     conditionText=book.text("voice_condition_%d" % min(vid, 3), *(("最初から聴ける", "처음부터 들을 수 있다")
                                                                                  if vid < 3 else
                                                                                  ("ポテンシャルで解放", "포텐셜로 해방")),
                                             table=memory),
                     voice="voice_%02d_memory_%02d" % (mid, vid))
        book.add("memory/movie/%d" % mid, id=movie_memory_id(mid),
                 title=book.text("movie_title_%d" % mid, "%sのPV" % given, "%s의 PV" % ko_name, table=memory),
                 startAt=START, conditionText=book.text("movie_condition", "レベル10で解放", "레벨 10에서 해방", table=memory),
                 movieName="member%02d" % mid)
    book.add("tutorial/story", id=1, storyId=9001,
             title=book.text("tutorial_story_1", "プロローグ", "프롤로그", table="tutorial/message"))
