"""The medal and ticket exchange's layouts: the list page "ticket_exchange"
(one row per open exchange), the detail page "ticket_exchange/detail" (the
rewards five to a row) and the trade's confirm and result popups under
"initial/popup/shop". Written by popup_layouts_gen.py with its helpers."""


def image(g, name, size, pos, sprite="", active=True):
    comp = {"type": "Image"}
    if sprite:
        comp["sprite"] = sprite
    return {"name": name, "active": active, "components": [g.rect(size, pos), comp]}


def list_row(g):
    row = "List/RowTemplate"
    cls = {"type": "ShopTicketExchangeItem", "_bannerImage": row + "/BannerArea/Banner",
           "_name": row + "/BannerArea/Name", "_limitTo": row + "/LimitTo", "_number": row + "/Number",
           "_medal": row + "/Medal", "_BannerArea": row + "/BannerArea", "_NameArea": row + "/NameArea",
           "_button": row}
    return {"name": "RowTemplate", "active": False,
            "components": [g.rect([940, 160]), {"type": "Image", "sprite": "shop_exchange_frame"},
                           {"type": "ButtonBase"}, cls],
            "children": [{"name": "BannerArea", "components": [g.rect([600, 120], (-150, 0))],
                          "children": [image(g, "Banner", [600, 120], (0, 0)),
                                       g.text("Name", "", [600, 36], (0, -44), font=20)]},
                         g.text("NameArea", "", [600, 48], (-150, 0), font=26),
                         image(g, "Medal", [56, 56], (250, 20)),
                         g.text("Number", "", [120, 40], (350, 20), font=26),
                         g.text("LimitTo", "", [300, 32], (300, -44), font=18)]}


def list_page(g):
    return {"name": "MainContent", "layer": "UI",
            "components": [g.rect(g.SCREEN),
                           {"type": "ShopTicketExchangeListScene", "_exchangeListScroller": "List",
                            "_ticketExchangeItemTemplate": "List/RowTemplate", "_noTicketMessage": "NoTicket"}],
            "children": [g.text("NoTicket", "", [800, 48], (0, 0), font=24),
                         {"name": "List",
                          "components": [g.rect([980, 480], (0, -20)), {"type": "RecyclingListView",
                                                                       "horizontal": False}],
                          "children": [list_row(g)]}]}


def detail_item(g, row):
    here = row + "/ItemTemplate"
    cls = {"type": "ShopTicketExchangeDetailItem", "_icon": here + "/Icon", "_needTicketNumber": here + "/Price/Cost",
           "_exchangeLimit": here + "/Stock/Left", "_maxExchangeObject": here + "/SoldOut",
           "_priceObj": here + "/Price", "_stockObj": here + "/Stock", "_medal": here + "/Price/Medal",
           "_button": here, "_introductionButton": here + "/Introduction"}
    return {"name": "ItemTemplate", "active": False,
            "components": [g.rect([180, 220]), {"type": "Image", "sprite": "shop_exchange_item_frame"},
                           {"type": "ButtonBase"}, cls],
            "children": [g.reward_icon(here, "Icon", (0, 40)),
                         {"name": "Price", "components": [g.rect([170, 40], (0, -40))],
                          "children": [image(g, "Medal", [36, 36], (-50, 0)),
                                       g.text("Cost", "", [100, 36], (20, 0), font=22)]},
                         {"name": "Stock", "components": [g.rect([170, 32], (0, -80))],
                          "children": [g.text("Left", "", [170, 32], (0, 0), font=18)]},
                         {"name": "SoldOut", "active": False,
                          "components": [g.rect([180, 220]), {"type": "Image", "color": "#00000080"}],
                          "children": [g.text("Label", "SOLD OUT", [170, 40], (0, 0), font=24, color=0xFFFFFF)]},
                         {"name": "Introduction",
                          "components": [g.rect([40, 40], (70, 90)), {"type": "Image", "sprite": "btn_detail"},
                                         {"type": "ButtonBase"}]}]}


def detail_page(g):
    row = "List/RowTemplate"
    row_obj = {"name": "RowTemplate", "active": False,
               "components": [g.rect([960, 238]), {"type": "ShopTicketExchangeDetailItemView",
                                                   "itemTemplate": row + "/ItemTemplate"}],
               "children": [detail_item(g, row)]}
    return {"name": "MainContent", "layer": "UI",
            "components": [g.rect(g.SCREEN),
                           {"type": "ShopTicketExchangeDetailScene", "_exchangeListScroller": "List",
                            "_ticketExchangeItemViewTemplate": row, "_limitTo": "Head/LimitTo",
                            "_ticketNumber": "Head/TicketNumber", "_name": "Head/Name", "_medal": "Head/Medal"}],
            "children": [{"name": "Head", "components": [g.rect([980, 64], (0, 230))],
                          "children": [g.text("Name", "", [400, 40], (-280, 0), font=26),
                                       image(g, "Medal", [48, 48], (60, 0)),
                                       g.text("TicketNumber", "", [140, 40], (150, 0), font=26),
                                       g.text("LimitTo", "", [300, 32], (360, 0), font=18)]},
                         {"name": "List",
                          "components": [g.rect([980, 430], (0, -40)), {"type": "RecyclingListView",
                                                                       "horizontal": False}],
                          "children": [row_obj]}]}


def confirm_popup(g):
    w, h = g.BODY_SIZES["Middle"]
    l = g.LABELS["jp"]
    b = "PopupBody"
    cls = {"type": "ShopMedalExchangeConfirmPopup", "confirmText": b + "/ConfirmText", "_icon": b + "/Icon",
           "itemName": b + "/ItemName", "ticketNumberBefore": b + "/TicketBefore",
           "ticketNumberAfter": b + "/TicketAfter", "ticketShortMessage": b + "/ShortMessage",
           "_exchangeLimit": b + "/LimitBlock/Limit", "_medal": b + "/Medal"}
    return g.popup_root("ShopMedalExchangeConfirmPopup", cls, (w, h), [
        g.text("ConfirmText", "", [w - 80, 40], (0, 150), font=22),
        g.reward_icon(b, "Icon", (-240, 70)), g.text("ItemName", "", [360, 40], (40, 80)),
        {"name": "LimitBlock", "components": [g.rect([300, 32], (40, 40))],
         "children": [g.text("Limit", "", [300, 32], (0, 0), font=18)]},
        image(g, "Medal", [40, 40], (-230, -10)), *g.before_after("Ticket", -10),
        {"name": "ShortMessage", "active": False, "components": [g.rect([w - 80, 32], (0, -60))],
         "children": [g.text("Text", "アイテムが足りません", [w - 80, 32], (0, 0), font=20, color=0xFF2E7A)]},
        g.button_row(b, ["Negative", "Positive"], {"Negative": l["cancel"], "Positive": l["ok"]}, -h / 2 + 56)])


def result_popup(g):
    w, h = g.BODY_SIZES["Middle"]
    l = g.LABELS["jp"]
    b = "PopupBody"
    cls = {"type": "ShopMedalExchangeResultPopup", "resultText": b + "/ResultText", "_icon": b + "/Icon",
           "itemName": b + "/ItemName", "_exchangeLimit": b + "/LimitArea/Limit",
           "_exchageLimitArea": b + "/LimitArea"}
    return g.popup_root("ShopMedalExchangeResultPopup", cls, (w, h), [
        g.text("ResultText", "", [w - 80, 40], (0, 140), font=22),
        g.reward_icon(b, "Icon", (-240, 40)), g.text("ItemName", "", [360, 40], (40, 50)),
        {"name": "LimitArea", "components": [g.rect([300, 32], (40, 0))],
         "children": [g.text("Limit", "", [300, 32], (0, 0), font=18)]},
        g.button_row(b, ["Close"], {"Close": l["close"]}, -h / 2 + 56)])


def write_exchange_layouts(g, root):
    bundles = g.os.path.join(root, "bundles")
    g.write(bundles, "initial/page/ticket_exchange/index/MainContent", list_page(g))
    g.write(bundles, "initial/page/ticket_exchange/detail/MainContent", detail_page(g))
    g.write(bundles, "initial/popup/shop/shopmedalexchangeconfirmpopup", confirm_popup(g))
    g.write(bundles, "initial/popup/shop/shopmedalexchangeresultpopup", result_popup(g))
