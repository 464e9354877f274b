"""The layouts of the event popups around works, rankings and guild
benefits: the list of an event's works, the final rank with its rewards,
the rank filter of the ranking lists, the term rank of a term event and
the guild member's and leader's benefit count-ups."""
from layouts.kit import SCREEN, rect, write
from layouts.parts import BODY_SIZES, LABELS, button, button_row, popup_root, reward_icon, text

BODY = "PopupBody"
WORK_SLOTS = 3  # each list; the point event has two works
REWARD_SLOTS = 5
FILTER_ROWS = 6  # every rank, then five reward ranges
TOP_RANK_SPRITES = ["event_ranking_rank_%02d" % n for n in (1, 2, 3)]


def title(content, h):
    return text("Title", content, [600, 48], (0, h / 2 - 40), font=28)


def close_row(h):
    return button_row(BODY, ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)


# Work list ----------------------------------------------------------------------

def work_row(list_path, name, y):
    path = list_path + "/" + name
    ticket = path + "/Ticket"
    cls = {"type": "EventPvrWorkListPopupItem", "_levelText": path + "/Level", "_titleText": path + "/Title",
           "_ticketPossessionText": ticket + "/Possession", "_ticketImage": ticket + "/Picture",
           "_ticketObject": ticket, "_startButton": path + "/Start", "_inProgressButton": path + "/InProgress"}
    return {"name": name, "active": False,
            "components": [rect([800, 110], (0, y)), {"type": "Image", "sprite": "event_work_list_cell"}, cls],
            "children": [text("LevelLabel", "Lv.", [60, 40], (-360, 0)), text("Level", "", [60, 40], (-300, 0)),
                         text("Title", "", [300, 40], (-100, 0)),
                         {"name": "Ticket", "components": [rect([160, 80], (140, 0))],
                          "children": [{"name": "Picture", "components": [rect([64, 64], (-40, 0)), {"type": "Image"}]},
                                       text("Possession", "", [90, 40], (40, 0))]},
                         button(path, "Start", "スタート", (300, 0)),
                         button(path, "InProgress", "進行中", (300, 0))]}


def work_list(name):
    """A list of row slots, all hidden until a work fills them."""
    path = BODY + "/" + name
    rows = [work_row(path, "Work%d" % i, 120 - i * 120) for i in range(WORK_SLOTS)]
    node = {"name": name, "components": [rect([820, 380], (0, -10))], "children": rows}
    return node, [path + "/Work%d" % i for i in range(WORK_SLOTS)]


def work_list_popup():
    w, h = BODY_SIZES["Large"]
    standard, items = work_list("Works")
    bds, bds_items = work_list("BdsWorks")
    cls = {"type": "EventPvrWorkListPopup", "_items": items, "_bdsItems": bds_items}
    return popup_root("EventPvrWorkListPopup", cls, (w, h), [title("お仕事リスト", h), standard, bds, close_row(h)])


# Ranks --------------------------------------------------------------------------

def rank_part(y):
    """The rank shown as a picture with its text, or as the plain text."""
    path = BODY + "/Rank"
    return {"name": "Rank",
            "components": [rect([600, 130], (0, y)),
                           {"type": "EventRankView", "_topRankText": path + "/TopRankText",
                            "_topRankImage": path + "/TopRankImage", "_topRankSprites": TOP_RANK_SPRITES,
                            "_rankText": path + "/RankText"}],
            "children": [{"name": "TopRankImage", "components": [rect([120, 120], (-120, 0)),
                                                                {"type": "Image", "sprite": TOP_RANK_SPRITES[0]}]},
                         text("TopRankText", "", [200, 60], (60, 0), font=40),
                         text("RankText", "", [400, 60], (0, 0), font=40)]}


def ranking_reward_popup():
    w, h = BODY_SIZES["Large"]
    rewards = BODY + "/Rewards"
    icons = [reward_icon(rewards, "Reward%d" % i, ((i - (REWARD_SLOTS - 1) / 2) * 120, 0)) for i in range(REWARD_SLOTS)]
    cls = {"type": "EventPvrRankingRewardPopup", "_titleText": BODY + "/Title", "_rewardIcons":
           [rewards + "/Reward%d" % i for i in range(REWARD_SLOTS)], "_rewardContainer": rewards,
           "_attentionText": BODY + "/Attention", "_lotteryAttentionText": BODY + "/LotteryAttention",
           "_emptyText": BODY + "/Empty", "_rank": BODY + "/Rank"}
    return popup_root("EventPvrRankingRewardPopup", cls, (w, h), [title("", h), rank_part(130),
        {"name": "Rewards", "components": [rect([800, 120], (0, 0))], "children": icons},
        text("Attention", "報酬はプレゼントボックスに送られました", [700, 36], (0, -90), font=20),
        text("LotteryAttention", "抽選で当たる報酬が含まれています", [700, 36], (0, -130), font=20),
        text("Empty", "獲得した報酬はありません", [700, 40], (0, 0)), close_row(h)])


def ssp_ranking_popup():
    w, h = BODY_SIZES["Middle"]
    cls = {"type": "EventSspRankingPopup", "_titleText": BODY + "/Title", "_rank": BODY + "/Rank"}
    return popup_root("EventSspRankingPopup", cls, (w, h), [title("", h), rank_part(10), close_row(h)])


# Rank filter --------------------------------------------------------------------

def filter_row(list_path, i):
    path = list_path + "/Range%d" % i
    toggle = path + "/Toggle"
    y = 140 - i * 56
    return {"name": "Range%d" % i,
            "components": [rect([600, 52], (0, y)),
                           {"type": "RankFilterPopupItem", "_toggle": toggle, "_rangeText": path + "/Label"}],
            "children": [{"name": "Toggle",
                          "components": [rect([600, 52]), {"type": "Image", "sprite": "btn_filter_range"},
                                         {"type": "Toggle", "group": list_path, "graphic": toggle + "/On"}],
                          "children": [{"name": "On", "components": [rect([600, 52]),
                                                                     {"type": "Image", "sprite": "btn_filter_range_on"}]}]},
                         text("Label", "", [560, 44], (0, 0))]}


def ranking_filter_popup():
    w, h = BODY_SIZES["Large"]
    rows = BODY + "/Ranges"
    cls = {"type": "EventPvrRankingFilterPopup", "_items": [rows + "/Range%d" % i for i in range(FILTER_ROWS)]}
    return popup_root("EventPvrRankingFilterPopup", cls, (w, h), [
        title("表示する順位", h),
        {"name": "Ranges", "components": [rect([620, 340], (0, 10)), {"type": "ToggleGroup"}],
         "children": [filter_row(rows, i) for i in range(FILTER_ROWS)]},
        button_row(BODY, ["Negative", "Positive"],
                   {"Negative": LABELS["jp"]["cancel"], "Positive": LABELS["jp"]["ok"]}, -h / 2 + 56)])


# Guild benefits -----------------------------------------------------------------

def screen():
    # The whole screen takes the tap that closes the popup.
    return {"name": "Screen", "components": [rect(SCREEN), {"type": "Image", "color": "#00000000"},
                                             {"type": "ButtonBase"}]}


def benefit_popup(name, heading, labels):
    w, h = BODY_SIZES["Middle"]
    cls = {"type": "EventPvrPointResultPopup", "_screenButton": BODY + "/Screen"}
    children = [title(heading, h)]
    for i, (field, label) in enumerate(labels):
        y = 80 - i * 56
        cls["_%sText" % field] = BODY + "/" + field
        children += [text(field + "Label", label, [260, 40], (-140, y)), text(field, "", [240, 40], (140, y))]
    children.append(screen())
    return popup_root(name, cls, (w, h), children)


def write_layouts(root):
    bundles = root + "/bundles"
    write(bundles, "initial/popup/event/pvr/eventpvrworklistpopup", work_list_popup())
    write(bundles, "initial/popup/event/pvr/eventpvrrankingrewardpopup", ranking_reward_popup())
    write(bundles, "initial/popup/event/pvr/eventpvrrankingfilterpopup", ranking_filter_popup())
    write(bundles, "initial/popup/event/ssp/eventssprankingpopup", ssp_ranking_popup())
    write(bundles, "initial/popup/event/tvr/eventtvrbenefitresultpopup", benefit_popup(
        "EventTvrBenefitResultPopup", "ギルド特典",
        [("acquired", "獲得ポイント"), ("special", "ギルド特典"), ("total", "累計ポイント")]))
    write(bundles, "initial/popup/event/tvr/eventtvrleaderbenefitresultpopup", benefit_popup(
        "EventTvrLeaderBenefitResultPopup", "ギルドリーダー特典",
        [("acquired", "獲得ポイント"), ("special", "ギルド特典"), ("totalAcquired", "リーダーボーナス"),
         ("total", "累計ポイント")]))
