"""The app's common popups: the message and web-view popups and the input
popup, the toast and the busy indicator, the shared reward result, deck
and costume popups, the card overlay, the present box and the point
recovery popups."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import (ATTRIBUTE_SPRITES, BODY_SIZES, LABELS, background, before_after, button_row, list_view,
                           popup_root, reward_icon, reward_row, scroll_list, text, toggle_list, toggle_paths)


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
                           {"type": "CanvasScaler"},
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
                           {"type": "CanvasScaler"},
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


def receive_rewards_result_popup():
    w, h = BODY_SIZES["Large"]
    content = "PopupBody/Scroll/Viewport/Content"
    row_path = content + "/RowTemplate"
    row = reward_row(row_path)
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


def deck_edit_popup(name, with_attributes):
    w, h = BODY_SIZES["Middle"]
    l = LABELS["jp"]
    cls = {"type": "DeckEditPopup", "_deckNameInput": "PopupBody/NameInput",
           "_labelingDescription": "PopupBody/Labeling"}
    if with_attributes:
        cls["_attributeToggleList"] = toggle_paths("PopupBody", "Attributes", 3)
    children = [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                {"name": "NameInput",
                 "components": [rect([460, 56], (0, 90)), {"type": "Image", "sprite": "input_frame"},
                                {"type": "InputField",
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


def terms_link():
    return {"name": "Terms", "components": [rect([240, 36], (280, -150)), {"type": "ButtonBase"}],
            "children": [text("Label", "", [240, 36], (0, 0), font=18, color=0x4D66C3,
                              message_id="shop_product_regulation")]}


def head_tab_button(path, name, pos):
    # The frame of the selected tab is a child: the button itself stays
    # shown (and can be pressed) while it is not the selected one.
    p = path + "/" + name
    return {"name": name,
            "components": [rect([240, 56], pos), {"type": "Image", "sprite": "tab_popup_head"},
                           {"type": "PopupHeadTabButton", "_disabledText": p + "/Selected", "_enabledText": p + "/Label",
                            "_frame": p + "/Frame"}],
            "children": [{"name": "Frame", "components": [rect([240, 56]), {"type": "Image",
                                                                              "sprite": "tab_popup_head_on"}]},
                         text("Label", "", [230, 48], (0, 0), font=22),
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


def write_layouts(root):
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
