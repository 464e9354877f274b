"""The challenge-board event's layouts: its event top content
("partial/page/event/top/container/<module>": the end date and the deadline
note, the board, lesson, work, shop, gacha, story and tips buttons with the
texts shown while a button is off), the board page
("event/challenge_board/index": the key visual and logo over the
background, two board objects in a carousel with next and back buttons and
the page dots; a board is four panels around a centre) and the board's
mission popup."""
from layouts.event_top import button
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, refs, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, reward_row, text

MODULE = "mcp01"
PANEL_PLACES = [(-170, 110), (170, 110), (-170, -110), (170, -110)]
BOARD_GAP = 760
CENTER_CONDITION = "mcp_board_center_condition"


def expired(name, size, pos):
    return node(name, rect(size, pos), label("期間外", 16), active=False)


def mcp_container():
    fields = dict(
        _endAtText=ref("EndAt"), _challengeButton=ref("BoardButton"), _shopButton=ref("ShopButton"),
        _gachaButton=ref("GachaButton"), _tipsButton=ref("TipsButton"),
        _bgImage=ref("Background"), _challengeExpiredText=ref("BoardExpired"), _shopExpiredText=ref("ShopExpired"),
        _gachaExpiedText=ref("GachaExpired"), _challengeAttentionObject=ref("Attention"),
        _challengeAttentionText=ref("Attention/Text"), _lessonButton=ref("LessonButton"),
        _workButton=ref("WorkButton"))
    return node(MODULE, rect(SCREEN), comp("EventMcpTopContainer", **fields), children=[
        node("Background", rect(SCREEN), image(), comp("EventBackgroundImage", _image=ref())),
        node("EndAt", rect([420, 30], (300, 230)), label(font=18)),
        node("Attention", rect([420, 40], (300, 190)), image("mcp_note_frame"),
             children=[node("Text", rect([400, 32]), label(font=18))]),
        button("BoardButton", [300, 120], (-200, 0), "event_btn_lesson", "チャレンジボード", 26),
        expired("BoardExpired", [300, 30], (-200, -75)),
        button("LessonButton", [220, 100], (-40, -150), "event_btn_lesson", "レッスン", 26),
        button("WorkButton", [220, 100], (200, -150), "event_btn_work", "お仕事", 26),
        button("ShopButton", [160, 56], (420, -40), "event_btn_small", "ショップ", 18),
        expired("ShopExpired", [160, 24], (420, -80)),
        button("GachaButton", [160, 56], (60, -260), "event_btn_small", "ガチャ", 18),
        expired("GachaExpired", [160, 24], (60, -300)),
        button("TipsButton", [64, 56], (500, 230), "event_btn_small", "?", 22)])


def marker(name, sprite):
    return node(name, rect([150, 150]), image(sprite), active=False)


def icon(name, pos, size=72):
    return node(name, rect([size, size], pos), comp("Icon", IconIm=ref("Picture"), count=ref("Count")),
                children=[node("Picture", rect([size, size]), image()),
                          node("Count", rect([size, 24], (0, -size / 2 + 10)), label(font=14))])


def panel(index, pos):
    return node("Panel%d" % index, rect([150, 150], pos), image("mcp_panel_frame"), comp("ButtonBase"),
                comp("EventMcpChallengeBoardItem", _button=ref(), _clearedObject=ref("Cleared"),
                     _aquiredObject=ref("Acquired"), _titleText=ref("Title"), _rewardIcon=ref("Icon"),
                     _progressText=ref("Progress"), _progressMaxText=ref("Max")),
                children=[node("Title", rect([140, 48], (0, 45)), label(font=14)), icon("Icon", (0, 0)),
                          node("Progress", rect([60, 24], (-25, -55)), label(font=16)),
                          node("Slash", rect([20, 24], (0, -55)), label("/", 16)),
                          node("Max", rect([60, 24], (25, -55)), label(font=16)),
                          marker("Cleared", "mcp_cleared"), marker("Acquired", "mcp_acquired")])


def center():
    return node("Center", rect([170, 170]), image("mcp_center_frame"), comp("ButtonBase"),
                comp("EventMcpChallengeBoardCenterItem", _button=ref(), _clearedObject=ref("Cleared"),
                     _aquiredObject=ref("Acquired"), _rewardIcon=ref("Icon"), _conditionMessageKey=CENTER_CONDITION),
                children=[node("Title", rect([160, 30], (0, 60)), label("コンプリート報酬", 16)), icon("Icon", (0, 0), 96),
                          marker("Cleared", "mcp_cleared"), marker("Acquired", "mcp_acquired")])


def board(index):
    panels = [panel(i, pos) for i, pos in enumerate(PANEL_PLACES)]
    return node("Board%d" % index, rect([700, 480]),
                comp("EventMcpChallengeBoard", _titleText=ref("Title"), _bgImage=ref("Picture"),
                     _centerItem=ref("Center"), _itemList=refs(*["Panel%d" % i for i in range(len(panels))]),
                     _tipsButton=ref("TipsButton")),
                children=[node("Picture", rect([700, 480]), image()), node("Title", rect([500, 40], (0, 215)),
                                                                           label(font=24)),
                          *panels, center(),
                          button("TipsButton", [64, 56], (310, 215), "event_btn_small", "?", 22)],
                position=(BOARD_GAP * index, 0, 0))


def board_page():
    carousel = node("Boards", rect([BOARD_GAP, 500], (0, -20)), image(color="#00000000"),
                    comp("SwapObjectConstroller", _scrollObject0=ref("Board0"), _scrollObject1=ref("Board1"),
                         _centerPos=ref("CenterPos"), _leftPos=ref("LeftPos"), _parentSceneObject=ref(),
                         _recycleParentSceneObject=ref(), _swapObjectDelegate=[ref()]),
                    comp("SwapObjectDelegate"),
                    children=[node("CenterPos", rect([0, 0])),
                              node("LeftPos", rect([0, 0]), position=(-BOARD_GAP, 0, 0)), board(0), board(1)])
    dots = node("Dots", rect([200, 24], (0, -290)),
                comp("SliderDot", _dot=ref("Dot"), _activeImage="dot_on", _deActiveImage="dot_off"),
                children=[node("Dot", rect([16, 16]), image(), active=False)])
    return node("MainContent", rect(SCREEN),
                comp("EventMcpChallengeBoardScene", _swapController=ref("Boards"), _bgImage=ref("Background"),
                     _kvImage=ref("KeyVisual"), _logoImage=ref("Logo"), _expiredDateText=ref("EndAt"),
                     _sliderDots=ref("Dots"), _nextButton=ref("Next"), _backButton=ref("Back")),
                children=[node("Background", rect(SCREEN), image()),
                          node("KeyVisual", rect([240, 135], (-480, 220)), image()),
                          node("Logo", rect([160, 60], (-480, 130)), image()),
                          node("EndAt", rect([420, 30], (300, 260)), label(font=18)),
                          carousel, dots,
                          node("Back", rect([64, 96], (-420, -20)), image("mcp_arrow_left"), comp("ButtonBase")),
                          node("Next", rect([64, 96], (420, -20)), image("mcp_arrow_right"), comp("ButtonBase"))],
                layer="UI")


def board_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    cls = {"type": "EventMcpChallengeBoardPopup", "_rewardItem": body + "/Reward",
           "_positiveButtonTitleText": body + "/ButtonRoot/Positive/Label", "_descriptionText": body + "/Description",
           "_attentionText": body + "/Attention"}
    reward = reward_row(body + "/Reward")
    reward["name"] = "Reward"
    reward["active"] = True
    reward["components"][0] = rect([620, 110], (0, 20))
    return popup_root("EventMcpChallengeBoardPopup", cls, (w, h), [
        text("Title", "ミッション", [w - 60, 48], (0, h / 2 - 40), font=28),
        text("Description", "", [w - 80, 60], (0, 110)), reward,
        text("Attention", "報酬を受け取れます", [w - 80, 36], (0, -70), font=20, color=0xFF2E7A),
        button_row(body, ["Negative", "Positive"], {"Negative": LABELS["jp"]["close"], "Positive": LABELS["jp"]["ok"]},
                   -h / 2 + 56)])


def write_layouts(root):
    write(root, "bundles/partial/page/event/top/container/" + MODULE, mcp_container())
    write(root, "bundles/initial/page/event/challenge_board/index/MainContent", board_page())
    write(root, "bundles/initial/popup/event/mcp/eventmcpchallengeboardpopup", board_popup())
