"""The item shop's layouts: the page "shop" (its list of three entries to a
row, the history and exchange buttons) and its bundle popups under
"initial/popup/shop"."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import (BODY_SIZES, LABELS, before_after, button_row, popup_root, reward_icon, reward_row,
                           scroll_list, text)


def badge(path, name, pos):
    here = path + "/" + name
    return {"name": name, "active": False,
            "components": [rect([40, 40], pos), {"type": "Image", "sprite": "badge_bg", "raycastTarget": False},
                           {"type": "Badge", "_text": here + "/Num", "_textForExclamation": here + "/Exclamation",
                            "_badgeDefaultSpt": "badge_bg", "_image": here}],
            "children": [{"name": "Num", "components": [rect([40, 40]), {"type": "Text", "fontSize": 20}]},
                         {"name": "Exclamation", "active": False,
                          "components": [rect([40, 40]), {"type": "Text", "text": "!", "fontSize": 24}]}]}


def page_button(name, label, pos, children=()):
    return {"name": name,
            "components": [rect([200, 56], pos), {"type": "Image", "sprite": "btn_common_small"},
                           {"type": "ButtonBase", "textObject": name + "/Label"}],
            "children": [text("Label", label, [190, 48], (0, 0), font=22)] + list(children)}


def entry(path, name, pos):
    here = path + "/" + name
    limited = here + "/Limited"
    return {"name": name,
            "components": [rect([300, 200], pos), {"type": "Image", "sprite": "shop_item_frame"},
                           {"type": "ButtonBase"},
                           {"type": "ShopItemListIcon", "_name": here + "/Name", "_price": here + "/Price",
                            "_icon": here + "/Icon", "_limitedView": limited,
                            "_timeLimitBaloon": limited + "/TimeLimit", "_timeLimitText": limited + "/TimeLimit/Text",
                            "_timeRemainText": limited + "/TimeLimit/Caption", "_upperLimit": limited + "/UpperLimit",
                            "_upperLimitText": limited + "/UpperLimit/Text", "_resetTimeText": limited + "/Reset",
                            "_lock": here + "/Lock",
                            "_newBadge": here + "/New", "_setDetailButton": here + "/Detail", "_button": here}],
            "children": [reward_icon(here, "Icon", (0, 30)),
                         text("Name", "", [280, 32], (0, -44), font=20),
                         text("Price", "", [200, 32], (0, -78), font=22),
                         {"name": "Limited", "active": False, "components": [rect([280, 32], (0, 84))],
                          "children": [{"name": "TimeLimit", "active": False,
                                        "components": [rect([130, 28], (-70, 0)),
                                                       {"type": "Image", "sprite": "balloon_time_limit"}],
                                        "children": [text("Caption", "", [50, 28], (-40, 0), font=16),
                                                     text("Text", "", [80, 28], (25, 0), font=16)]},
                                       text("Reset", "", [1, 1], (0, 0), font=12),
                                       {"name": "UpperLimit", "active": False,
                                        "components": [rect([130, 28], (70, 0))],
                                        "children": [text("Text", "", [130, 28], (0, 0), font=18)]}]},
                         {"name": "Lock", "active": False,
                          "components": [rect([300, 200]), {"type": "Image", "color": "#00000080"}]},
                         badge(here, "New", (130, 80)),
                         {"name": "Detail", "active": False,
                          "components": [rect([48, 48], (120, -70)), {"type": "Image", "sprite": "btn_detail"},
                                         {"type": "ButtonBase"}]}]}


def shop_page():
    row_path = "List/RowTemplate"
    places = ["Left", "Center", "Right"]
    row = {"name": "RowTemplate", "active": False,
           "components": [rect([960, 214]), {"type": "ShopListItem",
                                               "_icons": [row_path + "/" + p for p in places]}],
           "children": [entry(row_path, p, ((i - 1) * 320, 0)) for i, p in enumerate(places)]}
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "ShopItemTopScene", "_shopListScroller": "List", "_shopListView": row_path,
                            "_ticketExchangeBadge": "ExchangeButton/Badge", "_historyButton": "HistoryButton",
                            "_exchangeButton": "ExchangeButton"}],
            "children": [page_button("HistoryButton", "購入履歴", (-420, 230)),
                         page_button("ExchangeButton", "メダル交換", (420, 230),
                                     [badge("ExchangeButton", "Badge", (90, 20))]),
                         {"name": "List",
                          "components": [rect([980, 430], (0, -30)), {"type": "RecyclingListView",
                                                                       "horizontal": False}],
                          "children": [row]}]}


def count_step(name, label, pos):
    return {"name": name,
            "components": [rect([64, 64], pos), {"type": "Image", "sprite": "btn_" + name.lower()},
                           {"type": "ButtonBase"}],
            "children": [text("Label", label, [56, 56], (0, 0), font=28)]}


def purchase_popup():
    w, h = BODY_SIZES["Large"]
    l = LABELS["jp"]
    b = "PopupBody"
    cls = {"type": "ShopPurchasePopup", "_itemIcon": b + "/ItemIcon", "_description": b + "/Description",
           "_beforeCurrency": b + "/DiamondBefore", "_afterCurrency": b + "/DiamondAfter",
           "_itemName": b + "/ItemName", "_itemBuyCount": b + "/BuyCount", "_btnDecrease": b + "/Minus",
           "_btnIncrease": b + "/Plus", "_itemBuySlider": b + "/Slider", "_errorText": b + "/Error"}
    return popup_root("ShopPurchasePopup", cls, (w, h), [
        reward_icon(b, "ItemIcon", (-300, 150)), text("ItemName", "", [400, 40], (0, 170)),
        text("Description", "", [w - 80, 40], (0, 120), font=22), *before_after("Diamond", 60),
        text("BuyCount", "", [200, 40], (0, 0), font=24),
        count_step("Minus", "-", (-300, -60)), count_step("Plus", "+", (300, -60)),
        {"name": "Slider", "components": [rect([480, 32], (0, -60)), {"type": "Slider", "wholeNumbers": True}]},
        text("Error", "", [w - 80, 36], (0, -120), font=20, color=0xFF2E7A),
        button_row(b, ["Negative", "Positive"], {"Negative": l["cancel"], "Positive": l["ok"]}, -h / 2 + 56)])


def purchase_completed_popup():
    w, h = BODY_SIZES["Middle"]
    l = LABELS["jp"]
    b = "PopupBody"
    cls = {"type": "ShopPurchaseCompletedPopup", "_itemIcon": b + "/ItemIcon", "_description": b + "/Description",
           "_itemName": b + "/ItemName", "_cardMaxContainer": b + "/CardMax",
           "_cardMaxBefore": b + "/CardMax/CardBefore", "_cardMaxAfter": b + "/CardMax/CardAfter"}
    return popup_root("ShopPurchaseCompletedPopup", cls, (w, h), [
        reward_icon(b, "ItemIcon", (-240, 100)), text("ItemName", "", [360, 40], (40, 110)),
        text("Description", "", [w - 80, 40], (0, 30), font=22),
        {"name": "CardMax", "active": False, "components": [rect([w - 80, 40], (0, -30))],
         "children": before_after("Card", 0)},
        button_row(b, ["Negative", "Positive"], {"Negative": l["close"], "Positive": l["ok"]}, -h / 2 + 56)])


def currency_history_popup():
    w, h = BODY_SIZES["Large"]
    l = LABELS["jp"]
    b = "PopupBody"
    list_path = b + "/List"
    row_path = list_path + "/RowTemplate"
    row = {"name": "RowTemplate", "active": False,
           "components": [rect([800, 96]),
                          {"type": "ShopCurrencyHistoryPopupItem", "_createdDate": row_path + "/Date",
                           "_description": row_path + "/Description", "_paidCurrency": row_path + "/Paid",
                           "_freeCurrency": row_path + "/Free"}],
           "children": [text("Date", "", [260, 32], (-260, 24), font=18),
                        text("Description", "", [500, 36], (-140, -18), font=20),
                        text("Paid", "", [120, 36], (220, 0), font=22),
                        text("Free", "", [120, 36], (340, 0), font=22)]}
    cls = {"type": "ShopCurrencyHistoryPopup", "_scroller": list_path, "_rowTemplate": row_path,
           "_totalDiamond": b + "/Total", "_freeDiamond": b + "/Free", "_paidDiamond": b + "/Paid"}
    return popup_root("ShopCurrencyHistoryPopup", cls, (w, h), [
        text("Title", "ダイヤ履歴", [w - 60, 48], (0, h / 2 - 40), font=28),
        text("Total", "", [200, 36], (-240, h / 2 - 100)), text("Free", "", [200, 36], (0, h / 2 - 100)),
        text("Paid", "", [200, 36], (240, h / 2 - 100)),
        {"name": "List", "components": [rect([820, 320], (0, -20)), {"type": "RecyclingListView",
                                                                      "horizontal": False}],
         "children": [row]},
        button_row(b, ["Close"], {"Close": l["close"]}, -h / 2 + 56)])


def item_detail_popup():
    w, h = BODY_SIZES["Large"]
    l = LABELS["jp"]
    b = "PopupBody"
    content = b + "/Scroll/Viewport/Content"
    row_path = content + "/RowTemplate"
    row = reward_row(row_path)
    cls = {"type": "ShopItemDetailPopup", "_shopItemIcon": b + "/Icon", "_nameText": b + "/Name",
           "_descriptionText": b + "/Description", "_attentionText": b + "/Attention", "_itemTemplate": row_path,
           "_scrollView": content}
    return popup_root("ShopItemDetailPopup", cls, (w, h), [
        reward_icon(b, "Icon", (-320, h / 2 - 80)), text("Name", "", [500, 40], (40, h / 2 - 60)),
        text("Description", "", [w - 80, 40], (0, h / 2 - 130), font=20),
        scroll_list(b, row, 240), text("Attention", "", [w - 80, 32], (0, -h / 2 + 110), font=18),
        button_row(b, ["Close"], {"Close": l["close"]}, -h / 2 + 56)])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/shop/index/MainContent", shop_page())
    write(bundles, "initial/popup/shop/shoppurchasepopup", purchase_popup())
    write(bundles, "initial/popup/shop/shoppurchasecompletedpopup", purchase_completed_popup())
    write(bundles, "initial/popup/shop/shopcurrencyhistorypopup", currency_history_popup())
    write(bundles, "initial/popup/shop/shopitemdetailpopup", item_detail_popup())
