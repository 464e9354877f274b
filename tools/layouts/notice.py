"""The news popup, the notice popup (built in, in a Japanese and a Korean
variant), the legal-notice menu and the event terms popup (bundles)."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import LABELS, background, button_row, text

TAB_LABELS = {
    "jp": {"All": "すべて", "Update": "アップデート", "Bug": "不具合"},
    "kr": {"All": "전체", "Update": "업데이트", "Bug": "버그"},
}
# The legal-notice menu: (object name, label, notice type).
REGULATIONS = [("CommercialLaw", "特定商取引法に基づく表記", 30), ("TermsOfService", "利用規約", 31),
               ("PrivacyPolicy", "プライバシーポリシー", 32), ("UnderTwelve", "12歳以下の方へ", 34)]
COPYRIGHTS = [("License%d" % t, "ライセンス %d" % (t - 9), t) for t in range(10, 21)] + \
             [("MusicRights", "楽曲の権利表記", 21)]


def tab(path, name, label, x):
    full = path + "/" + name
    return {"name": name,
            "components": [rect([220, 60], (x, 0)), {"type": "Image", "sprite": "tab_info"},
                           {"type": "Toggle", "group": path},
                           {"type": "ButtonBase", "textObject": full + "/Label"},
                           {"type": "WebviewTabButton", "_toggleTextBase": full + "/Label",
                            "_selectedFrame": full + "/Frame"}],
            "children": [text("Label", label, [210, 52], (0, 0), font=22),
                         {"name": "Frame", "active": False,
                          "components": [rect([224, 64]), {"type": "Image", "sprite": "tab_info_frame"}]}]}


def close_button(path, label, y):
    return {"name": "CloseButton",
            "components": [rect([200, 64], (0, y)), {"type": "Image", "sprite": "btn_common_close"},
                           {"type": "ButtonBase", "textObject": path + "/CloseButton/Label"}],
            "children": [text("Label", label, [190, 56], (0, 0), font=22, color=0xFFFFFF)]}


def information_popup(lang):
    w, h = 1000, 600
    tabs = "PopupBody/Tabs"
    labels = TAB_LABELS[lang]
    return {"name": "InformationPopup", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "InformationPopup", "_webView": "PopupBody/WebView",
                            "_allTabBtn": tabs + "/All", "_updateTabBtn": tabs + "/Update",
                            "_bugTabBtn": tabs + "/Bug", "_closeButton": "PopupBody/CloseButton"}],
            "children": [background(),
                         {"name": "PopupBody", "components": [rect([w, h]), {"type": "Image", "sprite": "popup_frame"}],
                          "children": [{"name": "Tabs",
                                        "components": [rect([w - 60, 60], (0, h / 2 - 50)), {"type": "ToggleGroup"},
                                                       {"type": "TabGroup", "_toggleGroup": tabs}],
                                        "children": [tab(tabs, n, labels[n], (i - 1) * 240)
                                                     for i, n in enumerate(("All", "Update", "Bug"))]},
                                       {"name": "WebView",
                                        "components": [rect([w - 40, h - 200], (0, -10)), {"type": "VelmoWebView"}]},
                                       close_button("PopupBody", LABELS[lang]["close"], -h / 2 + 56)]}]}


def notation_popup(name, lang, buttons=("Close",)):
    w, h = 880, 560
    body = "PopupBody"
    view = body + "/ScrollView"
    long_text = body + "/LongText"
    return {"name": name, "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "NotationPopup", "_notationDetail": view + "/NormalContent/Detail",
                            "_notationTitle": body + "/Title", "_verticalScrollbar": body + "/Scrollbar",
                            "_scrollView": view, "_itemContent": long_text + "/Viewport/Item",
                            "_longTextScrollBar": long_text + "/Scrollbar", "_longTextScroller": long_text,
                            "_longTextScrollViewPort": long_text + "/Viewport",
                            "_contentWithImgScrollRect": view + "/ContentWithImage",
                            "_normalContent": view + "/NormalContent",
                            "_imageContent": view + "/ContentWithImage/Logo",
                            "_contentText": view + "/ContentWithImage/ContentText"}],
            "children": [background(),
                         {"name": "PopupBody", "components": [rect([w, h]), {"type": "Image", "sprite": "popup_frame"}],
                          "children": [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                                       {"name": "ScrollView",
                                        "components": [rect([w - 80, h - 200], (0, 0)),
                                                       {"type": "ScrollRect", "horizontal": False,
                                                        "content": view + "/NormalContent"}],
                                        "children": [{"name": "NormalContent", "components": [rect([w - 80, h - 200])],
                                                      "children": [text("Detail", "", [w - 100, h - 200], (0, 0))]},
                                                     {"name": "ContentWithImage", "active": False,
                                                      "components": [rect([w - 80, h - 200])],
                                                      "children": [{"name": "Logo",
                                                                    "components": [rect([240, 120], (0, 120)),
                                                                                   {"type": "Image"}]},
                                                                   text("ContentText", "", [w - 100, h - 340],
                                                                        (0, -60))]}]},
                                       {"name": "Scrollbar", "components": [rect([12, h - 200], (w / 2 - 30, 0)),
                                                                            {"type": "Scrollbar"}]},
                                       {"name": "LongText", "active": False,
                                        "components": [rect([w - 80, h - 200], (0, 0))],
                                        "children": [{"name": "Viewport",
                                                      "components": [rect([w - 80, h - 200]),
                                                                     {"type": "VerticalLayoutGroup"}],
                                                      "children": [{"name": "Item", "active": False,
                                                                    "components": [rect([w - 100, 400]),
                                                                                   {"type": "Text", "fontSize": 20},
                                                                                   {"type": "NotationContentItem",
                                                                                    "_text": long_text + "/Viewport/Item"}]}]},
                                                     {"name": "Scrollbar",
                                                      "components": [rect([12, h - 200], (w / 2 - 30, 0)),
                                                                     {"type": "Scrollbar"}]}]},
                                       button_row(body, list(buttons), {"Close": LABELS[lang]["close"],
                                                                        "Negative": LABELS[lang]["cancel"],
                                                                        "Positive": LABELS[lang]["ok"]},
                                                  -h / 2 + 56)]}]}


def entry(path, name, label, notation, y):
    full = path + "/" + name
    return {"name": name,
            "components": [rect([600, 60], (0, y)), {"type": "Image", "sprite": "list_entry"},
                           {"type": "ButtonBase", "textObject": full + "/Label"},
                           {"type": "NotationEntry", "_button": full, "_notationType": notation}],
            "children": [text("Label", label, [580, 52], (0, 0), font=22)]}


def entry_list(path, name, rows, active):
    full = path + "/" + name
    return {"name": name, "active": active,
            "components": [rect([640, 420], (0, -10)), {"type": "VerticalLayoutGroup", "spacing": 8}],
            "children": [entry(full, n, label, t, 180 - i * 68) for i, (n, label, t) in enumerate(rows)]}


def credit_notation_popup():
    w, h = 720, 600
    body = "PopupBody"
    l = LABELS["jp"]
    entries = [body + "/Regulations/" + n for n, _, _ in REGULATIONS] + \
              [body + "/Copyrights/" + n for n, _, _ in COPYRIGHTS]
    categories = body + "/Categories"
    return {"name": "CreditNotationPopup", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "CreditNotationPopup", "_notationCategoriesSelection": categories,
                            "_copyrightNotationContainer": body + "/Copyrights",
                            "_regulationNotationContainer": body + "/Regulations",
                            "_verticalScrollbar": body + "/Scrollbar", "_titleText": body + "/Title",
                            "_commercialLaw": body + "/Regulations/CommercialLaw",
                            "_regulationCategory": categories + "/Regulation",
                            "_copyrightCategory": categories + "/Copyright", "_entries": entries}],
            "children": [background(),
                         {"name": "PopupBody", "components": [rect([w, h]), {"type": "Image", "sprite": "popup_frame"}],
                          "children": [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
                                       {"name": "Categories", "components": [rect([640, 200], (0, 40))],
                                        "children": [category(categories, "Regulation", "規約", 40),
                                                     category(categories, "Copyright", "権利表記", -40)]},
                                       entry_list(body, "Regulations", REGULATIONS, False),
                                       entry_list(body, "Copyrights", COPYRIGHTS, False),
                                       {"name": "Scrollbar", "components": [rect([12, 420], (w / 2 - 30, -10)),
                                                                            {"type": "Scrollbar"}]},
                                       button_row(body, ["Close"], {"Close": l["close"]}, -h / 2 + 56)]}]}


def category(path, name, label, y):
    full = path + "/" + name
    return {"name": name,
            "components": [rect([600, 64], (0, y)), {"type": "Image", "sprite": "list_entry"},
                           {"type": "ButtonBase", "textObject": full + "/Label"}],
            "children": [text("Label", label, [580, 56], (0, 0), font=24)]}


def write_layouts(root):
    res = os.path.join(root, "resources")
    bundles = os.path.join(root, "bundles")
    for lang, suffix in (("jp", ""), ("kr", "Kr")):
        write(res, "popup/top/InformationPopup" + suffix, information_popup(lang))
        write(res, "popup/menu/NotationPopup" + suffix, notation_popup("NotationPopup", lang))
    write(bundles, "initial/popup/menu/creditnotationpopup", credit_notation_popup())
    # Terms to agree to: cancel and agree.
    write(bundles, "initial/popup/event/common/eventtermspopup",
          notation_popup("EventTermsPopup", "jp", ("Negative", "Positive")))

