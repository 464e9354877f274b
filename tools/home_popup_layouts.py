"""The home page's popups (bundles "initial/popup/mypage/..."): the appeal
popup's single and double picture layouts with their animator states, the
birthday and promotion offers and the retweet popup, written by
popup_layouts_gen.py with its helpers (`g`)."""
import os

APPEAL_STATES = {"_openSingleState": "open_single", "_closeSingleState": "close_single",
                 "_openDoubleState": "open_double", "_closeDoubleState": "close_double"}


def appeal_button(g, path, name, size, pos):
    here = path + "/" + name
    return {"name": name,
            "components": [g.rect(size, pos), {"type": "Image", "color": "#FFFFFF00"}, {"type": "ButtonBase"}],
            "children": [{"name": "Picture", "components": [g.rect(size), {"type": "Image"}]},
                         g.text("Label", "", [size[0], 40], (0, -size[1] / 2 + 28), font=24, color=0xFFFFFF)]}, here


def mypage_appeal_popup(g):
    body = "PopupBody"
    left, left_path = appeal_button(g, body + "/Double", "Left", [420, 420], (-220, 0))
    right, right_path = appeal_button(g, body + "/Double", "Right", [420, 420], (220, 0))
    center, center_path = appeal_button(g, body + "/Single", "Center", [860, 460], (0, 0))
    buttons = [left_path, center_path, right_path]
    cls = {"type": "MyPageAppealPopup", "_buttons": buttons, "_images": [b + "/Picture" for b in buttons],
           "_texts": [b + "/Label" for b in buttons], "_doubleGroup": body + "/Double", "_singleGroup": body + "/Single",
           "_closeButton": body + "/CloseButton", "_animator": "", "_animationHook": ""}
    cls.update(APPEAL_STATES)
    root = g.popup_root("MypageAppealPopup", cls, (900, 520),
                      [{"name": "Double", "components": [g.rect([900, 520])], "children": [left, right]},
                       {"name": "Single", "components": [g.rect([900, 520])], "children": [center]},
                       {"name": "CloseButton",
                        "components": [g.rect([72, 72], (430, 240)), {"type": "Image", "sprite": "btn_close"},
                                       {"type": "ButtonBase"}]}])
    root["components"] += [{"type": "Animator", "controller": "animations/mypage/MypageAppealPopup"},
                           {"type": "MyPageAppealPopupAnimationSmb", "_states": list(APPEAL_STATES.values())}]
    return root


def offer_popup(g, name, cls, left_label, right_label, with_sold_out):
    w, h = g.BODY_SIZES["Large"]
    body = "PopupBody"
    right = g.button(body, "Right", right_label, (180, -40))
    if with_sold_out:
        right["children"].append({"name": "SoldOut", "active": False,
                                  "components": [g.rect([200, 64]), {"type": "Image", "sprite": "icon_soldout"}]})
    children = [{"name": "Banner", "components": [g.rect([w - 60, 300], (0, 100)), {"type": "Image"}]}, right,
                g.button_row(body, ["Close"], {"Close": g.LABELS["jp"]["close"]}, -h / 2 + 56)]
    if left_label:
        children.insert(1, g.button(body, "Left", left_label, (-180, -40)))
    return g.popup_root(name, cls, (w, h), children)


def twitter_retweet_popup(g):
    w, h = g.BODY_SIZES["Middle"]
    cls = {"type": "TwitterRetweetPopup", "_tweetText": "PopupBody/TweetText", "_tweetImage": "PopupBody/TweetImage"}
    return g.popup_root("TwitterReTweetPopup", cls, (w, h),
                      [g.text("TweetText", "", [w - 60, 120], (0, h / 2 - 90), font=22),
                       {"name": "TweetImage", "components": [g.rect([360, 180], (0, -10)), {"type": "Image"}]},
                       g.button_row("PopupBody", ["Negative", "Positive"],
                                  {"Negative": g.LABELS["jp"]["cancel"], "Positive": "リツイート"}, -h / 2 + 56)])


def write_home_popups(root, g):
    bundles = os.path.join(root, "bundles")
    g.write(bundles, "initial/popup/mypage/mypageappealpopup", mypage_appeal_popup(g))
    g.write(bundles, "initial/popup/mypage/mypagebirthdaypopup",
          offer_popup(g, "MypageBirthdayPopup", {"type": "MypageBirthdayPopup", "_rightButton": "PopupBody/Right",
                                              "_rightSoldOut": "PopupBody/Right/SoldOut", "_rightCostumeId": 2},
                      None, "ショップへ", True))
    g.write(bundles, "initial/popup/mypage/mypagepromotionpopup",
          offer_popup(g, "MypagePromotionPopup", {"type": "MypagePromotionPopup", "_leftButton": "PopupBody/Left",
                                               "_rightButton": "PopupBody/Right", "gachaId": 1},
                      "イベントへ", "ガチャへ", False))
    g.write(bundles, "initial/popup/snscampaign/twitterretweetpopup", twitter_retweet_popup(g))
