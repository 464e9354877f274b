"""The gacha layouts: the gacha page with its scrolling carousel, the group
view and four draw buttons, the draw animation and result pages, and the gacha popups
(confirmation, single and multiple result, friend result, odds, tickets).
Also each gacha's background layout, downloaded with the gacha page: a
bundle "partial/page/gacha/top/<gacha id>" for every gacha of the content
set (content/master/gacha.csv), showing its picture.
Written by popup_layouts_gen.py with its helpers."""
import csv
import os

GACHA_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "master", "gacha.csv")

DRAW_BUTTONS = [  # name, field, position
    ("PaidSingle", "_paidSingleDrawButton", (-390, -200)),
    ("PaidMultiple", "_paidMultipleDrawButton", (-130, -200)),
    ("Single", "_singleDrawButton", (130, -200)),
    ("Multiple", "_multipleDrawButton", (390, -200)),
]


def node(g, name, size, pos=(0, 0), comps=(), children=(), active=True):
    out = {"name": name, "components": [g.rect(size, pos)] + list(comps)}
    if children:
        out["children"] = list(children)
    if not active:
        out["active"] = False
    return out


def tap(g, name, sprite, size, pos, label="", path=""):
    comps = [{"type": "Image", "sprite": sprite}, {"type": "ButtonBase"}]
    children = []
    if label:
        comps[1]["textObject"] = (path + "/" if path else "") + name + "/Label"
        children.append(g.text("Label", label, [size[0] - 10, size[1] - 8], (0, 0), font=22, color=0xFFFFFF))
    return node(g, name, size, pos, comps, children)


def consume_image(g, path, name, pos):
    here = path + "/" + name
    return node(g, name, [40, 40], pos, [{"type": "Image"}, {"type": "GachaConsumeImage", "_image": here}])


def draw_button(g, name, field, pos):
    here = "DrawButtons/" + name
    return node(g, name, [240, 96], pos,
                [{"type": "Image", "sprite": "btn_gacha_draw"}, {"type": "ButtonBase"},
                 {"type": "GachaDrawButton", "_button": here, "_priceText": here + "/Price",
                  "_consumeImage": here + "/Consume", "_balloon": here + "/Balloon",
                  "_balloonText": here + "/Balloon/Text", "_balloonConsumeImage": here + "/Balloon/Consume",
                  "_stepBalloon": here + "/StepBalloon", "_stepBalloonText": here + "/StepBalloon/Text"},
                 {"type": "TutorialFocusTarget", "_tag": "gacha_draw"}],
                [consume_image(g, here, "Consume", (-70, 0)),
                 g.text("Price", "", [120, 40], (30, 0), font=26, color=0xFFFFFF),
                 node(g, "Balloon", [220, 40], (0, 68), [{"type": "Image", "sprite": "gacha_balloon"}],
                      [g.text("Text", "", [180, 34], (10, 0), font=18),
                       consume_image(g, here + "/Balloon", "Consume", (-90, 0))]),
                 node(g, "StepBalloon", [160, 36], (0, -62), [{"type": "Image", "sprite": "gacha_step_balloon"}],
                      [g.text("Text", "", [150, 30], (0, 0), font=18)])])


CELL_SIZE = 200  # the carousel's cell, as tall as its list: one gacha shows


def select_scroller(g, name, pos, here):
    """The carousel: arrows above and below a vertical list of logos.
    `here` is the carousel's path inside the layout ("" at its root, else
    ending in "/")."""
    cell = node(g, "Cell", [280, CELL_SIZE], (0, 0),
                [{"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"},
                 {"type": "GachaSelectCellView", "_logoImage": here + "List/Cell/Logo", "_button": here + "List/Cell"}],
                [node(g, "Logo", [260, CELL_SIZE - 20], comps=[{"type": "Image"}])],
                active=False)
    listview = node(g, "List", [280, CELL_SIZE], (0, 40),
                    [{"type": "RecyclingListView", "horizontal": False, "snapVelocityThreshold": 200},
                     {"type": "GachaSelectSnapController"}], [cell])
    return node(g, name, [300, 400], pos,
                [{"type": "GachaSelectScroller", "_scroller": here + "List", "_cellTemplate": here + "List/Cell",
                  "_nextButton": here + "Next", "_prevButton": here + "Prev", "_cellViewSize": CELL_SIZE,
                  "_jumpTweenTime": 0.2, "_jumpTweenType": "easeOutSine"}],
                [tap(g, "Prev", "btn_arrow_up", [80, 60], (0, 170)), listview,
                 g.text("Name", "", [280, 50], (0, -100), font=26),
                 tap(g, "Next", "btn_arrow_down", [80, 60], (0, -170))])


def group_selection_view(g, name, pos, here, active=True):
    """The group view: a panel with one button per member of the group;
    `here` as for the carousel."""
    item = node(g, "Item", [180, 100], (0, 0),
                [{"type": "Image"}, {"type": "ButtonBase"},
                 {"type": "GachaGroupSelectionViewItem", "_image": here + "Body/Items/Item",
                  "_button": here + "Body/Items/Item"}], active=False)
    body = node(g, "Body", [600, 140], (0, 0), [{"type": "Image", "sprite": "gacha_group_frame"}],
                [node(g, "Items", [580, 120], (0, 0), [{"type": "HorizontalLayoutGroup", "spacing": 12}], [item])])
    return node(g, name, [600, 140], pos,
                [{"type": "GachaGroupSelectionView", "_bodyImage": here + "Body", "_itemContainer": here + "Body/Items",
                  "_itemTemplate": here + "Body/Items/Item"}], [body], active=active)


def gacha_top_page(g):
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
        node(g, "BgContainer", g.SCREEN),
        select_scroller(g, "Carousel", (-400, 60), "Carousel/"),
        g.text("Description", "", [560, 80], (120, 120), font=22),
        node(g, "TermLimit", [360, 40], (120, 60), [{"type": "Image", "sprite": "gacha_term_frame"}],
             [g.text("Text", "", [340, 34], (0, 0), font=20)]),
        node(g, "Diamonds", [360, 40], (360, 270), children=[
            g.text("Paid", "", [160, 34], (-90, 0), font=20), g.text("Free", "", [160, 34], (90, 0), font=20)]),
        node(g, "FriendPoints", [200, 40], (360, 270), children=[g.text("Points", "", [180, 34], (0, 0), font=20)]),
        node(g, "DrawButtons", [1100, 120], (0, 0), children=[draw_button(g, n, f, p) for n, f, p in DRAW_BUTTONS]),
        tap(g, "DetailButton", "btn_gacha_detail", [160, 56], (420, 60), "提供割合", ""),
        tap(g, "TicketButton", "btn_gacha_ticket", [160, 56], (420, 0), "チケット", ""),
        tap(g, "HistoryButton", "btn_gacha_history", [160, 56], (420, -60), "購入履歴", ""),
        tap(g, "TermButton", "btn_gacha_term", [160, 48], (480, -280), "特定商取引法", ""),
        node(g, "GroupArrows", [600, 60], (120, -110), children=[
            tap(g, "Previous", "btn_arrow_left", [60, 60], (-270, 0)),
            tap(g, "Next", "btn_arrow_right", [60, 60], (270, 0))]),
        group_selection_view(g, "GroupSelection", (120, -130), "GroupSelection/", active=False),
        g.text("EmptyNotice", "", [600, 60], (0, 0), font=24, message_id="gacha_empty"),
    ]
    children[-1]["active"] = False
    # The friend draw's animation template, copied and played for each draw.
    children.append(node(g, "FriendGachaAnimation", g.SCREEN,
                         comps=[{"type": "Image", "color": "#FFFFFFC0"}, {"type": "Animator"},
                                {"type": "AnimationController"}], active=False))
    return {"name": "MainContent", "layer": "UI", "components": [g.rect(g.SCREEN), cls], "children": children}


def gacha_ids():
    with open(GACHA_TABLE, encoding="utf-8", newline="") as f:
        return sorted(int(row["id"]) for row in csv.DictReader(f))


def background_layout(g, gacha):
    """A gacha's background: its picture over the whole screen."""
    picture = "partial/textures/zemra/gacha/%d/universal/gacha_bg" % gacha
    return node(g, "GachaBackground%d" % gacha, g.SCREEN,
                comps=[{"type": "Image"}, {"type": "GachaBackground", "_image": "", "_pictureBundle": picture}])


def gacha_animation_page(g):
    here = "Animation"
    cls = {"type": "GachaAnimation", "_card": here + "/Card", "_star2effect": here + "/Star2",
           "_star3effect": here + "/Star3", "_seriesName": here + "/Series", "_memberName": here + "/Member",
           "_rarityText": here + "/Rarity", "_tapButton": here + "/TapArea", "_skipButton": here + "/SkipButton"}
    animation = node(g, "Animation", g.SCREEN, comps=[cls], children=[
        node(g, "TapArea", g.SCREEN, comps=[{"type": "Image", "color": "#000000FF"}, {"type": "ButtonBase"}]),
        node(g, "Star2", [400, 400], (0, 40), [{"type": "Image", "sprite": "gacha_star2_effect"}], active=False),
        node(g, "Star3", [480, 480], (0, 40), [{"type": "Image", "sprite": "gacha_star3_effect"}], active=False),
        node(g, "Card", [360, 480], (0, 40), [{"type": "Image"}]),
        g.text("Rarity", "", [200, 40], (0, -220), font=26, color=0xFFFFFF),
        g.text("Series", "", [400, 36], (0, -250), font=22, color=0xFFFFFF),
        g.text("Member", "", [400, 36], (0, -285), font=24, color=0xFFFFFF),
        tap(g, "SkipButton", "btn_skip", [140, 56], (480, 270), "SKIP", "Animation")])
    return {"name": "MainContent", "layer": "UI",
            "components": [g.rect(g.SCREEN), {"type": "GachaAnimationScene", "_animation": "Animation"}],
            "children": [animation]}


def gacha_result_page(g):
    return {"name": "MainContent", "layer": "UI",
            "components": [g.rect(g.SCREEN), {"type": "GachaResultScene", "_backgroundImage": "Background"}],
            "children": [node(g, "Background", g.SCREEN, comps=[{"type": "Image"}])]}


def result_card(g, path, name, size, pos, active=True):
    here = path + "/" + name
    return node(g, name, size, pos,
                [{"type": "Image", "color": "#FFFFFF00"}, {"type": "ButtonBase"},
                 {"type": "GachaResultCard", "_button": here, "_picture": here + "/Picture", "_name": here + "/Name",
                  "_newImage": here + "/New"}],
                [node(g, "Picture", [size[0], size[1] - 30], (0, 15), [{"type": "Image"}]),
                 g.text("Name", "", [size[0], 28], (0, -size[1] / 2 + 14), font=16),
                 node(g, "New", [60, 30], (-size[0] / 2 + 30, size[1] / 2 - 15),
                      [{"type": "Image", "sprite": "icon_new"}], active=False)], active)


def step_balloon(g):
    return node(g, "StepBalloon", [240, 40], (0, 190), [{"type": "Image", "sprite": "gacha_step_balloon"}],
                [g.text("Text", "", [230, 34], (0, 0), font=20)])


def result_popup(g, name, multiple):
    w, h = g.BODY_SIZES["Large"]
    body = "PopupBody"
    labels = {"Negative": g.LABELS["jp"]["close"], "Positive": "もう一度引く"}
    cls = {"type": name, "_stepBalloon": body + "/StepBalloon", "_stepBalloonText": body + "/StepBalloon/Text",
           "_drawAgainButton": body + "/ButtonRoot/Positive"}
    children = [step_balloon(g)]
    if multiple:
        grid = body + "/Grid"
        cls.update({"_itemTemplate": grid + "/Item", "_itemContainer": grid})
        children.append(node(g, "Grid", [w - 60, 330], (0, 10),
                             [{"type": "GridLayoutGroup", "cellSize": [150, 160], "constraintCount": 5}],
                             [result_card(g, grid, "Item", [150, 160], (0, 0), active=False)]))
    else:
        cls["_card"] = body + "/Card"
        children.append(result_card(g, body, "Card", [260, 340], (0, 10)))
    children.append(g.button_row(body, ["Negative", "Positive"], labels, -h / 2 + 56))
    return g.popup_root(name, cls, (w, h), children)


def friend_result_popup(g):
    w, h = g.BODY_SIZES["Large"]
    body = "PopupBody"
    grid = body + "/Rewards"
    cls = {"type": "GachaFriendResultPopup", "_iconTemplate": grid + "/Icon", "_rewardContainer": grid}
    return g.popup_root("GachaFriendResultPopup", cls, (w, h),
                        [node(g, "Rewards", [w - 60, 330], (0, 20),
                              [{"type": "GridLayoutGroup", "cellSize": [150, 160], "constraintCount": 5}],
                              [result_card(g, grid, "Icon", [150, 160], (0, 0), active=False)]),
                         g.button_row(body, ["Negative", "Positive"],
                                      {"Negative": g.LABELS["jp"]["close"], "Positive": "もう一度引く"}, -h / 2 + 56)])


def draw_popup(g):
    w, h = g.BODY_SIZES["Middle"]
    body = "PopupBody"
    cls = {"type": "GachaDrawPopup", "_confirmText": body + "/Confirm", "_alertText": body + "/Alert",
           "_currencyTitle": body + "/Holdings/Title", "_consumeImage": body + "/Holdings/Consume",
           "_beforeCurrency": body + "/Holdings/Before", "_afterCurrency": body + "/Holdings/After",
           "_drawButton": body + "/ButtonRoot/Positive", "_cancelButton": body + "/ButtonRoot/Negative"}
    holdings = node(g, "Holdings", [w - 80, 60], (0, 10), children=[
        g.text("Title", "", [200, 40], (-220, 0), font=22),
        consume_image(g, body + "/Holdings", "Consume", (-90, 0)),
        g.text("Before", "", [120, 40], (0, 0), font=24),
        g.text("Arrow", "→", [40, 40], (80, 0), font=24),
        g.text("After", "", [120, 40], (160, 0), font=24)])
    return g.popup_root("GachaDrawPopup", cls, (w, h),
                        [g.text("Confirm", "", [w - 60, 60], (0, h / 2 - 70), font=24), holdings,
                         g.text("Alert", "", [w - 60, 40], (0, -60), font=20, color=0xE04040),
                         g.button_row(body, ["Negative", "Positive"],
                                      {"Negative": g.LABELS["jp"]["cancel"], "Positive": "引く"}, -h / 2 + 56)])


def detail_popup(g):
    w, h = g.BODY_SIZES["Large"]
    body = "PopupBody"
    pickup = body + "/Pickup/Content"
    odds = body + "/Odds/Content"
    cls = {"type": "GachaDetailPopup", "_pickupTabButton": body + "/Tabs/Pickup",
           "_oddsTabButton": body + "/Tabs/Odds", "_pickupContainer": body + "/Pickup",
           "_oddsContainer": body + "/Odds", "_pickupContent": pickup, "_pickupCardTemplate": pickup + "/Card",
           "_oddsContent": odds, "_oddsLineTemplate": odds + "/Line", "_oddsCautionTemplate": odds + "/Caution",
           "_maxColumn": 3}
    line = g.text("Line", "", [w - 100, 30], (0, 0), font=18)
    line["active"] = False
    caution = g.text("Caution", "", [w - 100, 60], (0, 0), font=16, message_id="gacha_odds_caution")
    caution["active"] = False
    return g.popup_root("GachaDetailPopup", cls, (w, h), [
        node(g, "Tabs", [w - 60, 50], (0, h / 2 - 40), children=[
            tap(g, "Pickup", "btn_tab", [200, 48], (-110, 0), "ピックアップ", body + "/Tabs"),
            tap(g, "Odds", "btn_tab", [200, 48], (110, 0), "提供割合", body + "/Tabs")]),
        node(g, "Pickup", [w - 60, 380], (0, -10), children=[
            node(g, "Content", [w - 60, 380], comps=[{"type": "GridLayoutGroup", "cellSize": [200, 260],
                                                      "constraintCount": 3}],
                 children=[result_card(g, pickup, "Card", [200, 260], (0, 0), active=False)])]),
        node(g, "Odds", [w - 60, 380], (0, -10), children=[
            node(g, "Content", [w - 60, 380], comps=[{"type": "VerticalLayoutGroup"}], children=[line, caution])]),
        g.button_row(body, ["Close"], {"Close": g.LABELS["jp"]["close"]}, -h / 2 + 56)])


def ticket_popup(g):
    w, h = g.BODY_SIZES["Middle"]
    body = "PopupBody"
    content = body + "/List"
    line = g.text("Line", "", [w - 100, 34], (0, 0), font=20)
    line["active"] = False
    cls = {"type": "GachaTicketPopup", "_itemContent": content, "_itemTemplate": content + "/Line",
           "_errorText": body + "/Empty"}
    empty = g.text("Empty", "", [w - 60, 40], (0, 0), font=22, message_id="gacha_ticket_none")
    return g.popup_root("GachaTicketPopup", cls, (w, h), [
        node(g, "List", [w - 60, 260], (0, 20), [{"type": "VerticalLayoutGroup"}], [line]), empty,
        g.button_row(body, ["Close"], {"Close": g.LABELS["jp"]["close"]}, -h / 2 + 56)])


def write_gacha_layouts(g, root):
    bundles = g.os.path.join(root, "bundles")
    g.write(bundles, "initial/page/gacha_top/index/MainContent", gacha_top_page(g))
    for gacha in gacha_ids():
        g.write(bundles, "partial/page/gacha/top/%d" % gacha, background_layout(g, gacha))
    widgets = g.os.path.join(root, "resources")
    g.write(widgets, "components/widgets/GachaSelectScroller", select_scroller(g, "GachaSelectScroller", (0, 0), ""))
    g.write(widgets, "components/widgets/GachaGroupSelectionView",
            group_selection_view(g, "GachaGroupSelectionView", (0, 0), ""))
    g.write(bundles, "initial/page/gacha_animation/index/MainContent", gacha_animation_page(g))
    g.write(bundles, "initial/page/gacha_result/index/MainContent", gacha_result_page(g))
    g.write(bundles, "initial/popup/gacha/gachadrawpopup", draw_popup(g))
    g.write(bundles, "initial/popup/gacha/gachasingleresultpopup", result_popup(g, "GachaSingleResultPopup", False))
    g.write(bundles, "initial/popup/gacha/gachamultipleresultpopup", result_popup(g, "GachaMultipleResultPopup", True))
    g.write(bundles, "initial/popup/gacha/gachafriendresultpopup", friend_result_popup(g))
    g.write(bundles, "initial/popup/gacha/gachadetailpopup", detail_popup(g))
    g.write(bundles, "initial/popup/gacha/gachaticketpopup", ticket_popup(g))
