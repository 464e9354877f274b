"""The settings page: four sub-page tabs over four sub-pages (the three
volume sliders, the three notification switches, the download-all and
cache-clear buttons, and the language and gender choices with the apply
button), and its apply confirmation popup."""
import os

from layouts.kit import SCREEN, comp, image, label, node, rect, ref, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, text

# (tab object, page field of the tab, sub-page object, page field of the
# sub-page, tab label)
TABS = [("VolumeTab", "_volumeButton", "VolumePage", "_volumePage", "音量"),
        ("NotificationTab", "_notificationButton", "NotificationPage", "_notificationPage", "通知"),
        ("DataTab", "_dataButton", "DataPage", "_dataPage", "データ"),
        ("GameTab", "_gameButton", "GamePage", "_gamePage", "ゲーム")]
# (slider object, slider field, label field, label)
VOLUMES = [("SE", "_seSlider", "_seText", "効果音"), ("BGM", "_bgmSlider", "_bgmText", "BGM"),
           ("Voice", "_voiceSlider", "_voiceText", "ボイス")]
# (toggle object, toggle field, label)
SWITCHES = [("LessonPoint", "_lpToggle", "レッスンポイント回復"), ("ActivityPoint", "_apToggle", "アクティビティポイント回復"),
            ("LateAtNight", "_nightNoti", "深夜の通知")]
# (row, label, [(button object, button field, check field, label)])
CHOICES = [("UiLanguage", "表示言語", [("JP", "_jpUIBtn", "_jpUItextCheck", "日本語"),
                                   ("KR", "_krUIBtn", "_krUItextCheck", "한국어")]),
           ("VoiceLanguage", "ボイス言語", [("JP", "_jpVoiceBtn", "_jpvoiceCheck", "日本語"),
                                       ("KR", "_krVoiceBtn", "_krvoiceCheck", "한국어")]),
           ("Gender", "性別", [("Male", "_maleBtn", "_maleCheck", "男性"), ("Female", "_femaleBtn", "_femaleCheck", "女性")])]


def plain_button(name, text_, size, pos, sprite="btn_common_positive"):
    return node(name, rect(size, pos), image(sprite), comp("ButtonBase", textObject=ref("Label")),
                children=[node("Label", rect([size[0] - 10, size[1] - 8]), label(text_, 22),
                               comp("TextBase", fontSize=22, colorType=0xFFFFFF))])


def tab(name, text_, x):
    return node(name, rect([220, 64], (x, 230)), image("setting_tab"), comp("ButtonBase", textObject=ref("Label")),
                comp("MemoryButton", _activeImage=ref("Active"), _textBase=ref("Label")),
                children=[node("Active", rect([220, 64]), image("setting_tab_active"), active=False),
                          node("Label", rect([200, 56]), label(text_, 24), comp("TextBase", fontSize=24))])


def volume_page():
    rows = []
    for i, (name, _, _, text_) in enumerate(VOLUMES):
        y = 100 - i * 110
        rows.append(node(name, rect([900, 90], (0, y)), children=[
            text("Label", text_, [200, 48], (-340, 0)),
            node("Slider", rect([440, 32], (20, 0)), image("setting_gauge"), comp("Slider"), comp("VolumeSlider")),
            text("Value", "", [140, 48], (340, 0))]))
    return node("VolumePage", rect([1000, 420], (0, -40)), children=rows, active=False)


def notification_page():
    rows = []
    for i, (name, _, text_) in enumerate(SWITCHES):
        y = 100 - i * 110
        rows.append(node(name, rect([900, 90], (0, y)), children=[
            text("Label", text_, [520, 48], (-160, 0)),
            node("Toggle", rect([120, 64], (300, 0)), image("btn_toggle"), comp("Toggle", graphic=ref("Check")),
                 children=[node("Check", rect([120, 64]), image("btn_toggle_on"))])]))
    return node("NotificationPage", rect([1000, 420], (0, -40)), children=rows, active=False)


def data_page():
    return node("DataPage", rect([1000, 420], (0, -40)), children=[
        plain_button("DownloadAll", "データ一括ダウンロード", [420, 80], (0, 80)),
        plain_button("ClearCache", "キャッシュクリア", [420, 80], (0, -60))], active=False)


def game_page():
    rows = []
    for i, (row, text_, buttons) in enumerate(CHOICES):
        y = 120 - i * 100
        children = [text("Label", text_, [220, 48], (-340, 0))]
        for j, (name, _, _, button_label) in enumerate(buttons):
            children.append(node(name, rect([220, 64], (-60 + j * 260, 0)), image("setting_tab"),
                                 comp("ButtonBase", textObject=ref("Label")),
                                 children=[node("Check", rect([40, 40], (-90, 0)), image("icon_check"), active=False),
                                           node("Label", rect([160, 56], (20, 0)), label(button_label, 22),
                                                comp("TextBase", fontSize=22))]))
        rows.append(node(row, rect([900, 90], (0, y)), children=children))
    rows.append(plain_button("ApplyButton", "変更を適用", [300, 72], (0, -180)))
    return node("GamePage", rect([1000, 440], (0, -40)), children=rows, active=False)


def setting_page():
    fields = {}
    for tab_name, tab_field, page_name, page_field, _ in TABS:
        fields[tab_field] = tab_name
        fields[page_field] = page_name
    for name, slider, value, _ in VOLUMES:
        fields[slider] = "VolumePage/%s/Slider" % name
        fields[value] = "VolumePage/%s/Value" % name
    for name, toggle, _ in SWITCHES:
        fields[toggle] = "NotificationPage/%s/Toggle" % name
    for row, _, buttons in CHOICES:
        for name, button, check, _ in buttons:
            fields[button] = "GamePage/%s/%s" % (row, name)
            fields[check] = "GamePage/%s/%s/Check" % (row, name)
    fields["_partialDownloadBtn"] = "DataPage/DownloadAll"
    fields["_destroyCacheBtn"] = "DataPage/ClearCache"
    fields["_applyBtn"] = "GamePage/ApplyButton"
    fields = {key: ref(value) for key, value in fields.items()}
    return node("MainContent", rect(SCREEN), comp("SettingController", **fields),
                children=[node("Background", rect(SCREEN), image())] +
                [tab(name, text_, -360 + i * 240) for i, (name, _, _, _, text_) in enumerate(TABS)] +
                [volume_page(), notification_page(), data_page(), game_page()],
                layer="UI")


def apply_confirm_popup():
    w, h = BODY_SIZES["Middle"]
    b = "PopupBody"
    rows = [("UiRow", "表示言語", "_uiContentLangObj", "_uiValue"),
            ("VoiceRow", "ボイス言語", "_voiceContentLangObj", "_voiceValue"),
            ("GenderRow", "性別", "_genderContentObj", "_sexValue")]
    cls = {"type": "SettingApplyConfirmPopup"}
    children = [text("Title", "設定の変更", [w - 60, 48], (0, h / 2 - 40), font=28),
                text("Lead", "以下の設定を変更してタイトルに戻ります。", [w - 60, 40], (0, h / 2 - 96), font=20)]
    for i, (name, text_, row_field, value_field) in enumerate(rows):
        cls[row_field] = b + "/" + name
        cls[value_field] = b + "/" + name + "/Value"
        children.append({"name": name, "components": [rect([w - 80, 48], (0, 60 - i * 60))],
                         "children": [text("Label", text_, [260, 44], (-180, 0)),
                                      text("Value", "", [260, 44], (160, 0))]})
    children.append(button_row(b, ["Negative", "Positive"],
                               {"Negative": LABELS["jp"]["cancel"], "Positive": LABELS["jp"]["ok"]}, -h / 2 + 56))
    return popup_root("SettingApplyConfirmPopup", cls, (w, h), children)


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/setting/index/MainContent", setting_page())
    write(bundles, "initial/popup/setting/settingapplyconfirmpopup", apply_confirm_popup())
