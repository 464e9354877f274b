"""The gacha layouts: the gacha page with its scrolling carousel, the group
view and four draw buttons, the draw animation and result pages, and the
gacha popups (confirmation, single and multiple result, friend result,
odds, tickets). Also each gacha's background layout, downloaded with the
gacha page: a bundle "partial/page/gacha/top/<gacha id>" for every gacha
of the content set (content/master/gacha.csv), showing its picture."""
import csv
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, text


GACHA_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "master", "gacha.csv")

DRAW_BUTTONS = [  # name, field, position
    ("PaidSingle", "_paidSingleDrawButton", (-390, -200)),
    ("PaidMultiple", "_paidMultipleDrawButton", (-130, -200)),
    ("Single", "_singleDrawButton", (130, -200)),
    ("Multiple", "_multipleDrawButton", (390, -200)),
]


def node(name, size, pos=(0, 0), comps=(), children=(), active=True):
    out = {"name": name, "components": [rect(size, pos)] + list(comps)}
    if children:
        out["children"] = list(children)
    if not active:
        out["active"] = False
    return out


def tap(name, sprite, size, pos, label="", path=""):
    comps = [{"type": "Image", "sprite": sprite}, {"type": "ButtonBase"}]
    children = []
    if label:
        comps[1]["textObject"] = (path + "/" if path else "") + name + "/Label"
        children.append(text("Label", label, [size[0] - 10, size[1] - 8], (0, 0), font=22, color=0xFFFFFF))
    return node(name, size, pos, comps, children)


def consume_image(path, name, pos):
    here = path + "/" + name
    return node(name, [40, 40], pos, [{"type": "Image"}, {"type": "GachaConsumeImage", "_image": here}])


def draw_button(name, field, pos):
    here = "DrawButtons/" + name
    return node(name, [240, 96], pos,
                [{"type": "Image", "sprite": "btn_gacha_draw"}, {"type": "ButtonBase"},
                 {"type": "GachaDrawButton", "_button": here, "_priceText": here + "/Price",
                  "_consumeImage": here + "/Consume", "_balloon": here + "/Balloon",
                  "_balloonText": here + "/Balloon/Text", "_balloonConsumeImage": here + "/Balloon/Consume",
                  "_stepBalloon": here + "/StepBalloon", "_stepBalloonText": here + "/StepBalloon/Text"},
                 {"type": "TutorialFocusTarget", "_tag": "gacha_draw"}],
                [consume_image(here, "Consume", (-70, 0)),
                 text("Price", "", [120, 40], (30, 0), font=26, color=0xFFFFFF),
                 node("Balloon", [220, 40], (0, 68), [{"type": "Image", "sprite": "gacha_balloon"}],
                      [text("Text", "", [180, 34], (10, 0), font=18),
                       consume_image(here + "/Balloon", "Consume", (-90, 0))]),
                 node("StepBalloon", [160, 36], (0, -62), [{"type": "Image", "sprite": "gacha_step_balloon"}],
                      [text("Text", "", [150, 30], (0, 0), font=18)])])


CELL_SIZE = 200  # the carousel's cell, as tall as its list: one gacha shows


def select_scroller(name, pos, here):
    """The carousel: arrows above and below a vertical list of logos.
    `here` is the carousel's path inside the layout ("" at its root, else
    ending in "/")."""
    cell = node("Cell", [280, CELL_SIZE], (0, 0),
                [{"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"},
                 {"type": "GachaSelectCellView", "_logoImage": here + "List/Cell/Logo", "_button": here + "List/Cell"}],
                [node("Logo", [260, CELL_SIZE - 20], comps=[{"type": "Image"}])],
                active=False)
    listview = node("List", [280, CELL_SIZE], (0, 40),
                    [{"type": "RecyclingListView", "horizontal": False, "snapVelocityThreshold": 200},
                     {"type": "GachaSelectSnapController"}], [cell])
    return node(name, [300, 400], pos,
                [{"type": "GachaSelectScroller", "_scroller": here + "List", "_cellTemplate": here + "List/Cell",
                  "_nextButton": here + "Next", "_prevButton": here + "Prev", "_cellViewSize": CELL_SIZE}],
                [tap("Prev", "btn_arrow_up", [80, 60], (0, 170)), listview,
                 text("Name", "", [280, 50], (0, -100), font=26),
                 tap("Next", "btn_arrow_down", [80, 60], (0, -170))])


def group_selection_view(name, pos, here, active=True):
    """The group view: a panel with one button per member of the group;
    `here` as for the carousel."""
    item = node("Item", [180, 100], (0, 0),
                [{"type": "Image"}, {"type": "ButtonBase"},
                 {"type": "GachaGroupSelectionViewItem", "_image": here + "Body/Items/Item",
                  "_button": here + "Body/Items/Item"}], active=False)
    body = node("Body", [600, 140], (0, 0), [{"type": "Image", "sprite": "gacha_group_frame"}],
                [node("Items", [580, 120], (0, 0), [{"type": "HorizontalLayoutGroup", "spacing": 12}], [item])])
    return node(name, [600, 140], pos,
                [{"type": "GachaGroupSelectionView", "_bodyImage": here + "Body", "_itemContainer": here + "Body/Items",
                  "_itemTemplate": here + "Body/Items/Item"}], [body], active=active)


def gacha_top_page():
    cls = {"type": "GachaTopScene", "_gachaSelectScroller": "Carousel", "_groupSelectionView": "GroupSelection",
           "_gachaNameText": "Carousel/Name", "_bgContainer": "BgContainer",
           "_descriptionText": "Description", "_termLimitView": "TermLimit", "_termLimitText": "TermLimit/Text",
           "_gachaDetailButton": "DetailButton", "_ticketExpirationDateButton": "TicketButton",
           "_currencyHistoryButton": "HistoryButton", "_diamondContainer": "Diamonds",
           "_paidDiamondText": "Diamonds/Paid", "_freeDiamondText": "Diamonds/Free",
           "_friendPointContainer": "FriendPoints", "_friendPointText": "FriendPoints/Points",
           "_groupArrowButtonContainer": "GroupArrows", "_groupNextButton": "GroupArrows/Next",
           "_groupPrevButton": "GroupArrows/Previous", "_termButton": "TermButton", "_emptyNotice": "EmptyNotice",
           "_friendGachaAnimation": "FriendGachaAnimation"}
    for name, field, _ in DRAW_BUTTONS:
        cls[field] = "DrawButtons/" + name
    children = [
        node("BgContainer", SCREEN),
        select_scroller("Carousel", (-400, 60), "Carousel/"),
        text("Description", "", [560, 80], (120, 120), font=22),
        node("TermLimit", [360, 40], (120, 60), [{"type": "Image", "sprite": "gacha_term_frame"}],
             [text("Text", "", [340, 34], (0, 0), font=20)]),
        node("Diamonds", [360, 40], (360, 270), children=[
            text("Paid", "", [160, 34], (-90, 0), font=20), text("Free", "", [160, 34], (90, 0), font=20)]),
        node("FriendPoints", [200, 40], (360, 270), children=[text("Points", "", [180, 34], (0, 0), font=20)]),
        node("DrawButtons", [1100, 120], (0, 0), children=[draw_button(n, f, p) for n, f, p in DRAW_BUTTONS]),
        tap("DetailButton", "btn_gacha_detail", [160, 56], (420, 60), "提供割合", ""),
        tap("TicketButton", "btn_gacha_ticket", [160, 56], (420, 0), "チケット", ""),
        tap("HistoryButton", "btn_gacha_history", [160, 56], (420, -60), "購入履歴", ""),
        tap("TermButton", "btn_gacha_term", [160, 48], (480, -280), "特定商取引法", ""),
        node("GroupArrows", [600, 60], (120, -110), children=[
            tap("Previous", "btn_arrow_left", [60, 60], (-270, 0)),
            tap("Next", "btn_arrow_right", [60, 60], (270, 0))]),
        group_selection_view("GroupSelection", (120, -130), "GroupSelection/", active=False),
        text("EmptyNotice", "", [600, 60], (0, 0), font=24, message_id="gacha_empty"),
    ]
    children[-1]["active"] = False
    # The friend draw's animation template, copied and played for each draw.
    children.append(node("FriendGachaAnimation", SCREEN,
                         comps=[{"type": "Image", "color": "#FFFFFFC0"},
                                {"type": "Animator", "controller": "animations/gacha/FriendGachaAnimation"},
                                {"type": "AnimationController"}], active=False))
    return {"name": "MainContent", "layer": "UI", "components": [rect(SCREEN), cls], "children": children}


def gacha_ids():
    with open(GACHA_TABLE, encoding="utf-8", newline="") as f:
        return sorted(int(row["id"]) for row in csv.DictReader(f))


def background_layout(gacha):
    """A gacha's background: its picture over the whole screen."""
    picture = "partial/textures/zemra/gacha/%d/universal/gacha_bg" % gacha
    return node("GachaBackground%d" % gacha, SCREEN,
                comps=[{"type": "Image"}, {"type": "GachaBackground", "_image": "", "_pictureBundle": picture}])


def gacha_animation_page():
    here = "Animation"
    cls = {"type": "GachaAnimation", "_card": here + "/Card", "_star2effect": here + "/Star2",
           "_star3effect": here + "/Star3", "_seriesName": here + "/Series", "_memberName": here + "/Member",
           "_rarityText": here + "/Rarity", "_tapButton": here + "/TapArea", "_skipButton": here + "/SkipButton"}
    animation = node("Animation", SCREEN, comps=[cls], children=[
        node("TapArea", SCREEN, comps=[{"type": "Image", "color": "#000000FF"}, {"type": "ButtonBase"}]),
        node("Star2", [400, 400], (0, 40), [{"type": "Image", "sprite": "gacha_star2_effect"}], active=False),
        node("Star3", [480, 480], (0, 40), [{"type": "Image", "sprite": "gacha_star3_effect"}], active=False),
        node("Card", [360, 480], (0, 40), [{"type": "Image"}]),
        text("Rarity", "", [200, 40], (0, -220), font=26, color=0xFFFFFF),
        text("Series", "", [400, 36], (0, -250), font=22, color=0xFFFFFF),
        text("Member", "", [400, 36], (0, -285), font=24, color=0xFFFFFF),
        tap("SkipButton", "btn_skip", [140, 56], (480, 270), "SKIP", "Animation")])
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN), {"type": "GachaAnimationScene", "_animation": "Animation"}],
            "children": [animation]}


def gacha_result_page():
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN), {"type": "GachaResultScene", "_backgroundImage": "Background"}],
            "children": [node("Background", SCREEN, comps=[{"type": "Image"}])]}


def result_card(path, name, size, pos, active=True):
    here = path + "/" + name
    return node(name, size, pos,
                [{"type": "Image", "color": "#FFFFFF00"}, {"type": "ButtonBase"},
                 {"type": "GachaResultCard", "_button": here, "_picture": here + "/Picture", "_name": here + "/Name",
                  "_newImage": here + "/New"}],
                [node("Picture", [size[0], size[1] - 30], (0, 15), [{"type": "Image"}]),
                 text("Name", "", [size[0], 28], (0, -size[1] / 2 + 14), font=16),
                 node("New", [60, 30], (-size[0] / 2 + 30, size[1] / 2 - 15),
                      [{"type": "Image", "sprite": "icon_new"}], active=False)], active)


def step_balloon():
    return node("StepBalloon", [240, 40], (0, 190), [{"type": "Image", "sprite": "gacha_step_balloon"}],
                [text("Text", "", [230, 34], (0, 0), font=20)])


def result_popup(name, multiple):
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    labels = {"Negative": LABELS["jp"]["close"], "Positive": "もう一度引く"}
    cls = {"type": name, "_stepBalloon": body + "/StepBalloon", "_stepBalloonText": body + "/StepBalloon/Text",
           "_drawAgainButton": body + "/ButtonRoot/Positive"}
    children = [step_balloon()]
    if multiple:
        grid = body + "/Grid"
        cls.update({"_itemTemplate": grid + "/Item", "_itemContainer": grid})
        children.append(node("Grid", [w - 60, 330], (0, 10),
                             [{"type": "GridLayoutGroup", "cellSize": [150, 160], "constraintCount": 5}],
                             [result_card(grid, "Item", [150, 160], (0, 0), active=False)]))
    else:
        cls["_card"] = body + "/Card"
        children.append(result_card(body, "Card", [260, 340], (0, 10)))
    children.append(button_row(body, ["Negative", "Positive"], labels, -h / 2 + 56))
    return popup_root(name, cls, (w, h), children)


def friend_result_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    grid = body + "/Rewards"
    cls = {"type": "GachaFriendResultPopup", "_iconTemplate": grid + "/Icon", "_rewardContainer": grid}
    return popup_root("GachaFriendResultPopup", cls, (w, h),
                        [node("Rewards", [w - 60, 330], (0, 20),
                              [{"type": "GridLayoutGroup", "cellSize": [150, 160], "constraintCount": 5}],
                              [result_card(grid, "Icon", [150, 160], (0, 0), active=False)]),
                         button_row(body, ["Negative", "Positive"],
                                      {"Negative": LABELS["jp"]["close"], "Positive": "もう一度引く"}, -h / 2 + 56)])


def draw_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    cls = {"type": "GachaDrawPopup", "_confirmText": body + "/Confirm", "_alertText": body + "/Alert",
           "_currencyTitle": body + "/Holdings/Title", "_consumeImage": body + "/Holdings/Consume",
           "_beforeCurrency": body + "/Holdings/Before", "_afterCurrency": body + "/Holdings/After",
           "_drawButton": body + "/ButtonRoot/Positive", "_cancelButton": body + "/ButtonRoot/Negative"}
    holdings = node("Holdings", [w - 80, 60], (0, 10), children=[
        text("Title", "", [200, 40], (-220, 0), font=22),
        consume_image(body + "/Holdings", "Consume", (-90, 0)),
        text("Before", "", [120, 40], (0, 0), font=24),
        text("Arrow", "→", [40, 40], (80, 0), font=24),
        text("After", "", [120, 40], (160, 0), font=24)])
    return popup_root("GachaDrawPopup", cls, (w, h),
                        [text("Confirm", "", [w - 60, 60], (0, h / 2 - 70), font=24), holdings,
                         text("Alert", "", [w - 60, 40], (0, -60), font=20, color=0xE04040),
                         button_row(body, ["Negative", "Positive"],
                                      {"Negative": LABELS["jp"]["cancel"], "Positive": "引く"}, -h / 2 + 56)])


def detail_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    pickup = body + "/Pickup/Content"
    odds = body + "/Odds/Content"
    cls = {"type": "GachaDetailPopup", "_pickupTabButton": body + "/Tabs/Pickup",
           "_oddsTabButton": body + "/Tabs/Odds", "_pickupContainer": body + "/Pickup",
           "_oddsContainer": body + "/Odds", "_pickupContent": pickup, "_pickupCardTemplate": pickup + "/Card",
           "_oddsContent": odds, "_oddsLineTemplate": odds + "/Line", "_oddsCautionTemplate": odds + "/Caution"}
    line = text("Line", "", [w - 100, 30], (0, 0), font=18)
    line["active"] = False
    caution = text("Caution", "", [w - 100, 60], (0, 0), font=16, message_id="gacha_odds_caution")
    caution["active"] = False
    return popup_root("GachaDetailPopup", cls, (w, h), [
        node("Tabs", [w - 60, 50], (0, h / 2 - 40), children=[
            tap("Pickup", "btn_tab", [200, 48], (-110, 0), "ピックアップ", body + "/Tabs"),
            tap("Odds", "btn_tab", [200, 48], (110, 0), "提供割合", body + "/Tabs")]),
        node("Pickup", [w - 60, 380], (0, -10), children=[
            node("Content", [w - 60, 380], comps=[{"type": "GridLayoutGroup", "cellSize": [200, 260],
                                                      "constraintCount": 3}],
                 children=[result_card(pickup, "Card", [200, 260], (0, 0), active=False)])]),
        node("Odds", [w - 60, 380], (0, -10), children=[
            node("Content", [w - 60, 380], comps=[{"type": "VerticalLayoutGroup"}], children=[line, caution])]),
        button_row(body, ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def ticket_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    content = body + "/List"
    line = text("Line", "", [w - 100, 34], (0, 0), font=20)
    line["active"] = False
    cls = {"type": "GachaTicketPopup", "_itemContent": content, "_itemTemplate": content + "/Line",
           "_errorText": body + "/Empty"}
    empty = text("Empty", "", [w - 60, 40], (0, 0), font=22, message_id="gacha_ticket_none")
    return popup_root("GachaTicketPopup", cls, (w, h), [
        node("List", [w - 60, 260], (0, 20), [{"type": "VerticalLayoutGroup"}], [line]), empty,
        button_row(body, ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/gacha_top/index/MainContent", gacha_top_page())
    for gacha in gacha_ids():
        write(bundles, "partial/page/gacha/top/%d" % gacha, background_layout(gacha))
    widgets = os.path.join(root, "resources")
    write(widgets, "components/widgets/GachaSelectScroller", select_scroller("GachaSelectScroller", (0, 0), ""))
    write(widgets, "components/widgets/GachaGroupSelectionView",
            group_selection_view("GachaGroupSelectionView", (0, 0), ""))
    write(bundles, "initial/page/gacha_animation/index/MainContent", gacha_animation_page())
    write(bundles, "initial/page/gacha_result/index/MainContent", gacha_result_page())
    write(bundles, "initial/popup/gacha/gachadrawpopup", draw_popup())
    write(bundles, "initial/popup/gacha/gachasingleresultpopup", result_popup("GachaSingleResultPopup", False))
    write(bundles, "initial/popup/gacha/gachamultipleresultpopup", result_popup("GachaMultipleResultPopup", True))
    write(bundles, "initial/popup/gacha/gachafriendresultpopup", friend_result_popup())
    write(bundles, "initial/popup/gacha/gachadetailpopup", detail_popup())
    write(bundles, "initial/popup/gacha/gachaticketpopup", ticket_popup())
