"""The home page's popups (bundles "initial/popup/mypage/..."): the appeal
popup's single and double picture layouts with their animator states, the
birthday and promotion offers and the retweet popup."""
import os

from layouts.kit import rect, write
from layouts.parts import BODY_SIZES, LABELS, button, button_row, popup_root, text


APPEAL_STATES = {"_openSingleState": "open_single", "_closeSingleState": "close_single",
                 "_openDoubleState": "open_double", "_closeDoubleState": "close_double"}


def appeal_button(path, name, size, pos):
    here = path + "/" + name
    return {"name": name,
            "components": [rect(size, pos), {"type": "Image", "color": "#FFFFFF00"}, {"type": "ButtonBase"}],
            "children": [{"name": "Picture", "components": [rect(size), {"type": "Image"}]},
                         text("Label", "", [size[0], 40], (0, -size[1] / 2 + 28), font=24, color=0xFFFFFF)]}, here


def mypage_appeal_popup():
    body = "PopupBody"
    left, left_path = appeal_button(body + "/Double", "Left", [420, 420], (-220, 0))
    right, right_path = appeal_button(body + "/Double", "Right", [420, 420], (220, 0))
    center, center_path = appeal_button(body + "/Single", "Center", [860, 460], (0, 0))
    buttons = [left_path, center_path, right_path]
    cls = {"type": "MyPageAppealPopup", "_buttons": buttons, "_images": [b + "/Picture" for b in buttons],
           "_texts": [b + "/Label" for b in buttons], "_doubleGroup": body + "/Double", "_singleGroup": body + "/Single",
           "_closeButton": body + "/CloseButton", "_animator": "", "_animationHook": ""}
    cls.update(APPEAL_STATES)
    root = popup_root("MypageAppealPopup", cls, (900, 520),
                      [{"name": "Double", "components": [rect([900, 520])], "children": [left, right]},
                       {"name": "Single", "components": [rect([900, 520])], "children": [center]},
                       {"name": "CloseButton",
                        "components": [rect([72, 72], (430, 240)), {"type": "Image", "sprite": "btn_close"},
                                       {"type": "ButtonBase"}]}])
    root["components"] += [{"type": "Animator", "controller": "animations/mypage/MypageAppealPopup"},
                           {"type": "MyPageAppealPopupAnimationSmb", "_states": list(APPEAL_STATES.values())}]
    return root


def offer_popup(name, cls, left_label, right_label, with_sold_out):
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    right = button(body, "Right", right_label, (180, -40))
    if with_sold_out:
        right["children"].append({"name": "SoldOut", "active": False,
                                  "components": [rect([200, 64]), {"type": "Image", "sprite": "icon_soldout"}]})
    children = [{"name": "Banner", "components": [rect([w - 60, 300], (0, 100)), {"type": "Image"}]}, right,
                button_row(body, ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)]
    if left_label:
        children.insert(1, button(body, "Left", left_label, (-180, -40)))
    return popup_root(name, cls, (w, h), children)


def twitter_retweet_popup():
    w, h = BODY_SIZES["Middle"]
    cls = {"type": "TwitterRetweetPopup", "_tweetText": "PopupBody/TweetText", "_tweetImage": "PopupBody/TweetImage"}
    return popup_root("TwitterReTweetPopup", cls, (w, h),
                      [text("TweetText", "", [w - 60, 120], (0, h / 2 - 90), font=22),
                       {"name": "TweetImage", "components": [rect([360, 180], (0, -10)), {"type": "Image"}]},
                       button_row("PopupBody", ["Negative", "Positive"],
                                  {"Negative": LABELS["jp"]["cancel"], "Positive": "リツイート"}, -h / 2 + 56)])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/popup/mypage/mypageappealpopup", mypage_appeal_popup())
    write(bundles, "initial/popup/mypage/mypagebirthdaypopup",
          offer_popup("MypageBirthdayPopup", {"type": "MypageBirthdayPopup", "_rightButton": "PopupBody/Right",
                                              "_rightSoldOut": "PopupBody/Right/SoldOut", "_rightCostumeId": 2},
                      None, "ショップへ", True))
    write(bundles, "initial/popup/mypage/mypagepromotionpopup",
          offer_popup("MypagePromotionPopup", {"type": "MypagePromotionPopup", "_leftButton": "PopupBody/Left",
                                               "_rightButton": "PopupBody/Right", "gachaId": 1},
                      "イベントへ", "ガチャへ", False))
    write(bundles, "initial/popup/snscampaign/twitterretweetpopup", twitter_retweet_popup())
