"""The medal and ticket exchange's layouts: the list page "ticket_exchange"
(one row per open exchange), the detail page "ticket_exchange/detail" (the
rewards five to a row) and the trade's confirm and result popups under
"initial/popup/shop"."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import BODY_SIZES, LABELS, before_after, button_row, popup_root, reward_icon, text


def image(name, size, pos, sprite="", active=True):
    comp = {"type": "Image"}
    if sprite:
        comp["sprite"] = sprite
    return {"name": name, "active": active, "components": [rect(size, pos), comp]}


def list_row():
    row = "List/RowTemplate"
    cls = {"type": "ShopTicketExchangeItem", "_bannerImage": row + "/BannerArea/Banner",
           "_name": row + "/BannerArea/Name", "_limitTo": row + "/LimitTo", "_number": row + "/Number",
           "_medal": row + "/Medal", "_BannerArea": row + "/BannerArea", "_NameArea": row + "/NameArea",
           "_button": row}
    return {"name": "RowTemplate", "active": False,
            "components": [rect([940, 160]), {"type": "Image", "sprite": "shop_exchange_frame"},
                           {"type": "ButtonBase"}, cls],
            "children": [{"name": "BannerArea", "components": [rect([600, 120], (-150, 0))],
                          "children": [image("Banner", [600, 120], (0, 0)),
                                       text("Name", "", [600, 36], (0, -44), font=20)]},
                         text("NameArea", "", [600, 48], (-150, 0), font=26),
                         image("Medal", [56, 56], (250, 20)),
                         text("Number", "", [120, 40], (350, 20), font=26),
                         text("LimitTo", "", [300, 32], (300, -44), font=18)]}


def list_page():
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "ShopTicketExchangeListScene", "_exchangeListScroller": "List",
                            "_ticketExchangeItemTemplate": "List/RowTemplate", "_noTicketMessage": "NoTicket"}],
            "children": [text("NoTicket", "", [800, 48], (0, 0), font=24),
                         {"name": "List",
                          "components": [rect([980, 480], (0, -20)), {"type": "RecyclingListView",
                                                                       "horizontal": False}],
                          "children": [list_row()]}]}


def detail_item(row):
    here = row + "/ItemTemplate"
    cls = {"type": "ShopTicketExchangeDetailItem", "_icon": here + "/Icon", "_needTicketNumber": here + "/Price/Cost",
           "_exchangeLimit": here + "/Stock/Left", "_maxExchangeObject": here + "/SoldOut",
           "_priceObj": here + "/Price", "_stockObj": here + "/Stock", "_medal": here + "/Price/Medal",
           "_button": here, "_introductionButton": here + "/Introduction"}
    return {"name": "ItemTemplate", "active": False,
            "components": [rect([180, 220]), {"type": "Image", "sprite": "shop_exchange_item_frame"},
                           {"type": "ButtonBase"}, cls],
            "children": [reward_icon(here, "Icon", (0, 40)),
                         {"name": "Price", "components": [rect([170, 40], (0, -40))],
                          "children": [image("Medal", [36, 36], (-50, 0)),
                                       text("Cost", "", [100, 36], (20, 0), font=22)]},
                         {"name": "Stock", "components": [rect([170, 32], (0, -80))],
                          "children": [text("Left", "", [170, 32], (0, 0), font=18)]},
                         {"name": "SoldOut", "active": False,
                          "components": [rect([180, 220]), {"type": "Image", "color": "#00000080"}],
                          "children": [text("Label", "SOLD OUT", [170, 40], (0, 0), font=24, color=0xFFFFFF)]},
                         {"name": "Introduction",
                          "components": [rect([40, 40], (70, 90)), {"type": "Image", "sprite": "btn_detail"},
                                         {"type": "ButtonBase"}]}]}


def detail_page():
    row = "List/RowTemplate"
    row_obj = {"name": "RowTemplate", "active": False,
               "components": [rect([960, 238]), {"type": "ShopTicketExchangeDetailItemView",
                                                   "itemTemplate": row + "/ItemTemplate"}],
               "children": [detail_item(row)]}
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "ShopTicketExchangeDetailScene", "_exchangeListScroller": "List",
                            "_ticketExchangeItemViewTemplate": row, "_limitTo": "Head/LimitTo",
                            "_ticketNumber": "Head/TicketNumber", "_name": "Head/Name", "_medal": "Head/Medal"}],
            "children": [{"name": "Head", "components": [rect([980, 64], (0, 230))],
                          "children": [text("Name", "", [400, 40], (-280, 0), font=26),
                                       image("Medal", [48, 48], (60, 0)),
                                       text("TicketNumber", "", [140, 40], (150, 0), font=26),
                                       text("LimitTo", "", [300, 32], (360, 0), font=18)]},
                         {"name": "List",
                          "components": [rect([980, 430], (0, -40)), {"type": "RecyclingListView",
                                                                       "horizontal": False}],
                          "children": [row_obj]}]}


def confirm_popup():
    w, h = BODY_SIZES["Middle"]
    l = LABELS["jp"]
    b = "PopupBody"
    cls = {"type": "ShopMedalExchangeConfirmPopup", "confirmText": b + "/ConfirmText", "_icon": b + "/Icon",
           "itemName": b + "/ItemName", "ticketNumberBefore": b + "/TicketBefore",
           "ticketNumberAfter": b + "/TicketAfter", "ticketShortMessage": b + "/ShortMessage",
           "_exchangeLimit": b + "/LimitBlock/Limit", "_medal": b + "/Medal"}
    return popup_root("ShopMedalExchangeConfirmPopup", cls, (w, h), [
        text("ConfirmText", "", [w - 80, 40], (0, 150), font=22),
        reward_icon(b, "Icon", (-240, 70)), text("ItemName", "", [360, 40], (40, 80)),
        {"name": "LimitBlock", "components": [rect([300, 32], (40, 40))],
         "children": [text("Limit", "", [300, 32], (0, 0), font=18)]},
        image("Medal", [40, 40], (-230, -10)), *before_after("Ticket", -10),
        {"name": "ShortMessage", "active": False, "components": [rect([w - 80, 32], (0, -60))],
         "children": [text("Text", "アイテムが足りません", [w - 80, 32], (0, 0), font=20, color=0xFF2E7A)]},
        button_row(b, ["Negative", "Positive"], {"Negative": l["cancel"], "Positive": l["ok"]}, -h / 2 + 56)])


def result_popup():
    w, h = BODY_SIZES["Middle"]
    l = LABELS["jp"]
    b = "PopupBody"
    cls = {"type": "ShopMedalExchangeResultPopup", "resultText": b + "/ResultText", "_icon": b + "/Icon",
           "itemName": b + "/ItemName", "_exchangeLimit": b + "/LimitArea/Limit",
           "_exchageLimitArea": b + "/LimitArea"}
    return popup_root("ShopMedalExchangeResultPopup", cls, (w, h), [
        text("ResultText", "", [w - 80, 40], (0, 140), font=22),
        reward_icon(b, "Icon", (-240, 40)), text("ItemName", "", [360, 40], (40, 50)),
        {"name": "LimitArea", "components": [rect([300, 32], (40, 0))],
         "children": [text("Limit", "", [300, 32], (0, 0), font=18)]},
        button_row(b, ["Close"], {"Close": l["close"]}, -h / 2 + 56)])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/ticket_exchange/index/MainContent", list_page())
    write(bundles, "initial/page/ticket_exchange/detail/MainContent", detail_page())
    write(bundles, "initial/popup/shop/shopmedalexchangeconfirmpopup", confirm_popup())
    write(bundles, "initial/popup/shop/shopmedalexchangeresultpopup", result_popup())
