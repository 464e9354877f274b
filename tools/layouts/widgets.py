"""The small shared widgets: the badge and the tab button of the pages,
the loading dots, input fields, sliders and pickers, the footer, the
screen-fitting canvas and the decor and effect pieces of the built-in
components."""
from layouts.kit import comp, image, label, node, rect, ref, refs, stretch, write


def badge():
    """The count or "!" badge; it jumps while the page lets it."""
    return node("Badge", rect([40, 40], anchor_min=(1, 1), anchor_max=(1, 1)),
                image("badge_bg", raycastTarget=False),
                comp("Badge", _text=ref("Num"), _textForExclamation=ref("Exclamation"), _badgeDefaultSpt="badge_bg",
                     _image=ref()),
                comp("Animator", controller="animations/decor/BadgeJump"), comp("BadgeAnimation", _animator=ref()),
                children=[node("Num", rect([40, 40]), label(font=20)),
                          node("Exclamation", rect([40, 40]), label("!", 24), active=False)])


def tab_button(text=None):
    return node("TabButton", rect([200, 64]), image("tab_common_off"), comp("ButtonBase", textObject=ref("Label")),
                comp("TabButton", _button=ref(), _badge=ref("Badge"), _selectedSprite="tab_common_on",
                     _unselectedSprite="tab_common_off", _frameObj=ref("Frame")),
                children=[node("Label", rect([190, 56]), label(text, 22), comp("TextBase", fontSize=22)),
                          node("Frame", rect([204, 68]), image("tab_common_frame"), active=False),
                          node("Badge", rect([40, 40], (90, 26)), image("badge_bg"),
                               comp("Badge", _text=ref("Num"), _textForExclamation=ref("Exclamation"),
                                    _badgeDefaultSpt="badge_bg", _image=ref()),
                               children=[node("Num", label(font=20)),
                                         node("Exclamation", label("!", 24), active=False)],
                               active=False)])


DOTS = 8


def item_indicator():
    """The loading dots that turn over an item while its picture loads."""
    names = ["Dot%d" % i for i in range(DOTS)]
    return node("ItemIndicator", stretch(),
                comp("ItemIndicator", _radiusRatio=0.25, _dotSizeRatio=0.08,
                     _dotList=refs(*names)),
                children=[node(n, rect([8, 8]), image("common_indicator_dot", raycastTarget=False)) for n in names],
                layer="UI")


def bg_blur():
    return node("BgBlur", rect(), comp("BgBlurController", bgpanel=ref("Panel")),
                children=[node("Panel", rect(), image("bg_blur"))], layer="UI")


def campaign_balloons():
    return node("CampaignBalloons", rect(),
                children=[node("Campaign", rect([240, 80]),
                               comp("CommonCampaignBalloon", _descriptionText=ref("Description"),
                                    _valueText=ref("Value")),
                               children=[node("Description", rect(), label()), node("Value", rect(), label())]),
                          node("SpecialBonus", rect([200, 60]),
                               comp("SpecialBonusBalloon", _specialBonusText=ref("Value")),
                               children=[node("Value", rect(), label())])],
                layer="UI")


def character_foreword_color():
    return node("CharacterForeword", rect(),
                comp("CharacterForewordColor", ChangeColor="#FF2E7AFF", Line1=ref("Line1"), Line2=ref("Line2"),
                     ColorText=ref("Name"), charaShadow=ref("Shadow")),
                children=[node("Line1", rect(), image("line")), node("Line2", rect(), image("line")),
                          node("Name", rect(), label()), node("Shadow", rect(), image("chara_shadow"))],
                layer="UI")


def switch_toggle():
    return node("SwitchToggle", rect([120, 56]), image("switch_base"), comp("Toggle"),
                comp("Animator", controller="animations/decor/SwitchToggle"),
                comp("SwitchToggle", _toggle=ref(), _switchAnimator=ref()), layer="UI")


def appeal_popup_animation():
    return node("AppealPopup", rect(), comp("Animator", controller="animations/mypage/MypageAppealPopup"),
                comp("MyPageAppealPopupAnimationSmb", _states=["open", "close"]), layer="UI")


def curtain_move():
    return node("Curtain", rect([1300, 640]), image("story_curtain"), comp("CurtainMove", nextButton=ref("Next")),
                children=[node("Next", rect([80, 80]), image("story_next"), position=(400, -260, 0))], layer="UI")


def glossy_animation():
    """The shine over a high rank's trophy, made under the trophy's picture:
    the mask takes the trophy's picture (see-through here, the toolkit has
    no clipping), and the shine is a pale band with no picture of its own."""
    return node("GlossyAnimation", rect([140, 140]),
                comp("GlossyAnimation", _glossyImage=ref("Mask/Shine"), _maskImage=ref("Mask")),
                children=[node("Mask", rect([140, 140]), image(color="#FFFFFF00", raycastTarget=False),
                               children=[node("Shine", rect([60, 140]),
                                              image(color="#FFFFFF66", raycastTarget=False))])],
                layer="UI")


def tap_effect():
    """The ripple over every page and popup (below the debug menu); it takes
    no taps itself."""
    return node("TapEffect", comp("Canvas", sortingOrder=31000), comp("TapEffect", Effect=ref("Ripple")),
                children=[node("Ripple", rect([64, 64]), image("tap_ripple", raycastTarget=False), active=False,
                               layer="TapEffect")],
                layer="TapEffect")


def footer():
    return node("Footer", rect([1136, 80], anchor_min=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0)),
                comp("CanvasGroup"), comp("Footer", _canvasGroup=ref(), _backButton=ref("BackButton")),
                children=[node("BackButton", rect([160, 72], (90, 0), anchor_min=(0, 0.5), anchor_max=(0, 0.5)),
                               image("btn_back"), comp("ButtonBase"))],
                layer="UI")


def image_alpha_mask():
    return node("AlphaMaskCanvas", comp("Canvas", renderMode="ScreenSpaceCamera"),
                children=[node("Mask", rect([300, 300]), image("mask_circle"), comp("UIImageAlphaMask"),
                               children=[node("Picture", rect(), image("chara"))])],
                layer="UI")


def page_start_animation():
    return node("CardListPage", rect(),
                comp("PageStartAnimation", page="CARD", Top=ref("Top"), Left=ref("Left"), Buttom=ref("Buttom"),
                     Center=ref("Center")),
                children=[node("Top", rect(), image("header_band"), children=[node("Title", rect(), label("Cards"))]),
                          node("Left", rect(), image("side_menu")), node("Buttom", rect(), image("bottom_band")),
                          node("Center", rect(), children=[node("Card", rect(), image("card"))])],
                layer="UI")


def screen_fitting():
    return node("ScreenFitting", comp("Canvas"), comp("CanvasScaler"),
                comp("AutoCanvasScalerMatchSetter"),
                children=[node("LeftMenu", rect([200, 640], anchor_min=(0, 0.5), anchor_max=(0, 0.5)),
                               comp("NotchAnchor", extendObject=ref("Band")),
                               children=[node("Band", rect([200, 40]))]),
                          node("RightMenu", rect([200, 640], anchor_min=(1, 0.5), anchor_max=(1, 0.5)),
                               comp("NotchAnchor", anchorType="Right"))],
                layer="UI")


def count_down_time_text():
    return node("CountDownTimeText", rect([200, 40]), label(font=24), comp("CountDownTimeText", _timeText=ref()))


def date_time_picker():
    def dropdown(name, width):
        return node(name, rect([width, 64]), image(), comp("Dropdown", captionText=ref("Label")),
                    children=[node("Label", label(raycastTarget=False))])

    return node("DateTimePicker", rect([600, 64]), comp("HorizontalLayoutGroup", spacing=8),
                comp("DateTimePicker", _year=ref("Year"), _month=ref("Month"), _day=ref("Day")),
                children=[dropdown("Year", 240), dropdown("Month", 160), dropdown("Day", 160)], layer="UI")


def furigana_input_field():
    return node("FuriganaInputField", rect([480, 64]), image(),
                comp("InputFieldBase", characterLimit=20, textComponent=ref("Text")), comp("AvoidEmojiInput"),
                comp("ValidateFuriganaInputField"), children=[node("Text", label(raycastTarget=False))], layer="UI")


def input_field_base():
    return node("InputFieldBase", rect([480, 64]), image(),
                comp("InputFieldBase", characterLimit=20, textComponent=ref("Text"), placeholder=ref("Placeholder")),
                comp("AvoidEmojiInput"),
                comp("InputFieldValidation", _inputFieldValidateType="INPUT_EMPTY", _isAutoValidate=True,
                     _isUseValidateColor=True, _isUseValidateText=True, _inValidWarningObj=ref("Warning"),
                     _inValidWarningText=ref("Warning"), _invalidColor="#FFC8C8FF"),
                children=[node("Placeholder", label(raycastTarget=False)), node("Text", label(raycastTarget=False)),
                          node("Warning", label(raycastTarget=False), active=False)],
                layer="UI")


def slider_dot():
    return node("SliderDot", rect([200, 20]),
                comp("SliderDot", _dot=ref("Dot"), _activeImage="dot_on", _deActiveImage="dot_off"),
                children=[node("Dot", rect([16, 16]), image("dot_off"))])


def touch_screen_image():
    return node("TouchScreenImage", rect([400, 60]), image("touch_screen"), comp("TouchScreenImage"))


def velmo_basic_slider():
    return node("VelmoBasicSlider", rect([600, 200]),
                comp("VelmoBasicSlider", distancePerItem=200, _touchMask=ref("TouchMask")),
                children=[node("TouchMask", rect([600, 200]), image(color="#00000000"))])


def velmo_param_slider():
    return node("VelmoParamSlider", rect([600, 200]),
                comp("VelmoParamSlider", distancePerItem=200, _itemTemplate=ref("Item")),
                children=[node("Item", rect([180, 180]), comp("SlidableTextItem", _label=ref("Label")),
                               children=[node("Label", label())], active=False)])


def large_card():
    """A card's big picture: background, frame and name plate, and the
    loading dots until they are in."""
    return node("LargeCard", rect([640, 900]),
                comp("LargeCard", _bg=ref("Bg"), _frame=ref("Frame"), _name=ref("Name"), _indicator=ref("Indicator")),
                children=[node("Bg", rect([640, 900]), image()), node("Frame", rect([640, 900]), image()),
                          node("Name", rect([640, 160], (0, -340)), image()),
                          node("Indicator", rect([120, 120]), comp("ItemIndicator"))])


def base_deck_item_slot():
    views = [("Basic", "bg_deck_slot", None), ("Param", "bg_deck_slot_param", False),
             ("Empty", "bg_deck_slot_empty", False)]
    return node("BaseDeckItemSlot", rect([120, 160]), image(color="#00000000"), comp("ButtonBase"),
                comp("BaseDeckItemSlot", _button=ref(), _viewList=refs(*(v[0] for v in views))),
                children=[node(name, rect([120, 160]), image(sprite), active=active)
                          for name, sprite, active in views])


def write_layouts(root):
    write(root, "bundles/initial/components/page/Badge", badge())
    write(root, "bundles/initial/components/page/TabButton", tab_button())
    write(root, "bundles/initial/animations/zemra/prefab/GlossyAnimation", glossy_animation())
    write(root, "resources/Prefabs/ItemIndicator", item_indicator())
    write(root, "resources/components/decor/BgBlur", bg_blur())
    write(root, "resources/components/decor/CampaignBalloons", campaign_balloons())
    write(root, "resources/components/decor/CharacterForewordColor", character_foreword_color())
    write(root, "resources/components/decor/SwitchToggle", switch_toggle())
    write(root, "resources/components/effect/AppealPopupAnimation", appeal_popup_animation())
    write(root, "resources/components/effect/CurtainMove", curtain_move())
    write(root, "resources/components/effect/TapEffect", tap_effect())
    write(root, "resources/components/footer/Footer", footer())
    write(root, "resources/components/mask/UIImageAlphaMask", image_alpha_mask())
    write(root, "resources/components/page/PageStartAnimation", page_start_animation())
    write(root, "resources/components/screen/ScreenFitting", screen_fitting())
    write(root, "resources/components/widgets/CountDownTimeText", count_down_time_text())
    write(root, "resources/components/widgets/DateTimePicker", date_time_picker())
    write(root, "resources/components/widgets/FuriganaInputField", furigana_input_field())
    write(root, "resources/components/widgets/InputFieldBase", input_field_base())
    write(root, "resources/components/widgets/SliderDot", slider_dot())
    write(root, "resources/components/widgets/TouchScreenImage", touch_screen_image())
    write(root, "resources/components/widgets/VelmoBasicSlider", velmo_basic_slider())
    write(root, "resources/components/widgets/VelmoParamSlider", velmo_param_slider())
    write(root, "resources/components/widgets/LargeCard", large_card())
    write(root, "resources/components/widgets/BaseDeckItemSlot", base_deck_item_slot())
