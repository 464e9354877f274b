"""The pieces of the app's look that many layouts share: the popup frame
over a dimmed screen, its title and button row, texts in the app's font
and colours, reward icons and lists."""
from layouts.kit import SCREEN, rect

LABELS = {
    "jp": {"cancel": "キャンセル", "ok": "OK", "close": "閉じる", "middle": "その他"},
    "kr": {"cancel": "취소", "ok": "확인", "close": "닫기", "middle": "기타"},
}


BODY_SIZES = {"Small": [560, 320], "Middle": [720, 420], "Large": [880, 560]}


def text(name, content, size, pos, font=24, color=0x333333, message_id=""):
    comps = [rect(size, pos), {"type": "Text", "text": content, "fontSize": font},
             {"type": "TextBase", "fontSize": font, "colorType": color}]
    if message_id:
        comps[2]["_messageId"] = message_id
    return {"name": name, "components": comps}


def button(path, name, label, pos):
    return {"name": name,
            "components": [rect([200, 64], pos), {"type": "Image", "sprite": "btn_common_" + name.lower()},
                           {"type": "ButtonBase", "textObject": path + "/" + name + "/Label"}],
            "children": [text("Label", label, [190, 56], (0, 0), font=22, color=0xFFFFFF)]}


def button_row(path, kinds, labels, y):
    types = {"Negative": "Negative", "Middle": "Positive", "Positive": "Positive", "Close": "Negative"}
    ids = {"Negative": "message_cancel", "Middle": "message_ok", "Positive": "message_ok", "Close": "message_close"}
    spacing = 220
    start = -spacing * (len(kinds) - 1) / 2
    return {"name": "ButtonRoot",
            "components": [rect([700, 80], (0, y)), {"type": "HorizontalLayoutGroup", "spacing": 20},
                           {"type": "PopupButtonRoot",
                            "_options": [{"type": types[k], "messageId": ids[k]} for k in kinds],
                            "_buttonList": [path + "/ButtonRoot/" + k for k in kinds]}],
            "children": [button(path + "/ButtonRoot", k, labels[k], (start + i * spacing, 0))
                         for i, k in enumerate(kinds)]}


def popup_buttons(kinds, lang, body_height):
    """The row of `kinds` buttons at the bottom of a popup frame, labelled in
    `lang`."""
    l = LABELS[lang]
    labels = {"Negative": l["cancel"], "Positive": l["ok"], "Close": l["close"]}
    return button_row("PopupBody", kinds, labels, -body_height / 2 + 56)


def background():
    return {"name": "Background", "components": [rect(SCREEN), {"type": "Image", "color": "#00000099"}]}


def reward_icon(path, name, pos):
    return {"name": name,
            "components": [rect([96, 96], pos), {"type": "Icon", "IconIm": path + "/" + name + "/Picture",
                                                 "count": path + "/" + name + "/Count"}],
            "children": [{"name": "Picture", "components": [rect([96, 96]), {"type": "Image"}]},
                         text("Count", "", [90, 28], (0, -36), font=18)]}


def reward_row(path):
    """A row of a list of rewards (the template at `path`): the reward's
    icon, name and count over a dotted line."""
    return {"name": "RowTemplate", "active": False,
            "components": [rect([620, 110]),
                           {"type": "ReceiveRewardsResultListItem", "_line": path + "/DottedLine",
                            "_icon": path + "/Icon", "_nameText": path + "/Name", "_countText": path + "/Count"}],
            "children": [reward_icon(path, "Icon", (-250, 0)), text("Name", "", [340, 40], (0, 0)),
                         text("Count", "", [120, 40], (240, 0)),
                         {"name": "DottedLine", "components": [rect([600, 4], (0, -53)),
                                                               {"type": "Image", "sprite": "line_dotted"}]}]}


def scroll_list(path, row, height):
    viewport = path + "/Scroll/Viewport"
    return {"name": "Scroll",
            "components": [rect([640, height], (0, -10)),
                           {"type": "ScrollRect", "content": viewport + "/Content", "viewport": viewport,
                            "horizontal": False}],
            "children": [{"name": "Viewport", "components": [rect([640, height])],
                          "children": [{"name": "Content",
                                        "components": [rect([640, height]), {"type": "VerticalLayoutGroup"}],
                                        "children": [row]}]}]}


def popup_root(name, cls, body_size, children):
    w, h = body_size
    return {"name": name, "layer": "UI", "components": [rect(SCREEN), cls],
            "children": [background(),
                         {"name": "PopupBody", "components": [rect([w, h]), {"type": "Image", "sprite": "popup_frame"}],
                          "children": children}]}


def toggle_list(path, name, sprites, y):
    return {"name": name, "components": [rect([640, 80], (0, y)), {"type": "ToggleGroup", "allowSwitchOff": True}],
            "children": [{"name": "Toggle%d" % i,
                          "components": [rect([120, 64], ((i - (len(sprites) - 1) / 2) * 140, 0)),
                                         {"type": "Image", "sprite": sprite},
                                         {"type": "Toggle", "group": path + "/" + name,
                                          "graphic": path + "/" + name + "/Toggle%d/On" % i}],
                          "children": [{"name": "On", "components": [rect([120, 64]),
                                                                     {"type": "Image", "sprite": sprite + "_on"}]}]}
                         for i, sprite in enumerate(sprites)]}


def toggle_paths(path, name, count):
    return [path + "/" + name + "/Toggle%d" % i for i in range(count)]


ATTRIBUTE_SPRITES = ["icon_attribute_berry", "icon_attribute_mint", "icon_attribute_citrus"]


def list_view(path, name, size, pos, row):
    return {"name": name,
            "components": [rect(size, pos), {"type": "RecyclingListView", "horizontal": False}],
            "children": [row]}


def before_after(prefix, y):
    return [text(prefix + "Before", "", [160, 40], (-120, y), font=28),
            text(prefix + "Arrow", "→", [40, 40], (0, y), font=28),
            text(prefix + "After", "", [160, 40], (120, y), font=28)]
