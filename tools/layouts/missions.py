"""The mission pages' layouts: the mission list "challenge/list" (five tabs,
the reset balloon, the receive-all button and the list with its mission row
and section label templates) and the beginner missions page
"challenge/beginner" (one mission with its progress, rewards and
buttons)."""
import os

from layouts import widgets
from layouts.kit import SCREEN, comp, image, label, node, place, rect, ref, refs, write

TABS = [("Common", "ミッション"), ("Daily", "デイリー"), ("Event", "イベント"), ("EventDaily", "イベントデイリー"),
        ("Campaign", "キャンペーン")]
ICON_SLOTS = 3
ROW_HEIGHT = 150
LABEL_HEIGHT = 64


def text(name, content, size, pos, font=22):
    return node(name, rect(size, pos), label(content, font), comp("TextBase", fontSize=font, colorType=0x333333))


def button(name, content, size, pos, sprite):
    return node(name, rect(size, pos), image(sprite), comp("ButtonBase", textObject=ref("Label")),
                children=[text("Label", content, [size[0] - 10, size[1] - 8], (0, 0))])


def reward_icon(name, pos):
    return node(name, rect([80, 80], pos), comp("Icon", IconIm=ref("Picture"), count=ref("Count")),
                children=[node("Picture", rect([80, 80]), image()), text("Count", "", [80, 24], (0, -32), font=16)])


def icons(y):
    return [reward_icon("Reward%d" % i, (120 + i * 90, y)) for i in range(ICON_SLOTS)]


def mission_row():
    return node("ItemTemplate", rect([960, ROW_HEIGHT]), image("mission_row_frame"),
                comp("ChallengeListItem", _categoryLabelImage=ref("Category"), _categoryLabelText=ref("Category/Text"),
                     _descriptionText=ref("Description"), _progressText=ref("Progress"),
                     _progressSlider=ref("Gauge"), _challengeButton=ref("ChallengeButton"),
                     _receiveButton=ref("ReceiveButton"), _receivedView=ref("Received"),
                     _iconList=refs(*["Reward%d" % i for i in range(ICON_SLOTS)])),
                children=[node("Category", rect([160, 40], (-380, 45)), image("mission_category_bg"),
                               children=[text("Text", "", [150, 36], (0, 0), font=18)]),
                          text("Description", "", [520, 48], (-150, 0)),
                          node("Gauge", rect([400, 14], (-190, -45)), comp("Slider")),
                          text("Progress", "", [140, 32], (90, -45), font=18),
                          *icons(20),
                          button("ReceiveButton", "受け取る", [160, 64], (380, -30), "btn_common_positive"),
                          button("ChallengeButton", "挑戦する", [160, 64], (380, -30), "btn_common_negative"),
                          node("Received", rect([160, 64], (380, -30)), image("mission_received"), active=False,
                               children=[text("Label", "受け取り済み", [150, 40], (0, 0), font=18)])],
                active=False)


def label_row():
    return node("LabelTemplate", rect([960, LABEL_HEIGHT]), image("mission_label_bg"),
                comp("ChallengeListLabelItem", _labelText=ref("Title"), _remainingTimeArea=ref("Remaining"),
                     _remainingTimeText=ref("Remaining/Time")),
                children=[text("Title", "", [600, 48], (-160, 0), font=24),
                          node("Remaining", rect([280, 48], (330, 0)),
                               children=[text("Time", "", [270, 44], (0, 0), font=20)])],
                active=False)


def list_page():
    tab_refs = {"_tab" + name: ref("Tabs/" + name) for name, _ in TABS}
    tabs = [place(widgets.tab_button(title), name, (-400 + i * 200, 0)) for i, (name, title) in enumerate(TABS)]
    return node("MainContent", rect(SCREEN),
                comp("ChallengeListScene", _challengeListScroller=ref("List"),
                     _challengeListItemTemplate=ref("List/ItemTemplate"),
                     _challengeListLabelItemTemplate=ref("List/LabelTemplate"),
                     _receiveAllRewardsButton=ref("ReceiveAllButton"), _remainingTimeBalloon=ref("Balloon"),
                     **tab_refs),
                children=[node("Tabs", rect([1000, 64], (0, 250)), children=tabs),
                          node("Balloon", rect([220, 56], (-360, 190)), image("mission_balloon"),
                               comp("ChallengeRemainingTimeBalloon", _remainingTimeValueText=ref("Value"),
                                    _remainingTimeUnitText=ref("Unit")),
                               children=[text("Head", "リセットまで", [110, 40], (-50, 0), font=16),
                                         text("Value", "", [50, 40], (35, 0), font=24),
                                         text("Unit", "", [50, 40], (85, 0), font=16)],
                               active=False),
                          button("ReceiveAllButton", "一括受け取り", [240, 60], (360, 190), "btn_common_positive"),
                          node("List", rect([980, 400], (0, -60)), comp("RecyclingListView", horizontal=False),
                               children=[mission_row(), label_row()])],
                layer="UI")


def beginner_page():
    return node("MainContent", rect(SCREEN),
                comp("ChallengeBeginnerScene", _progressSlider=ref("Mission/Gauge"),
                     _rewardIconList=refs(*["Mission/Reward%d" % i for i in range(ICON_SLOTS)]),
                     _challengeButton=ref("Mission/ChallengeButton"), _receiveButton=ref("Mission/ReceiveButton"),
                     _descriptionText=ref("Mission/Description"), _howToText=ref("Mission/HowTo"),
                     _progressText=ref("Mission/Progress"), _statusText=ref("Status/Count")),
                children=[node("Status", rect([400, 56], (0, 230)), image("mission_label_bg"),
                               children=[text("Head", "ビギナーミッション", [240, 48], (-70, 0), font=22),
                                         text("Count", "", [120, 48], (130, 0), font=24)]),
                          node("Mission", rect([900, 380], (0, -40)), image("mission_row_frame"),
                               children=[text("Description", "", [800, 60], (0, 140), font=26),
                                         text("HowTo", "", [800, 48], (0, 80), font=20),
                                         node("Gauge", rect([600, 16], (-60, 20)), comp("Slider")),
                                         text("Progress", "", [160, 36], (330, 20)),
                                         *[reward_icon("Reward%d" % i, (-100 + i * 100, -70))
                                           for i in range(ICON_SLOTS)],
                                         button("ReceiveButton", "受け取る", [240, 64], (0, -160),
                                                "btn_common_positive"),
                                         button("ChallengeButton", "挑戦する", [240, 64], (0, -160),
                                                "btn_common_negative")])],
                layer="UI")


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/challenge/list/MainContent", list_page())
    write(bundles, "initial/page/challenge/beginner/MainContent", beginner_page())
