"""The profile page "profile/top" (its tab row, the five tab contents made
from templates, the favourite card and its change button) and the own
profile's three edit popups (nickname, full name, introduction)."""
import os

from layouts import widgets
from layouts.kit import SCREEN, comp, image, label, node, place, rect, ref, refs, write
from layouts.parts import BODY_SIZES, popup_buttons, popup_root, text as popup_text

EMBLEM_SLOTS = 6
TROPHIES = 3


def text(name, content, size, pos, font=22):
    return node(name, rect(size, pos), label(content, font), comp("TextBase", fontSize=font, colorType=0x333333))


def button(name, content, size, pos, sprite="btn_common_middle"):
    return node(name, rect(size, pos), image(sprite), comp("ButtonBase", textObject=ref("Label")),
                children=[text("Label", content, [size[0] - 10, size[1] - 8], (0, 0), font=18)])


def emblem_slots(y):
    return node("Emblems", rect([6 * 70, 64], (120, y)), comp("HorizontalLayoutGroup", spacing=6),
                children=[node("Emblem%d" % i, rect([64, 64]), image()) for i in range(EMBLEM_SLOTS)])


def profile_content(name, own):
    fields = dict(_userNameText=ref("Name"), _userLevelText=ref("Level"), _selfIntroductionText=ref("Introduction"),
                  _emblemImageList=refs(*["Emblems/Emblem%d" % i for i in range(EMBLEM_SLOTS)]),
                  _lastloginText=ref("LoginLabel"))
    rows = [text("NameLabel", "ニックネーム", [200, 40], (-60, 200)), text("Name", "", [300, 40], (200, 200), font=26),
            text("LevelLabel", "Lv.", [80, 40], (-60, 150)), text("Level", "", [120, 40], (60, 150)),
            text("Introduction", "", [560, 90], (120, 80), font=20), emblem_slots(-10)]
    if own:
        fields.update(_heroineLastNameText=ref("LastName"), _heroineFirstNameText=ref("FirstName"),
                      _userIdText=ref("UserId"), _gender=ref("Gender"), _userNameEditButton=ref("EditNickName"),
                      _heroineNameEditButton=ref("EditName"), _selfIntroductionEditButton=ref("EditIntroduction"),
                      _userIdCopyButton=ref("CopyId"))
        rows += [text("HeroineLabel", "名前", [200, 40], (-60, -80)), text("LastName", "", [140, 40], (120, -80)),
                 text("FirstName", "", [140, 40], (260, -80)), text("IdLabel", "プレイヤーID", [200, 40], (-60, -130)),
                 text("UserId", "", [240, 40], (160, -130)), text("Gender", "", [120, 40], (-60, -180)),
                 button("EditNickName", "変更", [100, 48], (420, 200)), button("EditName", "変更", [100, 48], (420, -80)),
                 button("EditIntroduction", "変更", [100, 48], (420, 80)),
                 button("CopyId", "コピー", [100, 48], (420, -130))]
    else:
        fields.update(_lastLoginText=ref("LastLogin"))
        rows += [text("LastLogin", "", [240, 40], (160, -130))]
    rows.append(text("LoginLabel", "", [200, 40], (-60, -130) if not own else (-60, -230)))
    return node(name, rect([1000, 520], (0, -40)), comp("ProfileContent", **fields), children=rows)


def play_record_content():
    return node("PlayRecord", rect([1000, 520], (0, -40)),
                comp("PlayRecordContent", _gameStartDateText=ref("StartDate"), _playDateCountText=ref("LoginDays"),
                     _lessonClearedCountText=ref("Lessons"), _workClearedCountText=ref("Works")),
                children=[text("StartLabel", "プレイ開始日", [240, 40], (-60, 150)),
                          text("StartDate", "", [200, 40], (180, 150)),
                          text("LoginLabel", "ログイン日数", [240, 40], (-60, 90)),
                          text("LoginDays", "", [200, 40], (180, 90)),
                          text("LessonLabel", "レッスンクリア回数", [240, 40], (-60, 30)),
                          text("Lessons", "", [200, 40], (180, 30)),
                          text("WorkLabel", "お仕事クリア回数", [240, 40], (-60, -30)),
                          text("Works", "", [200, 40], (180, -30))])


def trophy_item():
    return node("Trophy", rect([200, 150]),
                comp("ProfileTrophyItem", _name=ref("Name"), _icon=ref("Icon"), _nowGradeImage=ref("Now"),
                     _notYetGradeImage=ref("NotYet"), _memo=ref("Memo")),
                children=[node("Icon", rect([90, 90], (0, 20)), image()), text("Name", "", [190, 30], (0, -40), 16),
                          text("Memo", "", [190, 26], (0, -64), 14),
                          node("Now", rect([60, 30], (70, 60)), image("mission_received"), active=False),
                          node("NotYet", rect([200, 150]), image(color="#00000066"), active=False)],
                active=False)


def trophy_content():
    line = node("LineTemplate", rect([700, 160]), comp("TrophyListItem", _profileTrophyItem=ref("Row/Trophy")),
                children=[node("Row", rect([700, 160]), comp("HorizontalLayoutGroup", spacing=20),
                               children=[trophy_item()])],
                active=False)
    return node("Trophies", rect([1000, 520], (0, -40)),
                comp("TrophyListContent", _trophyListScroller=ref("List"),
                     _trophyListItemTemplate=ref("List/LineTemplate")),
                children=[node("List", rect([720, 480], (120, 0)), comp("RecyclingListView", horizontal=False),
                               children=[line])])


def emblem_item():
    return node("ItemTemplate", rect([300, 80]),
                comp("ProfileEmblemItem", _nameText=ref("Name"), _emblemImage=ref("Picture"),
                     _choosedObject=ref("Chosen"), _disabledObject=ref("Disabled"), _button=ref(),
                     _disabledButton=ref("Disabled")),
                image("mission_row_frame"), comp("ButtonBase"),
                children=[node("Picture", rect([64, 64], (-110, 0)), image()),
                          text("Name", "", [200, 40], (40, 0), 18),
                          node("Chosen", rect([300, 80]), image("tab_common_frame"), active=False),
                          node("Disabled", rect([300, 80]), image(color="#00000088"), comp("ButtonBase"),
                               active=False)],
                active=False)


def emblem_content():
    chosen = ["Chosen/Slot%d" % i for i in range(EMBLEM_SLOTS)]
    return node("Emblems", rect([1100, 520], (0, -40)),
                comp("ProfileEmblemContainer", _choosedEmblemsObject=ref("Chosen"), _choosedEmblemImageList=refs(*chosen),
                     _itemContainer=ref("Items"), _itemTemplate=ref("ItemTemplate"), _emblemLabelObject=ref("Label"),
                     _emptyWarningText=ref("Empty")),
                children=[node("Chosen", rect([6 * 80, 72], (0, 220)), comp("HorizontalLayoutGroup", spacing=8),
                               children=[node("Slot%d" % i, rect([72, 72]), image()) for i in range(EMBLEM_SLOTS)]),
                          text("Label", "所持エンブレム", [300, 40], (-380, 160)),
                          node("Items", rect([960, 360], (0, -40)),
                               comp("GridLayoutGroup", cellSize=[300, 80], constraintCount=3)),
                          text("Empty", "エンブレムを持っていません", [600, 48], (0, 0), 24),
                          emblem_item()])


def deck_content():
    from layouts import deck
    return node("Deck", rect(SCREEN),
                comp("ProfileDeckContainer", _workDeckPartsScroller=ref("Parts"),
                     _updateProfileDeckBtn=ref("EditDeck")),
                children=[deck.deck_parts("Templates/Deck/Parts", "Parts", "Work"),
                          button("EditDeck", "デッキ編集", [180, 56], (420, -275))])


def profile_page():
    templates = [place(widgets.tab_button(), "TabTemplate"), profile_content("SelfProfile", True),
                 profile_content("OtherProfile", False), play_record_content(), trophy_content(), emblem_content(),
                 deck_content()]
    return node("MainContent", rect(SCREEN),
                comp("ProfileTopScene", _tabButtonArea=ref("Tabs"), _tabButtonTemplate=ref("Templates/TabTemplate"),
                     _contentArea=ref("Contents"), _selfProfileContentTemplate=ref("Templates/SelfProfile"),
                     _otherUserProfileContentTemplate=ref("Templates/OtherProfile"),
                     _playRecordContentTemplate=ref("Templates/PlayRecord"),
                     _trophyListContentTemplate=ref("Templates/Trophies"),
                     _deckContainerTemplate=ref("Templates/Deck"), _emblemContainerTemplate=ref("Templates/Emblems"),
                     _cardImage=ref("Card"), _cardChangeButton=ref("CardChangeButton")),
                children=[node("Tabs", rect([1050, 64], (0, 250)), comp("HorizontalLayoutGroup", spacing=10)),
                          node("Contents", rect(SCREEN)),
                          place(widgets.large_card(), "Card", (-420, -40), scale=[0.4, 0.4, 1]),
                          button("CardChangeButton", "お気に入り変更", [200, 56], (-420, -260)),
                          node("Templates", rect(SCREEN), children=templates, active=False)],
                layer="UI")


def input_box(name, y, width=400, height=56):
    return {"name": name,
            "components": [rect([width, height], (0, y)), {"type": "Image", "sprite": "input_frame"},
                           {"type": "InputField", "textComponent": "PopupBody/" + name + "/Text"}],
            "children": [popup_text("Text", "", [width - 20, height - 8], (0, 0))]}


def edit_popup(name, cls, title, inputs, size="Small"):
    w, h = BODY_SIZES[size]
    return popup_root(name, cls, (w, h), [popup_text("Title", title, [w - 60, 48], (0, h / 2 - 40), font=28)] + inputs +
                      [popup_buttons(["Negative", "Positive"], "jp", h)])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/profile/top/MainContent", profile_page())
    write(bundles, "initial/popup/profile/usernicknameeditpopup",
          edit_popup("UserNickNameEditPopup",
                     {"type": "UserNickNameEditPopup", "_userNameInput": "PopupBody/NickName"},
                     "ニックネーム変更", [input_box("NickName", 10)]))
    write(bundles, "initial/popup/profile/userfullnameeditpopup",
          edit_popup("UserFullNameEditPopup",
                     {"type": "UserFullNameEditPopup", "_lastNameInput": "PopupBody/LastName",
                      "_firstNameInput": "PopupBody/FirstName"},
                     "名前変更", [input_box("LastName", 40, 300), input_box("FirstName", -30, 300)]))
    write(bundles, "initial/popup/profile/userintroductioneditpopup",
          edit_popup("UserIntroductionEditPopup",
                     {"type": "UserIntroductionEditPopup", "_selfIntroductionInput": "PopupBody/Introduction"},
                     "自己紹介変更", [input_box("Introduction", 10, 600, 140)], size="Middle"))
