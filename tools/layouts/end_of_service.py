"""The built-in end-of-service popups (the refund forms and notices, the
album notice and the album's data-download question), a Japanese and a
Korean variant of each, and the least offline album page."""
import os

from layouts import title
from layouts.kit import SCREEN, place, rect, write
from layouts.parts import BODY_SIZES, LABELS, popup_buttons, popup_root, text

TEXTS = {
    "jp": {"refund": "払い戻し", "language": "言語を選択してください", "jp": "日本語", "kr": "한국어",
           "other": "その他", "no_dia": "払い戻し対象の有償ダイヤがありません。", "ended": "払い戻しの受付は終了しました。",
           "finished": "払い戻しの申請を受け付けました。", "id": "プレイヤーID", "free": "無償", "paid": "有償",
           "sum": "合計", "email": "メールアドレス", "confirm": "メールアドレス（確認）", "bank": "銀行",
           "bank_code": "支店コード", "account": "口座番号", "name_kr": "口座名義（韓国語）",
           "name": "口座名義", "name_eng": "口座名義（英語）", "bank_name": "銀行名", "country": "国",
           "birthday": "生年月日", "album": "アルバム", "album_notice": "アルバムは近日公開予定です。",
           "album_download": "アルバムのデータをダウンロードします。"},
    "kr": {"refund": "환불", "language": "언어를 선택해 주세요", "jp": "日本語", "kr": "한국어",
           "other": "기타", "no_dia": "환불 대상 유상 다이아가 없습니다.", "ended": "환불 접수가 종료되었습니다.",
           "finished": "환불 신청이 접수되었습니다.", "id": "플레이어 ID", "free": "무상", "paid": "유상",
           "sum": "합계", "email": "메일 주소", "confirm": "메일 주소(확인)", "bank": "은행",
           "bank_code": "지점 코드", "account": "계좌 번호", "name_kr": "예금주(한국어)",
           "name": "예금주", "name_eng": "예금주(영어)", "bank_name": "은행명", "country": "국가",
           "birthday": "생년월일", "album": "앨범", "album_notice": "앨범은 곧 공개됩니다.",
           "album_download": "앨범 데이터를 다운로드합니다."},
}
FORM_BODY = [880, 620]


def popup(name, fields, children, kinds, lang, body=None, heading="refund"):
    w, h = body or BODY_SIZES["Middle"]
    comp = {"type": name}
    comp.update(fields)
    title = text("Title", TEXTS[lang][heading], [w - 60, 48], (0, h / 2 - 40), font=28)
    return popup_root(name, comp, (w, h), [title] + children + [popup_buttons(kinds, lang, h)])


def toggle(name, label, pos):
    return {"name": name, "components": [rect([220, 56], pos), {"type": "Image", "sprite": "btn_toggle"},
                                         {"type": "Toggle", "group": "PopupBody/Languages"}],
            "children": [text("Label", label, [200, 48], (0, 0))]}


def language_selection(lang):
    t = TEXTS[lang]
    toggles = {"name": "Languages", "components": [rect([700, 80], (0, -10)), {"type": "ToggleGroup"}],
               "children": [toggle("Japanese", t["jp"], (-240, 0)), toggle("Korean", t["kr"], (0, 0)),
                            toggle("Other", t["other"], (240, 0))]}
    return popup("RefundLanguageSelectionPopup",
                 {"_jp": "PopupBody/Languages/Japanese", "_kr": "PopupBody/Languages/Korean",
                  "_noneOfBoth": "PopupBody/Languages/Other"},
                 [text("Heading", t["language"], [660, 48], (0, 90)), toggles], ["Negative", "Positive"], lang)


def amounts(t, y):
    out = []
    for i, key in enumerate(("free", "paid", "sum")):
        x = -240 + i * 240
        out.append(text(key.capitalize() + "Label", t[key], [100, 40], (x - 60, y)))
        out.append(text(key.capitalize(), "", [120, 40], (x + 50, y)))
    return out


def amount_fields():
    return {"_free": "PopupBody/Free", "_paid": "PopupBody/Paid", "_sum": "PopupBody/Sum"}


def no_dia(lang):
    t = TEXTS[lang]
    return popup("RefundNoDiaRegisterPopup", amount_fields(),
                 [text("Notice", t["no_dia"], [660, 96], (0, 70))] + amounts(t, -20), ["Close"], lang)


def ended(lang):
    return popup("RefundRegisterEndedPopup", {}, [text("Notice", TEXTS[lang]["ended"], [660, 96], (0, 20))],
                 ["Close"], lang)


def complete(lang):
    return popup("RefundRegisterCompletePopup", {},
                 [text("Notice", TEXTS[lang]["finished"], [660, 96], (0, 20))], ["Close"], lang)


def refund_policy(lang):
    """The refund terms' consent: the terms consent of the title pages,
    which shows its refund description when it is opened for the refund."""
    return place(title.policy_popup(lang), "RefundPolicyPopup")


def finished(lang):
    t = TEXTS[lang]
    groups = []
    for name in ("JapanGroup", "KoreaGroup", "ContactUsGroup"):
        children = [text("Notice", t["finished"], [660, 48], (0, 40))]
        if name == "JapanGroup":
            children.append(text("Key", "", [660, 96], (0, -30)))
        groups.append({"name": name, "components": [rect([700, 200], (0, 10))], "children": children})
    return popup("RefundRegisterFinishedPopup",
                 {"_jpGrp": "PopupBody/JapanGroup", "_koreaGrp": "PopupBody/KoreaGroup",
                  "_contactUsGrp": "PopupBody/ContactUsGroup", "_refundKeyText": "PopupBody/JapanGroup/Key"},
                 groups, ["Close"], lang)


INVALID_COLOR = "#FFC8C8FF"


def validation(name):
    """Every field of a form must be filled, and the confirmation must repeat
    the e-mail: a field that ends its editing otherwise turns red until it is
    selected again."""
    if name == "EmailConfirm":
        return {"type": "InputFieldValidation", "_inputFieldValidateType": "EQUAL_TO_OTHER",
                "_equalToOtherInputField": "PopupBody/Email", "_isAutoValidate": True, "_isUseValidateColor": True,
                "_invalidColor": INVALID_COLOR}
    return {"type": "InputFieldValidation", "_inputFieldValidateType": "INPUT_EMPTY", "_isAutoValidate": True,
            "_isUseValidateColor": True, "_invalidColor": INVALID_COLOR}


def field(name, label, pos):
    return {"name": name, "components": [rect([360, 44], pos), {"type": "Image", "sprite": "input_frame"},
                                         {"type": "InputFieldBase", "textComponent": "PopupBody/" + name + "/Text"},
                                         {"type": "AvoidEmojiInput"}, validation(name)],
            "children": [text("Text", "", [340, 40], (0, 0), font=20), text("Label", label, [240, 40], (-310, 0), font=20)]}


def drop_down(name, label, pos):
    return {"name": name, "components": [rect([360, 44], pos), {"type": "Image"},
                                         {"type": "Dropdown", "captionText": "PopupBody/" + name + "/Caption"}],
            "children": [text("Caption", "", [340, 40], (0, 0), font=20), text("Label", label, [240, 40], (-310, 0), font=20)]}


def picker(label, pos):
    base = "PopupBody/Birthday/"
    parts = []
    for i, (name, width) in enumerate((("Year", 160), ("Month", 90), ("Day", 90))):
        parts.append({"name": name, "components": [rect([width, 44], (-110 + i * 130, 0)), {"type": "Image"},
                                                   {"type": "Dropdown", "captionText": base + name + "/Label"}],
                      "children": [text("Label", "", [width - 10, 40], (0, 0), font=20)]})
    parts.append(text("Caption", label, [240, 40], (-310, 0), font=20))
    return {"name": "Birthday", "components": [rect([360, 44], pos),
                                               {"type": "DateTimePicker", "_year": base + "Year",
                                                "_month": base + "Month", "_day": base + "Day"}],
            "children": parts}


def form(name, lang, rows):
    """rows: (kind, child name, field name, label key) from the top down."""
    t = TEXTS[lang]
    fields = amount_fields()
    fields["_playerId"] = "PopupBody/PlayerId"
    children = [text("PlayerIdLabel", t["id"], [200, 40], (-150, 240)), text("PlayerId", "", [300, 40], (120, 240))]
    children += amounts(t, 196)
    for i, (kind, child, member, label) in enumerate(rows):
        pos = (150, 148 - i * 50)
        fields[member] = "PopupBody/" + child
        if kind == "input":
            children.append(field(child, t[label], pos))
        elif kind == "list":
            children.append(drop_down(child, t[label], pos))
        else:
            children.append(picker(t[label], pos))
    return popup(name, fields, children, ["Negative", "Positive"], lang, FORM_BODY)


def cash_post(lang):
    return form("RefundRegisterPopup", lang, [("input", "Email", "_email", "email"),
                                              ("input", "EmailConfirm", "_emailConfirm", "confirm")])


def korea(lang):
    return form("RefundKoreaRegisterPopup", lang,
                [("list", "Bank", "_bankDropDown", "bank"), ("input", "BankCode", "_bankCode", "bank_code"),
                 ("input", "AccountNumber", "_accountNumber", "account"),
                 ("input", "AccountNameKr", "_accNameKr", "name_kr"),
                 ("input", "AccountNameEng", "_accNameEng", "name_eng"), ("picker", "Birthday", "_birthday", "birthday"),
                 ("input", "Email", "_email", "email"), ("input", "EmailConfirm", "_emailConfirm", "confirm")])


def unknown(lang):
    return form("RefundUnknownRegisterPopup", lang,
                [("list", "Country", "_countryCodes", "country"), ("input", "BankName", "_bankName", "bank_name"),
                 ("input", "BankCode", "_bankCode", "bank_code"), ("input", "AccountNumber", "_accountNumber", "account"),
                 ("input", "AccountName", "_accName", "name"), ("input", "AccountNameEng", "_accNameEng", "name_eng"),
                 ("picker", "Birthday", "_birthday", "birthday"), ("input", "Email", "_email", "email"),
                 ("input", "EmailConfirm", "_emailConfirm", "confirm")])


def album_notification(lang):
    return popup("AlbumNotificationPopup", {}, [text("Notice", TEXTS[lang]["album_notice"], [660, 96], (0, 20))],
                 ["Close"], lang, heading="album")


def album_data_download(lang):
    return popup("AlbumDataDownloadPopup", {}, [text("Notice", TEXTS[lang]["album_download"], [660, 96], (0, 20))],
                 ["Negative", "Positive"], lang, heading="album")


def offline_album_page():
    t = TEXTS["jp"]
    back = {"name": "BackButton",
            "components": [rect([200, 64], (-440, 260)), {"type": "Image", "sprite": "btn_common_negative"},
                           {"type": "ButtonBase", "textObject": "BackButton/Label"}],
            "children": [text("Label", LABELS["jp"]["close"], [190, 56], (0, 0), font=22, color=0xFFFFFF)]}
    pictures = {"_jpStoryImg": "offline_album_story", "_jpMemoryImg": "offline_album_memory",
                "_krStoryImg": "offline_album_story_kr", "_krMemoryImg": "offline_album_memory_kr"}
    buttons = [{"name": name, "components": [rect([360, 200], (x, -40)), {"type": "Image"}, {"type": "ButtonBase"}]}
               for name, x in (("StoryButton", -200), ("MemoryButton", 200))]
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN), dict({"type": "OfflineAlbumController", "_playerName": "PlayerName",
                                               "_backButton": "BackButton", "_story": "StoryButton",
                                               "_memory": "MemoryButton"}, **pictures)],
            "children": [{"name": "Background", "components": [rect(SCREEN), {"type": "Image", "sprite": "title_bg"}]},
                         text("Title", t["album"], [600, 56], (0, 260), font=32), text("PlayerName", "", [600, 48], (0, 180)),
                         back] + buttons}


def write_layouts(root):
    res = os.path.join(root, "resources")
    for lang, suffix in (("jp", ""), ("kr", "Kr")):
        for name, make in (("RefundLanguageSelectionPopup", language_selection), ("RefundNoDiaRegisterPopup", no_dia),
                           ("RefundRegisterEndedPopup", ended), ("RefundRegisterCompletePopup", complete),
                           ("RefundRegisterFinishedPopup", finished), ("RefundPolicyPopup", refund_policy),
                           ("RefundRegisterPopup", cash_post), ("RefundKoreaRegisterPopup", korea),
                           ("RefundUnknownRegisterPopup", unknown), ("AlbumNotificationPopup", album_notification),
                           ("AlbumDataDownloadPopup", album_data_download)):
            write(res, "popup/top/" + name + suffix, make(lang))
    write(res, "page/offline_album/index/MainContent", offline_album_page())

