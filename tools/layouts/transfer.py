"""The account-transfer popups: the take-over popups of the new device are
built in (both languages), the old device's come in the bundle group
"initial/popup/transfer"."""
import os

from layouts.kit import rect, write
from layouts.parts import BODY_SIZES, popup_buttons, popup_root, text


TRANSFER_TEXTS = {
    "jp": {"request": "データ引き継ぎ", "register": "データ連携", "code": "引き継ぎコード",
           "password": "パスワード", "confirm": "パスワード（確認）", "caution": "連携する前に必ずお読みください。",
           "id": "プレイヤーID", "name": "ニックネーム", "level": "レベル", "paid": "有償", "free": "無償",
           "before": "この端末のデータ", "after": "引き継ぐデータ", "new_code": "新しいコードを発行しますか？",
           "unlink": "連携を解除しますか？", "finished": "コードを発行しました。",
           "facebook": "Facebook", "line": "LINE", "kakao": "KakaoTalk", "apple": "Apple"},
    "kr": {"request": "데이터 인계", "register": "데이터 연동", "code": "인계 코드",
           "password": "비밀번호", "confirm": "비밀번호(확인)", "caution": "연동하기 전에 반드시 읽어 주세요.",
           "id": "플레이어 ID", "name": "닉네임", "level": "레벨", "paid": "유상", "free": "무상",
           "before": "이 단말기의 데이터", "after": "인계할 데이터", "new_code": "새 코드를 발급하시겠습니까?",
           "unlink": "연동을 해제하시겠습니까?", "finished": "코드를 발급했습니다.",
           "facebook": "Facebook", "line": "LINE", "kakao": "KakaoTalk", "apple": "Apple"},
}


def transfer_popup(name, cls, fields, body_children, kinds, lang, size="Middle"):
    w, h = BODY_SIZES[size]
    comp = {"type": cls}
    comp.update(fields)
    return popup_root(name, comp, (w, h), body_children + [popup_buttons(kinds, lang, h)])


def title_text(content, size="Middle"):
    w, h = BODY_SIZES[size]
    return text("Title", content, [w - 60, 48], (0, h / 2 - 40), font=28)


PASSWORD_CONTENT = "Password"  # the field shows one "*" a character


def input_box(name, label, pos, password=False):
    field = {"type": "InputField", "textComponent": "PopupBody/" + name + "/Text"}
    if password:
        field["contentType"] = PASSWORD_CONTENT
    return {"name": name, "components": [rect([420, 56], pos), {"type": "Image", "sprite": "input_frame"}, field],
            "children": [text("Text", "", [400, 48], (0, 0)), text("Label", label, [200, 48], (-320, 0))]}


def method_button(name, label, pos, message_id=""):
    return {"name": name,
            "components": [rect([420, 64], pos), {"type": "Image", "sprite": "btn_transfer_method"},
                           {"type": "ButtonBase"}],
            "children": [text("Label", label, [400, 56], (0, 0), font=22, message_id=message_id)]}


def account_rows(prefix, t, pos_y, with_level):
    rows = [("Id", t["id"]), ("Name", t["name"])] + ([("Level", t["level"])] if with_level else [])
    out = []
    for i, (key, label) in enumerate(rows):
        y = pos_y - i * 44
        out.append(text(prefix + key + "Label", label, [200, 40], (-150, y)))
        out.append(text(prefix + key, "", [300, 40], (120, y)))
    return out


def transfer_request_menu(lang):
    t = TRANSFER_TEXTS[lang]
    methods = {"name": "Methods", "components": [rect([440, 360], (0, -10))],
               "children": [method_button("Code", t["code"], (0, 120)), method_button("Facebook", t["facebook"], (0, 48)),
                            method_button("Line", t["line"], (0, -24)), method_button("KakaoTalk", t["kakao"], (0, -96)),
                            method_button("Apple", t["apple"], (0, -168))]}
    return transfer_popup("TransferRequestPopup", "TransferRequestPopup",
                          {"_apple": "PopupBody/Methods/Apple", "_codeButton": "PopupBody/Methods/Code",
                           "_facebookButton": "PopupBody/Methods/Facebook", "_lineButton": "PopupBody/Methods/Line",
                           "_kakaoTalkButton": "PopupBody/Methods/KakaoTalk"},
                          [title_text(t["request"], "Large"), methods], ["Close"], lang, "Large")


def transfer_request_caution(lang):
    t = TRANSFER_TEXTS[lang]
    return transfer_popup("TransferRequestCautionPopup", "TransferRequestCautionPopup",
                          {"_cautionText": "PopupBody/Caution"},
                          [title_text(t["request"]), text("Caution", "", [660, 240], (0, 10))],
                          ["Negative", "Positive"], lang)


def transfer_request_code(lang):
    t = TRANSFER_TEXTS[lang]
    return transfer_popup("TransferRequestCodePopup", "TransferRequestCodePopup",
                          {"_codeInput": "PopupBody/CodeInput", "_passwordInput": "PopupBody/PasswordInput"},
                          [title_text(t["request"]), input_box("CodeInput", t["code"], (90, 60)),
                           input_box("PasswordInput", t["password"], (90, -20), password=True)],
                          ["Negative", "Positive"], lang)


def transfer_request_user_data(size, lang):
    t = TRANSFER_TEXTS[lang]
    fields = {"_afterUserId": "PopupBody/AfterId", "_afterUserName": "PopupBody/AfterName",
              "_afterPaid": "PopupBody/AfterPaid", "_afterFree": "PopupBody/AfterFree"}
    after_y = 40 if size == "Small" else -40
    children = [title_text(t["request"], "Large"), text("AfterHeading", t["after"], [400, 40], (0, after_y + 44))]
    children += account_rows("After", t, after_y, False)
    children += [text("AfterPaidLabel", t["paid"], [120, 40], (-200, after_y - 88)),
                 text("AfterPaid", "", [120, 40], (-80, after_y - 88)),
                 text("AfterFreeLabel", t["free"], [120, 40], (80, after_y - 88)),
                 text("AfterFree", "", [120, 40], (200, after_y - 88))]
    if size == "Middle":
        fields.update({"_userId": "PopupBody/BeforeId", "_userName": "PopupBody/BeforeName",
                       "_paid": "PopupBody/BeforePaid", "_free": "PopupBody/BeforeFree"})
        children += [text("BeforeHeading", t["before"], [400, 40], (0, 200))]
        children += account_rows("Before", t, 156, False)
        children += [text("BeforePaidLabel", t["paid"], [120, 40], (-200, 68)),
                     text("BeforePaid", "", [120, 40], (-80, 68)),
                     text("BeforeFreeLabel", t["free"], [120, 40], (80, 68)),
                     text("BeforeFree", "", [120, 40], (200, 68))]
    return transfer_popup("TransferRequestUserData%sPopup" % size, "TransferRequestUserDataPopup", fields, children,
                          ["Negative", "Positive"], lang, "Large")


def transfer_register_menu():
    t = TRANSFER_TEXTS["jp"]
    methods = {"name": "Methods", "components": [rect([440, 360], (0, -10))],
               "children": [method_button("Code", "", (0, 120), "account_link_code"),
                            method_button("Facebook", "", (0, 48), "account_link_facebook_set"),
                            method_button("Line", "", (0, -24), "account_link_line_set"),
                            method_button("KakaoTalk", "", (0, -96), "account_link_kakaotalk_set"),
                            method_button("Apple", t["apple"], (0, -168))]}
    return transfer_popup("TransferRegisterPopup", "TransferRegisterPopup",
                          {"_codeText": "PopupBody/Methods/Code/Label",
                           "_facebookText": "PopupBody/Methods/Facebook/Label",
                           "_lineText": "PopupBody/Methods/Line/Label",
                           "_kakaoTalkText": "PopupBody/Methods/KakaoTalk/Label",
                           "_appleIcon": "PopupBody/Methods/Apple", "_codeButton": "PopupBody/Methods/Code",
                           "_facebookButton": "PopupBody/Methods/Facebook", "_lineButton": "PopupBody/Methods/Line",
                           "_kakaoTalkButton": "PopupBody/Methods/KakaoTalk"},
                          [title_text(t["register"], "Large"), methods], ["Close"], "jp", "Large")


def transfer_account_popup(name, heading):
    t = TRANSFER_TEXTS["jp"]
    return transfer_popup(name, name, {"_userId": "PopupBody/Id", "_userName": "PopupBody/Name",
                                       "_userLevel": "PopupBody/Level"},
                          [title_text(t["register"]), text("Heading", heading, [660, 48], (0, 110))] +
                          account_rows("", t, 50, True), ["Negative", "Positive"], "jp")


def transfer_register_code(name, finished):
    t = TRANSFER_TEXTS["jp"]
    fields = {"_codeText": "PopupBody/Code"}
    children = [title_text(t["register"]), text("CodeLabel", t["code"], [200, 48], (-220, 110)),
                text("Code", "", [360, 48], (90, 110))]
    if finished:
        children.append(text("Finished", t["finished"], [660, 48], (0, 30)))
        kinds = ["Close"]
    else:
        fields.update({"_passwordInputField": "PopupBody/PasswordInput",
                       "_passwordConfirmInputField": "PopupBody/PasswordConfirmInput"})
        children += [input_box("PasswordInput", t["password"], (90, 40), password=True),
                     input_box("PasswordConfirmInput", t["confirm"], (90, -30), password=True)]
        kinds = ["Negative", "Positive"]
    return transfer_popup(name, name, fields, children, kinds, "jp")


def write_layouts(root):
    res = os.path.join(root, "resources")
    for lang, suffix in (("jp", ""), ("kr", "Kr")):
        write(res, "popup/top/TransferRequestPopup" + suffix, transfer_request_menu(lang))
        write(res, "popup/top/TransferRequestCautionPopup" + suffix, transfer_request_caution(lang))
        write(res, "popup/top/TransferRequestCodePopup" + suffix, transfer_request_code(lang))
        for size in ("Small", "Middle"):
            write(res, "popup/top/TransferRequestUserData%sPopup%s" % (size, suffix),
                  transfer_request_user_data(size, lang))
    t = TRANSFER_TEXTS["jp"]
    bundles = os.path.join(root, "bundles", "initial", "popup", "transfer")
    write(bundles, "transferregisterpopup", transfer_register_menu())
    write(bundles, "transferregistercautionpopup",
          transfer_popup("TransferRegisterCautionPopup", "TransferRegisterCautionPopup", {},
                         [title_text(t["register"]), text("Caution", t["caution"], [660, 240], (0, 10))],
                         ["Negative", "Positive"], "jp"))
    write(bundles, "transferregisteruserdatapopup", transfer_account_popup("TransferRegisterUserDataPopup", ""))
    write(bundles, "transferdisconnectcodepopup", transfer_account_popup("TransferDisconnectCodePopup", t["new_code"]))
    write(bundles, "transferdisconnectsocialpopup", transfer_account_popup("TransferDisconnectSocialPopup", t["unlink"]))
    write(bundles, "transferregistercodepopup", transfer_register_code("TransferRegisterCodePopup", False))
    write(bundles, "transferregistercodefinishedpopup",
          transfer_register_code("TransferRegisterCodeFinishedPopup", True))
