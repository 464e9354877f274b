"""The producer event's layouts: its top content
("partial/page/event/top/container/prd01"), the point content with the
centre's picture and name plate, the gift panel, the rehearsal and result
buttons and the two lottery tickets; and its popups below
"initial/popup/event/prd/": the centre selection and its confirmation, the
roulette and its stamp card, and the centre point result."""
import os

from layouts import deck_select
from layouts.card_detail import large_card
from layouts.event_result import point_result_popup
from layouts.event_top import button, pvr_container
from layouts.kit import SCREEN, comp, image, label, node, place, rect, ref, refs, write
from layouts.lesson_widgets import lesson_result_user_level
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, text

MODULE = "prd01"
MEMBERS = 3          # one selection button per member of the event
GIFT_AMOUNTS = [10, 50, 100, 0]   # 0 gives every point held
ROULETTE_SLOTS = 8
STAMPS = 5
BOOSTS = [1, 2, 3]   # the boosts a rehearsal may be played at
DECK_SLOTS = 5


def gift_panel():
    p = "GiftPanel"
    toggles = []
    for i, amount in enumerate(GIFT_AMOUNTS):
        name = "Toggle%d" % i
        toggles.append(node(name, rect([120, 56], (-210 + i * 140, 20)),
                            comp("EventPrdTopGiftToggleButton", _button=ref("Button"), _frameImage=ref("Button/Frame"),
                                 **({"_point": amount} if amount else {})),
                            children=[button("Button", [120, 56], (0, 0), "event_btn_small",
                                             "全部" if amount == 0 else "%dpt" % amount, 18,
                                             more=[node("Frame", rect([124, 60]), image("event_select_frame"),
                                                        active=False)])]))
    return node(p, rect([600, 200], (0, -120)), image("event_point_frame"),
                comp("EventPrdTopGiftContainer", _toggleButtonList=[ref(t["name"]) for t in toggles],
                     _beforePoint=ref("Before"), _afterPoint=ref("After"), _giftButton=ref("GiftButton")),
                active=False,
                children=toggles + [node("Before", rect([160, 36], (-120, -40)), label(font=22)),
                                    node("After", rect([160, 36], (120, -40)), label(font=22)),
                                    button("GiftButton", [180, 56], (0, -80), "event_btn_small", "プレゼント", 20)])


def prd_container():
    root = pvr_container()
    root["name"] = MODULE
    content = root["components"][-1]
    content["type"] = "EventPrdTopContainer"
    # Rehearsals take the place of event lessons.
    for key in ("_lessonButton", "_lessonButtonExpired", "_encoreInfoButton"):
        content.pop(key, None)
    root["children"] = [c for c in root["children"] if c["name"] not in ("LessonButton", "EncoreInfoButton")]
    content.update(
        _chara=ref("Chara"), _imageIdBeforeCenterPick=1, _imageIdAfterCenterPick=2,
        _expressionIdBeforeCenterPick="a", _expressionIdAfterCenterPick="b",
        _changeCharaButton=ref("ChangeCharaButton"),
        _charaNameSpriteList=["event_prd_name_%02d" % m for m in range(1, MEMBERS + 1)],
        _charaNameImage=ref("Chara/NamePlate"), _giftContainer=ref("GiftPanel"), _resultButton=ref("ResultButton"),
        _rehearsalButton=ref("RehearsalButton"), _showGiftButton=ref("ShowGiftButton"),
        _giftTipsButton=ref("GiftTipsButton"), _possessionPointText=ref("CenterPoints/Held"),
        _showGiftButtonExpired=ref("ShowGiftButton/Expired"), _totalCenterPointText=ref("CenterPoints/Given"),
        _lotteryItem1Image=ref("Lottery1/Picture"), _lotteryItem1PossessionText=ref("Lottery1/Count"),
        _lotteryItem2Image=ref("Lottery2/Picture"), _lotteryItem2PossessionText=ref("Lottery2/Count"))
    root["children"] += [
        node("Chara", rect([300, 420], (-40, 60)), comp("EventPrdTopChara", _charaImage=ref("Picture")), children=[
            node("Picture", rect([300, 400]), image()),
            node("NamePlate", rect([240, 48], (0, -190)), image())]),
        node("CenterPoints", rect([300, 80], (-40, 230)), children=[
            node("Held", rect([300, 36], (0, 18)), label(font=20)),
            node("Given", rect([300, 36], (0, -18)), label(font=20))]),
        button("RehearsalButton", [220, 100], (-40, -150), "event_btn_lesson", "リハーサル", 26),
        button("ChangeCharaButton", [160, 56], (240, -260), "event_btn_small", "センター変更", 18),
        button("ShowGiftButton", [160, 56], (420, -260), "event_btn_small", "プレゼント", 18,
               more=[node("Expired", rect([160, 56]), image("event_cover"), active=False)]),
        button("GiftTipsButton", [64, 56], (500, -200), "event_btn_small", "?", 22),
        button("ResultButton", [160, 56], (240, -200), "event_btn_small", "抽選結果", 18),
        node("Lottery1", rect([160, 48], (420, 120)), children=[
            node("Picture", rect([48, 48], (-50, 0)), image()), node("Count", rect([90, 36], (30, 0)), label(font=22))]),
        node("Lottery2", rect([160, 48], (420, 70)), children=[
            node("Picture", rect([48, 48], (-50, 0)), image()), node("Count", rect([90, 36], (30, 0)), label(font=22))]),
        gift_panel()]
    return root


def selection_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    buttons = []
    for m in range(1, MEMBERS + 1):
        buttons.append({"name": "Chara%d" % m,
                        "components": [rect([200, 240], (-(MEMBERS - 1) * 110 + (m - 1) * 220, 30)),
                                       {"type": "Image", "sprite": "event_prd_chara_%02d" % m},
                                       {"type": "ButtonBase", "textObject": body + "/Chara%d/Label" % m}],
                        "children": [text("Label", "メンバー%d" % m, [190, 40], (0, -100), font=20)]})
    cls = {"type": "EventPrdCharaSelectionPopup", "_buttonList": [body + "/" + b["name"] for b in buttons],
           "_titleText": body + "/Title", "_attentionText": body + "/Attention"}
    return popup_root("EventPrdCharaSelectionPopup", cls, (w, h), [
        text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28), *buttons,
        text("Attention", "", [w - 80, 60], (0, -h / 2 + 130), font=18),
        button_row(body, ["Negative"], {"Negative": LABELS["jp"]["close"]}, -h / 2 + 56)])


def confirmation_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    cls = {"type": "EventPrdCharaSelectionConfirmPopup", "_charaNameText": body + "/Name",
           "_pointText": body + "/Point", "_titleText": body + "/Title", "_attentionText": body + "/Attention"}
    return popup_root("EventPrdCharaSelectionConfirmPopup", cls, (w, h), [
        text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28),
        text("Name", "", [w - 80, 48], (0, 70), font=26), text("Point", "", [w - 80, 40], (0, 20)),
        text("Attention", "", [w - 80, 60], (0, -50), font=18),
        button_row(body, ["Negative", "Positive"], {"Negative": LABELS["jp"]["cancel"], "Positive": LABELS["jp"]["ok"]},
                   -h / 2 + 56)])


def roulette_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    names = [text("Reward%d" % i, "", [300, 32], (230, 150 - i * 40), font=18) for i in range(ROULETTE_SLOTS)]
    cls = {"type": "EventPrdRoulettePopup", "_rewardNameTextList": [body + "/Reward%d" % i for i in range(ROULETTE_SLOTS)],
           "_rouletteImage": body + "/Wheel", "_rollDuration": 1.5, "_rollCount": 3,
           "_highRareEffect": body + "/HighRare"}
    return popup_root("EventPrdRoulettePopup", cls, (w, h), [
        text("Title", "ルーレット", [w - 60, 48], (0, h / 2 - 40), font=28),
        {"name": "Wheel", "components": [rect([320, 320], (-180, 10)), {"type": "Image", "sprite": "event_prd_wheel"}]},
        {"name": "HighRare", "active": False,
         "components": [rect([360, 360], (-180, 10)), {"type": "Image", "sprite": "event_prd_high_rare"}]},
        *names,
        button_row(body, ["Positive"], {"Positive": LABELS["jp"]["ok"]}, -h / 2 + 56)])


def counter_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    stamps = [{"name": "Stamp%d" % i, "components": [rect([96, 96], (-(STAMPS - 1) * 55 + i * 110, 20)),
                                                     {"type": "Image", "sprite": "event_prd_stamp_off"}],
               "children": [{"name": "On", "active": False,
                             "components": [rect([96, 96]), {"type": "Image", "sprite": "event_prd_stamp_on"}]}]}
              for i in range(STAMPS)]
    cls = {"type": "EventPrdRouletteCounterPopup", "_itemList": [body + "/Stamp%d/On" % i for i in range(STAMPS)]}
    return popup_root("EventPrdRouletteCounterPopup", cls, (w, h), [
        text("Title", "ルーレットスタンプ", [w - 60, 48], (0, h / 2 - 40), font=28), *stamps,
        button_row(body, ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def rehearsal_detail_page():
    boosts = [node("Boost%d" % b, rect([180, 90], (-200 + i * 200, -120)),
                   comp("EventPrdRehearsalDetailBoostButton", _button=ref("Button"), _frameImage=ref("Button/Frame"),
                        _pointText=ref("Button/Point"), _boostText=ref("Button/Bonus"), _boostValue=b),
                   children=[node("Button", rect([180, 90]), image("event_btn_small"), comp("ButtonBase"), children=[
                       node("Frame", rect([184, 94]), image("event_select_frame"), active=False),
                       node("Point", rect([170, 36], (0, 16)), label(font=20)),
                       node("Bonus", rect([170, 30], (0, -20)), label(font=18))])])
              for i, b in enumerate(BOOSTS)]
    stamps = [node("Stamp%d" % i, rect([56, 56], (-120 + i * 60, 0)), image("event_prd_stamp_off"),
                   children=[node("On", rect([56, 56]), image("event_prd_stamp_on"), active=False)])
              for i in range(STAMPS)]
    fields = dict(_deckScroller=ref("Deck/Carousel"), _deckNoText=ref("Deck/Number"), _deckNameText=ref("Deck/Name"),
                  _boostButtonList=[ref(b["name"]) for b in boosts],
                  _rouletteToggleList=[ref("Roulette/Stamp%d/On" % i) for i in range(STAMPS)],
                  _rouletteButton=ref("Roulette/Button"), _startButton=ref("StartButton"),
                  _editDeckButton=ref("Deck/EditButton"), _skillButton=ref("Deck/SkillButton"),
                  _skipButton=ref("SkipButton"), _costText=ref("Cost"), _bgImage=ref("Background"),
                  _skipToggle=ref("SkipButton/On"), _skipBalloonObject=ref("SkipBalloon"))
    return node("MainContent", rect(SCREEN), comp("EventPrdRehearsalDetailScene", **fields), layer="UI", children=[
        node("Background", rect(SCREEN), image()),
        node("Deck", rect([660, 380], (-150, 100)), children=[
            node("Number", rect([200, 36], (-200, 170)), label(font=22)),
            node("Name", rect([300, 36], (40, 170)), label(font=22)),
            place(deck_select.lesson_deck_select_scroller(), "Carousel", (0, 0)),
            button("SkillButton", [140, 56], (-220, -170), "event_btn_small", "スキル", 20),
            button("EditButton", [140, 56], (-60, -170), "event_btn_small", "編成", 20)]),
        node("Roulette", rect([360, 120], (360, 150)), children=stamps + [
            button("Button", [200, 56], (0, -60), "event_btn_small", "ルーレット", 20)]),
        *boosts,
        node("Cost", rect([240, 36], (-200, -200)), label(font=22)),
        button("SkipButton", [140, 48], (200, -200), "event_btn_small", "スキップ", 18,
               more=[node("On", rect([36, 36], (50, 0)), image("toggle_on"), active=False)]),
        node("SkipBalloon", rect([160, 40], (200, -150)), image("lesson_skip_balloon"), active=False),
        button("StartButton", [240, 80], (420, -220), "event_btn_lesson", "スタート", 26)])


def rehearsal_page():
    cards = [place(large_card("", "Card%d" % i, [200, 300], (-440 + i * 220, 20)), "Card%d" % i)
             for i in range(DECK_SLOTS)]
    return node("MainContent", rect(SCREEN),
                comp("EventPrdRehearsalScene", _cardList=[ref(c["name"]) for c in cards], _bgImage=ref("Background"),
                     _screenButton=ref("Screen")),
                layer="UI", children=[node("Background", rect(SCREEN), image()), *cards,
                                      node("Screen", rect(SCREEN), image(), comp("ButtonBase"))])


def rehearsal_result_page():
    user = node("User", rect([700, 400], (0, 40)),
                comp("EventPrdRehearsalResultUser", _trainingPoint=ref("Training"), _userLevel=ref("Level")),
                children=[place(lesson_result_user_level(), "Level", (-160, 0)),
                          node("TrainingLabel", rect([200, 36], (160, 40)), label("トレーニング", 20)),
                          node("Training", rect([200, 40], (160, 0)), label(font=26))])
    stories = node("Stories", rect([10, 10]), comp("EventPrdRehearsalResultCharaStoryUnlock"))
    return node("MainContent", rect(SCREEN),
                comp("EventPrdRehearsalResultScene", _componentQueue=refs("User", "Stories"),
                     _screenButton=ref("Screen"), _background=ref("Background")),
                layer="UI", children=[node("Background", rect(SCREEN), image()), user, stories,
                                      node("Screen", rect(SCREEN), image(), comp("ButtonBase"))])


def center_point_result_popup():
    """The point-event popup's layout, titled for the centre points."""
    popup = point_result_popup()
    popup["name"] = "EventPrdPointResultPopup"
    body = next(c for c in popup["children"] if c["name"] == "PopupBody")
    title = next(c for c in body["children"] if c["name"] == "Title")
    title["components"][1]["text"] = "センターポイント"
    return popup


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "partial/page/event/top/container/" + MODULE, prd_container())
    prd = "initial/popup/event/prd/"
    write(bundles, prd + "eventprdcharaselectionpopup", selection_popup())
    write(bundles, prd + "eventprdcharaselectionconfirmpopup", confirmation_popup())
    write(bundles, prd + "eventprdroulettepopup", roulette_popup())
    write(bundles, prd + "eventprdroulettecounterpopup", counter_popup())
    write(bundles, prd + "eventprdpointresultpopup", center_point_result_popup())
    write(bundles, "initial/page/event/rehearsal_detail/index/MainContent", rehearsal_detail_page())
    write(bundles, "initial/page/event/rehearsal/index/MainContent", rehearsal_page())
    write(bundles, "initial/page/event/rehearsal_result/index/MainContent", rehearsal_result_page())
