"""The item shop's layouts: the page "shop" (its list of three entries to a
row, the history and exchange buttons) and its bundle popups under
"initial/popup/shop". Written by popup_layouts_gen.py with its helpers."""


def badge(g, path, name, pos):
    here = path + "/" + name
    return {"name": name, "active": False,
            "components": [g.rect([40, 40], pos), {"type": "Image", "sprite": "badge_bg", "raycastTarget": False},
                           {"type": "Badge", "_text": here + "/Num", "_textForExclamation": here + "/Exclamation",
                            "_badgeDefaultSpt": "badge_bg", "_image": here}],
            "children": [{"name": "Num", "components": [g.rect([40, 40]), {"type": "Text", "fontSize": 20}]},
                         {"name": "Exclamation", "active": False,
                          "components": [g.rect([40, 40]), {"type": "Text", "text": "!", "fontSize": 24}]}]}


def page_button(g, name, label, pos, children=()):
    return {"name": name,
            "components": [g.rect([200, 56], pos), {"type": "Image", "sprite": "btn_common_small"},
                           {"type": "ButtonBase", "textObject": name + "/Label"}],
            "children": [g.text("Label", label, [190, 48], (0, 0), font=22)] + list(children)}


def entry(g, path, name, pos):
    here = path + "/" + name
    limited = here + "/Limited"
    return {"name": name,
            "components": [g.rect([300, 200], pos), {"type": "Image", "sprite": "shop_item_frame"},
                           {"type": "ButtonBase"},
                           {"type": "ShopItemListIcon", "_name": here + "/Name", "_price": here + "/Price",
                            "_icon": here + "/Icon", "_limitedView": limited,
                            "_timeLimitBaloon": limited + "/TimeLimit", "_timeLimitText": limited + "/TimeLimit/Text",
                            "_timeRemainText": limited + "/TimeLimit/Caption", "_upperLimit": limited + "/UpperLimit",
                            "_upperLimitText": limited + "/UpperLimit/Text", "_resetTimeText": limited + "/Reset",
                            "_lock": here + "/Lock",
                            "_newBadge": here + "/New", "_setDetailButton": here + "/Detail", "_button": here}],
            "children": [g.reward_icon(here, "Icon", (0, 30)),
                         g.text("Name", "", [280, 32], (0, -44), font=20),
                         g.text("Price", "", [200, 32], (0, -78), font=22),
                         {"name": "Limited", "active": False, "components": [g.rect([280, 32], (0, 84))],
                          "children": [{"name": "TimeLimit", "active": False,
                                        "components": [g.rect([130, 28], (-70, 0)),
                                                       {"type": "Image", "sprite": "balloon_time_limit"}],
                                        "children": [g.text("Caption", "", [50, 28], (-40, 0), font=16),
                                                     g.text("Text", "", [80, 28], (25, 0), font=16)]},
                                       g.text("Reset", "", [1, 1], (0, 0), font=12),
                                       {"name": "UpperLimit", "active": False,
                                        "components": [g.rect([130, 28], (70, 0))],
                                        "children": [g.text("Text", "", [130, 28], (0, 0), font=18)]}]},
                         {"name": "Lock", "active": False,
                          "components": [g.rect([300, 200]), {"type": "Image", "color": "#00000080"}]},
                         badge(g, here, "New", (130, 80)),
                         {"name": "Detail", "active": False,
                          "components": [g.rect([48, 48], (120, -70)), {"type": "Image", "sprite": "btn_detail"},
                                         {"type": "ButtonBase"}]}]}


def shop_page(g):
    row_path = "List/RowTemplate"
    places = ["Left", "Center", "Right"]
    row = {"name": "RowTemplate", "active": False,
           "components": [g.rect([960, 214]), {"type": "ShopListItem",
                                               "_icons": [row_path + "/" + p for p in places]}],
           "children": [entry(g, row_path, p, ((i - 1) * 320, 0)) for i, p in enumerate(places)]}
    return {"name": "MainContent", "layer": "UI",
            "components": [g.rect(g.SCREEN),
                           {"type": "ShopItemTopScene", "_shopListScroller": "List", "_shopListView": row_path,
                            "_ticketExchangeBadge": "ExchangeButton/Badge", "_historyButton": "HistoryButton",
                            "_exchangeButton": "ExchangeButton"}],
            "children": [page_button(g, "HistoryButton", "購入履歴", (-420, 230)),
                         page_button(g, "ExchangeButton", "メダル交換", (420, 230),
                                     [badge(g, "ExchangeButton", "Badge", (90, 20))]),
                         {"name": "List",
                          "components": [g.rect([980, 430], (0, -30)), {"type": "RecyclingListView",
                                                                       "horizontal": False}],
                          "children": [row]}]}


def count_step(g, name, label, pos):
    return {"name": name,
            "components": [g.rect([64, 64], pos), {"type": "Image", "sprite": "btn_" + name.lower()},
                           {"type": "ButtonBase"}],
            "children": [g.text("Label", label, [56, 56], (0, 0), font=28)]}


def purchase_popup(g):
    w, h = g.BODY_SIZES["Large"]
    l = g.LABELS["jp"]
    b = "PopupBody"
    cls = {"type": "ShopPurchasePopup", "_itemIcon": b + "/ItemIcon", "_description": b + "/Description",
           "_beforeCurrency": b + "/DiamondBefore", "_afterCurrency": b + "/DiamondAfter",
           "_itemName": b + "/ItemName", "_itemBuyCount": b + "/BuyCount", "_btnDecrease": b + "/Minus",
           "_btnIncrease": b + "/Plus", "_itemBuySlider": b + "/Slider", "_errorText": b + "/Error"}
    return g.popup_root("ShopPurchasePopup", cls, (w, h), [
        g.reward_icon(b, "ItemIcon", (-300, 150)), g.text("ItemName", "", [400, 40], (0, 170)),
        g.text("Description", "", [w - 80, 40], (0, 120), font=22), *g.before_after("Diamond", 60),
        g.text("BuyCount", "", [200, 40], (0, 0), font=24),
        count_step(g, "Minus", "-", (-300, -60)), count_step(g, "Plus", "+", (300, -60)),
        {"name": "Slider", "components": [g.rect([480, 32], (0, -60)), {"type": "Slider", "wholeNumbers": True}]},
        g.text("Error", "", [w - 80, 36], (0, -120), font=20, color=0xFF2E7A),
        g.button_row(b, ["Negative", "Positive"], {"Negative": l["cancel"], "Positive": l["ok"]}, -h / 2 + 56)])


def purchase_completed_popup(g):
    w, h = g.BODY_SIZES["Middle"]
    l = g.LABELS["jp"]
    b = "PopupBody"
    cls = {"type": "ShopPurchaseCompletedPopup", "_itemIcon": b + "/ItemIcon", "_description": b + "/Description",
           "_itemName": b + "/ItemName", "_cardMaxContainer": b + "/CardMax",
           "_cardMaxBefore": b + "/CardMax/CardBefore", "_cardMaxAfter": b + "/CardMax/CardAfter"}
    return g.popup_root("ShopPurchaseCompletedPopup", cls, (w, h), [
        g.reward_icon(b, "ItemIcon", (-240, 100)), g.text("ItemName", "", [360, 40], (40, 110)),
        g.text("Description", "", [w - 80, 40], (0, 30), font=22),
        {"name": "CardMax", "active": False, "components": [g.rect([w - 80, 40], (0, -30))],
         "children": g.before_after("Card", 0)},
        g.button_row(b, ["Negative", "Positive"], {"Negative": l["close"], "Positive": l["ok"]}, -h / 2 + 56)])


def currency_history_popup(g):
    w, h = g.BODY_SIZES["Large"]
    l = g.LABELS["jp"]
    b = "PopupBody"
    list_path = b + "/List"
    row_path = list_path + "/RowTemplate"
    row = {"name": "RowTemplate", "active": False,
           "components": [g.rect([800, 96]),
                          {"type": "ShopCurrencyHistoryPopupItem", "_createdDate": row_path + "/Date",
                           "_description": row_path + "/Description", "_paidCurrency": row_path + "/Paid",
                           "_freeCurrency": row_path + "/Free"}],
           "children": [g.text("Date", "", [260, 32], (-260, 24), font=18),
                        g.text("Description", "", [500, 36], (-140, -18), font=20),
                        g.text("Paid", "", [120, 36], (220, 0), font=22),
                        g.text("Free", "", [120, 36], (340, 0), font=22)]}
    cls = {"type": "ShopCurrencyHistoryPopup", "_scroller": list_path, "_rowTemplate": row_path,
           "_totalDiamond": b + "/Total", "_freeDiamond": b + "/Free", "_paidDiamond": b + "/Paid"}
    return g.popup_root("ShopCurrencyHistoryPopup", cls, (w, h), [
        g.text("Title", "ダイヤ履歴", [w - 60, 48], (0, h / 2 - 40), font=28),
        g.text("Total", "", [200, 36], (-240, h / 2 - 100)), g.text("Free", "", [200, 36], (0, h / 2 - 100)),
        g.text("Paid", "", [200, 36], (240, h / 2 - 100)),
        {"name": "List", "components": [g.rect([820, 320], (0, -20)), {"type": "RecyclingListView",
                                                                      "horizontal": False}],
         "children": [row]},
        g.button_row(b, ["Close"], {"Close": l["close"]}, -h / 2 + 56)])


def item_detail_popup(g):
    w, h = g.BODY_SIZES["Large"]
    l = g.LABELS["jp"]
    b = "PopupBody"
    content = b + "/Scroll/Viewport/Content"
    row_path = content + "/RowTemplate"
    row = {"name": "RowTemplate", "active": False,
           "components": [g.rect([620, 110]),
                          {"type": "ReceiveRewardsResultListItem", "_line": row_path + "/DottedLine",
                           "_icon": row_path + "/Icon", "_nameText": row_path + "/Name",
                           "_countText": row_path + "/Count"}],
           "children": [g.reward_icon(row_path, "Icon", (-250, 0)), g.text("Name", "", [340, 40], (0, 0)),
                        g.text("Count", "", [120, 40], (240, 0)),
                        {"name": "DottedLine", "components": [g.rect([600, 4], (0, -53)),
                                                              {"type": "Image", "sprite": "line_dotted"}]}]}
    cls = {"type": "ShopItemDetailPopup", "_shopItemIcon": b + "/Icon", "_nameText": b + "/Name",
           "_descriptionText": b + "/Description", "_attentionText": b + "/Attention", "_itemTemplate": row_path,
           "_scrollView": content}
    return g.popup_root("ShopItemDetailPopup", cls, (w, h), [
        g.reward_icon(b, "Icon", (-320, h / 2 - 80)), g.text("Name", "", [500, 40], (40, h / 2 - 60)),
        g.text("Description", "", [w - 80, 40], (0, h / 2 - 130), font=20),
        g.scroll_list(b, row, 240), g.text("Attention", "", [w - 80, 32], (0, -h / 2 + 110), font=18),
        g.button_row(b, ["Close"], {"Close": l["close"]}, -h / 2 + 56)])


def write_shop_layouts(g, root):
    bundles = g.os.path.join(root, "bundles")
    g.write(bundles, "initial/page/shop/index/MainContent", shop_page(g))
    g.write(bundles, "initial/popup/shop/shoppurchasepopup", purchase_popup(g))
    g.write(bundles, "initial/popup/shop/shoppurchasecompletedpopup", purchase_completed_popup(g))
    g.write(bundles, "initial/popup/shop/shopcurrencyhistorypopup", currency_history_popup(g))
    g.write(bundles, "initial/popup/shop/shopitemdetailpopup", item_detail_popup(g))
