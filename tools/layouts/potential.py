"""The layouts of the potential board page and its popups (open a piece,
pay with diamonds, the reward announcement, play the reward)."""
import os

from layouts.card_detail import large_card, plain_button
from layouts.kit import SCREEN, rect, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, reward_icon, text


BOARDS_SHOWN = 2
BOARD_SIZE = [440, 300]
PIECE_SIZE = [80, 80]
# Left, top, right, bottom, centre.
PIECES = [("Left", (-160, 0)), ("Top", (0, 100)), ("Right", (160, 0)), ("Bottom", (0, -100)), ("Center", (0, 0))]
ATTRIBUTES = ["sub", "berry", "mint", "citrus"]
REWARD_KINDS = list(range(15)) + [111]


def sprites(prefix, names, suffix):
    return ["%s_%s%s" % (prefix, n, suffix) for n in names]


def piece_image(path, name, size, pos=(0, 0), lock=False):
    p = path + "/" + name
    cls = {"type": "PotentialPieceImage", "_image": p,
           "_attributeActiveSprites": sprites("icon_potential", ATTRIBUTES, ""),
           "_attributeInactiveSprites": sprites("icon_potential", ATTRIBUTES, "_off"),
           "_rewardActiveSprites": sprites("icon_potential_reward", REWARD_KINDS, ""),
           "_rewardInactiveSprites": sprites("icon_potential_reward", REWARD_KINDS, "_off")}
    children = []
    if lock:
        cls["_lockImage"] = p + "/Lock"
        children.append({"name": "Lock", "active": False,
                         "components": [rect([40, 40], (24, 24)), {"type": "Image", "sprite": "icon_lock"}]})
    return {"name": name, "components": [rect(size, pos), {"type": "Image"}, cls], "children": children}


def effect(name, sprite):
    return {"name": name, "active": False, "components": [rect([96, 96]), {"type": "Image", "sprite": sprite}]}


def piece(path, name, pos):
    p = path + "/" + name
    return {"name": name,
            "components": [rect(PIECE_SIZE, pos), {"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"},
                           {"type": "PotentialPiece", "_iconImage": p + "/Icon", "_newEffect": p + "/New",
                            "_rewardNewEffect": p + "/RewardNew", "_openedRewardEffect": p + "/OpenedReward",
                            "_openEffect": p + "/Open", "_button": p}],
            "children": [piece_image(p, "Icon", PIECE_SIZE, lock=name == "Left"),
                         effect("New", "effect_potential_new"),
                         effect("RewardNew", "effect_potential_reward_new"),
                         effect("OpenedReward", "effect_potential_opened_reward"),
                         effect("Open", "effect_potential_open")]}


def line(path, name, pos):
    p = path + "/" + name + "Line"
    return {"name": name + "Line",
            "components": [rect([60, 12], pos),
                           {"type": "PotentialPieceLine", "_activeImage": p + "/On", "_inactiveImage": p + "/Off"}],
            "children": [{"name": "On", "active": False,
                          "components": [rect([60, 12]), {"type": "Image", "sprite": "line_potential_on"}]},
                         {"name": "Off", "components": [rect([60, 12]), {"type": "Image",
                                                                          "sprite": "line_potential_off"}]}]}


def board(path):
    p = path + "/BoardTemplate"
    lines = [line(p, n, (x * 0.5 - (100 if n == "Left" else 0), y * 0.5)) for n, (x, y) in PIECES]
    return {"name": "BoardTemplate", "active": False,
            "components": [rect(BOARD_SIZE), {"type": "Image", "sprite": "bg_potential_board"},
                           {"type": "PotentialBoard", "_pieceList": [p + "/" + n for n, _ in PIECES],
                            "_lineList": [p + "/" + n + "Line" for n, _ in PIECES]}],
            "children": lines + [piece(p, n, pos) for n, pos in PIECES]}


def potential_page():
    content = "Scroll/Viewport/Content"
    cls = {"type": "PotentialController", "_largeCard": "Picture", "_boardTemplate": content + "/BoardTemplate",
           "_scrollView": "Scroll", "_scrollContent": content, "_viewport": "Scroll/Viewport",
           "_mentalityText": "Status/Mentality", "_beautyText": "Status/Beauty", "_vitalityText": "Status/Vitality",
           "_openRateText": "Status/Rate", "_rewardImageTemplate": "Reward/Images/Template",
           "_rewardImageContainer": "Reward/Images", "_rewardRoot": "Reward", "_statusRoot": "Status",
           "_rewardBackground": "Reward/Background", "_statusBackground": "Status/Background",
           "_inputMask": "InputMask"}
    width = BOARD_SIZE[0] * BOARDS_SHOWN
    scroll = {"name": "Scroll",
              "components": [rect([width, BOARD_SIZE[1]], (120, 60)),
                             {"type": "ScrollRect", "content": content, "viewport": "Scroll/Viewport",
                              "vertical": False}],
              "children": [{"name": "Viewport", "components": [rect([width, BOARD_SIZE[1]])],
                            "children": [{"name": "Content",
                                          "components": [rect([width, BOARD_SIZE[1]]),
                                                         {"type": "HorizontalLayoutGroup"}],
                                          "children": [board(content)]}]}]}
    status = {"name": "Status", "components": [rect([420, 150], (-300, -220))],
              "children": [{"name": "Background", "components": [rect([420, 150]),
                                                                  {"type": "Image", "sprite": "bg_potential_status"}]},
                           text("Mentality", "", [120, 36], (-130, 30)), text("Beauty", "", [120, 36], (0, 30)),
                           text("Vitality", "", [120, 36], (130, 30)),
                           text("Rate", "", [160, 40], (0, -35), font=28)]}
    reward = {"name": "Reward", "components": [rect([420, 150], (300, -220))],
              "children": [{"name": "Background", "components": [rect([420, 150]),
                                                                  {"type": "Image", "sprite": "bg_potential_reward"}]},
                           {"name": "Images", "components": [rect([380, 100]),
                                                             {"type": "HorizontalLayoutGroup", "spacing": 10}],
                            "children": [piece_image("Reward/Images", "Template", [80, 80])]}]}
    reward["children"][1]["children"][0]["active"] = False
    mask = {"name": "InputMask", "active": False,
            "components": [rect(SCREEN), {"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"}]}
    return {"name": "MainContent", "layer": "UI", "components": [rect(SCREEN), cls],
            "children": [large_card("", "Picture", [300, 220], (-380, 100)), scroll, status, reward, mask]}


def result_list(path):
    p = path + "/Results"

    def row(name):
        r = p + "/" + name
        return {"name": name, "active": False,
                "components": [rect([200, 80]), {"type": "PotentialOpenPieceResult", "_messageText": r + "/Text",
                                                   "_image": r + "/Image"}],
                "children": [piece_image(r, "Image", [64, 64], (-60, 0)), text("Text", "", [120, 40], (40, 0))]}

    return {"name": "Results",
            "components": [rect([640, 90], (0, 10)), {"type": "HorizontalLayoutGroup", "spacing": 10},
                           {"type": "PotentialOpenPieceResultList", "_container": p,
                            "_paramTemplate": p + "/ParamTemplate", "_rewardTemplate": p + "/RewardTemplate"}],
            "children": [row("ParamTemplate"), row("RewardTemplate")]}


def open_piece_popup():
    w, h = BODY_SIZES["Large"]
    b = "PopupBody"
    costs = b + "/Costs"
    cls = {"type": "PotentialOpenPiecePopup", "_resultList": b + "/Results", "_errorText": b + "/Error",
           "_costTemplate": costs + "/Template", "_costContainer": costs, "_currencyButton": b + "/UseCurrency",
           "_termButton": b + "/Term"}
    cost = {"name": "Template", "active": False,
            "components": [rect([140, 140]), {"type": "PotentialCostItem", "_icon": costs + "/Template/Icon",
                                                "_text": costs + "/Template/Held"}],
            "children": [reward_icon(costs + "/Template", "Icon", (0, 20)),
                         text("Held", "", [120, 32], (0, -50), font=20)]}
    children = [text("Title", "ポテンシャル解放", [w - 60, 48], (0, h / 2 - 40), font=28),
                {"name": "Costs", "components": [rect([640, 150], (0, 130)),
                                                 {"type": "HorizontalLayoutGroup", "spacing": 16}],
                 "children": [cost]},
                result_list(b),
                text("Error", "", [w - 80, 32], (0, -60), font=20, color=0xCC3333),
                plain_button("UseCurrency", "ダイヤで解放", [220, 56], (-200, -120)),
                plain_button("Term", "資金決済法に基づく表示", [300, 48], (180, -120), "btn_common_link"),
                button_row(b, ["Negative", "Positive"], {"Negative": LABELS["jp"]["cancel"], "Positive": "解放"},
                             -h / 2 + 56)]
    return popup_root("PotentialOpenPiecePopup", cls, (w, h), children)


def use_currency_popup():
    w, h = BODY_SIZES["Large"]
    b = "PopupBody"
    cls = {"type": "PotentialUseCurrencyPopup", "_resultList": b + "/Results", "_messageText": b + "/Message",
           "_beforeText": b + "/Before", "_afterText": b + "/After", "_errorText": b + "/Error"}
    children = [text("Message", "", [w - 80, 48], (0, h / 2 - 60)),
                text("Before", "", [200, 40], (-140, 120)), text("After", "", [200, 40], (140, 120)),
                result_list(b), text("Error", "", [w - 80, 32], (0, -80), font=20, color=0xCC3333),
                button_row(b, ["Negative", "Positive"], {"Negative": LABELS["jp"]["cancel"], "Positive": "解放"},
                             -h / 2 + 56)]
    return popup_root("PotentialUseCurrencyPopup", cls, (w, h), children)


def reward_popup():
    w, h = BODY_SIZES["Middle"]
    b = "PopupBody"
    cls = {"type": "PotentialRewardPopup", "_messageText": b + "/Message", "_picture": b + "/Picture",
           "_animation": b, "_screenButton": "Screen"}
    popup = popup_root("PotentialRewardPopup", cls, (w, h),
                         [{"name": "Picture", "components": [rect([200, 200], (0, 40)), {"type": "Image"}]},
                          text("Message", "", [w - 80, 60], (0, -120))])
    popup["children"][1]["components"] += [{"type": "Animator", "controller": "animations/potential/PotentialRewardPopup"},
                                           {"type": "AnimationController"}]
    popup["children"].append({"name": "Screen", "components": [rect(SCREEN), {"type": "Image",
                                                                                   "color": "#00000000"},
                                                                {"type": "ButtonBase"}]})
    return popup


def play_reward_popup():
    w, h = BODY_SIZES["Middle"]
    b = "PopupBody"
    cls = {"type": "PotentialPlayRewardPopup", "_rewardImage": b + "/Image", "_messageText": b + "/Message"}
    return popup_root("PotentialPlayRewardPopup", cls, (w, h),
                        [piece_image(b, "Image", [120, 120], (0, 60)),
                         text("Message", "", [w - 80, 60], (0, -50)),
                         button_row(b, ["Negative", "Positive"],
                                      {"Negative": LABELS["jp"]["close"], "Positive": "再生"}, -h / 2 + 56)])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/potential/index/MainContent", potential_page())
    write(bundles, "initial/popup/potential/potentialopenpiecepopup", open_piece_popup())
    write(bundles, "initial/popup/potential/potentialusecurrencypopup", use_currency_popup())
    write(bundles, "initial/popup/potential/potentialrewardpopup", reward_popup())
    write(bundles, "initial/popup/potential/potentialplayrewardpopup", play_reward_popup())
