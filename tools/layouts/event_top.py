"""The event top page: the page's frame, whose content comes from the
event's content bundle, and the content of the point event
("partial/page/event/top/container/<module>"): the background, the end
date, the points, the rank, the next and the pickup point reward, the story
tickets and the buttons to the event's lessons, works, encores, stories,
rewards, ranking, special bonus, missions, shop and gacha."""
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, write

MODULE = "pvr01"


def button(name, size, pos, sprite, text, font=20, more=(), **keys):
    return node(name, rect(size, pos), image(sprite), comp("ButtonBase"),
                children=[node("Label", rect([size[0] - 10, size[1] - 8]), label(text, font))] + list(more), **keys)


def icon(name, pos):
    return node(name, rect([96, 96], pos), comp("Icon", IconIm=ref("Picture"), count=ref("Count")),
                children=[node("Picture", rect([96, 96]), image()),
                          node("Count", rect([90, 28], (0, -36)), label(font=18))])


def reward_slot(name, title, pos):
    """One point reward: its icon, the points still missing, the reached
    mark and the cover once play is over."""
    return node(name, rect([300, 120], pos), image("event_reward_frame"),
                children=[node("Title", rect([280, 28], (0, 44)), label(title, 18)), icon("Icon", (-90, -8)),
                          node("Point", rect([180, 36], (50, -8)), label(font=22)),
                          node("Completed", rect([96, 40], (-90, -8)), image("event_reward_completed"), active=False),
                          node("Expired", rect([300, 120]), image("event_cover"), active=False)])


def work_button():
    """The work button, or the encore button with its countdown."""
    return node("Work", rect([220, 100], (200, -150)),
                comp("EventPvrWorkButton", _remainingTimeText=ref("EncoreButton/RemainingTime"),
                     _workButton=ref("WorkButton"), _encoreButton=ref("EncoreButton"),
                     _encoreEffect=ref("EncoreEffect")),
                children=[button("WorkButton", [220, 100], (0, 0), "event_btn_work", "お仕事", 26),
                          button("EncoreButton", [220, 100], (0, 0), "event_btn_encore", "アンコール", 24,
                                 more=[node("RemainingTime", rect([210, 28], (0, -36)), label(font=16))],
                                 active=False),
                          node("EncoreEffect", rect([240, 120]), image("event_encore_effect"), active=False)])


def pvr_container(module=MODULE, component="EventPvrTopContainer", more_fields=None, more_children=()):
    """The point event's content; a kind content built on it names its own
    component, module, fields and children."""
    fields = dict(
        _endAtText=ref("EndAt"), _ticketImage=ref("Ticket/Picture"), _ticketPossessionText=ref("Ticket/Count"),
        _challengeButton=ref("MissionButton"), _shopButton=ref("ShopButton"), _gachaButton=ref("GachaButton"),
        _storyButton=ref("StoryButton"), _tipsButton=ref("TipsButton"), _bgImage=ref("Background"),
        _totalPointText=ref("Points/Total"), _rankText=ref("Points/Rank"),
        _rankProgressingText=ref("Points/Progressing"), _topRankContainer=ref("Points/TopRank"),
        _topRankText=ref("Points/TopRank/Text"), _topRankImage=ref("Points/TopRank/Picture"),
        _topRankSpriteList=["event_rank_1", "event_rank_2", "event_rank_3"],
        _nextRewardPointText=ref("NextReward/Point"), _nextRewardIcon=ref("NextReward/Icon"),
        _nextRewardCompletedImage=ref("NextReward/Completed"), _nextRewardExpiredObject=ref("NextReward/Expired"),
        _pickupRewardPointText=ref("PickupReward/Point"), _pickupRewardIcon=ref("PickupReward/Icon"),
        _pickupRewardCompletedImage=ref("PickupReward/Completed"),
        _pickupRewardExpiredObject=ref("PickupReward/Expired"),
        _lessonButton=ref("LessonButton"), _lessonButtonExpired=ref("LessonButton/Expired"),
        _workButton=ref("Work"), _workButtonExpired=ref("Work/Expired"), _encoreInfoButton=ref("EncoreInfoButton"),
        _rewardButton=ref("RewardButton"), _rankingButton=ref("RankingButton"), _specialButton=ref("SpecialButton"))
    work = work_button()
    work["children"].append(node("Expired", rect([220, 100]), image("event_cover"), active=False))
    lesson = button("LessonButton", [220, 100], (-40, -150), "event_btn_lesson", "レッスン", 26,
                    more=[node("Expired", rect([220, 100]), image("event_cover"), active=False)])
    fields.update(more_fields or {})
    return node(module, rect(SCREEN), comp(component, **fields), children=[
        node("Background", rect(SCREEN), image(), comp("EventBackgroundImage", _image=ref())),
        node("EndAt", rect([420, 30], (300, 230)), label(font=18)),
        node("Points", rect([360, 120], (-360, 150)), image("event_point_frame"), children=[
            node("Total", rect([340, 40], (0, 30)), label(font=28)),
            node("Rank", rect([340, 36], (0, -20)), label(font=22)),
            node("Progressing", rect([340, 36], (0, -20)), label("集計中", 22), active=False),
            node("TopRank", rect([340, 40], (0, -20)), active=False, children=[
                node("Picture", rect([48, 48], (-120, 0)), image()),
                node("Text", rect([240, 36], (30, 0)), label(font=22))])]),
        reward_slot("NextReward", "次の報酬まで", (-360, 0)),
        reward_slot("PickupReward", "注目の報酬まで", (-360, -130)),
        node("Ticket", rect([160, 48], (420, 180)), children=[
            node("Picture", rect([48, 48], (-50, 0)), image()),
            node("Count", rect([90, 36], (30, 0)), label(font=22))]),
        lesson, work,
        button("EncoreInfoButton", [160, 56], (420, -150), "event_btn_small", "アンコール情報", 16),
        button("StoryButton", [160, 56], (60, 40), "event_btn_small", "ストーリー", 18),
        button("RewardButton", [160, 56], (240, 40), "event_btn_small", "報酬", 18),
        button("RankingButton", [160, 56], (420, 40), "event_btn_small", "ランキング", 18),
        button("SpecialButton", [160, 56], (60, -40), "event_btn_small", "特効", 18),
        button("MissionButton", [160, 56], (240, -40), "event_btn_small", "ミッション", 18),
        button("ShopButton", [160, 56], (420, -40), "event_btn_small", "ショップ", 18),
        button("GachaButton", [160, 56], (60, -260), "event_btn_small", "ガチャ", 18),
        button("TipsButton", [64, 56], (500, 230), "event_btn_small", "?", 22)] + list(more_children))


def event_top_page():
    return node("MainContent", rect(SCREEN), comp("EventTopScene", _container=ref("Container")),
                children=[node("Container", rect(SCREEN))], layer="UI")


def write_layouts(root):
    write(root, "bundles/initial/page/event/top/index/MainContent", event_top_page())
    write(root, "bundles/partial/page/event/top/container/" + MODULE, pvr_container())
