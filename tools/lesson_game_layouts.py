"""The lesson page's layout (the stage, its character and balloon
templates and the play widgets around it) and the three lesson popups:
pause, dropped jewels and synchro talks. Written by popup_layouts_gen.py
with its helpers."""

ATTRIBUTES = ["berry", "mint", "citrus"]
DECK_SLOTS = 5
PARTNER_SLOTS = 3
TICKET_SLOTS = 3
MISSION_SLOTS = 3


def node(g, name, size, pos=(0, 0), components=(), children=(), active=None):
    """A child at `pos` (a tuple); a list in its place is the components,
    for a node at the centre."""
    if isinstance(pos, list):
        pos, components, children = (0, 0), pos, components
    n = {"name": name, "components": [g.rect(size, pos)] + list(components)}
    if children:
        n["children"] = list(children)
    if active is not None:
        n["active"] = active
    return n


def image(g, name, sprite, size, pos=(0, 0), active=None):
    return node(g, name, size, pos, [{"type": "Image", "sprite": sprite}], active=active)


def tap(g, name, sprite, size, pos=(0, 0), children=()):
    return node(g, name, size, pos, [{"type": "Image", "sprite": sprite}, {"type": "ButtonBase"}], children)


def marks(g, path, prefix, pos_x, y=0):
    return [image(g, "Attr%d" % i, prefix + a, [28, 28], (pos_x + i * 30, y)) for i, a in enumerate(ATTRIBUTES)]


def deck_card(g, root, i):
    path = root + "/Card%d" % i
    return node(g, "Card%d" % i, [150, 200], ((i - 2) * 170, 0),
                [{"type": "Image", "sprite": "card_m_frame"}, {"type": "ButtonBase"},
                 {"type": "LessonDeckCard", "_cardImage": path + "/Picture", "_disable": path + "/Disable",
                  "_skillImage": path + "/Skill", "_button": path,
                  "_attributeIconList": [path + "/Icons/Attr%d" % k for k in range(3)],
                  "_attributeEffectList": [path + "/Effects/Attr%d" % k for k in range(3)]}],
                [image(g, "Picture", "", [140, 190]), image(g, "Skill", "lesson_skill_mark", [48, 48], (50, 70)),
                 node(g, "Icons", [100, 30], (-30, -80), children=marks(g, path + "/Icons", "icon_attribute_", -30)),
                 node(g, "Effects", [150, 200], children=[image(g, "Attr%d" % k, "lesson_effect_" + a, [150, 200])
                                                          for k, a in enumerate(ATTRIBUTES)]),
                 image(g, "Disable", "lesson_card_disable", [150, 200])])


def stage(g):
    character = "Stage/Pool/CharacterTemplate"
    balloon = "Stage/Pool/BalloonTemplate"
    return node(g, "Stage", [1136, 640], components=[], children=[
        node(g, "Background", [1136, 640],
             [{"type": "LessonBackground", "_stageBackground": "Stage/Background/Picture",
               "_synchroBackground": "Stage/Background/Synchro"}],
             [image(g, "Picture", "", [1136, 640]), image(g, "Synchro", "lesson_synchro_bg", [1136, 640])]),
        node(g, "MessageUI", [1136, 640]),
        node(g, "Pool", [1136, 640],
             [{"type": "LessonObjectPool", "_characterTemplate": character, "_messageUI": "Stage/MessageUI"}],
             [node(g, "CharacterTemplate", [200, 400], active=False,
                   components=[{"type": "LessonCharacterObject", "_dropPoint": character + "/DropPoint",
                                "_messageBalloonTemplate": balloon}],
                   children=[node(g, "DropPoint", [10, 10], (0, 120))]),
              node(g, "BalloonTemplate", [420, 140], active=False,
                   components=[{"type": "Image", "sprite": "lesson_balloon"},
                               {"type": "LessonCharacterMessageBalloon", "_messageText": balloon + "/Message",
                                "_nameText": balloon + "/Name", "_partnerIcon": balloon + "/PartnerIcon",
                                "_attrList": [balloon + "/Attr%d" % k for k in range(3)]}],
                   children=[g.text("Message", "", [380, 90], (0, -10), font=20),
                             g.text("Name", "", [200, 30], (-80, 60), font=18),
                             image(g, "PartnerIcon", "lesson_partner_icon", [32, 32], (60, 60))]
                   + marks(g, balloon, "icon_attribute_", 100, 60))])])


def widgets(g):
    menu = "Menu"
    board = "JewelBoard"
    gauge = "SynchroGauge"
    return [
        node(g, "StartComponent", [800, 200], (0, 80), active=False,
             children=[g.text("Place", "", [760, 60], (0, 40), font=28),
                       g.text("Title", "", [760, 60], (0, -30), font=32)]),
        node(g, "EndComponent", [800, 200], (0, 80), [{"type": "Image", "sprite": "lesson_end"}], active=False),
        image(g, "MemberSelectEffect", "lesson_select_effect", [1136, 240], (0, -200), active=False),
        node(g, "DeckCardRoot", [900, 220], (0, -200),
             [{"type": "LessonDeckCardRoot", "_cardList": ["DeckCardRoot/Card%d" % i for i in range(DECK_SLOTS)]}],
             [deck_card(g, "DeckCardRoot", i) for i in range(DECK_SLOTS)], active=False),
        node(g, "GuideText", [700, 50], (0, -60),
             [{"type": "LessonGuideText", "_name": "GuideText/Name", "_text": "GuideText/Text"}],
             [g.text("Name", "", [200, 40], (-220, 0), font=24), g.text("Text", "", [460, 40], (110, 0), font=22)],
             active=False),
        node(g, gauge, [400, 40], (-300, 280),
             [{"type": "Slider"},
              {"type": "LessonSynchroGauge", "_slider": gauge, "_effect": gauge + "/Effect",
               "_gaugeImage": gauge + "/Fill", "_iconImage": gauge + "/Icon",
               "_defaultGaugeSprite": "lesson_gauge", "_colorfulGaugeSprite": "lesson_gauge_colorful",
               "_defaultIconSprite": "lesson_gauge_icon", "_colorfulIconSprite": "lesson_gauge_icon_colorful"}],
             [image(g, "Fill", "lesson_gauge", [380, 30]), image(g, "Icon", "lesson_gauge_icon", [48, 48], (-200, 0)),
              image(g, "Effect", "lesson_gauge_effect", [400, 40], active=False)], active=False),
        node(g, "SynchroIconRoot", [300, 80], (-420, 200),
             [{"type": "LessonSynchroIconRoot",
               "_iconList": ["SynchroIconRoot/Icon%d" % i for i in range(PARTNER_SLOTS)]}],
             [node(g, "Icon%d" % i, [80, 80], (i * 90 - 90, 0),
                   [{"type": "LessonSynchroIcon", "_charaIcon": "SynchroIconRoot/Icon%d/Face" % i,
                     "_attrList": ["SynchroIconRoot/Icon%d/Attr%d" % (i, k) for k in range(3)]}],
                   [image(g, "Face", "", [72, 72])] + marks(g, "SynchroIconRoot/Icon%d" % i, "icon_attribute_", -30,
                                                            -40))
              for i in range(PARTNER_SLOTS)], active=False),
        node(g, "SynchroTitle", [700, 80], (0, 160), [{"type": "LessonSynchroTitle", "_text": "SynchroTitle/Text"}],
             [g.text("Text", "", [680, 60], (0, 0), font=30)], active=False),
        node(g, "TurnCounter", [200, 50], (440, 280), [{"type": "LessonTurnCounter", "_count": "TurnCounter/Count"}],
             [g.text("Count", "", [180, 40], (0, 0), font=26)], active=False),
        node(g, board, [300, 80], (400, 200),
             [{"type": "LessonJewelBoard", "_jewelCountText1": board + "/Berry", "_jewelCountText2": board + "/Mint",
               "_jewelCountText3": board + "/Citrus", "_jewelIconTemplate": board + "/JewelTemplate",
               "_detailButton": board + "/Detail"}],
             [g.text("Berry", "0", [60, 30], (-90, 0)), g.text("Mint", "0", [60, 30], (0, 0)),
              g.text("Citrus", "0", [60, 30], (90, 0)), image(g, "JewelTemplate", "", [1, 1], active=False),
              tap(g, "Detail", "btn_lesson_jewel_detail", [60, 60], (150, 0))], active=False),
        node(g, "Exp", [400, 120], (300, 0),
             [{"type": "LessonExpObject", "_cardExp": "Exp/CardExp", "_charaExp": "Exp/CharaExp",
               "_eventPoint": "Exp/EventPoint/Value", "_eventPointContainer": "Exp/EventPoint"}],
             [g.text("CardExp", "", [200, 36], (0, 40)), g.text("CharaExp", "", [200, 36], (0, 0)),
              node(g, "EventPoint", [200, 36], (0, -40), children=[g.text("Value", "", [200, 36], (0, 0))])],
             active=False),
        node(g, "EventTicketContainer", [300, 60], (-400, 120),
             [{"type": "LessonEventTicketContainer",
               "_itemList": ["EventTicketContainer/Ticket%d" % i for i in range(TICKET_SLOTS)]}],
             [node(g, "Ticket%d" % i, [80, 60], (i * 90 - 90, 0),
                   [{"type": "LessonEventTicketItem", "_image": "EventTicketContainer/Ticket%d/Icon" % i,
                     "_quantityText": "EventTicketContainer/Ticket%d/Quantity" % i}],
                   [image(g, "Icon", "", [48, 48]), g.text("Quantity", "0", [60, 24], (0, -26), font=18)])
              for i in range(TICKET_SLOTS)], active=False),
        node(g, menu, [300, 70], (420, -20),
             [{"type": "LessonMenuButtonRoot", "_fastForwardImage": menu + "/Speed", "_autoImage": menu + "/Auto",
               "_pauseButton": menu + "/Pause", "_fastForwardButton": menu + "/Speed", "_autoButton": menu + "/Auto",
               "_scale1Image": "btn_lesson_speed_1", "_scale2Image": "btn_lesson_speed_2",
               "_scale3Image": "btn_lesson_speed_3", "_autoEnabledSprite": "btn_lesson_auto_on",
               "_autoDisabledSprite": "btn_lesson_auto_off"}],
             [tap(g, "Pause", "btn_lesson_pause", [80, 60], (-100, 0)),
              tap(g, "Speed", "btn_lesson_speed_1", [80, 60], (0, 0)),
              tap(g, "Auto", "btn_lesson_auto_off", [80, 60], (100, 0))], active=False),
        node(g, "FadeImage", [1136, 640], (0, 0),
             [{"type": "Image", "color": "#FFFFFFFF"},
              {"type": "LessonFadeImage", "_fadeImage": "FadeImage", "_fadeTime": 0.3}], active=False),
    ]


def lesson_page(g):
    fields = {"type": "LessonPageController", "_objectPool": "Stage/Pool", "_background": "Stage/Background",
              "_startComponent": "StartComponent", "_startPlace": "StartComponent/Place",
              "_startTitle": "StartComponent/Title", "_endComponent": "EndComponent",
              "_memberSelectEffect": "MemberSelectEffect", "_deckCardRoot": "DeckCardRoot",
              "_guideText": "GuideText", "_synchroGauge": "SynchroGauge", "_synchroIconRoot": "SynchroIconRoot",
              "_synchroTitle": "SynchroTitle", "_turnCounter": "TurnCounter", "_jewelBoard": "JewelBoard",
              "_exp": "Exp", "_eventTicketContainer": "EventTicketContainer", "_menu": "Menu",
              "_fadeImage": "FadeImage", "_skillCutIn": "SkillCutIn"}
    return {"name": "MainContent", "layer": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1136, 640]},
                                                                fields],
            "children": [stage(g), node(g, "SkillCutIn", [1136, 640], [{"type": "LessonSkillCutInController"}])]
            + widgets(g)}


def synchro_talk_panel(g, path, pos):
    panel = path + "/SynchroTalk"
    return node(g, "SynchroTalk", [600, 90], pos,
                [{"type": "LessonSynchroTalk", "_syncroTalkProgressText": panel + "/Progress",
                  "_detailButton": panel + "/Detail",
                  "_iconList": [panel + "/Icon%d" % i for i in range(PARTNER_SLOTS)]}],
                [image(g, "Icon%d" % i, "", [64, 64], (-240 + i * 74, 0)) for i in range(PARTNER_SLOTS)]
                + [g.text("Progress", "0", [100, 40], (40, 0)),
                   tap(g, "Detail", "btn_lesson_synchro_detail", [120, 56], (220, 0))])


def pause_popup(g):
    w, h = g.BODY_SIZES["Large"]
    body = "PopupBody"
    missions = [node(g, "Mission%d" % i, [w - 80, 56], (0, 120 - i * 60),
                     [{"type": "MissionListItem", "_description": body + "/Mission%d/Description" % i,
                       "_clearImage": body + "/Mission%d/Clear" % i}],
                     [g.text("Description", "", [w - 200, 44], (-40, 0), font=20),
                      image(g, "Clear", "lesson_mission_clear", [80, 40], (w / 2 - 100, 0))])
                for i in range(MISSION_SLOTS)]
    cls = {"type": "LessonPausePopup", "_stageSyncroTalk": body + "/SynchroTalk",
           "_missionListItemList": [body + "/Mission%d" % i for i in range(MISSION_SLOTS)]}
    labels = {"Negative": "再開", "Middle": "リタイア", "Positive": "中断"}
    return g.popup_root("LessonPausePopup", cls, (w, h),
                        [g.text("Title", "ポーズ", [w - 60, 48], (0, h / 2 - 40), font=28)] + missions
                        + [synchro_talk_panel(g, body, (0, -80)),
                           g.button_row(body, ["Negative", "Middle", "Positive"], labels, -h / 2 + 56)])


def drop_item_popup(g):
    w, h = g.BODY_SIZES["Middle"]
    body = "PopupBody"
    row = body + "/Items/RowTemplate"
    template = node(g, "RowTemplate", [180, 120], active=False,
                    components=[{"type": "LessonDropItemPopupItem", "_icon": row + "/Icon", "_count": row + "/Count"}],
                    children=[image(g, "Icon", "", [80, 80], (0, 16)), g.text("Count", "", [160, 30], (0, -44))])
    cls = {"type": "LessonDropItemPopup", "_itemContainer": body + "/Items", "_itemTemplate": row}
    return g.popup_root("LessonDropItemPopup", cls, (w, h),
                        [g.text("Title", "獲得ジュエル", [w - 60, 48], (0, h / 2 - 40), font=28),
                         node(g, "Items", [w - 60, 200], (0, 10), [{"type": "HorizontalLayoutGroup", "spacing": 8}],
                              [template]),
                         g.button_row(body, ["Close"], {"Close": g.LABELS["jp"]["close"]}, -h / 2 + 56)])


def synchro_talk_popup(g):
    w, h = g.BODY_SIZES["Large"]
    body = "PopupBody"
    row = body + "/RowTemplate"
    template = node(g, "RowTemplate", [w - 80, 70], active=False,
                    components=[{"type": "LessonSynchroTalkPopupItem", "_partnerIcon": row + "/Partner",
                                 "_lessonIcon": row + "/Member", "_title": row + "/Title", "_lock": row + "/Lock"}],
                    children=[image(g, "Partner", "", [56, 56], (-w / 2 + 80, 0)),
                              image(g, "Member", "", [56, 56], (-w / 2 + 150, 0)),
                              g.text("Title", "", [w - 300, 44], (40, 0), font=20),
                              image(g, "Lock", "icon_lock", [40, 40], (w / 2 - 80, 0))])
    tabs = [tap(g, "Tab%d" % i, "btn_tab", [200, 56], ((i - 1) * 210, h / 2 - 50),
                [g.text("Label", "", [190, 44], (0, 0), font=20)]) for i in range(3)]
    lists = [node(g, "List%d" % i, [w - 60, 300], (0, -20), [{"type": "VerticalLayoutGroup", "spacing": 4}])
             for i in range(3)]
    cls = {"type": "LessonSynchroTalkPopup", "_tabButtons": [body + "/Tab%d" % i for i in range(3)],
           "_tabTitles": [body + "/Tab%d/Label" % i for i in range(3)],
           "_scrollViewList": [body + "/List%d" % i for i in range(3)], "_itemTemplate": row}
    return g.popup_root("LessonSynchroTalkPopup", cls, (w, h),
                        tabs + lists + [template, g.button_row(body, ["Close"], {"Close": g.LABELS["jp"]["close"]},
                                                               -h / 2 + 56)])


def write_lesson_game_layouts(g, root):
    import os
    bundles = os.path.join(root, "bundles")
    g.write(bundles, "initial/page/lesson/index/MainContent", lesson_page(g))
    g.write(bundles, "initial/popup/lesson/lessonpausepopup", pause_popup(g))
    g.write(bundles, "initial/popup/lesson/lessondropitempopup", drop_item_popup(g))
    g.write(bundles, "initial/popup/lesson/lessonsynchrotalkpopup", synchro_talk_popup(g))
