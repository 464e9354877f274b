"""The challenge-board event of the content set: event 801 of kind mcp,
listed after the point event (so the point event stays the one the home
page's event button opens while it is shown) and running half a year past
its end, when the home page's event button opens this one. It has no points: its
common missions count the player's ordinary lessons and works, and stand as
panels on two challenge boards, each with a centre reward. Its tables live
below "event/mcp01/" with the columns of tools/event_tables_gen.py; the
event top content is tools/layouts/event_mcp.py
("partial/page/event/top/container/mcp01").
"""
import os

import events
from book import CURRENCY, ITEM
from cast import DIAMOND, ENHANCE_ITEM

EVENT_ID = 801
KIND = "mcp"
MODULE = "mcp01"
START_AT = events.START_AT
END_AT = "2031-08-20 23:59:59"
COMPLETED_AT = "2031-08-27 23:59:59"

# The missions: content type, transition, name (ja, ko), steps' targets.
MISSIONS = [
    ("LessonClear", "lesson_list", ("レッスンを[:value:]回クリアする", "레슨을 [:value:]회 클리어한다"), (1, 2, 3, 5)),
    ("WorkClear", "work/list/index", ("お仕事を[:value:]回こなす", "일을 [:value:]회 해낸다"), (1, 2, 3, 5)),
]
# Each board's panels as (mission index, step) and its centre reward.
BOARDS = [
    (("はじまりのボード", "시작의 보드"), [(0, 1), (1, 1), (0, 2), (1, 2)], (CURRENCY, DIAMOND, 50)),
    (("つづきのボード", "이어지는 보드"), [(0, 3), (1, 3), (0, 4), (1, 4)], (CURRENCY, DIAMOND, 100)),
]
# The common message that names the centre's condition (the layout's
# `_conditionMessageKey`); [:value:] is the number of panels.
CENTER_CONDITION = "mcp_board_center_condition"
# Messages the board and top content show by id.
RECEIVE_MESSAGE = (855, "challenge_board_receive", "受け取る", "받기")
DEADLINE_MESSAGE = (1913, "challenge_board_deadline", "ミッション期限：{0}まで", "미션 기한: {0}까지")


def folder(key):
    return "event/%s/%s" % (MODULE, key)


def detail_id(mission, step):
    return (mission + 1) * 100 + step


def add_event_mcp(book):
    text = lambda name, ja, ko: book.text(name, ja, ko, table=folder("message"))  # noqa: E731
    book.add("event/manager", id=EVENT_ID, type=KIND, terms=0, moduleName=MODULE,
             title=text("event_title", "チャレンジボード", "챌린지 보드"), bgm="", startAt=START_AT, endAt=END_AT,
             centerChoiceAt="", rankingAggregatedAt="", rankingBenefitAt="", lotteryConfirmAt="", completedAt=COMPLETED_AT,
             guildOpenAt="", guildCloseAt="")
    book.text(CENTER_CONDITION, "すべてのパネルを達成する（[:value:]枚）", "모든 패널을 달성한다([:value:]장)")
    for message in (RECEIVE_MESSAGE, DEADLINE_MESSAGE):
        book.fixed_text(*message)
    for index, (kind, transition, (ja, ko), steps) in enumerate(MISSIONS):
        mission = index + 1
        book.add(folder("challenge/content"), id=mission, type=kind,
                 description=text("mcp_mission_%d" % mission, ja, ko), transition=transition,
                 categoryText=text("mcp_category_%d" % mission, "ボード", "보드"), categoryColor="Red",
                 showNameByCondition=0)
        book.add(folder("challenge/common"), id=mission, challengeContentType=kind, condition="")
        for step, target in enumerate(steps, 1):
            reward = (ITEM, ENHANCE_ITEM, 100 * step) if index == 0 else (CURRENCY, DIAMOND, 5 * step)
            book.add(folder("challenge/common/detail"), id=detail_id(index, step), challengeCommonId=mission,
                     value=target, step=step, rewardGroupId=book.group(reward))
    for board, (name, panels, centre) in enumerate(BOARDS, 1):
        book.add(folder("challenge/board"), id=board, panelName=text("mcp_board_%d" % board, *name),
                 conditionPanelId=0, rewardGroupId=book.group(centre))
        for panel, (mission, step) in enumerate(panels, 1):
            book.add(folder("challenge/board/panel/%d" % board), id=panel, challengeDetailId=detail_id(mission, step))
    book.add(folder("tips"), id=1, pageKey="EventTop", image="tips_01",
             description=text("mcp_tips_top", "レッスンとお仕事でボードのパネルを達成しよう！",
                              "레슨과 일로 보드의 패널을 달성하자!"))
    book.add(folder("tips"), id=2, pageKey="EventChallengeBoard", image="tips_01",
             description=text("mcp_tips_board", "パネルをすべて達成すると中央の報酬がもらえます",
                              "패널을 모두 달성하면 중앙 보상을 받을 수 있습니다"))


def client_tables(repo):
    """file key -> Table of the event's own tables."""
    return events.kind_tables(os.path.join(repo, "tools"), KIND, MODULE)


def write_pictures(out):
    """The event's pictures: the home page's button, the key visual and logo
    of its texture bundle,
    the background and one picture per board of its universal bundle, and
    the tips picture."""
    import pictures

    def canvas(size, top, bottom):
        picture = pictures.Canvas(*size)
        picture.gradient(top, bottom)
        picture.border(3, (255, 255, 255))
        return picture

    base = os.path.join("spine", "partial", "textures", "zemra", "event", KIND, MODULE)
    written = [(os.path.join(base, "event_btn"), canvas((240, 120), (150, 220, 250), (90, 120, 220))),
               (os.path.join(base, "event_top_kv"), canvas((240, 135), (120, 200, 250), (90, 120, 220))),
               (os.path.join(base, "event_top_logo"), canvas((160, 60), (255, 220, 120), (250, 150, 90))),
               (os.path.join(base, "universal", "event_bg"), canvas((284, 160), (150, 220, 200), (90, 150, 220))),
               (os.path.join("textures", "partial", "textures", "zemra", "event_tips", MODULE, "tips_01"),
                canvas((160, 90), (255, 230, 150), (150, 220, 200)))]
    for board in range(1, len(BOARDS) + 1):
        written.append((os.path.join(base, "universal", "event_panel_img_%02d" % board),
                        canvas((200, 200), (255, 240, 200), (200 - 40 * board, 180, 240))))
    for name, picture in written:
        path = os.path.join(out, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(picture.png())
