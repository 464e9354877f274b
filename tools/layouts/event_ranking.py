"""The event ranking page "event/ranking/index" and its tab containers, one
per event kind, in the bundle "initial/page/event/ranking/components/
container" (layout "<kind>EventRankingContainer"): the tab buttons over one
content area, each tab a component with its own list view, own rank and
points, and row templates. The point event's container holds the ranking
list, the point rewards and the ranking rewards, each opened by its page
type. The guild event's container adds the guild ranking and the guild point
rewards; the term
event's holds one ranking tab per term over one shared mine request."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import reward_icon, text

AREA = [1100, 470]
LIST = [1000, 380]
RANK_SPRITES = ["event_ranking_rank_1", "event_ranking_rank_2", "event_ranking_rank_3"]


def image(name, size, pos, sprite="", active=True):
    comp = {"type": "Image"}
    if sprite:
        comp["sprite"] = sprite
    return {"name": name, "active": active, "components": [rect(size, pos), comp]}


def button(path, name, label, size, pos):
    full = path + "/" + name
    return {"name": name,
            "components": [rect(size, pos), {"type": "Image", "sprite": "btn_common_filter"},
                           {"type": "ButtonBase", "textObject": full + "/Label"}],
            "children": [text("Label", label, [size[0] - 10, size[1] - 8], (0, 0), font=20)]}


def tab(path, name, label, x):
    full = path + "/" + name
    return {"name": name,
            "components": [rect([200, 64], (x, 0)), {"type": "Image", "sprite": "tab_common_off"},
                           {"type": "Toggle", "group": path},
                           {"type": "ButtonBase", "textObject": full + "/Label"},
                           {"type": "TabToggleButtonBase", "_toggleTextBase": full + "/Label",
                            "_selectedFrame": full + "/Frame"}],
            "children": [text("Label", label, [190, 56], (0, 0), font=22),
                         {"name": "Frame", "active": False,
                          "components": [rect([204, 68]), {"type": "Image", "sprite": "tab_common_frame"}]}]}


def own_score(path):
    return {"name": "Own", "components": [rect([600, 44], (-200, 200))],
            "children": [text("Rank", "", [200, 40], (-150, 0), font=24),
                         text("Point", "", [300, 40], (100, 0), font=24)]}


def rank_row(row, name, height, emblems):
    here = row + "/" + name
    cls = {"type": "EventRankingRankItem", "_playerRankTxt": here + "/RankLabel/Rank", "_rankImg": here + "/RankImg",
           "_rankLabel": here + "/RankLabel", "_playerEventPointTxt": here + "/Point", "_playerName": here + "/Name",
           "_playerIcon": here + "/Icon", "_guildName": here + "/GuildName", "_rankSpites": RANK_SPRITES,
           "_highlightObj": here + "/Highlight"}
    if emblems:
        cls["_emblemImageList"] = [here + "/Emblems/Emblem%d" % k for k in range(emblems)]
    children = [image("Highlight", [LIST[0] - 20, height - 10], (0, 0), "event_ranking_mine", active=False),
                image("RankImg", [80, 80], (-420, 0)),
                {"name": "RankLabel", "components": [rect([100, 60], (-420, 0))],
                 "children": [text("Rank", "", [100, 56], (0, 0), font=30)]},
                reward_icon(here, "Icon", (-300, 0)),
                text("Name", "", [360, 40], (-40, 20), font=24),
                text("GuildName", "", [360, 32], (-40, -20), font=18),
                text("Point", "", [240, 40], (340, 0), font=24)]
    if emblems:
        children.append({"name": "Emblems", "components": [rect([600, 70], (0, -height / 2 + 45))],
                         "children": [image("Emblem%d" % k, [180, 60], ((k - 1) * 200, 0)) for k in range(emblems)]})
    return {"name": name, "active": False,
            "components": [rect([LIST[0] - 10, height]), {"type": "Image", "sprite": "event_ranking_row"}, cls],
            "children": children}


def ranking_component(name, type_="PvrRankingComponent", **extra):
    here = name
    lst = here + "/List"
    cls = {"type": type_, **extra, "_scroller": lst, "_rankingTxt": here + "/Own/Rank",
           "_pointTxt": here + "/Own/Point", "_emptyTextObj": here + "/Empty", "_emptyTextObjectTxt": here + "/Empty/Text",
           "_emblemRankingObject": lst + "/EmblemRow", "_normalRankingObject": lst + "/NormalRow",
           "_filterBtn": here + "/Filter", "_filterBtnText": here + "/Filter/Label"}
    return {"name": name, "components": [rect(AREA, (0, -40)), cls],
            "children": [own_score(here), button(here, "Filter", "", [260, 56], (380, 200)),
                         {"name": "List",
                          "components": [rect(LIST, (0, -30)), {"type": "RecyclingListView", "horizontal": False}],
                          "children": [rank_row(lst, "NormalRow", 150, 0), rank_row(lst, "EmblemRow", 235, 3)]},
                         {"name": "Empty", "active": False, "components": [rect([800, 60], (0, 0))],
                          "children": [text("Text", "", [800, 56], (0, 0), font=24)]}]}


def point_row(row, name, pickup, receive=False):
    here = row + "/" + name
    cls = {"type": "EventRankingPointRewardItem", "_rewardGotObj": here + "/Got", "_rewardNameTxt": here + "/Name",
           "_rewardNeedPntTxt": here + "/NeedPoint", "_rewardDescriptionTxt": here + "/Description",
           "_rewardIcon": here + "/Icon", "_repeatImg": here + "/Repeat", "_isLimitedObj": here + "/Limited"}
    if receive:
        cls["_receiveRewardBtn"] = here + "/Receive"
        cls["_disabledButtonObject"] = here + "/Receive/Disabled"
    children = [reward_icon(here, "Icon", (-400, 0)),
                text("NeedPoint", "", [200, 40], (-220, 30), font=24),
                text("Name", "", [480, 40], (100, 30), font=22),
                text("Description", "", [700, 32], (0, -30), font=18),
                image("Repeat", [80, 32], (400, 40), "event_reward_repeat", active=False),
                image("Limited", [80, 32], (400, 0), "event_reward_limited", active=False),
                image("Got", [LIST[0] - 10, 130], (0, 0), "event_reward_got", active=False)]
    if receive:
        receive_button = button(here, "Receive", "受け取る", [160, 56], (400, -30))
        receive_button["children"].append(image("Disabled", [160, 56], (0, 0), "btn_common_disabled"))
        children.append(receive_button)
    if pickup:
        cls["_pickupImg"] = here + "/Pickup"
        children.insert(0, image("Pickup", [100, 36], (-430, 50), "event_reward_pickup"))
    return {"name": name, "active": False,
            "components": [rect([LIST[0] - 10, 140]), {"type": "Image", "sprite": "event_reward_row"}, cls],
            "children": children}


def point_reward_component(name, guild=False):
    here = name
    lst = here + "/List"
    cls = {"type": "TvrGuildPointRewardComponent" if guild else "PvrPointRewardComponent", "_scroller": lst, "_rankingTxt": here + "/Own/Rank",
           "_pointTxt": here + "/Own/Point", "_normalRewardItem": lst + "/NormalRow",
           "_pickupRewardItem": lst + "/PickupRow", "_filterTxt": here + "/Filter/Label",
           "_filterButton": here + "/Filter"}
    children = [own_score(here), button(here, "Filter", "すべて", [260, 56], (380, 200)),
                {"name": "List",
                 "components": [rect(LIST, (0, -30)), {"type": "RecyclingListView", "horizontal": False}],
                 "children": [point_row(lst, "NormalRow", False, guild), point_row(lst, "PickupRow", True, guild)]}]
    if guild:
        cls["_receiveAllButton"] = here + "/ReceiveAll"
        children.append(button(here, "ReceiveAll", "一括受け取り", [260, 56], (100, 200)))
    return {"name": name, "components": [rect(AREA, (0, -40)), cls], "children": children}


def reward_slot(line, k):
    here = line + "/Slot%d" % k
    slot = reward_icon(line, "Slot%d" % k, ((k % 5 - 2) * 190, 10))
    slot["children"].append(text("Name", "", [180, 30], (0, -62), font=16))
    return slot, {"_rewardIcon": here, "_rewardName": here + "/Name"}


def reward_row(row, name):
    here = row + "/" + name
    lines, slots = [], []
    for n in range(2):
        line = here + "/Line%d" % n
        built = [reward_slot(line, k) for k in range(5 * n, 5 * n + 5)]
        slots += [s for _, s in built]
        lines.append({"name": "Line%d" % n, "components": [rect([LIST[0] - 40, 140], (0, 20 - n * 140))],
                      "children": [b for b, _ in built]})
    cls = {"type": "EventRankingRankRewardItem", "_rankRangeTxt": here + "/Range", "_rewardItem": slots,
           "_rewardItemContainer": [here + "/Line%d" % n for n in range(2)]}
    return {"name": name, "active": False,
            "components": [rect([LIST[0] - 10, 205]), {"type": "Image", "sprite": "event_reward_row"}, cls],
            "children": [text("Range", "", [400, 40], (-280, 80), font=26)] + lines}


def ranking_reward_component(name):
    here = name
    lst = here + "/List"
    cls = {"type": "PvrRankingRewardComponent", "_scroller": lst, "_rankingTxt": here + "/Own/Rank",
           "_pointTxt": here + "/Own/Point", "_rewardCellView": lst + "/Row"}
    return {"name": name, "components": [rect(AREA, (0, -40)), cls],
            "children": [own_score(here),
                         {"name": "List",
                          "components": [rect(LIST, (0, -30)), {"type": "RecyclingListView", "horizontal": False}],
                          "children": [reward_row(lst, "Row")]}]}


def container(kind, pairs, navigation, extra_components=()):
    """A kind's container: `pairs` (tab object, component, label, built
    component) in tab order, `navigation` (page type, component)."""
    tabs = "Tabs"
    cls = {"type": "EventRankingContainer",
           "_componentPairSetting": [{"TabButton": tabs + "/" + t, "TabComponent": c} for t, c, _, _ in pairs],
           "_defaultNavigation": [{"NavigatePageType": t, "TabComponent": c} for t, c in navigation]}
    width = 220
    return {"name": kind + "EventRankingContainer", "layer": "UI", "components": [rect(SCREEN), cls, *extra_components],
            "children": [{"name": "Tabs",
                          "components": [rect([1000, 60], (0, 240)), {"type": "ToggleGroup"},
                                         {"type": "TabGroup", "_toggleGroup": tabs}],
                          "children": [tab(tabs, t, label, (i - (len(pairs) - 1) / 2) * width)
                                       for i, (t, _, label, _) in enumerate(pairs)]}]
            + [built for _, _, _, built in pairs]}


def pvr_container():
    pairs = [("RankingComponentTab", "RankingComponent", "ランキング", ranking_component("RankingComponent")),
             ("PointRewardComponentTab", "PointRewardComponent", "ポイント報酬",
              point_reward_component("PointRewardComponent")),
             ("RankingRewardComponentTab", "RankingRewardComponent", "ランキング報酬",
              ranking_reward_component("RankingRewardComponent"))]
    return container("pvr", pairs, [("Ranking", "RankingComponent"), ("PointReward", "PointRewardComponent"),
                                    ("RankingReward", "RankingRewardComponent")])


def tvr_container():
    """A guild event: the personal ranking and rewards, the guild ranking and
    the guild point rewards, received by hand."""
    pairs = [("RankingComponentTab", "RankingComponent", "ランキング", ranking_component("RankingComponent")),
             ("PointRewardComponentTab", "PointRewardComponent", "ポイント報酬",
              point_reward_component("PointRewardComponent")),
             ("GuildRankingComponentTab", "GuildRankingComponent", "ギルドランキング",
              ranking_component("GuildRankingComponent", "TvrGuildRankingComponent")),
             ("GuildPointRewardComponentTab", "GuildPointRewardComponent", "ギルド報酬",
              point_reward_component("GuildPointRewardComponent", guild=True)),
             ("RankingRewardComponentTab", "RankingRewardComponent", "ランキング報酬",
              ranking_reward_component("RankingRewardComponent"))]
    return container("tvr", pairs, [("Ranking", "RankingComponent"), ("GuildRanking", "GuildRankingComponent"),
                                    ("PointReward", "PointRewardComponent"),
                                    ("GuildPointReward", "GuildPointRewardComponent"),
                                    ("RankingReward", "RankingRewardComponent"),
                                    ("GuildRankingReward", "RankingRewardComponent")])


SSP_TERMS = (1, 2)


def ssp_container():
    """A term event: one ranking tab per term, all sharing the container's
    one mine request."""
    pairs = [("RankingComponentTab_%d" % t, "RankingComponent_%d" % t, "第%d期" % t,
              ranking_component("RankingComponent_%d" % t, "SspPersonalRankingComponent", _scheduleId=t,
                                _tabBtn="Tabs/RankingComponentTab_%d" % t, _mineRankingApiDataWrapper=""))
             for t in SSP_TERMS]
    first = "RankingComponent_%d" % SSP_TERMS[0]
    return container("ssp", pairs, [("Ranking", first), ("PointReward", first), ("RankingReward", first)],
                     [{"type": "SspMineRankApiDataWrapper"}])


def page():
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN), {"type": "EventRankingScene", "_tabContainer": "TabContainer"}],
            "children": [{"name": "TabContainer", "components": [rect(SCREEN)]}]}


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/event/ranking/index/MainContent", page())
    for kind, build in (("pvr", pvr_container), ("tvr", tvr_container), ("ssp", ssp_container)):
        write(bundles, "initial/page/event/ranking/components/container/%sEventRankingContainer" % kind, build())
