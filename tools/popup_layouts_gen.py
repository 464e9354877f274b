#!/usr/bin/env python3
"""Writes the layout files of the built-in common popups, the toast, the
busy indicator, the input popup bundle, the shared reward result, deck
and costume popup bundles, the present box and point recovery popups,
the account-transfer popups, the home page's popups
(home_popup_layouts.py), the card detail page with its popups
(card_detail_layouts.py), the potential board with its popups
(potential_layouts.py), the lesson pages (lesson_layouts.py), the lesson
game page with its popups (lesson_game_layouts.py), the gacha pages
(gacha_layouts.py), the work game page (work_game_layouts.py) and the
work popups (work_popup_layouts.py) from one description each, in a
Japanese and a Korean variant where the app carries both.

    tools/popup_layouts_gen.py [layouts-folder]

The output is checked in (layouts/); run this again after changing it
rather than editing the files by hand.
"""
import json
import os
import sys

import card_detail_layouts
import gacha_layouts
import home_popup_layouts
import lesson_game_layouts
import lesson_layouts
import potential_layouts
import work_game_layouts
import work_popup_layouts

LABELS = {
    "jp": {"cancel": "キャンセル", "ok": "OK", "close": "閉じる", "middle": "その他"},
    "kr": {"cancel": "취소", "ok": "확인", "close": "닫기", "middle": "기타"},
}
BODY_SIZES = {"Small": [560, 320], "Middle": [720, 420], "Large": [880, 560]}
SCREEN = [1136, 640]


def rect(size, pos=(0, 0), anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5)):
    return {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos),
            "anchorMin": list(anchor_min), "anchorMax": list(anchor_max)}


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
    types = {"Negative": 0, "Middle": 1, "Positive": 1, "Close": 0}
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


def background():
    return {"name": "Background", "components": [rect(SCREEN), {"type": "Image", "color": "#00000099"}]}


def message_popup(size, lang):
    w, h = BODY_SIZES[size]
    l = LABELS[lang]
    labels = {"Negative": l["cancel"], "Middle": l["middle"], "Positive": l["ok"]}
    return {"name": "Message" + size + "Popup", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "MessagePopup", "_titleText": "PopupBody/Title",
                            "_messageText": "PopupBody/Message", "_titleLine": "PopupBody/TitleLine"}],
            "children": [background(),
                         {"name": "PopupBody", "components": [rect([w, h]), {"type": "Image", "sprite": "popup_frame"}],
                          "children": [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                                       {"name": "TitleLine",
                                        "components": [rect([w - 60, 4], (0, h / 2 - 72)),
                                                       {"type": "Image", "sprite": "popup_title_line"}]},
                                       {"name": "Message",
                                        "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                                        "anchorMax": [1, 1], "sizeDelta": [-60, -200],
                                                        "anchoredPosition": [0, -20]},
                                                       {"type": "Text", "text": "", "fontSize": 24},
                                                       {"type": "TextBase", "fontSize": 24, "colorType": 0x333333}]},
                                       button_row("PopupBody", ["Negative", "Middle", "Positive"], labels,
                                                  -h / 2 + 56)]}]}


def web_view_popup(size, lang):
    w, h = {"Small": [720, 480], "Large": [1000, 600]}[size]
    l = LABELS[lang]
    return {"name": "WebView" + size + "Popup", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "WebViewPopup", "_title": "PopupBody/Title", "_webView": "PopupBody/WebView"}],
            "children": [background(),
                         {"name": "PopupBody", "components": [rect([w, h]), {"type": "Image", "sprite": "popup_frame"}],
                          "children": [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                                       {"name": "WebView",
                                        "components": [rect([w - 40, h - 200], (0, 0)), {"type": "VelmoWebView"}]},
                                       button_row("PopupBody", ["Close"], {"Close": l["close"]}, -h / 2 + 56)]}]}


def input_popup():
    w, h = BODY_SIZES["Middle"]
    l = LABELS["jp"]
    return {"name": "InputPopup", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "InputPopup", "_title": "PopupBody/Title", "_description": "PopupBody/Description",
                            "_targetNameLabel": "PopupBody/InputArea/TargetName",
                            "_inputField": "PopupBody/InputArea/Input"}],
            "children": [background(),
                         {"name": "PopupBody", "components": [rect([w, h]), {"type": "Image", "sprite": "popup_frame"}],
                          "children": [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                                       text("Description", "", [w - 60, 60], (0, 70)),
                                       {"name": "InputArea", "components": [rect([w - 80, 80], (0, -10))],
                                        "children": [text("TargetName", "", [180, 48], (-220, 0)),
                                                     {"name": "Input",
                                                      "components": [rect([400, 56], (90, 0)),
                                                                     {"type": "Image", "sprite": "input_frame"},
                                                                     {"type": "InputField",
                                                                      "textComponent": "PopupBody/InputArea/Input/Text"}],
                                                      "children": [text("Text", "", [380, 48], (0, 0))]}]},
                                       button_row("PopupBody", ["Negative", "Positive"],
                                                  {"Negative": l["cancel"], "Positive": l["ok"]}, -h / 2 + 56)]}]}


def toast():
    return {"name": "SimpleMessage", "layer": "UI",
            "components": [{"type": "Canvas", "sortingOrder": 1000},
                           {"type": "CanvasScaler", "referenceResolution": SCREEN},
                           {"type": "SimpleMessage", "textComment": "CommentArea/Text", "commentArea": "CommentArea"}],
            "children": [{"name": "CommentArea", "active": False, "position": [0, 0, 0],
                          "components": [rect([520, 72]), {"type": "Image", "sprite": "toast_balloon",
                                                            "color": [1, 1, 1, 0], "raycastTarget": False}],
                          "children": [{"name": "Text",
                                        "components": [rect([500, 64]),
                                                       {"type": "Text", "fontSize": 22, "color": [1, 1, 1, 0]}]}]}]}


def indicator():
    dots = ["Loading/Dots/Dot%d" % i for i in (1, 2, 3)]
    return {"name": "Indicator", "layer": "UI",
            "components": [{"type": "Canvas", "sortingOrder": 950},
                           {"type": "CanvasScaler", "referenceResolution": SCREEN},
                           {"type": "Indicator", "_connecting": "Connecting", "_loading": "Loading"}],
            "children": [
                {"name": "Connecting",
                 "components": [rect(SCREEN),
                                {"type": "ConnectingIndicator", "_circle": "Connecting/Images/Circle",
                                 "_imagesGroup": "Connecting/Images", "_bg": "Connecting/Background"}],
                 "children": [{"name": "Background", "components": [rect(SCREEN), {"type": "Image", "color": "#00000080"}]},
                              {"name": "Images", "components": [rect([96, 96]), {"type": "CanvasGroup", "alpha": 0.3}],
                               "children": [{"name": "Circle", "components": [rect([96, 96]),
                                                                               {"type": "Image", "sprite": "connecting_circle"}]}]}]},
                {"name": "Loading", "active": False,
                 "components": [rect(SCREEN),
                                {"type": "LoadingIndicator", "_dots": dots, "_gauge": "Loading/Gauge"}],
                 "children": [{"name": "Dots", "components": [rect([120, 24], (0, -260))],
                               "children": [{"name": "Dot%d" % i, "active": False,
                                             "components": [rect([16, 16], ((i - 2) * 32, 0)),
                                                            {"type": "Image", "sprite": "loading_dot"}]}
                                            for i in (1, 2, 3)]},
                              {"name": "Gauge", "active": False,
                               "components": [rect([600, 16], (0, -290)),
                                              {"type": "RateGauge", "_bg": "Loading/Gauge/Track", "_bar": "Loading/Gauge/Bar"}],
                               "children": [{"name": "Track", "components": [rect([600, 16]), {"type": "Image", "sprite": "gauge_bg"}]},
                                            {"name": "Bar", "components": [rect([0, 16], anchor_min=(0, 0.5), anchor_max=(0, 0.5)),
                                                                           {"type": "Image", "sprite": "gauge_bar"}]}]}]}]}


# The shared reward result, deck and costume popups (bundles) and the card
# overlay (a built-in template the card pages hold).
def reward_icon(path, name, pos):
    return {"name": name,
            "components": [rect([96, 96], pos), {"type": "Icon", "IconIm": path + "/" + name + "/Picture",
                                                 "count": path + "/" + name + "/Count"}],
            "children": [{"name": "Picture", "components": [rect([96, 96]), {"type": "Image"}]},
                         text("Count", "", [90, 28], (0, -36), font=18)]}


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


def receive_rewards_result_popup():
    w, h = BODY_SIZES["Large"]
    content = "PopupBody/Scroll/Viewport/Content"
    row_path = content + "/RowTemplate"
    row = {"name": "RowTemplate", "active": False,
           "components": [rect([620, 110]),
                          {"type": "ReceiveRewardsResultListItem", "_line": row_path + "/DottedLine",
                           "_icon": row_path + "/Icon", "_nameText": row_path + "/Name",
                           "_countText": row_path + "/Count"}],
           "children": [reward_icon(row_path, "Icon", (-250, 0)), text("Name", "", [340, 40], (0, 0)),
                        text("Count", "", [120, 40], (240, 0)),
                        {"name": "DottedLine", "components": [rect([600, 4], (0, -53)),
                                                              {"type": "Image", "sprite": "line_dotted"}]}]}
    scroll = scroll_list("PopupBody", row, 300)
    scroll["components"].append({"type": "ItemListWithDottedLine", "_scroller": "PopupBody/Scroll"})
    cls = {"type": "ReceiveRewardsResultPopup", "_scroller": "PopupBody/Scroll", "_alertText": "PopupBody/Alert",
           "_title": "PopupBody/Title", "_description": "PopupBody/Description", "_itemTemplate": row_path,
           "_itemList": "PopupBody/Scroll"}
    return popup_root("ReceiveRewardsResultPopup", cls, (w, h),
                      [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                       text("Description", "", [w - 60, 40], (0, h / 2 - 90)),
                       scroll, text("Alert", "", [w - 60, 32], (0, -h / 2 + 120), font=20, color=0xFF2E7A),
                       button_row("PopupBody", ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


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


def deck_edit_popup(name, with_attributes):
    w, h = BODY_SIZES["Middle"]
    l = LABELS["jp"]
    cls = {"type": "DeckEditPopup", "_deckNameInput": "PopupBody/NameInput",
           "_attributeToggleList": toggle_paths("PopupBody", "Attributes", 3) if with_attributes else [],
           "_labelingDescription": "PopupBody/Labeling"}
    children = [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                {"name": "NameInput",
                 "components": [rect([460, 56], (0, 90)), {"type": "Image", "sprite": "input_frame"},
                                {"type": "InputField", "characterLimit": 0,
                                 "textComponent": "PopupBody/NameInput/Text"}],
                 "children": [text("Text", "", [440, 48], (0, 0))]}]
    if with_attributes:
        children.append(toggle_list("PopupBody", "Attributes", ATTRIBUTE_SPRITES, 0))
    children += [text("Labeling", "", [w - 60, 40], (0, -70), font=20),
                 button_row("PopupBody", ["Negative", "Positive"], {"Negative": l["cancel"], "Positive": l["ok"]},
                            -h / 2 + 56)]
    return popup_root(name, cls, (w, h), children)


def deck_recommend_popup():
    w, h = BODY_SIZES["Large"]
    l = LABELS["jp"]
    kinds = ["icon_attribute_all"] + ATTRIBUTE_SPRITES
    cls = {"type": "DeckRecommendPopup", "_attributeToggleList": toggle_paths("PopupBody", "Attributes", 4),
           "_statusToggleList": toggle_paths("PopupBody", "Statuses", 4)}
    return popup_root("DeckRecommendPopup", cls, (w, h),
                      [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                       toggle_list("PopupBody", "Attributes", kinds, 110),
                       toggle_list("PopupBody", "Statuses", ["icon_status_" + k.split("_")[-1] for k in kinds], -20),
                       button_row("PopupBody", ["Negative", "Positive"],
                                  {"Negative": l["cancel"], "Positive": l["ok"]}, -h / 2 + 56)])


def deck_skill_popup():
    w, h = BODY_SIZES["Large"]
    row_path = "PopupBody/Scroll/Viewport/Content/RowTemplate"
    row = {"name": "RowTemplate", "active": False,
           "components": [rect([620, 120]),
                          {"type": "DeckSkillPopupItem", "_skillNameText": row_path + "/SkillName",
                           "_skillDescriptionText": row_path + "/SkillDescription", "_cardIcon": row_path + "/Icon"}],
           "children": [reward_icon(row_path, "Icon", (-250, 0)), text("SkillName", "", [440, 40], (60, 30)),
                        text("SkillDescription", "", [440, 60], (60, -20), font=20)]}
    return popup_root("DeckSkillPopup",
                      {"type": "DeckSkillPopup", "_scroll": "PopupBody/Scroll", "_itemTemplate": row_path}, (w, h),
                      [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                       scroll_list("PopupBody", row, 360),
                       button_row("PopupBody", ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


COSTUME_MEMBERS = 5


def change_costume_popup(name):
    w, h = BODY_SIZES["Large"]
    contents = "PopupBody/Contents"
    icons = [{"name": "Member%d" % (i + 1),
              "components": [rect([140, 200], ((i - (COSTUME_MEMBERS - 1) / 2) * 160, 0)),
                             {"type": "ChangeCostumePopupIcon", "_icon": contents + "/Icons/Member%d/Picture" % (i + 1)}],
              "children": [{"name": "Picture", "components": [rect([140, 200]), {"type": "Image"}]}]}
             for i in range(COSTUME_MEMBERS)]
    return popup_root(name, {"type": "ChangeCostumePopup", "_contents": contents}, (w, h),
                      [{"name": "Contents",
                        "components": [rect([w - 40, h - 140], (0, 20)),
                                       {"type": "ChangeCostumePopupContents", "_name": contents + "/Name",
                                        "_icons": [contents + "/Icons/Member%d" % (i + 1)
                                                   for i in range(COSTUME_MEMBERS)]}],
                        "children": [text("Name", "", [w - 80, 48], (0, h / 2 - 100), font=28),
                                     {"name": "Icons", "components": [rect([w - 80, 220], (0, -20))],
                                      "children": icons}]},
                       button_row("PopupBody", ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def view_card_pop():
    return {"name": "ViewCardPop", "layer": "UI",
            "components": [rect(SCREEN), {"type": "ViewCardPop", "_cardImage": "Card", "_touchArea": "TouchArea"}],
            "children": [{"name": "TouchArea", "components": [rect(SCREEN), {"type": "Image", "color": "#000000CC"},
                                                             {"type": "ButtonBase"}]},
                         {"name": "Card", "scale": [0.6, 0.6, 1],
                          "components": [rect([900, 640]),
                                         {"type": "LargeCard", "_bg": "Card/Bg", "_frame": "Card/Frame",
                                          "_name": "Card/Name", "_indicator": "Card/Indicator"}],
                          "children": [{"name": "Bg", "components": [rect([900, 640]), {"type": "Image"}]},
                                       {"name": "Frame", "components": [rect([900, 640]), {"type": "Image"}]},
                                       {"name": "Name", "components": [rect([900, 160], (0, -240)), {"type": "Image"}]},
                                       {"name": "Indicator", "components": [rect([120, 120]),
                                                                            {"type": "ItemIndicator"}]}]}]}


def write_shared_popups(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/popup/challenge/receiverewardsresultpopup", receive_rewards_result_popup())
    write(bundles, "initial/popup/deck/lessondeckeditpopup", deck_edit_popup("LessonDeckEditPopup", False))
    write(bundles, "initial/popup/deck/workdeckeditpopup", deck_edit_popup("WorkDeckEditPopup", True))
    write(bundles, "initial/popup/deck/deckrecommendpopup", deck_recommend_popup())
    write(bundles, "initial/popup/deck/deckskillpopup", deck_skill_popup())
    write(bundles, "initial/popup/change_costume/changecostumepopup", change_costume_popup("ChangeCostumePopup"))
    write(bundles, "initial/popup/change_costume/currentcostumepopup", change_costume_popup("CurrentCostumePopup"))
    write(os.path.join(root, "resources"), "components/widgets/ViewCardPop", view_card_pop())
# The present box and its history, and the two point recovery popups.
def list_view(path, name, size, pos, row):
    return {"name": name,
            "components": [rect(size, pos), {"type": "RecyclingListView", "horizontal": False}],
            "children": [row]}


def present_row(path, cls, height, with_receive):
    fields = {"type": cls, "iconItem": path + "/Icon", "presentName": path + "/Name",
              "presentComment": path + "/Comment", "presentRecieveDay": path + "/ReceiveDay"}
    children = [reward_icon(path, "Icon", (-270, 0)), text("Name", "", [380, 36], (-20, 30)),
                text("Comment", "", [380, 32], (-20, -4), font=20), text("ReceiveDay", "", [380, 28], (-20, -36), font=18)]
    if with_receive:
        fields.update({"presentEndDay": path + "/LimitDate/EndDay", "_limitDateArea": path + "/LimitDate",
                       "_receiveButton": path + "/Receive"})
        children += [{"name": "LimitDate", "components": [rect([160, 32], (250, 36))],
                      "children": [text("EndDay", "", [160, 32], (0, 0), font=18, color=0xFF2E7A)]},
                     {"name": "Receive",
                      "components": [rect([160, 56], (250, -16)), {"type": "Image", "sprite": "btn_common_receive"},
                                     {"type": "ButtonBase"}],
                      "children": [text("Label", "", [150, 48], (0, 0), font=22, color=0xFFFFFF,
                                        message_id="present_receive")]}]
    return {"name": "RowTemplate", "active": False, "components": [rect([700, height]), fields], "children": children}


def present_box_popup():
    w, h = BODY_SIZES["Large"]
    l = LABELS["jp"]
    list_path = "PopupBody/List"
    cls = {"type": "PresentBoxPopup", "OrderButton": "PopupBody/OrderButton", "HistoryButton": "PopupBody/HistoryButton",
           "OrderText": "PopupBody/OrderButton/Label", "NothingToPresentText": "PopupBody/Nothing",
           "scroller": list_path, "rowTemplate": list_path + "/RowTemplate"}
    small_button = lambda name, pos, message_id: {
        "name": name, "components": [rect([180, 56], pos), {"type": "Image", "sprite": "btn_common_small"},
                                     {"type": "ButtonBase"}],
        "children": [text("Label", "", [170, 48], (0, 0), font=20, message_id=message_id)]}
    return popup_root("PresentBoxPopup", cls, (w, h),
                      [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28, message_id="present_box_title"),
                       small_button("OrderButton", (-w / 2 + 120, h / 2 - 96), ""),
                       small_button("HistoryButton", (w / 2 - 120, h / 2 - 96), "present_history"),
                       list_view(list_path, "List", [720, 340], (0, -20),
                                 present_row(list_path + "/RowTemplate", "PresentBoxListItem", 120, True)),
                       {"name": "Nothing", "active": False, "components": [rect([600, 48], (0, -20))],
                        "children": [text("Text", "", [600, 48], (0, 0), message_id="present_nothing")]},
                       button_row("PopupBody", ["Negative", "Positive"],
                                  {"Negative": l["close"], "Positive": l["ok"]}, -h / 2 + 56)])


def present_history_popup():
    w, h = BODY_SIZES["Large"]
    list_path = "PopupBody/List"
    cls = {"type": "PresentHistoryPopup", "scroller": list_path, "rowTemplate": list_path + "/RowTemplate",
           "nothingView": "PopupBody/Nothing"}
    return popup_root("PresentHistoryPopup", cls, (w, h),
                      [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28, message_id="present_history"),
                       list_view(list_path, "List", [720, 380], (0, -10),
                                 present_row(list_path + "/RowTemplate", "PresentHistoryListItem", 110, False)),
                       {"name": "Nothing", "active": False, "components": [rect([600, 48], (0, -10))],
                        "children": [text("Text", "", [600, 48], (0, 0), message_id="present_history_nothing")]},
                       button_row("PopupBody", ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def point_header(w, h):
    return [text("PointTitle", "", [300, 40], (-120, h / 2 - 40), font=28),
            {"name": "PointImage", "components": [rect([48, 48], (-300, h / 2 - 40)), {"type": "Image"}]}]


def before_after(prefix, y):
    return [text(prefix + "Before", "", [160, 40], (-120, y), font=28),
            text(prefix + "Arrow", "→", [40, 40], (0, y), font=28),
            text(prefix + "After", "", [160, 40], (120, y), font=28)]


def terms_link():
    return {"name": "Terms", "components": [rect([240, 36], (280, -150)), {"type": "ButtonBase"}],
            "children": [text("Label", "", [240, 36], (0, 0), font=18, color=0x4D66C3,
                              message_id="shop_product_regulation")]}


def head_tab_button(path, name, pos):
    return {"name": name,
            "components": [rect([240, 56], pos), {"type": "Image", "sprite": "tab_popup_head"},
                           {"type": "PopupHeadTabButton", "_disabledText": path + "/" + name + "/Selected",
                            "_enabledText": path + "/" + name + "/Label", "_frame": path + "/" + name}],
            "children": [text("Label", "", [230, 48], (0, 0), font=22),
                         text("Selected", "", [230, 48], (0, 0), font=22, color=0xFFFFFF)]}


def point_recovery_popup():
    w, h = BODY_SIZES["Large"]
    l = LABELS["jp"]
    diamond = "PopupBody/Views/Diamond"
    items = "PopupBody/Views/Items"
    content = items + "/Scroll/Viewport/Content"
    row_path = content + "/RowTemplate"
    row = {"name": "RowTemplate", "active": False,
           "components": [rect([620, 110]), {"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"},
                          {"type": "PointRecoveryPopupItem", "_button": row_path, "_icon": row_path + "/Icon",
                           "_nameText": row_path + "/Name", "_expiryText": row_path + "/Expiry",
                           "_line": row_path + "/Line"}],
           "children": [reward_icon(row_path, "Icon", (-250, 0)), text("Name", "", [340, 40], (0, 16)),
                        text("Expiry", "", [340, 32], (0, -24), font=18),
                        {"name": "Line", "components": [rect([600, 4], (0, -53)),
                                                        {"type": "Image", "sprite": "line_dotted"}]}]}
    scroll = scroll_list(items, row, 220)
    tab_path = "PopupBody/HeadTab"
    cls = {"type": "PointRecoveryPopup", "_tabViews": [diamond, items],
           "_beforePointText": diamond + "/PointBefore", "_afterPointText": diamond + "/PointAfter",
           "_beforeDiamondText": diamond + "/DiamondBefore", "_afterDiamondText": diamond + "/DiamondAfter",
           "_headTab": tab_path, "_diamondDescriptionText": diamond + "/Description",
           "_itemDescriptionText": items + "/Description", "_scrollView": items + "/Scroll",
           "_rowTemplate": row_path, "_pointTitle": "PopupBody/PointTitle", "_pointImage": "PopupBody/PointImage",
           "_emptyText": items + "/Empty", "_errorText": diamond + "/Error", "_termsButton": diamond + "/Terms"}
    return popup_root("PointRecoveryPopup", cls, (w, h), point_header(w, h) + [
        {"name": "HeadTab",
         "components": [rect([520, 64], (0, h / 2 - 100)), {"type": "HorizontalLayoutGroup", "spacing": 20},
                        {"type": "PopupHeadTab", "_buttonLayout": tab_path,
                         "_options": [{"messageId": "recovery_tab_diamond"}, {"messageId": "recovery_tab_item"}]}],
         "children": [head_tab_button(tab_path, "Diamond", (-130, 0)), head_tab_button(tab_path, "Item", (130, 0))]},
        {"name": "Views", "components": [rect([w - 40, h - 260], (0, -30))],
         "children": [{"name": "Diamond", "components": [rect([w - 40, h - 260])],
                       "children": [text("Description", "", [w - 80, 40], (0, 110))] + before_after("Point", 50) +
                                   [text("DiamondBefore", "", [160, 40], (-120, -10), font=28),
                                    text("DiamondArrow", "→", [40, 40], (0, -10), font=28),
                                    text("DiamondAfter", "", [160, 40], (120, -10), font=28),
                                    text("Error", "", [w - 80, 36], (0, -70), font=20, color=0xFF2E7A), terms_link()]},
                      {"name": "Items", "active": False, "components": [rect([w - 40, h - 260])],
                       "children": [text("Description", "", [w - 80, 40], (0, 120)), scroll,
                                    {"name": "Empty", "active": False, "components": [rect([600, 48], (0, 0))],
                                     "children": [text("Text", "", [600, 48], (0, 0),
                                                       message_id="recovery_item_nothing")]}]}]},
        button_row("PopupBody", ["Negative", "Positive"], {"Negative": l["close"], "Positive": l["ok"]},
                   -h / 2 + 56)])


def point_recovery_use_item_popup():
    w, h = BODY_SIZES["Large"]
    l = LABELS["jp"]
    step = lambda name, label, pos: {
        "name": name, "components": [rect([64, 64], pos), {"type": "Image", "sprite": "btn_" + name.lower()},
                                     {"type": "ButtonBase"}],
        "children": [text("Label", label, [56, 56], (0, 0), font=28)]}
    cls = {"type": "PointRecoveryUseItemPopup", "_itemIcon": "PopupBody/ItemIcon",
           "_beforePointText": "PopupBody/PointBefore", "_afterPointText": "PopupBody/PointAfter",
           "_itemNameText": "PopupBody/ItemName", "_useCountText": "PopupBody/UseCount",
           "_minusButton": "PopupBody/Minus", "_plusButton": "PopupBody/Plus", "_slider": "PopupBody/Slider",
           "_pointTitle": "PopupBody/PointTitle", "_pointImage": "PopupBody/PointImage", "_errorText": "PopupBody/Error",
           "_termsButton": "PopupBody/Terms"}
    return popup_root("PointRecoveryUseItemPopup", cls, (w, h), point_header(w, h) + [
        reward_icon("PopupBody", "ItemIcon", (-300, 110)), text("ItemName", "", [400, 40], (0, 110)),
        *before_after("Point", 40), text("UseCount", "", [200, 40], (0, -20), font=24),
        step("Minus", "-", (-300, -80)), step("Plus", "+", (300, -80)),
        {"name": "Slider", "components": [rect([480, 32], (0, -80)), {"type": "Slider", "wholeNumbers": True}]},
        text("Error", "", [w - 80, 36], (0, -140), font=20, color=0xFF2E7A, message_id="point_recovery_limit"),
        {"name": "Terms", "components": [rect([240, 36], (280, -180)), {"type": "ButtonBase"}],
         "children": [text("Label", "", [240, 36], (0, 0), font=18, color=0x4D66C3,
                           message_id="shop_product_regulation")]},
        button_row("PopupBody", ["Negative", "Positive"], {"Negative": l["cancel"], "Positive": l["ok"]},
                   -h / 2 + 56)])


def write_present_and_recovery_popups(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/popup/presentbox/presentboxpopup", present_box_popup())
    write(bundles, "initial/popup/presentbox/presenthistorypopup", present_history_popup())
    write(bundles, "initial/popup/common/pointrecoverypopup", point_recovery_popup())
    write(bundles, "initial/popup/common/pointrecoveryuseitempopup", point_recovery_use_item_popup())


# The account-transfer popups: the take-over popups of the new device are
# built in (both languages), the old device's come in the bundle group
# "initial/popup/transfer".
TRANSFER_TEXTS = {
    "jp": {"request": "データ引き継ぎ", "register": "データ連携", "code": "引き継ぎコード",
           "password": "パスワード", "confirm": "パスワード（確認）", "caution": "連携する前に必ずお読みください。",
           "id": "プレイヤーID", "name": "ニックネーム", "level": "レベル", "paid": "有償", "free": "無償",
           "before": "この端末のデータ", "after": "引き継ぐデータ", "new_code": "新しいコードを発行しますか？",
           "unlink": "連携を解除しますか？", "finished": "コードを発行しました。",
           "facebook": "Facebook", "line": "LINE", "kakao": "KakaoTalk", "apple": "Apple"},
    "kr": {"request": "데이터 인계", "register": "데이터 연동", "code": "인계 코드",
           "password": "비밀번호", "confirm": "비밀번호(확인)", "caution": "연동하기 전에 반드시 읽어 주세요.",
           "id": "플레이어 ID", "name": "닉네임", "level": "레벨", "paid": "유상", "free": "무상",
           "before": "이 단말기의 데이터", "after": "인계할 데이터", "new_code": "새 코드를 발급하시겠습니까?",
           "unlink": "연동을 해제하시겠습니까?", "finished": "코드를 발급했습니다.",
           "facebook": "Facebook", "line": "LINE", "kakao": "KakaoTalk", "apple": "Apple"},
}


def transfer_popup(name, cls, fields, body_children, kinds, lang, size="Middle"):
    w, h = BODY_SIZES[size]
    l = LABELS[lang]
    labels = {"Negative": l["cancel"], "Positive": l["ok"], "Close": l["close"]}
    comp = {"type": cls}
    comp.update(fields)
    return {"name": name, "layer": "UI", "components": [rect(SCREEN), comp],
            "children": [background(),
                         {"name": "PopupBody", "components": [rect([w, h]), {"type": "Image", "sprite": "popup_frame"}],
                          "children": body_children + [button_row("PopupBody", kinds, labels, -h / 2 + 56)]}]}


def title_text(content, size="Middle"):
    w, h = BODY_SIZES[size]
    return text("Title", content, [w - 60, 48], (0, h / 2 - 40), font=28)


PASSWORD_CONTENT = 7  # InputContentType::Password: the field shows one "*" a character


def input_box(name, label, pos, password=False):
    field = {"type": "InputField", "textComponent": "PopupBody/" + name + "/Text"}
    if password:
        field["contentType"] = PASSWORD_CONTENT
    return {"name": name, "components": [rect([420, 56], pos), {"type": "Image", "sprite": "input_frame"}, field],
            "children": [text("Text", "", [400, 48], (0, 0)), text("Label", label, [200, 48], (-320, 0))]}


def method_button(name, label, pos, message_id=""):
    return {"name": name,
            "components": [rect([420, 64], pos), {"type": "Image", "sprite": "btn_transfer_method"},
                           {"type": "ButtonBase"}],
            "children": [text("Label", label, [400, 56], (0, 0), font=22, message_id=message_id)]}


def account_rows(prefix, t, pos_y, with_level):
    rows = [("Id", t["id"]), ("Name", t["name"])] + ([("Level", t["level"])] if with_level else [])
    out = []
    for i, (key, label) in enumerate(rows):
        y = pos_y - i * 44
        out.append(text(prefix + key + "Label", label, [200, 40], (-150, y)))
        out.append(text(prefix + key, "", [300, 40], (120, y)))
    return out


def transfer_request_menu(lang):
    t = TRANSFER_TEXTS[lang]
    methods = {"name": "Methods", "components": [rect([440, 360], (0, -10))],
               "children": [method_button("Code", t["code"], (0, 120)), method_button("Facebook", t["facebook"], (0, 48)),
                            method_button("Line", t["line"], (0, -24)), method_button("KakaoTalk", t["kakao"], (0, -96)),
                            method_button("Apple", t["apple"], (0, -168))]}
    return transfer_popup("TransferRequestPopup", "TransferRequestPopup",
                          {"_apple": "PopupBody/Methods/Apple", "_codeButton": "PopupBody/Methods/Code",
                           "_facebookButton": "PopupBody/Methods/Facebook", "_lineButton": "PopupBody/Methods/Line",
                           "_kakaoTalkButton": "PopupBody/Methods/KakaoTalk"},
                          [title_text(t["request"], "Large"), methods], ["Close"], lang, "Large")


def transfer_request_caution(lang):
    t = TRANSFER_TEXTS[lang]
    return transfer_popup("TransferRequestCautionPopup", "TransferRequestCautionPopup",
                          {"_cautionText": "PopupBody/Caution"},
                          [title_text(t["request"]), text("Caution", "", [660, 240], (0, 10))],
                          ["Negative", "Positive"], lang)


def transfer_request_code(lang):
    t = TRANSFER_TEXTS[lang]
    return transfer_popup("TransferRequestCodePopup", "TransferRequestCodePopup",
                          {"_codeInput": "PopupBody/CodeInput", "_passwordInput": "PopupBody/PasswordInput"},
                          [title_text(t["request"]), input_box("CodeInput", t["code"], (90, 60)),
                           input_box("PasswordInput", t["password"], (90, -20), password=True)],
                          ["Negative", "Positive"], lang)


def transfer_request_user_data(size, lang):
    t = TRANSFER_TEXTS[lang]
    fields = {"_afterUserId": "PopupBody/AfterId", "_afterUserName": "PopupBody/AfterName",
              "_afterPaid": "PopupBody/AfterPaid", "_afterFree": "PopupBody/AfterFree"}
    after_y = 40 if size == "Small" else -40
    children = [title_text(t["request"], "Large"), text("AfterHeading", t["after"], [400, 40], (0, after_y + 44))]
    children += account_rows("After", t, after_y, False)
    children += [text("AfterPaidLabel", t["paid"], [120, 40], (-200, after_y - 88)),
                 text("AfterPaid", "", [120, 40], (-80, after_y - 88)),
                 text("AfterFreeLabel", t["free"], [120, 40], (80, after_y - 88)),
                 text("AfterFree", "", [120, 40], (200, after_y - 88))]
    if size == "Middle":
        fields.update({"_userId": "PopupBody/BeforeId", "_userName": "PopupBody/BeforeName",
                       "_paid": "PopupBody/BeforePaid", "_free": "PopupBody/BeforeFree"})
        children += [text("BeforeHeading", t["before"], [400, 40], (0, 200))]
        children += account_rows("Before", t, 156, False)
        children += [text("BeforePaidLabel", t["paid"], [120, 40], (-200, 68)),
                     text("BeforePaid", "", [120, 40], (-80, 68)),
                     text("BeforeFreeLabel", t["free"], [120, 40], (80, 68)),
                     text("BeforeFree", "", [120, 40], (200, 68))]
    return transfer_popup("TransferRequestUserData%sPopup" % size, "TransferRequestUserDataPopup", fields, children,
                          ["Negative", "Positive"], lang, "Large")


def transfer_register_menu():
    t = TRANSFER_TEXTS["jp"]
    methods = {"name": "Methods", "components": [rect([440, 360], (0, -10))],
               "children": [method_button("Code", "", (0, 120), "account_link_code"),
                            method_button("Facebook", "", (0, 48), "account_link_facebook_set"),
                            method_button("Line", "", (0, -24), "account_link_line_set"),
                            method_button("KakaoTalk", "", (0, -96), "account_link_kakaotalk_set"),
                            method_button("Apple", t["apple"], (0, -168))]}
    return transfer_popup("TransferRegisterPopup", "TransferRegisterPopup",
                          {"_codeText": "PopupBody/Methods/Code/Label",
                           "_facebookText": "PopupBody/Methods/Facebook/Label",
                           "_lineText": "PopupBody/Methods/Line/Label",
                           "_kakaoTalkText": "PopupBody/Methods/KakaoTalk/Label",
                           "_appleIcon": "PopupBody/Methods/Apple", "_codeButton": "PopupBody/Methods/Code",
                           "_facebookButton": "PopupBody/Methods/Facebook", "_lineButton": "PopupBody/Methods/Line",
                           "_kakaoTalkButton": "PopupBody/Methods/KakaoTalk"},
                          [title_text(t["register"], "Large"), methods], ["Close"], "jp", "Large")


def transfer_account_popup(name, heading):
    t = TRANSFER_TEXTS["jp"]
    return transfer_popup(name, name, {"_userId": "PopupBody/Id", "_userName": "PopupBody/Name",
                                       "_userLevel": "PopupBody/Level"},
                          [title_text(t["register"]), text("Heading", heading, [660, 48], (0, 110))] +
                          account_rows("", t, 50, True), ["Negative", "Positive"], "jp")


def transfer_register_code(name, finished):
    t = TRANSFER_TEXTS["jp"]
    fields = {"_codeText": "PopupBody/Code"}
    children = [title_text(t["register"]), text("CodeLabel", t["code"], [200, 48], (-220, 110)),
                text("Code", "", [360, 48], (90, 110))]
    if finished:
        children.append(text("Finished", t["finished"], [660, 48], (0, 30)))
        kinds = ["Close"]
    else:
        fields.update({"_passwordInputField": "PopupBody/PasswordInput",
                       "_passwordConfirmInputField": "PopupBody/PasswordConfirmInput"})
        children += [input_box("PasswordInput", t["password"], (90, 40), password=True),
                     input_box("PasswordConfirmInput", t["confirm"], (90, -30), password=True)]
        kinds = ["Negative", "Positive"]
    return transfer_popup(name, name, fields, children, kinds, "jp")


def write_transfer_layouts(root):
    res = os.path.join(root, "resources")
    for lang, suffix in (("jp", ""), ("kr", "Kr")):
        write(res, "popup/top/TransferRequestPopup" + suffix, transfer_request_menu(lang))
        write(res, "popup/top/TransferRequestCautionPopup" + suffix, transfer_request_caution(lang))
        write(res, "popup/top/TransferRequestCodePopup" + suffix, transfer_request_code(lang))
        for size in ("Small", "Middle"):
            write(res, "popup/top/TransferRequestUserData%sPopup%s" % (size, suffix),
                  transfer_request_user_data(size, lang))
    t = TRANSFER_TEXTS["jp"]
    bundles = os.path.join(root, "bundles", "initial", "popup", "transfer")
    write(bundles, "transferregisterpopup", transfer_register_menu())
    write(bundles, "transferregistercautionpopup",
          transfer_popup("TransferRegisterCautionPopup", "TransferRegisterCautionPopup", {},
                         [title_text(t["register"]), text("Caution", t["caution"], [660, 240], (0, 10))],
                         ["Negative", "Positive"], "jp"))
    write(bundles, "transferregisteruserdatapopup", transfer_account_popup("TransferRegisterUserDataPopup", ""))
    write(bundles, "transferdisconnectcodepopup", transfer_account_popup("TransferDisconnectCodePopup", t["new_code"]))
    write(bundles, "transferdisconnectsocialpopup", transfer_account_popup("TransferDisconnectSocialPopup", t["unlink"]))
    write(bundles, "transferregistercodepopup", transfer_register_code("TransferRegisterCodePopup", False))
    write(bundles, "transferregistercodefinishedpopup",
          transfer_register_code("TransferRegisterCodeFinishedPopup", True))


def write(root, rel, layout):
    path = os.path.join(root, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "layouts")
    res = os.path.join(root, "resources")
    for lang, suffix in (("jp", ""), ("kr", "Kr")):
        for size in ("Small", "Middle", "Large"):
            write(res, "popup/common/Message%sPopup%s" % (size, suffix), message_popup(size, lang))
        for size in ("Small", "Large"):
            write(res, "popup/common/WebView%sPopup%s" % (size, suffix), web_view_popup(size, lang))
    write(res, "components/popup/SimpleMessage", toast())
    write(res, "components/indicator/Indicator", indicator())
    write(os.path.join(root, "bundles"), "initial/popup/common/inputpopup", input_popup())
    write_shared_popups(root)
    write_present_and_recovery_popups(root)
    write_transfer_layouts(root)
    home_popup_layouts.write_home_popups(root, sys.modules[__name__])
    import card_popup_layouts
    card_popup_layouts.write_card_popups(sys.modules[__name__], root)
    import shop_layouts
    shop_layouts.write_shop_layouts(sys.modules[__name__], root)
    import menu_layouts
    menu_layouts.write_menu_layouts(sys.modules[__name__], root)
    import exchange_layouts
    exchange_layouts.write_exchange_layouts(sys.modules[__name__], root)
    card_detail_layouts.write_card_layouts(root, sys.modules[__name__])
    lesson_layouts.write_lesson_layouts(root, sys.modules[__name__])
    lesson_game_layouts.write_lesson_game_layouts(sys.modules[__name__], root)
    work_popup_layouts.write_work_popups(sys.modules[__name__], root)
    gacha_layouts.write_gacha_layouts(sys.modules[__name__], root)
    work_game_layouts.write_work_game_layouts(root, sys.modules[__name__])
    potential_layouts.write_potential_layouts(root, sys.modules[__name__])
    import deck_layouts
    deck_layouts.write_deck_layouts(sys.modules[__name__], root)
    import tutorial_layouts
    tutorial_layouts.write_tutorial_layouts(sys.modules[__name__], root)
    import event_result_layouts
    event_result_layouts.write_event_result_layouts(sys.modules[__name__], root)


if __name__ == "__main__":
    main()
