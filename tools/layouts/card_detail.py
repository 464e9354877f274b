"""The layouts of the card detail page and its popups (level-up, limit
break, the card popup)."""
import os

from layouts import popups
from layouts.kit import SCREEN, rect, write
from layouts.parts import ATTRIBUTE_SPRITES, BODY_SIZES, LABELS, button_row, popup_root, reward_icon, text


DOTS = 3  # limit-break dots: at least the most limit breaks a card can take
REWARD_SLOTS = 4


def large_card(path, name, size, pos):
    p = path + "/" + name if path else name
    return {"name": name,
            "components": [rect(size, pos),
                           {"type": "LargeCard", "_bg": p + "/Bg", "_frame": p + "/Frame", "_name": p + "/Name",
                            "_indicator": p + "/Indicator"}],
            "children": [{"name": "Bg", "components": [rect(size), {"type": "Image"}]},
                         {"name": "Frame", "components": [rect(size), {"type": "Image"}]},
                         {"name": "Name", "components": [rect([size[0], 60], (0, -size[1] / 2 + 30)),
                                                         {"type": "Image"}]},
                         {"name": "Indicator", "components": [rect([80, 80]), {"type": "ItemIndicator"}]}]}


def plain_button(name, label, size, pos, sprite="btn_common_positive"):
    return {"name": name, "components": [rect(size, pos), {"type": "Image", "sprite": sprite},
                                         {"type": "ButtonBase"}],
            "children": [text("Label", label, [size[0] - 10, size[1] - 8], (0, 0), font=22, color=0xFFFFFF)]}


def dots(name, pos, count):
    return {"name": name, "components": [rect([40 * count, 32], pos)],
            "children": [{"name": "Dot%d" % i, "components": [rect([28, 28], ((i - (count - 1) / 2) * 36, 0)),
                                                              {"type": "Image", "sprite": "icon_exceed_star"}]}
                         for i in range(count)]}


def dot_paths(path, name, count):
    return [path + "/" + name + "/Dot%d" % i for i in range(count)]


def attribute_image(path, name, pos):
    return {"name": name, "components": [rect([48, 48], pos), {"type": "Image"},
                                         {"type": "CardAttributeImage", "_attributeImage": path + name,
                                          "_attributeSpriteList": ATTRIBUTE_SPRITES}]}


def toggle(path, name, pos, sprite):
    return {"name": name, "components": [rect([96, 56], pos), {"type": "Image", "sprite": sprite},
                                         {"type": "Toggle", "graphic": path + "/" + name + "/On"}],
            "children": [{"name": "On", "components": [rect([96, 56]), {"type": "Image", "sprite": sprite + "_on"}]}]}


def gauge(name, size, pos):
    return {"name": name, "components": [rect(size, pos), {"type": "Image", "sprite": "gauge_bg"},
                                         {"type": "Slider", "minValue": 0, "maxValue": 1}]}


def exceed_animation():
    return {"name": "ExceedAnimation", "active": False,
            "components": [rect(SCREEN), {"type": "Animator", "controller": "animations/card/CardExceedAnimation"},
                           {"type": "CardExceedAnimation", "_animator": "ExceedAnimation",
                            "_beforeCard": "ExceedAnimation/Before", "_afterCard": "ExceedAnimation/After",
                            "_beforeDots": dot_paths("ExceedAnimation", "BeforeDots", DOTS),
                            "_afterDots": dot_paths("ExceedAnimation", "AfterDots", DOTS),
                            "_beforeCapText": "ExceedAnimation/BeforeCap", "_afterCapText": "ExceedAnimation/AfterCap",
                            "_screenButton": "ExceedAnimation/Screen"}],
            "children": [{"name": "Screen", "components": [rect(SCREEN), {"type": "Image", "color": "#000000CC"},
                                                           {"type": "ButtonBase"}]},
                         large_card("ExceedAnimation", "Before", [360, 260], (-260, 40)),
                         large_card("ExceedAnimation", "After", [360, 260], (260, 40)),
                         dots("BeforeDots", (-260, -120), DOTS), dots("AfterDots", (260, -120), DOTS),
                         text("BeforeCap", "", [160, 40], (-260, -170), color=0xFFFFFF),
                         text("AfterCap", "", [160, 40], (260, -170), color=0xFFFFFF)]}


def card_detail_page():
    params = [("Heart", -60), ("Beauty", -100), ("Body", -140)]
    cls = {"type": "CardDetailController", "_pageStartAnimation": "", "_largeCard": "Picture", "_cardImageButton": "Picture/Tap",
           "_nameText": "Info/Name", "_levelText": "Info/Level", "_levelMaxText": "Info/LevelMax",
           "_nextExpText": "Info/NextExp", "_levelGauge": "Info/Gauge",
           "_heartPwText": "Info/HeartPw", "_beautyPwText": "Info/BeautyPw", "_bodyPwText": "Info/BodyPw",
           "_potentialRateText": "Info/Potential/Rate", "_potentialButton": "Info/Potential",
           "_potentialBalloon": "Info/Potential/Balloon",
           "_skillLabel": "Info/SkillLabel", "_skillText": "Info/Skill", "_attributeImage": "Info/Attribute",
           "_ablilityGauge": dot_paths("Info", "Exceed", DOTS),
           "_lockButton": "Buttons/Lock", "_viewSwitchButton": "Buttons/ViewSwitch",
           "_levelUpButton": "Buttons/LevelUp", "_levelUpLabel": "Buttons/LevelUp/Label",
           "_skillUpButton": "Buttons/SkillUp", "_skillUpLabel": "Buttons/SkillUp/Label",
           "_byeButton": "Buttons/Bye", "_mypageButton": "Buttons/Mypage", "_mypageButtonImage": "Buttons/Mypage",
           "_profileButton": "Buttons/Profile", "_profileButtonImage": "Buttons/Profile",
           "_favoriteActiveSprite": "btn_favorite_on", "_favoriteInactiveSprite": "btn_favorite_off",
           "_levelUpEffect": "LevelUpEffect", "_viewCardPop": "ViewCardPop",
           "_exceedAnimation": "ExceedAnimation", "_exceedAnimationParent": "AnimationParent"}
    view = popups.view_card_pop()
    view["active"] = False
    for key in ("_cardImage", "_touchArea"):
        view["components"][1][key] = "ViewCardPop/" + view["components"][1][key]
    for child in view["children"]:
        if child["name"] == "Card":
            card = child["components"][1]
            for key in ("_bg", "_frame", "_name", "_indicator"):
                card[key] = "ViewCardPop/" + card[key]
    picture = large_card("", "Picture", [560, 400], (-260, 20))
    picture["children"].append({"name": "Tap", "components": [rect([560, 400]), {"type": "ButtonBase"}]})
    info = {"name": "Info", "components": [rect([480, 480], (300, 20))],
            "children": [text("Name", "", [460, 40], (0, 200), font=26),
                         text("Level", "", [120, 40], (-160, 150), font=28),
                         text("LevelMax", "", [160, 40], (-20, 150)),
                         text("NextExp", "", [200, 32], (120, 150), font=20),
                         gauge("Gauge", [440, 16], (0, 115)),
                         attribute_image("Info/", "Attribute", (-200, 60)),
                         dots("Exceed", (100, 60), DOTS)] +
                        [text(n + "Pw", "", [200, 36], (0, y)) for n, y in params] +
                        [{"name": "Potential", "components": [rect([200, 48], (120, -190)), {"type": "Image"},
                                                              {"type": "ButtonBase"}],
                          "children": [text("Rate", "", [180, 40], (0, 0)),
                                       {"name": "Balloon", "components": [rect([160, 48], (0, 50)),
                                                                          {"type": "Image"}]}]},
                         text("SkillLabel", "", [120, 32], (-170, -180), font=20),
                         text("Skill", "", [300, 60], (-60, -220), font=18)]}
    buttons = {"name": "Buttons", "components": [rect([1136, 80], (0, -270))],
               "children": [toggle("Buttons", "Lock", (-500, 0), "btn_lock"),
                            toggle("Buttons", "ViewSwitch", (-390, 0), "btn_switch"),
                            plain_button("LevelUp", "", [180, 64], (-200, 0)),
                            plain_button("SkillUp", "", [180, 64], (0, 0)),
                            plain_button("Bye", "売却", [140, 64], (170, 0), "btn_common_negative"),
                            plain_button("Mypage", "ホーム", [140, 64], (320, 0), "btn_favorite_on"),
                            plain_button("Profile", "プロフ", [140, 64], (470, 0), "btn_favorite_on")]}
    effect = {"name": "LevelUpEffect", "active": False,
              "components": [rect([600, 200], (300, 150)), {"type": "Animator", "controller": "animations/card/LevelUpEffect"},
                             {"type": "AnimationController"}]}
    # The picture and the details jump outwards and slide back as the page
    # has loaded.
    start = {"type": "PageStartAnimation", "Left": "Picture", "Right": "Info", "page": "CARD_Detail"}
    return {"name": "MainContent", "layer": "UI", "components": [rect(SCREEN), cls, start],
            "children": [picture, info, buttons, effect,
                         {"name": "AnimationParent", "components": [rect(SCREEN)]},
                         exceed_animation(), view]}


def before_after_texts(name, y, x=(-150, 150)):
    return [text(name + "Before", "", [200, 36], (x[0], y)), text(name + "After", "", [200, 36], (x[1], y))]


def card_enhance_popup():
    w, h = BODY_SIZES["Large"]
    b = "PopupBody/"
    cls = {"type": "CardEnhancePopup", "_descriptionText": b + "Description",
           "_pointBeforeText": b + "PointBefore", "_pointAfterText": b + "PointAfter",
           "_paramBeforeTexts": [b + "Param%dBefore" % i for i in (1, 2, 3)],
           "_paramAfterTexts": [b + "Param%dAfter" % i for i in (1, 2, 3)],
           "_levelBeforeText": b + "LevelBefore", "_levelAfterText": b + "LevelAfter",
           "_decreaseButton": b + "Decrease", "_increaseButton": b + "Increase", "_maxButton": b + "Max",
           "_errorText": b + "Error"}
    children = [text("Description", "", [w - 60, 40], (0, h / 2 - 50))]
    children += before_after_texts("Point", 160) + before_after_texts("Level", 110)
    for i in (1, 2, 3):
        children += before_after_texts("Param%d" % i, 110 - 45 * i)
    children += [plain_button("Decrease", "-", [80, 56], (-160, -110)),
                 plain_button("Increase", "+", [80, 56], (-60, -110)),
                 plain_button("Max", "MAX", [100, 56], (60, -110)),
                 text("Error", "レッスンノートが足りません", [w - 80, 32], (0, -160), font=20, color=0xCC3333),
                 button_row("PopupBody", ["Negative", "Positive"],
                              {"Negative": LABELS["jp"]["cancel"], "Positive": "レベルアップ"}, -h / 2 + 56)]
    return popup_root("CardEnhancePopup", cls, (w, h), children)


def exceed_row(path):
    p = path + "/RowTemplate"
    return {"name": "RowTemplate", "active": False,
            "components": [rect([120, 120]),
                           {"type": "CardExceedPopupItem", "_icon": p + "/Icon", "_lockMask": p + "/LockMask",
                            "_button": p + "/Icon", "_checkImage": p + "/Check", "_inDeckMark": p + "/InDeck",
                            "_lockMark": p + "/Lock"}],
            "children": [dict(reward_icon(p, "Icon", (0, 0)),
                              components=reward_icon(p, "Icon", (0, 0))["components"] + [{"type": "ButtonBase"}]),
                         {"name": "LockMask", "components": [rect([96, 96]), {"type": "Image", "color": "#00000088"}]},
                         {"name": "Check", "components": [rect([40, 40], (36, 36)), {"type": "Image"}]},
                         {"name": "InDeck", "components": [rect([40, 24], (-30, 40)), {"type": "Image"}]},
                         {"name": "Lock", "components": [rect([24, 24], (36, -36)), {"type": "Image"}]}]}


def tab_button(path, name, pos):
    p = path + "/" + name
    return {"name": name,
            "components": [rect([240, 56], pos), {"type": "Image", "sprite": "tab_popup_head"},
                           {"type": "PopupHeadTabButton", "_disabledText": p + "/Selected", "_enabledText": p + "/Label",
                            "_frame": p + "/Frame"}],
            "children": [{"name": "Frame", "components": [rect([240, 56]), {"type": "Image",
                                                                              "sprite": "tab_popup_head_on"}]},
                         text("Label", "", [230, 48], (0, 0), font=22),
                         text("Selected", "", [230, 48], (0, 0), font=22, color=0xFFFFFF)]}


def card_exceed_popup():
    w, h = BODY_SIZES["Large"]
    b = "PopupBody/"
    tab_path = b + "HeadTab"
    content = b + "Cards/Viewport/Content"
    cls = {"type": "CardExceedPopup", "_tabHeader": tab_path, "_largeCard": b + "Picture",
           "_countBeforeText": b + "CountBefore", "_countAfterText": b + "CountAfter",
           "_capBeforeText": b + "CapBefore", "_capAfterText": b + "CapAfter",
           "_rowTemplate": content + "/RowTemplate", "_cardList": b + "Cards", "_itemContainer": b + "Items",
           "_itemCountBeforeText": b + "Items/CountBefore", "_itemCountAfterText": b + "Items/CountAfter",
           "_itemIcon": b + "Items/Icon", "_itemErrorText": b + "Items/Error", "_cardErrorText": b + "CardError"}
    cards = {"name": "Cards", "components": [rect([520, 200], (100, -60)),
                                             {"type": "ScrollRect", "content": content, "viewport": b + "Cards/Viewport",
                                              "vertical": False}],
             "children": [{"name": "Viewport", "components": [rect([520, 200])],
                           "children": [{"name": "Content", "components": [rect([520, 200]),
                                                                           {"type": "HorizontalLayoutGroup",
                                                                            "spacing": 8}],
                                         "children": [exceed_row(content)]}]}]}
    items = {"name": "Items", "active": False, "components": [rect([520, 200], (100, -60))],
             "children": [reward_icon(b + "Items", "Icon", (-180, 0))] + before_after_texts("Count", 0, (-20, 160)) +
                         [text("Error", "フラワーが足りません", [400, 32], (60, -70), font=20, color=0xCC3333)]}
    children = [{"name": "HeadTab",
                 "components": [rect([520, 64], (0, h / 2 - 50)), {"type": "HorizontalLayoutGroup", "spacing": 20},
                                {"type": "PopupHeadTab", "_buttonLayout": tab_path,
                                 "_options": [{"messageId": "card_limit_break_tab_card"},
                                              {"messageId": "card_limit_break_tab_item"}]}],
                 "children": [tab_button(tab_path, "Card", (-130, 0)), tab_button(tab_path, "Item", (130, 0))]},
                large_card("PopupBody", "Picture", [240, 170], (-300, 90))]
    children += before_after_texts("Count", 120, (40, 260)) + before_after_texts("Cap", 70, (40, 260))
    children += [cards, items, text("CardError", "限界突破に使えるカードがありません", [500, 32], (100, -60), font=20),
                 button_row("PopupBody", ["Negative", "Positive"],
                              {"Negative": LABELS["jp"]["cancel"], "Positive": "限界突破"}, -h / 2 + 56)]
    return popup_root("CardExceedPopup", cls, (w, h), children)


def reward_slot(path, i):
    p = path + "/Slot%d" % i
    return {"name": "Slot%d" % i,
            "components": [rect([560, 56], (0, 60 - 60 * i)),
                           {"type": "CardDetailPopupCharmRewardItem", "_conditionText": p + "/Condition",
                            "_nameText": p + "/Name", "_image": p + "/Image"}],
            "children": [{"name": "Image", "components": [rect([48, 48], (-250, 0)), {"type": "Image"}]},
                         text("Name", "", [260, 40], (-60, 0)), text("Condition", "", [200, 40], (180, 0), font=20)]}


def card_detail_popup():
    w, h = BODY_SIZES["Large"]
    b = "PopupBody/"
    own = b + "Owned/"
    pre = b + "Preview/"
    cls = {"type": "CardDetailPopup", "_largeCard": b + "Picture", "_nameText": b + "Name",
           "_arrowContainer": b + "Arrows", "_nextButton": b + "Arrows/Next", "_backButton": b + "Arrows/Back",
           "_cardDots": b + "CardDots", "_ownedContainer": b + "Owned", "_levelText": own + "Level",
           "_nextLevelText": own + "NextLevel", "_paramTexts": [own + "Param%d" % i for i in (1, 2, 3)],
           "_attributeImage": own + "Attribute", "_levelGauge": own + "Gauge",
           "_exceedDots": dot_paths(b + "Owned", "Exceed", DOTS), "_skillText": own + "Skill",
           "_previewContainer": b + "Preview", "_pageNextButton": pre + "Next", "_pageBackButton": pre + "Back",
           "_previewDots": pre + "PageDots", "_paramPage": pre + "Params",
           "_paramPageAttribute": pre + "Params/Attribute", "_paramPageSkillText": pre + "Params/Skill",
           "_paramPageTexts": [pre + "Params/Param%d" % i for i in (1, 2, 3)], "_rewardPage": pre + "Rewards",
           "_rewardSlots": [pre + "Rewards/Slot%d" % i for i in range(REWARD_SLOTS)],
           "_rewardEmptyText": pre + "Rewards/Empty"}

    def slider_dot(path, name, pos):
        return {"name": name, "components": [rect([200, 24], pos),
                                             {"type": "SliderDot", "_dot": path + name + "/Dot", "_activeImage": "dot_on",
                                              "_deActiveImage": "dot_off"}],
                "children": [{"name": "Dot", "active": False, "components": [rect([16, 16]), {"type": "Image"}]}]}

    owned = {"name": "Owned", "components": [rect([520, 300], (160, -10))],
             "children": [text("Level", "", [200, 36], (-150, 120)), text("NextLevel", "", [220, 32], (100, 120)),
                          gauge("Gauge", [480, 14], (0, 90)), attribute_image(own, "Attribute", (-220, 50)),
                          dots("Exceed", (60, 50), DOTS)] +
                         [text("Param%d" % i, "", [200, 32], (-100, 40 - 36 * i)) for i in (1, 2, 3)] +
                         [text("Skill", "", [480, 60], (0, -120), font=18)]}
    params = {"name": "Params", "components": [rect([520, 300])],
              "children": [attribute_image(pre + "Params/", "Attribute", (-220, 110)),
                           text("Skill", "", [480, 60], (0, -110), font=18)] +
                          [text("Param%d" % i, "", [200, 32], (-100, 100 - 40 * i)) for i in (1, 2, 3)]}
    rewards = {"name": "Rewards", "active": False, "components": [rect([520, 300])],
               "children": [reward_slot(pre + "Rewards", i) for i in range(REWARD_SLOTS)] +
                           [text("Empty", "報酬はありません", [400, 40], (0, 0))]}
    preview = {"name": "Preview", "active": False, "components": [rect([520, 300], (160, -10))],
               "children": [params, rewards, plain_button("Back", "<", [48, 48], (-280, 0)),
                            plain_button("Next", ">", [48, 48], (280, 0)), slider_dot(pre, "PageDots", (0, -140))]}
    arrows = {"name": "Arrows", "active": False, "components": [rect([w, 80])],
              "children": [plain_button("Back", "<", [56, 80], (-w / 2 + 20, 0)),
                           plain_button("Next", ">", [56, 80], (w / 2 - 20, 0))]}
    children = [text("Name", "", [w - 80, 40], (0, h / 2 - 40), font=26),
                large_card("PopupBody", "Picture", [300, 220], (-260, 20)), owned, preview, arrows,
                slider_dot(b, "CardDots", (0, -h / 2 + 110)),
                button_row("PopupBody", ["Negative", "Positive"],
                             {"Negative": LABELS["jp"]["close"], "Positive": "詳細へ"}, -h / 2 + 56)]
    return popup_root("CardDetailPopup", cls, (w, h), children)


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/carddetail/index/MainContent", card_detail_page())
    write(bundles, "initial/popup/card/cardenhancepopup", card_enhance_popup())
    write(bundles, "initial/popup/card/cardexceedpopup", card_exceed_popup())
    write(bundles, "initial/popup/card/carddetailpopup", card_detail_popup())
