"""The menu page's layout: the page "menu" with one button for each
secondary page or popup, in three columns, and the new-costume badge on
the costume button."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import text


# (object name, page field, label, tap logger's kind), in the menu's order.
BUTTONS = [
    ("ShowProfile", "_showProfile", "プロフィール", "Profile"),
    ("ShowFriend", "_showFriend", "フレンド", None),
    ("ShowItem", "_showItem", "アイテム", "Item"),
    ("ShowChangeCostume", "_showChangeCostume", "衣装変更", "ChangeCostum"),
    ("ShowSetting", "_showSetting", "設定", "Setting"),
    ("ShowTransfer", "_showTransfer", "データ引き継ぎ", "Transfer"),
    ("ShowHowToPlay", "_showHowToPlay", "遊び方", "HowToPlay"),
    ("ShowSupport", "_showSupport", "サポート", "Support"),
    ("ShowCredit", "_showCredit", "規約・権利表記", "Credit"),
    ("ShowOpeningMovie", "_showOpeningMovie", "オープニング", "OpeningMovie"),
    ("ShowTitlePage", "_showTitlePage", "タイトルへ", "ToTitle"),
]

COLUMNS = 3
SIZE = [300, 72]


def badge(path):
    here = path + "/Badge"
    return {"name": "Badge", "active": False,
            "components": [rect([40, 40], (130, 24)), {"type": "Image", "sprite": "badge_bg", "raycastTarget": False},
                           {"type": "Badge", "_text": here + "/Num", "_textForExclamation": here + "/Exclamation",
                            "_badgeDefaultSpt": "badge_bg", "_image": here}],
            "children": [{"name": "Num", "components": [rect([40, 40]), {"type": "Text", "fontSize": 20}]},
                         {"name": "Exclamation", "active": False,
                          "components": [rect([40, 40]), {"type": "Text", "text": "!", "fontSize": 24}]}]}


def menu_button(index, name, label, kind):
    column, row = index % COLUMNS, index // COLUMNS
    pos = ((column - 1) * 340, 190 - row * 100)
    children = [text("Label", label, [280, 60], (0, 0), font=24)]
    if name == "ShowChangeCostume":
        children.append(badge(name))
    return {"name": name,
            "components": [rect(SIZE, pos), {"type": "Image", "sprite": "btn_menu"},
                           {"type": "ButtonBase", "textObject": name + "/Label"}]
            + ([{"type": "TapMenuButtonEventLogger", "_type": kind}] if kind else []),
            "children": children}


def menu_page():
    root = {"type": "PageMenuController", "_haveNewCostomeBadge": "ShowChangeCostume/Badge"}
    for name, field, _, _ in BUTTONS:
        root[field] = name
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN), root],
            "children": [menu_button(i, name, label, kind) for i, (name, _, label, kind) in enumerate(BUTTONS)]}


def write_layouts(root):
    write(os.path.join(root, "bundles"), "initial/page/menu/index/MainContent", menu_page())
