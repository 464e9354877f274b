"""The prize lottery pages and the prize-winner form: the lottery animation
page "event/lottery_animation/index" (the place the kind's animation goes),
the lottery result page "event/lottery_result/index" (the place the kind's
result content goes), the result contents
"partial/page/lottery_result/event/<kind>" (the Dvr content for dvr, the
Prd content for prd, ccp and the point event's pvr) and the form
"real_event_application/index" in portrait: its five contents (input with
the Japanese and the Korean field layouts, address search, confirmation,
finished, expired) and the privacy-policy panel."""
import os

from layouts.kit import comp, image, label, node, rect, ref, write
from layouts.parts import text

PORTRAIT = [640, 1136]
FIELD = [380, 40]

# (field name, caption) of the Japanese and the Korean layouts, top down;
# "_birthdateTimePicker" is the picker.
JAPANESE = [("_lastName", "姓"), ("_firstName", "名"), ("_lastNameFurigana", "せい"), ("_firstNameFurigana", "めい"),
            ("_birthdateTimePicker", "生年月日"), ("_lastNameProtector", "保護者 姓"),
            ("_firstNameProtector", "保護者 名"), ("_lastNameProtectorFurigana", "保護者 せい"),
            ("_firstNameProtectorFurigana", "保護者 めい"), ("_postCode", "郵便番号"), ("_prefecture", "都道府県"),
            ("_city", "市区町村"), ("_address", "番地"), ("_phone", "電話番号"), ("_mail", "メール"),
            ("_confirmMail", "メール（確認）")]
KOREAN = [("_lastName", "성"), ("_firstName", "이름"), ("_lastNameFurigana", "성(영문)"),
          ("_firstNameFurigana", "이름(영문)"), ("_birthdateTimePicker", "생년월일"), ("_lastNameProtector", "보호자 성"),
          ("_firstNameProtector", "보호자 이름"), ("_lastNameProtectorFurigana", "보호자 성(영문)"),
          ("_firstNameProtectorFurigana", "보호자 이름(영문)"), ("_postCode", "우편번호"), ("_prefecture", "시/도"),
          ("_prefectureEng", "시/도(영문)"), ("_address", "상세 주소"), ("_addressEng", "상세 주소(영문)"),
          ("_phone", "전화번호"), ("_mail", "이메일"), ("_confirmMail", "이메일(확인)")]
GUARDIAN_NAMES = ("_lastNameProtector", "_firstNameProtector")
GUARDIAN_READINGS = ("_lastNameProtectorFurigana", "_firstNameProtectorFurigana")
ROW = 52


def child_name(field):
    return field[1].upper() + field[2:]


def button(name, caption, pos, size=(200, 56)):
    return node(name, rect(list(size), pos), image("btn_common_positive"), comp("ButtonBase"),
                children=[text("Label", caption, [size[0] - 10, size[1] - 8], (0, 0), font=20, color=0xFFFFFF)])


def warning():
    return node("Warning", rect([380, 24], (0, -30)), active=False,
                children=[text("Text", "", [380, 24], (0, 0), font=16, color=0xE03030)])


def input_field(field, caption, y, reading):
    name = child_name(field)
    validators = [comp("AvoidEmojiInput")]
    if reading:
        validators.append(comp("ValidateFuriganaInputField"))
    return node(name, rect(FIELD, (90, y)), image("input_frame"), comp("InputField", textComponent=ref("Text")),
                *validators,
                comp("InfoInputValidationWrapper", InputField=ref(), WarningObj=ref("Warning"),
                     WarningText=ref("Warning/Text")),
                children=[node("Text", rect([360, 36]), label(font=20)), text("Caption", caption, [200, 36], (-300, 0),
                                                                              font=18), warning()])


def picker(caption, y):
    def dropdown(name, width, x):
        return node(name, rect([width, 40], (x, 0)), image(), comp("Dropdown", captionText=ref("Label")),
                    children=[node("Label", rect([width, 36]), label(raycastTarget=False))])

    return node("BirthdateTimePicker", rect(FIELD, (90, y)),
                comp("DateTimePicker", _year=ref("Year"), _month=ref("Month"), _day=ref("Day")),
                comp("InfoInputValidationWrapper", Picker=ref(), WarningObj=ref("Warning"),
                     WarningText=ref("Warning/Text")),
                children=[dropdown("Year", 160, -110), dropdown("Month", 100, 30), dropdown("Day", 100, 140),
                          text("Caption", caption, [200, 36], (-300, 0), font=18), warning()])


def region(name, fields, japanese):
    rows = []
    guardian = {"names": [], "readings": []}
    for i, (field, caption) in enumerate(fields):
        y = 440 - ROW * i
        if field == "_birthdateTimePicker":
            rows.append(picker(caption, y))
            continue
        reading = japanese and "Furigana" in field
        row = input_field(field, caption, y, reading)
        if field in GUARDIAN_NAMES:
            guardian["names"].append(row)
        elif field in GUARDIAN_READINGS:
            guardian["readings"].append(row)
        else:
            rows.append(row)
    refs_ = {field: ref(child_name(field)) for field, _ in fields
             if field not in GUARDIAN_NAMES + GUARDIAN_READINGS}
    refs_.update({field: ref("ProtectorNameArea/" + child_name(field)) for field in GUARDIAN_NAMES})
    refs_.update({field: ref("ProtectorNameFuriganaArea/" + child_name(field)) for field in GUARDIAN_READINGS})
    refs_["_birthdateTimePicker"] = ref("BirthdateTimePicker")
    areas = [node("ProtectorNameArea", rect([640, 2 * ROW]), active=False, children=guardian["names"]),
             node("ProtectorNameFuriganaArea", rect([640, 2 * ROW]), active=False, children=guardian["readings"])]
    return node(name, rect([640, 960], (0, -40)),
                comp("RegionWrapper", _protectorNameArea=ref("ProtectorNameArea"),
                     _protectorNameFuriganaArea=ref("ProtectorNameFuriganaArea"), **refs_),
                children=rows + areas)


def form_header():
    return node("Header", rect([640, 120], (0, 500)), image(color="#FFE6F0FF"),
                comp("FormHeader", _bgImage=ref(), _periodText=ref("Period"), _prizeText=ref("Prize")),
                children=[text("Prize", "賞品のお届け先", [600, 40], (0, 20), font=24), text("Period", "", [600, 32], (0, -24),
                                                                                font=18)])


def content(name, cls, state, children, **fields):
    return node(name, rect(PORTRAIT),
                comp(cls, _formState=state, _formHeader=ref("Header"), _logoutButton=ref("Logout"),
                     _privacyButton=ref("Privacy"), **fields),
                children=[node("Background", rect(PORTRAIT), image(color="#FFFFFFFF")), form_header()] + children +
                [button("Logout", "戻る", (-220, -530), (160, 48)), button("Privacy", "個人情報の取扱い", (200, -530),
                                                                           (220, 48))])


def input_content():
    return content("ApplicationForm", "ApplicantFormContent", "USER_INPUT",
                   [region("Japanese", JAPANESE, True), region("Korean", KOREAN, False),
                    node("GuardianNotice", rect([600, 40], (0, 420)), active=False,
                         children=[text("Text", "", [600, 40], (0, 0), font=16)]),
                    text("TermsTitle", "", [600, 28], (0, -440), font=18), text("Terms", "", [600, 40], (0, -470),
                                                                                font=14),
                    button("AutoFill", "住所検索", (230, -40 + 440 - ROW * 9), (120, 40)),
                    button("AddressSearch", "주소 검색", (230, -40 + 440 - ROW * 10), (120, 40)),
                    button("Confirm", "確認する", (0, -490))],
                   _japaneseWrapper=ref("Japanese"), _koreanWrapper=ref("Korean"),
                   _guardianNotice=ref("GuardianNotice"), _guardianNoticeText=ref("GuardianNotice/Text"),
                   _termsText=ref("Terms"), _termsTitleText=ref("TermsTitle"),
                   _eventTermOfUseTitleMessKey="apply_form_gift_content",
                   _campaignTermOfUserTitleMessKey="apply_form_gift_content", _confirmButton=ref("Confirm"),
                   _autoFillButton=ref("AutoFill"), _addressSearchButton=ref("AddressSearch"))


def confirm_content():
    rows = [("Name", "お名前"), ("NameKana", "ふりがな"), ("PostCode", "郵便番号"), ("Address", "住所"),
            ("Phone", "電話番号"), ("Mail", "メール")]
    children = []
    for i, (name, caption) in enumerate(rows):
        children.append(text(name + "Caption", caption, [200, 36], (-200, 360 - 60 * i), font=18))
        children.append(text(name, "", [400, 36], (100, 360 - 60 * i), font=20))
    children += [node("ParentName", rect([600, 36], (0, 0)), active=False,
                      children=[text("Text", "", [400, 36], (100, 0), font=20)]),
                 node("ParentNameKana", rect([600, 36], (0, -60)), active=False,
                      children=[text("Text", "", [400, 36], (100, 0), font=20)]),
                 button("Edit", "修正する", (-120, -420)), button("Confirm", "応募する", (120, -420))]
    return content("ConfirmationForm", "ApplicantConfirmContent", "USER_CONFIRM", children,
                   _nameText=ref("Name"), _nameKanaText=ref("NameKana"), _postCodeText=ref("PostCode"),
                   _addressText=ref("Address"), _phoneText=ref("Phone"), _mailText=ref("Mail"),
                   _parentNameText=ref("ParentName/Text"), _parentNameKanaText=ref("ParentNameKana/Text"),
                   _parentNameObj=ref("ParentName"), _parentNameKanaObj=ref("ParentNameKana"),
                   _confirmButton=ref("Confirm"), _editButton=ref("Edit"))


def finished_content():
    return content("FinishedForm", "ApplicantFinishedContent", "FINISHED_REGISTRY",
                   [text("Message", "応募を受け付けました", [600, 48], (0, 100), font=26),
                    button("ConfirmRegInfo", "応募内容を見る", (0, -100), (240, 56))],
                   _confirmRegInfoButton=ref("ConfirmRegInfo"))


def error_content():
    return content("ErrorForm", "ApplicantFinishedContent", "EXPIRED_ERROR",
                   [text("Message", "応募期間は終了しました", [600, 48], (0, 100), font=26)])


def address_search_content():
    cell = node("ResultTemplate", rect([600, 72], (0, 0)), image(color="#F4F4F4FF"),
                comp("Toggle", graphic=ref("On")),
                comp("AddressSearchResultObject", _toggle=ref(), _addressText=ref("Address"),
                     _prefectureText=ref("Prefecture"), _postCodeText=ref("PostCode")),
                children=[node("On", rect([24, 24], (-280, 0)), image(color="#FF5080FF")),
                          text("Prefecture", "", [200, 32], (-140, 14), font=18),
                          text("Address", "", [360, 32], (100, 14), font=18),
                          text("PostCode", "", [200, 28], (-140, -18), font=16)])
    return content("AddressSearchForm", "ApplicantFormAddressSearchContent", "ADDRESS_SEARCH",
                   [node("Street", rect([420, 44], (-80, 380)), image("input_frame"),
                         comp("InputField", textComponent=ref("Text")), comp("AvoidEmojiInput"),
                         children=[node("Text", rect([400, 40]), label(font=20))]),
                    button("Search", "검색", (230, 380), (120, 44)),
                    node("List", rect([600, 600], (0, 0)), comp("VerticalLayoutGroup", spacing=8),
                         comp("ToggleGroup"), active=False),
                    cell,
                    node("NoResult", rect([600, 48], (0, 0)), active=False,
                         children=[text("Text", "검색 결과가 없습니다", [600, 48], (0, 0), font=22)]),
                    button("Ok", "확인", (0, -420))],
                   _searchInput=ref("Street"), _resultTemplate=ref("ResultTemplate"), _toggleGroup=ref("List"),
                   _noResultObj=ref("NoResult"), _listContainer=ref("List"), _searchButton=ref("Search"),
                   _okButton=ref("Ok"))


def application_page():
    forms = [input_content(), confirm_content(), finished_content(), error_content(), address_search_content()]
    privacy = node("PrivacyPolicy", rect(PORTRAIT), image(color="#FFFFFFF0"), active=False,
                   children=[text("Text", "", [600, 900], (0, 40), font=16), button("Close", "閉じる", (0, -500))])
    return node("MainContent", rect(PORTRAIT),
                comp("GoodsApplicationFormScene", _applicationForm=ref("Canvas/ApplicationForm"),
                     _confirmationForm=ref("Canvas/ConfirmationForm"), _finishedForm=ref("Canvas/FinishedForm"),
                     _errorForm=ref("Canvas/ErrorForm"), _addressSearchForm=ref("Canvas/AddressSearchForm"),
                     _privacyPolicyForm=ref("Canvas/PrivacyPolicy"), _privacyPolicyText=ref("Canvas/PrivacyPolicy/Text"),
                     _privacyCloseButton=ref("Canvas/PrivacyPolicy/Close"), _canvas=ref("Canvas")),
                children=[node("Canvas", rect(PORTRAIT), children=forms + [privacy])], layer="UI")


def animation_page():
    return node("MainContent", rect([1136, 640]),
                comp("EventLotteryAnimationScene", _animationContainer=ref("Animation")),
                children=[node("Background", rect([1136, 640]), image(color="#000000FF")),
                          node("Animation", rect([1136, 640]))], layer="UI")


def result_page():
    return node("MainContent", rect([1136, 640]), comp("EventLotteryResultConfirmScene", _uiContainer=ref("Content")),
                children=[node("Background", rect([1136, 640]), image(color="#FFF3F8FF")),
                          node("Content", rect([1136, 520], (0, -40)))], layer="UI")


def apply_button():
    return button("Apply", "応募する", (0, -180), (240, 60))


def prd_content():
    return node("UIContent", rect([1136, 520]),
                comp("PrdUIContentContainer", _applyFormButtonBase=ref("Apply"), _winningMessTxt=ref("Winning/Message"),
                     _failedMessTxt=ref("Failed/Message"), _failedGo=ref("Failed"), _winningGo=ref("Winning"),
                     _inputExpiredDateCautionTxt=ref("Winning/Caution"), _bgImage=ref("Background"),
                     _winningBgName="event_img_lottery_win", _failedBgName="event_img_lottery_lose"),
                children=[node("Background", rect([1136, 520]), image(color="#FFFFFFFF")),
                          node("Winning", rect([1000, 300], (0, 60)), active=False,
                               children=[text("Message", "", [900, 60], (0, 60), font=32),
                                         text("Caution", "", [900, 40], (0, -10), font=20)]),
                          node("Failed", rect([1000, 300], (0, 60)), active=False,
                               children=[text("Message", "", [900, 60], (0, 40), font=30)]),
                          apply_button()], layer="UI")


def dvr_content():
    icons = [node("Reward%d" % i, rect([96, 96], (-160 + 160 * i, 0)), image(), comp("Icon", IconIm=ref()))
             for i in range(3)]
    return node("UIContent", rect([1136, 520]),
                comp("DvrUIContentContainer", _applyFormButtonBase=ref("Apply"), _winAwardTxt=ref("Winning/Award"),
                     _specialAwardContainer=ref("Winning/Special"), _normalAwardContainer=ref("Winning/Normal"),
                     _winningUiContainer=ref("Winning"), _failedUiContainer=ref("Failed"),
                     _normalReward=[ref("Winning/Normal/Reward%d" % i) for i in range(3)],
                     _applyExpiredDateTxt=ref("Winning/Special/Deadline")),
                children=[node("Winning", rect([1000, 340], (0, 60)), active=False,
                               children=[text("Award", "", [900, 60], (0, 120), font=32),
                                         node("Special", rect([900, 120]), active=False,
                                              children=[text("Deadline", "", [900, 40], (0, 0), font=20)]),
                                         node("Normal", rect([900, 120]), active=False, children=icons)]),
                          node("Failed", rect([1000, 300], (0, 60)), active=False,
                               children=[text("Message", "残念ながら落選しました", [900, 60], (0, 40), font=30)]),
                          apply_button()], layer="UI")


# The result content each kind's bundle holds.
RESULT_CONTENTS = {"prd": prd_content, "dvr": dvr_content, "ccp": prd_content, "pvr": prd_content}


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/real_event_application/index/MainContent", application_page())
    write(bundles, "initial/page/event/lottery_animation/index/MainContent", animation_page())
    write(bundles, "initial/page/event/lottery_result/index/MainContent", result_page())
    for kind, make in RESULT_CONTENTS.items():
        write(bundles, "partial/page/lottery_result/event/" + kind, make())
