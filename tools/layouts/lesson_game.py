"""The lesson page's layout (the stage, its character and balloon
templates and the play widgets around it) and the three lesson popups:
pause, dropped jewels and synchro talks."""
from layouts.kit import rect, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, text


ATTRIBUTES = ["berry", "mint", "citrus"]
DECK_SLOTS = 5
PARTNER_SLOTS = 3
TICKET_SLOTS = 3
MISSION_SLOTS = 3


def node(name, size, pos=(0, 0), components=(), children=(), active=None):
    """A child at `pos` (a tuple); a list in its place is the components,
    for a node at the centre."""
    if isinstance(pos, list):
        pos, components, children = (0, 0), pos, components
    n = {"name": name, "components": [rect(size, pos)] + list(components)}
    if children:
        n["children"] = list(children)
    if active is not None:
        n["active"] = active
    return n


def image(name, sprite, size, pos=(0, 0), active=None):
    return node(name, size, pos, [{"type": "Image", "sprite": sprite}], active=active)


def tap(name, sprite, size, pos=(0, 0), children=()):
    return node(name, size, pos, [{"type": "Image", "sprite": sprite}, {"type": "ButtonBase"}], children)


def marks(path, prefix, pos_x, y=0):
    return [image("Attr%d" % i, prefix + a, [28, 28], (pos_x + i * 30, y)) for i, a in enumerate(ATTRIBUTES)]


def deck_card(root, i):
    path = root + "/Card%d" % i
    return node("Card%d" % i, [150, 200], ((i - 2) * 170, 0),
                [{"type": "Image", "sprite": "card_m_frame"}, {"type": "ButtonBase"},
                 {"type": "LessonDeckCard", "_cardImage": path + "/Picture", "_disable": path + "/Disable",
                  "_skillImage": path + "/Skill", "_button": path,
                  "_attributeIconList": [path + "/Icons/Attr%d" % k for k in range(3)],
                  "_attributeEffectList": [path + "/Effects/Attr%d" % k for k in range(3)]}],
                [image("Picture", "", [140, 190]), image("Skill", "lesson_skill_mark", [48, 48], (50, 70)),
                 node("Icons", [100, 30], (-30, -80), children=marks(path + "/Icons", "icon_attribute_", -30)),
                 node("Effects", [150, 200], children=[image("Attr%d" % k, "lesson_effect_" + a, [150, 200])
                                                          for k, a in enumerate(ATTRIBUTES)]),
                 image("Disable", "lesson_card_disable", [150, 200])])


def stage():
    character = "Stage/Pool/CharacterTemplate"
    balloon = "Stage/Pool/BalloonTemplate"
    return node("Stage", [1136, 640], components=[], children=[
        node("Background", [1136, 640],
             [{"type": "LessonBackground", "_stageBackground": "Stage/Background/Picture",
               "_synchroBackground": "Stage/Background/Synchro"}],
             [image("Picture", "", [1136, 640]), image("Synchro", "lesson_synchro_bg", [1136, 640])]),
        node("MessageUI", [1136, 640]),
        node("Pool", [1136, 640],
             [{"type": "LessonObjectPool", "_characterTemplate": character, "_messageUI": "Stage/MessageUI"}],
             [node("CharacterTemplate", [200, 400], active=False,
                   components=[{"type": "LessonCharacterObject", "_dropPoint": character + "/DropPoint",
                                "_messageBalloonTemplate": balloon}],
                   children=[node("DropPoint", [10, 10], (0, 120))]),
              node("BalloonTemplate", [420, 140], active=False,
                   components=[{"type": "Image", "sprite": "lesson_balloon"},
                               {"type": "LessonCharacterMessageBalloon", "_messageText": balloon + "/Message",
                                "_nameText": balloon + "/Name", "_partnerIcon": balloon + "/PartnerIcon",
                                "_attrList": [balloon + "/Attr%d" % k for k in range(3)]}],
                   children=[text("Message", "", [380, 90], (0, -10), font=20),
                             text("Name", "", [200, 30], (-80, 60), font=18),
                             image("PartnerIcon", "lesson_partner_icon", [32, 32], (60, 60))]
                   + marks(balloon, "icon_attribute_", 100, 60))])])


def widgets():
    menu = "Menu"
    board = "JewelBoard"
    gauge = "SynchroGauge"
    return [
        node("StartComponent", [800, 200], (0, 80), active=False,
             children=[text("Place", "", [760, 60], (0, 40), font=28),
                       text("Title", "", [760, 60], (0, -30), font=32)]),
        node("EndComponent", [800, 200], (0, 80), [{"type": "Image", "sprite": "lesson_end"}], active=False),
        image("MemberSelectEffect", "lesson_select_effect", [1136, 240], (0, -200), active=False),
        node("DeckCardRoot", [900, 220], (0, -200),
             [{"type": "LessonDeckCardRoot", "_cardList": ["DeckCardRoot/Card%d" % i for i in range(DECK_SLOTS)]}],
             [deck_card("DeckCardRoot", i) for i in range(DECK_SLOTS)], active=False),
        node("GuideText", [700, 50], (0, -60),
             [{"type": "LessonGuideText", "_name": "GuideText/Name", "_text": "GuideText/Text"}],
             [text("Name", "", [200, 40], (-220, 0), font=24), text("Text", "", [460, 40], (110, 0), font=22)],
             active=False),
        node(gauge, [400, 40], (-300, 280),
             [{"type": "Slider"},
              {"type": "LessonSynchroGauge", "_slider": gauge, "_effect": gauge + "/Effect",
               "_gaugeImage": gauge + "/Fill", "_iconImage": gauge + "/Icon",
               "_defaultGaugeSprite": "lesson_gauge", "_colorfulGaugeSprite": "lesson_gauge_colorful",
               "_defaultIconSprite": "lesson_gauge_icon", "_colorfulIconSprite": "lesson_gauge_icon_colorful"}],
             [image("Fill", "lesson_gauge", [380, 30]), image("Icon", "lesson_gauge_icon", [48, 48], (-200, 0)),
              image("Effect", "lesson_gauge_effect", [400, 40], active=False)], active=False),
        node("SynchroIconRoot", [300, 80], (-420, 200),
             [{"type": "LessonSynchroIconRoot",
               "_iconList": ["SynchroIconRoot/Icon%d" % i for i in range(PARTNER_SLOTS)]}],
             [node("Icon%d" % i, [80, 80], (i * 90 - 90, 0),
                   [{"type": "LessonSynchroIcon", "_charaIcon": "SynchroIconRoot/Icon%d/Face" % i,
                     "_attrList": ["SynchroIconRoot/Icon%d/Attr%d" % (i, k) for k in range(3)]}],
                   [image("Face", "", [72, 72])] + marks("SynchroIconRoot/Icon%d" % i, "icon_attribute_", -30,
                                                            -40))
              for i in range(PARTNER_SLOTS)], active=False),
        node("SynchroTitle", [700, 80], (0, 160), [{"type": "LessonSynchroTitle", "_text": "SynchroTitle/Text"}],
             [text("Text", "", [680, 60], (0, 0), font=30)], active=False),
        node("TurnCounter", [200, 50], (440, 280), [{"type": "LessonTurnCounter", "_count": "TurnCounter/Count"}],
             [text("Count", "", [180, 40], (0, 0), font=26)], active=False),
        node(board, [300, 80], (400, 200),
             [{"type": "LessonJewelBoard", "_jewelCountText1": board + "/Berry", "_jewelCountText2": board + "/Mint",
               "_jewelCountText3": board + "/Citrus", "_jewelIconTemplate": board + "/JewelTemplate",
               "_detailButton": board + "/Detail"}],
             [text("Berry", "0", [60, 30], (-90, 0)), text("Mint", "0", [60, 30], (0, 0)),
              text("Citrus", "0", [60, 30], (90, 0)), image("JewelTemplate", "", [1, 1], active=False),
              tap("Detail", "btn_lesson_jewel_detail", [60, 60], (150, 0))], active=False),
        node("Exp", [400, 120], (300, 0),
             [{"type": "LessonExpObject", "_cardExp": "Exp/CardExp", "_charaExp": "Exp/CharaExp",
               "_eventPoint": "Exp/EventPoint/Value", "_eventPointContainer": "Exp/EventPoint"}],
             [text("CardExp", "", [200, 36], (0, 40)), text("CharaExp", "", [200, 36], (0, 0)),
              node("EventPoint", [200, 36], (0, -40), children=[text("Value", "", [200, 36], (0, 0))])],
             active=False),
        node("EventTicketContainer", [300, 60], (-400, 120),
             [{"type": "LessonEventTicketContainer",
               "_itemList": ["EventTicketContainer/Ticket%d" % i for i in range(TICKET_SLOTS)]}],
             [node("Ticket%d" % i, [80, 60], (i * 90 - 90, 0),
                   [{"type": "LessonEventTicketItem", "_image": "EventTicketContainer/Ticket%d/Icon" % i,
                     "_quantityText": "EventTicketContainer/Ticket%d/Quantity" % i}],
                   [image("Icon", "", [48, 48]), text("Quantity", "0", [60, 24], (0, -26), font=18)])
              for i in range(TICKET_SLOTS)], active=False),
        node(menu, [300, 70], (420, -20),
             [{"type": "LessonMenuButtonRoot", "_fastForwardImage": menu + "/Speed", "_autoImage": menu + "/Auto",
               "_pauseButton": menu + "/Pause", "_fastForwardButton": menu + "/Speed", "_autoButton": menu + "/Auto",
               "_scale1Image": "btn_lesson_speed_1", "_scale2Image": "btn_lesson_speed_2",
               "_scale3Image": "btn_lesson_speed_3", "_autoEnabledSprite": "btn_lesson_auto_on",
               "_autoDisabledSprite": "btn_lesson_auto_off"}],
             [tap("Pause", "btn_lesson_pause", [80, 60], (-100, 0)),
              tap("Speed", "btn_lesson_speed_1", [80, 60], (0, 0)),
              tap("Auto", "btn_lesson_auto_off", [80, 60], (100, 0))], active=False),
        # The burst after the turn that filled the gauge; the lesson shows it
        # and it hides itself at the end of its animation.
        node("SynchroAnimation", [1136, 640], (0, 0),
             [{"type": "Animator", "controller": "animations/lesson/SynchroAnimation"},
              {"type": "AnimationController"}],
             [image("Burst", "lesson_synchro_burst", [900, 400]),
              text("Label", "SYNCHRO!", [700, 100], (0, 0), font=64)], active=False),
        node("FadeImage", [1136, 640], (0, 0),
             [{"type": "Image", "color": "#FFFFFFFF"},
              {"type": "LessonFadeImage", "_fadeImage": "FadeImage"}], active=False),
    ]


def lesson_page():
    fields = {"type": "LessonPageController", "_objectPool": "Stage/Pool", "_background": "Stage/Background",
              "_startComponent": "StartComponent", "_startPlace": "StartComponent/Place",
              "_startTitle": "StartComponent/Title", "_endComponent": "EndComponent",
              "_memberSelectEffect": "MemberSelectEffect", "_deckCardRoot": "DeckCardRoot",
              "_guideText": "GuideText", "_synchroGauge": "SynchroGauge", "_synchroIconRoot": "SynchroIconRoot",
              "_synchroTitle": "SynchroTitle", "_turnCounter": "TurnCounter", "_jewelBoard": "JewelBoard",
              "_exp": "Exp", "_eventTicketContainer": "EventTicketContainer", "_menu": "Menu",
              "_fadeImage": "FadeImage", "_skillCutIn": "SkillCutIn", "_synchroAnimation": "SynchroAnimation"}
    return {"name": "MainContent", "layer": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1136, 640]},
                                                                fields],
            "children": [stage(), node("SkillCutIn", [1136, 640], [{"type": "LessonSkillCutInController"}])]
            + widgets()}


def synchro_talk_panel(path, pos):
    panel = path + "/SynchroTalk"
    return node("SynchroTalk", [600, 90], pos,
                [{"type": "LessonSynchroTalk", "_syncroTalkProgressText": panel + "/Progress",
                  "_detailButton": panel + "/Detail",
                  "_iconList": [panel + "/Icon%d" % i for i in range(PARTNER_SLOTS)]}],
                [image("Icon%d" % i, "", [64, 64], (-240 + i * 74, 0)) for i in range(PARTNER_SLOTS)]
                + [text("Progress", "0", [100, 40], (40, 0)),
                   tap("Detail", "btn_lesson_synchro_detail", [120, 56], (220, 0))])


def pause_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    missions = [node("Mission%d" % i, [w - 80, 56], (0, 120 - i * 60),
                     [{"type": "MissionListItem", "_description": body + "/Mission%d/Description" % i,
                       "_clearImage": body + "/Mission%d/Clear" % i}],
                     [text("Description", "", [w - 200, 44], (-40, 0), font=20),
                      image("Clear", "lesson_mission_clear", [80, 40], (w / 2 - 100, 0))])
                for i in range(MISSION_SLOTS)]
    cls = {"type": "LessonPausePopup", "_stageSyncroTalk": body + "/SynchroTalk",
           "_missionListItemList": [body + "/Mission%d" % i for i in range(MISSION_SLOTS)]}
    labels = {"Negative": "再開", "Middle": "リタイア", "Positive": "中断"}
    return popup_root("LessonPausePopup", cls, (w, h),
                        [text("Title", "ポーズ", [w - 60, 48], (0, h / 2 - 40), font=28)] + missions
                        + [synchro_talk_panel(body, (0, -80)),
                           button_row(body, ["Negative", "Middle", "Positive"], labels, -h / 2 + 56)])


def drop_item_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    row = body + "/Items/RowTemplate"
    template = node("RowTemplate", [180, 120], active=False,
                    components=[{"type": "LessonDropItemPopupItem", "_icon": row + "/Icon", "_count": row + "/Count"}],
                    children=[image("Icon", "", [80, 80], (0, 16)), text("Count", "", [160, 30], (0, -44))])
    cls = {"type": "LessonDropItemPopup", "_itemContainer": body + "/Items", "_itemTemplate": row}
    return popup_root("LessonDropItemPopup", cls, (w, h),
                        [text("Title", "獲得ジュエル", [w - 60, 48], (0, h / 2 - 40), font=28),
                         node("Items", [w - 60, 200], (0, 10), [{"type": "HorizontalLayoutGroup", "spacing": 8}],
                              [template]),
                         button_row(body, ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def synchro_talk_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    row = body + "/RowTemplate"
    template = node("RowTemplate", [w - 80, 70], active=False,
                    components=[{"type": "LessonSynchroTalkPopupItem", "_partnerIcon": row + "/Partner",
                                 "_lessonIcon": row + "/Member", "_title": row + "/Title", "_lock": row + "/Lock"}],
                    children=[image("Partner", "", [56, 56], (-w / 2 + 80, 0)),
                              image("Member", "", [56, 56], (-w / 2 + 150, 0)),
                              text("Title", "", [w - 300, 44], (40, 0), font=20),
                              image("Lock", "icon_lock", [40, 40], (w / 2 - 80, 0))])
    tabs = [tap("Tab%d" % i, "btn_tab", [200, 56], ((i - 1) * 210, h / 2 - 50),
                [text("Label", "", [190, 44], (0, 0), font=20)]) for i in range(3)]
    lists = [node("List%d" % i, [w - 60, 300], (0, -20), [{"type": "VerticalLayoutGroup", "spacing": 4}])
             for i in range(3)]
    cls = {"type": "LessonSynchroTalkPopup", "_tabButtons": [body + "/Tab%d" % i for i in range(3)],
           "_tabTitles": [body + "/Tab%d/Label" % i for i in range(3)],
           "_scrollViewList": [body + "/List%d" % i for i in range(3)], "_itemTemplate": row}
    return popup_root("LessonSynchroTalkPopup", cls, (w, h),
                        tabs + lists + [template, button_row(body, ["Close"], {"Close": LABELS["jp"]["close"]},
                                                               -h / 2 + 56)])


def write_layouts(root):
    import os
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/lesson/index/MainContent", lesson_page())
    write(bundles, "initial/popup/lesson/lessonpausepopup", pause_popup())
    write(bundles, "initial/popup/lesson/lessondropitempopup", drop_item_popup())
    write(bundles, "initial/popup/lesson/lessonsynchrotalkpopup", synchro_talk_popup())
