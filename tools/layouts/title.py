"""The title pages and the first popups of a new player: the top page with
its start-up animation, the terms consent, the profile form and its
confirmation (built in, in Japanese and Korean), the empty page behind
the form, and the download page."""
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, refs, write

DARK = 0x333333
NOTICE = "このゲームはフィクションです。実在の人物・団体とは関係ありません。"
TEXTS = {
    "jp": {"policy": "利用規約への同意",
           "start1": "ゲームを始める前に、利用規約とプライバシーポリシーをお読みください。",
           "start2": "両方を開いたあと「同意する」を押すとゲームを始められます。",
           "refund": "払い戻しの規約をお読みのうえ、同意してください。",
           "terms": "利用規約", "privacy": "プライバシーポリシー", "cancel": "キャンセル", "agree": "同意する",
           "confirm": "この内容で登録しますか？", "ok": "OK",
           "profile": "プロフィール登録", "last": "姓", "first": "名", "nick": "ニックネーム",
           "random": "おまかせ", "male": "男性", "female": "女性", "decide": "決定"},
    "kr": {"policy": "이용약관 동의",
           "start1": "게임을 시작하기 전에 이용약관과 개인정보 처리방침을 읽어 주세요.",
           "start2": "둘 다 연 뒤 「동의」를 누르면 게임을 시작할 수 있습니다.",
           "refund": "환불 약관을 읽고 동의해 주세요.",
           "terms": "이용약관", "privacy": "개인정보 처리방침", "cancel": "취소", "agree": "동의",
           "confirm": "이 내용으로 등록하시겠습니까?", "ok": "OK",
           "profile": "프로필 등록", "last": "성", "first": "이름", "nick": "닉네임",
           "random": "랜덤", "male": "남성", "female": "여성", "decide": "결정"},
}


def text(name, content, size, pos, font, color=DARK):
    return node(name, rect(size, pos), label(content, font), comp("TextBase", fontSize=font, colorType=color))


def labelled(name, size, pos, sprite, content, color, more=()):
    """A button with its label (a little smaller than the button)."""
    return node(name, rect(size, pos), image(sprite), comp("ButtonBase", textObject=ref("Label")),
                children=[text("Label", content, [size[0] - 10, size[1] - 8], None, 22, color)] + list(more))


def button_row(y, buttons, color):
    """The popup's row: [(kind, label)] with kind Negative or Positive."""
    ids = {"Negative": "message_cancel", "Positive": "message_ok"}
    xs = {1: [0], 2: [-150, 150]}[len(buttons)]
    return node("ButtonRoot", rect([700, 80], (0, y)), comp("HorizontalLayoutGroup", spacing=20),
                comp("PopupButtonRoot", _options=[{"type": kind, "messageId": ids[kind]} for kind, _ in buttons],
                     _buttonList=refs(*(kind for kind, _ in buttons))),
                children=[labelled(kind, [220, 64], (x, 0) if x else None, "btn_common_" + kind.lower(), content,
                                   color)
                          for (kind, content), x in zip(buttons, xs)])


def popup(name, cls, fields, title, children):
    """A popup of the title pages: the dimmed screen and a frame with the
    title on top."""
    return node(name, rect(SCREEN), comp(cls, **fields),
                children=[node("Background", rect(SCREEN), image(color="#00000099")),
                          node("PopupBody", rect([760, 560]), image("popup_frame"),
                               children=[text("Title", title, [600, 48], (0, 240), 28)] + children)])


def policy_popup(lang):
    """The terms consent: both documents must be opened before agreeing."""
    t = TEXTS[lang]
    body = "PopupBody/"
    return popup("PolicyPopup", "PolicyPopup",
                 dict(_termsCheck=ref(body + "TermsButton/TermsCheck"),
                      _policyCheck=ref(body + "PolicyButton/PolicyCheck"),
                      _startGameDescriptionTxt1=ref(body + "StartDescription1"),
                      _startGameDescriptionTxt2=ref(body + "StartDescription2"),
                      _refundGameDescriptionTxt=ref(body + "RefundDescription"), _termsButton=ref(body + "TermsButton"),
                      _policyButton=ref(body + "PolicyButton")),
                 t["policy"],
                 [text("StartDescription1", t["start1"], [680, 48], (0, 170), 20),
                  text("StartDescription2", t["start2"], [680, 48], (0, 120), 20),
                  text("RefundDescription", t["refund"], [680, 48], (0, 150), 20),
                  node("TermsButton", rect([420, 64], (0, 40)), image(), comp("ButtonBase", textObject=ref("Label")),
                       children=[text("Label", t["terms"], [360, 56], None, 22),
                                 node("TermsCheck", rect([40, 40], (190, 0)), image("icon_check"))]),
                  node("PolicyButton", rect([420, 64], (0, -50)), image(), comp("ButtonBase", textObject=ref("Label")),
                       children=[text("Label", t["privacy"], [360, 56], None, 22),
                                 node("PolicyCheck", rect([40, 40], (190, 0)), image("icon_check"))]),
                  button_row(-200, [("Negative", t["cancel"]), ("Positive", t["agree"])], DARK)])


def gender_icon():
    """The symbol of the gender chosen on the form, beside its name."""
    return node("GenderIcon", rect([40, 40], (200, 0)), image(raycastTarget=False),
                comp("GenderIcon", _iconImage=ref(), _maleSprite="icon_gender_male",
                     _femaleSprite="icon_gender_female"))


def confirmation_popup(lang):
    t = TEXTS[lang]
    rows = ["UserName", "LastName", "FirstName", "Gender"]
    fields = {"_%s%s" % (r[0].lower(), r[1:]): ref("PopupBody/" + r) for r in rows}
    fields["_genderIcon"] = ref("PopupBody/Gender/GenderIcon")
    labels = [text(r, None, [500, 48], (0, 150 - 70 * i), 24) for i, r in enumerate(rows)]
    labels[-1]["children"] = labels[-1].get("children", []) + [gender_icon()]
    return popup("UserRegisterConfirmationPopup", "UserRegisterConfirmationPopup", fields, t["confirm"],
                 labels +
                 [button_row(-220, [("Negative", t["cancel"]), ("Positive", t["ok"])], 0xFFFFFF)])


def input_row(name, field, caption, y):
    return node(name, rect([640, 56], (0, y)),
                children=[text("Caption", caption, [160, 48], (-240, 0), 22),
                          node(field, rect([400, 48], (80, 0)), image("input_frame"),
                               comp("InputField", textComponent=ref("Text")), comp("AvoidEmojiInput"),
                               # Every name is needed: an empty one turns red
                               # when its editing ends.
                               comp("InputFieldValidation", _inputFieldValidateType="INPUT_EMPTY",
                                    _isAutoValidate=True, _isUseValidateColor=True, _invalidColor="#FFC8C8FF"),
                               children=[node("Text", rect([380, 40]), label(font=22))])])


def register_popup(lang):
    """The profile form: family and given name, nickname (or one made up),
    and gender."""
    t = TEXTS[lang]
    body = "PopupBody/"
    white = 0xFFFFFF

    def gender(name, content, x):
        return labelled(name, [200, 56], (x, -130), "btn_gender", content, white,
                        more=[node("Check", rect([40, 40], (-80, 0)), image("icon_check"))])

    return popup("UserRegisterPopup", "UserRegisterPopup",
                 dict(lastNameInput=ref(body + "LastNameRow/LastName"),
                      firstNameInput=ref(body + "FirstNameRow/FirstName"),
                      nickNameInput=ref(body + "NickNameRow/NickName"), _male=ref(body + "MaleButton/Check"),
                      _female=ref(body + "FemaleButton/Check"), _nameSetButton=ref(body + "NameSetButton"),
                      _maleButton=ref(body + "MaleButton"), _femaleButton=ref(body + "FemaleButton")),
                 t["profile"],
                 [input_row("LastNameRow", "LastName", t["last"], 150),
                  input_row("FirstNameRow", "FirstName", t["first"], 80),
                  input_row("NickNameRow", "NickName", t["nick"], 10),
                  labelled("NameSetButton", [200, 56], (260, -60), "btn_common_middle", t["random"], white),
                  gender("MaleButton", t["male"], -120), gender("FemaleButton", t["female"], 120),
                  button_row(-220, [("Positive", t["decide"])], white)])


def front_button(name, content, pos):
    return node(name, rect([180, 56], pos), image(), comp("ButtonBase"),
                children=[node("Label", rect([180, 56]), label(content, 22))])


def top_page():
    """The title: the logos, the touch to start and the side buttons, under
    the start-up animation (the notice, then the black and white masks)."""
    front = "FrontCanvas/"
    return node("MainContent", rect(SCREEN),
                comp("TopController", _startUpAnimation=ref("StartUpAnimation"), _frontCanvas=ref("FrontCanvas"),
                     _verText=ref(front + "VersionText"), _idText=ref(front + "IdText"),
                     _touchMask=ref(front + "TouchMask"), _krLogo=ref("KrLogo"), _jpLogo=ref("JpLogo"),
                     _eventRoot=ref("EventRoot"), _transferDataButton=ref(front + "TransferButton"),
                     _notificationButton=ref(front + "NewsButton"), _cacheClearBtn=ref(front + "CacheClearButton"),
                     _supportBtn=ref(front + "SupportButton"), _albumBtn=ref(front + "AlbumButton"),
                     _refundButton=ref(front + "RefundButton")),
                children=[node("Background", rect(SCREEN), image()),
                          node("JpLogo", rect([480, 200], (0, 120)), image("title_logo_jp")),
                          node("KrLogo", rect([480, 200], (0, 120)), image("title_logo_kr")),
                          node("Title", rect([640, 80], (0, 120)), label("Velmo", 48)),
                          node("EventRoot", rect(SCREEN)),
                          node("FrontCanvas", rect(SCREEN),
                               children=[node("TouchMask", rect(SCREEN), image(), comp("ButtonBase"),
                                              children=[node("Label", rect(SCREEN), label("TOUCH START", 22))]),
                                         node("VersionText", rect([400, 32], (-360, -300)), label(font=18)),
                                         node("IdText", rect([400, 32], (360, -300)), label(font=18)),
                                         front_button("TransferButton", "データ引き継ぎ", (460, 250)),
                                         front_button("NewsButton", "お知らせ", (460, 180)),
                                         front_button("CacheClearButton", "キャッシュクリア", (-460, 250)),
                                         front_button("SupportButton", "サポート", (-460, 180)),
                                         front_button("AlbumButton", "アルバム", (460, -170)),
                                         front_button("RefundButton", "払い戻し", (460, -240))]),
                          node("StartUpAnimation", rect(SCREEN),
                               comp("StartUpAnimation", _attention=ref("Attention"), _blackMaskImage=ref("BlackMask"),
                                    _frontObject=ref("/FrontCanvas")),
                               children=[node("Attention", rect(SCREEN), comp("CanvasGroup", alpha=0),
                                              children=[node("Notice", rect([1000, 120]), label(NOTICE, 24))]),
                                         node("BlackMask", rect(SCREEN), image(color="#000000FF")),
                                         node("WhiteMask", rect(SCREEN), image())])],
                layer="UI")


def user_register_page():
    return node("MainContent", rect(SCREEN), comp("UserRegisterController"),
                children=[node("Background", rect(SCREEN), image("title_bg"))], layer="UI")


def download_page():
    """The download: a carousel of the members' profiles with their voices
    while the bundles come, and the progress below."""
    def carousel_button(name, content, pos):
        return node(name, rect([96, 96], pos), image(), comp("ButtonBase"),
                    children=[node("Label", rect([96, 96]), label(content, 24))])

    return node("MainContent", rect(SCREEN), comp("CanvasGroup"),
                comp("DownloadController", _rootCanvasGroup=ref(), _gauge=ref("Progress/Gauge"),
                     _progressText=ref("Progress/ProgressText"), _countText=ref("Progress/CountText"),
                     _nextButton=ref("Carousel/Next"), _backButton=ref("Carousel/Back"),
                     _voiceButton=ref("Carousel/Voice"), autoScrollingIntervalSeconds=5),
                children=[node("Carousel", rect([1136, 480], (0, 60)),
                               children=[node("CharaProfile", rect([800, 420])),
                                         carousel_button("Back", "<", (-500, 0)),
                                         carousel_button("Next", ">", (500, 0)),
                                         carousel_button("Voice", "♪", (380, -160))]),
                          node("Progress", rect([1136, 120], (0, -250)),
                               children=[node("Gauge", rect([900, 24], (0, 10)), comp("Slider")),
                                         node("ProgressText", rect([200, 40], (-350, -30)), label(font=24)),
                                         node("CountText", rect([200, 40], (350, -30)), label(font=24))])],
                layer="UI")


def write_layouts(root):
    write(root, "resources/page/top/index/MainContent", top_page())
    write(root, "resources/page/user_register/index/MainContent", user_register_page())
    for lang, suffix in (("jp", ""), ("kr", "Kr")):
        write(root, "resources/popup/top/PolicyPopup" + suffix, policy_popup(lang))
        write(root, "resources/popup/top/UserRegisterConfirmationPopup" + suffix, confirmation_popup(lang))
        write(root, "resources/popup/top/UserRegisterPopup" + suffix, register_popup(lang))
    write(root, "bundles/initial/page/download/index/MainContent", download_page())
