"""The layouts of the lesson list, detail and result pages and their popups;
the shared widgets (the tab button, the deck carousel, the mission row,
the large card, the level ring) are placed from their own descriptions."""
import os

from layouts import deck_select, lesson_widgets, widgets
from layouts.kit import SCREEN, place, rect, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, reward_icon, text

MISSION_ICON = "animations/mission/MissionIcon"
RESULT_GAUGE = "animations/lesson/ResultExpGauge"


def node(name, size, pos=(0, 0), comps=(), children=(), active=True):
    n = {"name": name, "components": [rect(size, pos)] + list(comps)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(name, size, pos, sprite, active=True):
    return node(name, size, pos, [{"type": "Image", "sprite": sprite}], active=active)


def button(name, label, size, pos, sprite="btn_common_positive"):
    return node(name, size, pos, [{"type": "Image", "sprite": sprite}, {"type": "ButtonBase"}],
                [text("Label", label, [size[0] - 10, size[1] - 8], (0, 0), font=22, color=0xFFFFFF)])


def tab(name, label, pos):
    return place(widgets.tab_button(label), name, pos)


def mission_icon(path, name, pos):
    return node(name, [40, 40], pos, [{"type": "Image", "sprite": "mission_star"}, {"type": "Animator", "controller": MISSION_ICON},
                                         {"type": "AnimationController"},
                                         {"type": "MissionIcon", "_animationController": path + "/" + name}])


def focus(tag):
    """The mark a tutorial talk lifts this element by."""
    return {"type": "TutorialFocusTarget", "_tag": tag}


def chapter_item(path, name, active, tag=""):
    p = path + "/" + name
    cls = {"type": "LessonChapterListItem", "_bannerImage": p + "/Banner", "_missionObject": p + "/Mission",
           "_chapterNumberText": p + "/Texts/Number", "_missionProgressText": p + "/Mission/Progress",
           "_interruptedIcon": p + "/Interrupted", "_lockedView": p + "/Locked", "_button": p,
           "_limitObject": p + "/Limit", "_limitText": p + "/Limit/Text", "_chapterTextContainer": p + "/Texts"}
    comps = [{"type": "Image"}, {"type": "ButtonBase"}, cls] + ([focus(tag)] if tag else [])
    return node(name, [300, 420], (0, 0), comps, [
        image("Banner", [300, 420], (0, 0), ""),
        node("Texts", [280, 60], (0, 160), children=[text("Number", "", [260, 50], (0, 0), font=30)]),
        node("Mission", [200, 40], (0, -180), [{"type": "Image", "sprite": "lesson_mission_bg"}],
             [text("Progress", "", [180, 36], (0, 0), font=20)]),
        image("Interrupted", [80, 40], (-100, 180), "lesson_icon_interrupted", active=False),
        node("Locked", [300, 420], (0, 0), [{"type": "Image", "color": "#00000099"}],
             [text("Message", "", [260, 40], (0, 0), color=0xFFFFFF)], active=False),
        node("Limit", [240, 40], (0, 160), [{"type": "Image", "sprite": "lesson_limit_bg"}],
             [text("Text", "", [220, 36], (0, 0), font=20, color=0xFFFFFF)], active=False)], active)


def stage_item(path):
    p = path + "/StageItem"
    cls = {"type": "LessonStageListStageItem", "_placeName": p + "/Place", "_title": p + "/Title",
           "_missionIcons": [p + "/Missions/M%d" % i for i in range(3)], "_costText": p + "/Cost",
           "_interruptedIcon": p + "/Interrupted", "_newIcon": p + "/New", "_button": p}
    return node("StageItem", [640, 150], (0, 0), [{"type": "Image", "sprite": "lesson_stage_bg"},
                                                     {"type": "ButtonBase"}, cls, focus("lesson_stage")], [
        text("Place", "", [300, 30], (-140, 40), font=20),
        text("Title", "", [400, 40], (-100, 0), font=26),
        node("Missions", [160, 40], (200, 30),
             children=[mission_icon(p + "/Missions", "M%d" % i, (-50 + 50 * i, 0)) for i in range(3)]),
        text("Cost", "", [100, 30], (220, -40), font=22),
        image("Interrupted", [80, 40], (-260, 50), "lesson_icon_interrupted", active=False),
        image("New", [60, 30], (280, 55), "icon_new", active=False)], active=False)


def story_item(path):
    p = path + "/StoryItem"
    cls = {"type": "LessonStageListStoryItem", "_title": p + "/Title", "_newIcon": p + "/New", "_button": p}
    return node("StoryItem", [640, 80], (0, 0), [{"type": "Image", "sprite": "lesson_story_bg"},
                                                    {"type": "ButtonBase"}, cls, focus("lesson_stage")], [
        text("Title", "", [500, 40], (0, 0), font=24),
        image("New", [60, 30], (280, 25), "icon_new", active=False)], active=False)


def lesson_list_page():
    cls = {"type": "LessonListController", "_chapterList": "ChapterList", "_stageList": "StageList",
           "_mainTab": "Tabs/Main", "_dailyTab": "Tabs/Daily", "_eventTab": "Tabs/Event",
           "_dailyLock": "Tabs/DailyLock", "_screenMask": "ScreenMask"}
    chapter_list = node("ChapterList", [1136, 440], (0, -20),
                        [{"type": "LessonChapterList", "_listView": "ChapterList/List",
                          "_itemTemplate": "ChapterList/List/Item", "_itemWidth": 320}],
                        [node("List", [1100, 440], (0, 0), [{"type": "RecyclingListView", "spacing": 20}],
                              [chapter_item("ChapterList/List", "Item", False, "lesson_chapter")])])
    stage_list = node("StageList", [1136, 460], (0, -30),
                      [{"type": "LessonStageList", "_banner": "StageList/Banner", "_listView": "StageList/List",
                        "_stageItemTemplate": "StageList/List/StageItem",
                        "_storyItemTemplate": "StageList/List/StoryItem"}],
                      [chapter_item("StageList", "Banner", True),
                       node("List", [660, 460], (200, 0), [{"type": "RecyclingListView", "horizontal": False,
                                                             "spacing": 10}],
                            [stage_item("StageList/List"), story_item("StageList/List")])], active=False)
    tabs = node("Tabs", [700, 64], (0, 240), children=[
        tab("Main", "メイン", (-220, 0)), tab("Daily", "デイリー", (0, 0)),
        tab("Event", "イベント", (220, 0)),
        image("DailyLock", [200, 64], (0, 0), "tab_common_lock", active=False)])
    mask = node("ScreenMask", SCREEN, (0, 0), [{"type": "Image", "color": "#00000000"}], active=False)
    return {"name": "MainContent", "layer": "UI", "components": [rect(SCREEN), cls],
            "children": [tabs, chapter_list, stage_list, mask]}


def locked_chapter_popup():
    b = "PopupBody/"
    cls = {"type": "LessonLockedChapterPopup", "_check1": b + "Condition1/Check", "_check2": b + "Condition2/Check",
           "_condition1": b + "Condition1/Text", "_condition2": b + "Condition2/Text",
           "_description": b + "Description", "_condition2Root": b + "Condition2"}

    def condition(name, y):
        return node(name, [560, 50], (0, y), children=[
            image("Check", [40, 40], (-250, 0), "icon_check", active=False),
            text("Text", "", [480, 44], (20, 0), font=22)])

    children = [text("Description", "", [560, 80], (0, 90)), condition("Condition1", 10),
                condition("Condition2", -50),
                button_row("PopupBody", ["Close"], {"Close": LABELS["jp"]["close"]}, -130)]
    return popup_root("LessonLockedChapterPopup", cls, (640, 360), children)


def lesson_detail_page():
    cls = {"type": "LessonDetailController", "_background": "Background", "_placeName": "Stage/Place",
           "_stageTitle": "Stage/Title", "_deckNumberText": "Deck/Number", "_deckNameText": "Deck/Name",
           "_deckSkillButton": "Deck/SkillButton", "_deckEditButton": "Deck/EditButton",
           "_deckSelectScroller": "Deck/Carousel", "_costText": "Start/Cost", "_startButton": "Start/StartButton",
           "_costumeBadge": "CostumeButton/Badge", "_deckArea": "Deck",
           "_missionIcons": ["Stage/Missions/M%d" % i for i in range(3)],
           "_specialBonusBalloon": "Deck/SpecialBonus", "_skipToggle": "Start/SkipToggle",
           "_skipBalloon": "Start/SkipBalloon", "_missionDetailButton": "Stage/Missions",
           "_changeCostumeButton": "CostumeButton", "_skipButton": "Start/SkipButton"}
    stage = node("Stage", [420, 300], (-340, 40), [{"type": "Image", "sprite": "lesson_detail_stage_bg"}], [
        text("Place", "", [380, 30], (0, 110), font=20), text("Title", "", [380, 40], (0, 70), font=28),
        node("Missions", [200, 50], (0, -60), [{"type": "Image"}, {"type": "ButtonBase"}],
             [mission_icon("Stage/Missions", "M%d" % i, (-60 + 60 * i, 0)) for i in range(3)])])
    deck = node("Deck", [660, 460], (200, 20), children=[
        text("Number", "", [200, 36], (-200, 200), font=22), text("Name", "", [300, 36], (40, 200), font=22),
        place(deck_select.lesson_deck_select_scroller(), "Carousel", (0, 0)),
        button("SkillButton", "スキル", [140, 56], (-220, -200)),
        button("EditButton", "編成", [140, 56], (-60, -200)),
        image("SpecialBonus", [200, 40], (200, 200), "lesson_special_bonus", active=False)])
    start = node("Start", [300, 200], (380, -220), children=[
        text("Cost", "", [200, 30], (-60, 60), font=22),
        node("SkipToggle", [60, 40], (100, 60), [{"type": "Image", "sprite": "toggle_off"},
                                                    {"type": "Toggle", "graphic": "Start/SkipToggle/On"}],
             [image("On", [60, 40], (0, 0), "toggle_on")]),
        button("SkipButton", "スキップ", [120, 40], (100, 20)),
        image("SkipBalloon", [160, 40], (100, 100), "lesson_skip_balloon", active=False),
        button("StartButton", "スタート", [240, 80], (0, -40))])
    costume = node("CostumeButton", [120, 56], (-480, -220), [{"type": "Image", "sprite": "btn_costume"},
                                                                {"type": "ButtonBase"}],
                   [image("Badge", [36, 36], (50, 20), "badge_bg", active=False)])
    return {"name": "MainContent", "layer": "UI", "components": [rect(SCREEN), cls],
            "children": [node("Background", SCREEN, (0, 0), [{"type": "Image"}]), stage, deck, start, costume]}


def mission_detail_popup():
    b = "PopupBody/"
    cls = {"type": "LessonMissionDetailPopup",
           "_missionItems": [b + "Missions/Row%d" % i for i in range(3)],
           "_missionIcons": [b + "Icons/M%d" % i for i in range(3)],
           "_rewardIconTemplate": b + "Rewards/Template", "_rewardRow": b + "Rewards"}
    rows = node("Missions", [600, 300], (0, 60),
                children=[place(lesson_widgets.mission_list_item(), "Row%d" % i, (0, 100 - 100 * i))
                          for i in range(3)])
    icons = node("Icons", [200, 50], (0, 200),
                 children=[mission_icon(b + "Icons", "M%d" % i, (-60 + 60 * i, 0)) for i in range(3)])
    template = reward_icon(b + "Rewards", "Template", (0, 0))
    template["active"] = False
    rewards = node("Rewards", [600, 100], (0, -130), [{"type": "HorizontalLayoutGroup", "spacing": 10}],
                   [template])
    children = [icons, rows, rewards, button_row("PopupBody", ["Close"], {"Close": LABELS["jp"]["close"]}, -230)]
    return popup_root("LessonMissionDetailPopup", cls, (680, 540), children)


ROWS = 5  # one result row per lesson deck slot


def balloon(path, name, pos):
    p = path + "/" + name
    return node(name, [240, 60], pos, [{"type": "Image", "sprite": "campaign_balloon"},
                                          {"type": "CommonCampaignBalloon", "_descriptionText": p + "/Description",
                                           "_valueText": p + "/Value"}],
                [text("Description", "", [220, 26], (0, 12), font=18),
                 text("Value", "", [220, 26], (0, -14), font=20)], active=False)


def gauge_node(path, card):
    p = path + "/Gauge"
    cls = {"type": "LessonResultCardExpGauge" if card else "LessonResultCharaExpGauge", "_expGuage": p + "/Slider",
           "_exp": p + "/Exp", "_expNext": p + "/Next", "_expAnimator": p + "/Exp", "_levelAnimator": p + "/Slider"}
    children = [node("Slider", [180, 16], (0, 0), [{"type": "Slider", "minValue": 0, "maxValue": 1},
                                                     {"type": "Animator", "controller": RESULT_GAUGE}]),
                node("Exp", [80, 24], (-50, -20), [{"type": "Text", "fontSize": 16},
                                                  {"type": "Animator", "controller": RESULT_GAUGE}]),
                text("Next", "", [80, 24], (50, -20), font=16)]
    if card:
        cls["_levelText"] = p + "/Level"
        cls["_giveExpText"] = p + "/Give"
        children += [text("Level", "", [80, 28], (-50, 24), font=20), text("Give", "", [100, 24], (50, 24), font=16)]
    return node("Gauge", [200, 80], (0, -70), [cls], children)


def card_row(path, i):
    p = "%s/Row%d" % (path, i)
    cls = {"type": "LessonResultCardListItem", "_cardImage": p + "/Card", "_expGauge": p + "/Gauge",
           "_campaignBalloon": p + "/Balloon"}
    picture = place(widgets.large_card(), "Card", (0, 40))
    picture["components"][0]["sizeDelta"] = [128, 180]
    return node("Row%d" % i, [200, 300], (-440 + 220 * i, 0), [cls],
                [picture, gauge_node(p, True), balloon(p, "Balloon", (0, 130))])


def chara_row(path, i):
    p = "%s/Row%d" % (path, i)
    cls = {"type": "LessonResultCharaListItem", "_memberImage": p + "/Member", "_nameText": p + "/Name",
           "_levelText": p + "/Level", "_giveExpText": p + "/Give", "_expGauge": p + "/Gauge",
           "_campaignBalloon": p + "/Balloon"}
    return node("Row%d" % i, [200, 300], (-440 + 220 * i, 0), [cls], [
        node("Member", [160, 160], (0, 50), [{"type": "Image"}]),
        text("Name", "", [180, 28], (0, -40), font=20), text("Level", "", [80, 28], (-50, -10), font=20),
        text("Give", "", [100, 24], (50, -10), font=16), gauge_node(p, False), balloon(p, "Balloon", (0, 130))])


def lesson_result_page():
    queue = ["User", "Cards", "Charas", "Stories", "Missions"]
    cls = {"type": "LessonResultController", "_componentQueue": queue, "_endButton": "EndButton",
           "_retryButton": "RetryButton", "_screenButton": "Screen", "_background": "Background",
           "_lpText": "RetryButton/Cost"}
    icon = reward_icon("User/Reward", "Template", (0, 0))
    icon["active"] = False
    user = node("User", [1000, 420], (0, 40), [
        {"type": "LessonResultUser", "_reward": "User/Reward", "_trainingPoint": "User/Training",
         "_userLevel": "User/Level", "_sdChara": "User/Sd", "_campaignBalloon": "User/Balloon",
         "_sdSpriteList": ["lesson_result_sd_%02d" % c for c in range(1, 10)]}], [
        place(lesson_widgets.lesson_result_user_level(), "Level", (-300, 0)),
        text("Training", "", [200, 40], (0, 120), font=28),
        node("Reward", [400, 100], (100, -60), [{"type": "LessonResultReward", "_itemIcon": "User/Reward/Template",
                                                   "_itemArea": "User/Reward"},
                                                  {"type": "HorizontalLayoutGroup", "spacing": 10}], [icon]),
        node("Sd", [200, 240], (360, 0), [{"type": "Image"}]), balloon("User", "Balloon", (-300, 170))])
    cards = node("Cards", [1100, 320], (0, 40), [{"type": "LessonResultCardList",
                                                    "_cardItemList": ["Cards/Row%d" % i for i in range(ROWS)]}],
                 [card_row("Cards", i) for i in range(ROWS)])
    charas = node("Charas", [1100, 320], (0, 40), [{"type": "LessonResultCharaList",
                                                      "_charaItemList": ["Charas/Row%d" % i for i in range(ROWS)]}],
                  [chara_row("Charas", i) for i in range(ROWS)])
    stories = node("Stories", [10, 10], (0, 0), [{"type": "LessonResultCharaStoryUnlock"}])
    missions = node("Missions", [640, 360], (0, 40), [
        {"type": "LessonResultMission", "_missionItemList": ["Missions/Row%d" % i for i in range(3)]}],
        [place(lesson_widgets.mission_list_item(), "Row%d" % i, (0, 110 - 110 * i)) for i in range(3)])
    screen = node("Screen", SCREEN, (0, 0), [{"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"}])
    end = button("EndButton", "終了", [220, 70], (-140, -250))
    retry = button("RetryButton", "もう一度", [220, 70], (140, -250))
    retry["children"].append(text("Cost", "", [200, 24], (0, -48), font=18))
    return {"name": "MainContent", "layer": "UI", "components": [rect(SCREEN), cls],
            "children": [node("Background", SCREEN, (0, 0), [{"type": "Image"}]), user, cards, charas, stories,
                         missions, screen, end, retry]}


def screen_tap(body):
    # The whole screen takes the tap that closes the popup.
    return node("Screen", SCREEN, (0, 0), [{"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"}])


def level_up_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    cls = {"type": "UserLevelUpPopup", "_lvFrom": body + "/LvFrom", "_lvTo": body + "/LvTo",
           "_apFrom": body + "/ApFrom", "_apTo": body + "/ApTo", "_screenButton": body + "/Screen"}
    return popup_root("UserLevelUpPopup", cls, (w, h), [
        text("Title", "プロデューサーレベルアップ！", [w - 60, 48], (0, h / 2 - 50), font=28),
        text("LvLabel", "Lv", [120, 40], (-220, 30)), text("LvFrom", "", [120, 40], (-80, 30)),
        text("LvArrow", "→", [60, 40], (0, 30)), text("LvTo", "", [120, 40], (80, 30)),
        text("ApLabel", "最大LP", [120, 40], (-220, -40)), text("ApFrom", "", [120, 40], (-80, -40)),
        text("ApArrow", "→", [60, 40], (0, -40)), text("ApTo", "", [120, 40], (80, -40)),
        screen_tap(body)])


def grade_up_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    cls = {"type": "UserGradeUpPopup", "_prevGradeImage": body + "/PrevGrade", "_gradeImage": body + "/Grade",
           "_screenButton": body + "/Screen"}
    return popup_root("UserGradeUpPopup", cls, (w, h), [
        text("Title", "グレードアップ！", [w - 60, 48], (0, h / 2 - 50), font=28),
        image("PrevGrade", [140, 140], (-140, -10), ""), text("Arrow", "→", [60, 40], (0, -10)),
        image("Grade", [140, 140], (140, -10), ""), screen_tap(body)])


def chara_story_unlock_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    cls = {"type": "CharaStoryUnlockPopup", "_charaImage": body + "/Chara", "_title": body + "/Title",
           "_screenButton": body + "/Screen"}
    return popup_root("CharaStoryUnlockPopup", cls, (w, h), [
        text("Head", "メンバーストーリー解放", [w - 60, 48], (0, h / 2 - 50), font=28),
        image("Chara", [220, 220], (0, 0), ""), text("Title", "", [w - 60, 44], (0, -h / 2 + 60), font=22),
        screen_tap(body)])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/lesson_list/index/MainContent", lesson_list_page())
    write(bundles, "initial/popup/lesson/lessonlockedchapterpopup", locked_chapter_popup())
    write(bundles, "initial/page/lesson_detail/index/MainContent", lesson_detail_page())
    write(bundles, "initial/popup/lesson/lessonmissiondetailpopup", mission_detail_popup())
    write(bundles, "initial/page/lesson_result/index/MainContent", lesson_result_page())
    write(bundles, "initial/popup/common/userleveluppopup", level_up_popup())
    write(bundles, "initial/popup/common/usergradeuppopup", grade_up_popup())
    write(bundles, "initial/popup/common/charastoryunlockpopup", chara_story_unlock_popup())
