"""The layout of the point event's special-bonus popup: a card tab and a
costume tab over one recycling list, whose cell templates are the two tab
headers, the drop-down filter and the four kinds of group (a card series,
a gacha's cards, a gacha not begun with its hidden placeholders, a costume
title), each a title over a grid of icons."""
import os

from layouts.kit import rect, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, reward_icon, text
from layouts.popups import head_tab_button

ICON = [150, 180]   # the grid's cells; the icon templates are as high
COLUMNS = 5


def header(name, label, width):
    return {"name": name, "active": False, "components": [rect([width, 56]), {"type": "ListViewCell"}],
            "children": [text("Label", label, [width - 20, 48], (0, 0), font=24)]}


def filter_cell(path, width):
    p = path + "/Filter"
    return {"name": "Filter", "active": False,
            "components": [rect([width, 64]), {"type": "EventPvrSpecialBonusPopupFilterButton",
                                               "_dropdown": p + "/Dropdown"}],
            "children": [{"name": "Dropdown",
                          "components": [rect([320, 52], (width / 2 - 180, 0)),
                                         {"type": "Image", "sprite": "dropdown_frame"},
                                         {"type": "Dropdown", "captionText": p + "/Dropdown/Caption"}],
                          "children": [text("Caption", "", [300, 44], (0, 0), font=20)]}]}


def card_icon(path):
    p = path + "/IconTemplate"
    return {"name": "IconTemplate", "active": False,
            "components": [rect(ICON), {"type": "EventPvrSpecialBonusPopupCardItemIcon", "_icon": p + "/Icon",
                                        "_seriesNameText": p + "/SeriesName", "_specialBonusText": p + "/Bonus"}],
            "children": [reward_icon(p, "Icon", (0, 30)), text("SeriesName", "", [150, 44], (0, -42), font=14),
                         text("Bonus", "", [150, 24], (0, -78), font=16, color=0xFF2E7A)]}


def costume_icon(path):
    p = path + "/IconTemplate"
    return {"name": "IconTemplate", "active": False,
            "components": [rect(ICON), {"type": "EventPvrSpecialBonusPopupCostumeItemIcon", "_icon": p + "/Icon",
                                        "_specialBonusText": p + "/Bonus"}],
            "children": [reward_icon(p, "Icon", (0, 20)), text("Bonus", "", [150, 24], (0, -60), font=16,
                                                               color=0xFF2E7A)]}


def placeholder():
    return {"name": "IconTemplate", "active": False,
            "components": [rect(ICON), {"type": "Image", "sprite": "event_special_card_unknown"}],
            "children": [text("Label", "？", [96, 96], (0, 0), font=40)]}


def group(path, name, cls, width, icon, title=""):
    p = path + "/" + name
    return {"name": name, "active": False,
            "components": [rect([width, 62 + ICON[1]]),
                           {"type": cls, "_titleText": p + "/Title", "_grid": p + "/Grid",
                            "_iconTemplate": p + "/Grid/IconTemplate"}],
            "children": [text("Title", title, [width - 20, 40], (0, ICON[1] / 2 + 6), font=22),
                         {"name": "Grid", "components": [rect([width - 20, ICON[1]], (0, -31)),
                                                         {"type": "GridLayoutGroup", "cellSize": ICON,
                                                          "constraintCount": COLUMNS}],
                          "children": [icon(p + "/Grid") if callable(icon) else icon]}]}


def special_bonus_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    tab_path = body + "/HeadTab"
    list_path = body + "/List"
    width = w - 60
    cls = {"type": "EventPvrSpecialBonusPopup", "_headTab": tab_path, "_listView": list_path,
           "_cardHeaderTemplate": list_path + "/CardHeader", "_costumeHeaderTemplate": list_path + "/CostumeHeader",
           "_filterTemplate": list_path + "/Filter", "_seriesItemTemplate": list_path + "/SeriesItem",
           "_cardItemTemplate": list_path + "/CardItem", "_unknownItemTemplate": list_path + "/UnknownItem",
           "_costumeItemTemplate": list_path + "/CostumeItem"}
    templates = [header("CardHeader", "特効カード", width), header("CostumeHeader", "特効衣装", width),
                 filter_cell(list_path, width),
                 group(list_path, "SeriesItem", "EventPvrSpecialBonusPopupSeriesCardItem", width, card_icon),
                 group(list_path, "CardItem", "EventPvrSpecialBonusPopupCardItem", width, card_icon),
                 group(list_path, "UnknownItem", "EventPvrSpecialBonusPopupUnknownItem", width, placeholder(),
                       "近日登場"),
                 group(list_path, "CostumeItem", "EventPvrSpecialBonusPopupCostumeItem", width, costume_icon)]
    return popup_root("EventPvrSpecialBonusPopup", cls, (w, h), [
        text("Title", "特効ボーナス", [w - 60, 48], (0, h / 2 - 36), font=28),
        {"name": "HeadTab",
         "components": [rect([520, 64], (0, h / 2 - 96)), {"type": "HorizontalLayoutGroup", "spacing": 20},
                        {"type": "PopupHeadTab", "_buttonLayout": tab_path,
                         "_options": [{"messageId": "event_special_tab_card"},
                                      {"messageId": "event_special_tab_costume"}]}],
         "children": [head_tab_button(tab_path, "Cards", (-130, 0)), head_tab_button(tab_path, "Costumes", (130, 0))]},
        {"name": "List", "components": [rect([width, h - 240], (0, -20)),
                                        {"type": "RecyclingListView", "horizontal": False}],
         "children": templates},
        button_row(body, ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def write_layouts(root):
    write(os.path.join(root, "bundles"), "initial/popup/event/pvr/eventpvrspecialbonuspopup", special_bonus_popup())
