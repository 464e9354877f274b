"""The tips popup: two pages that swap as the player swipes or taps the
arrows, each a picture over its description, and the close button."""
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, refs, write


def tips_page(index):
    return node("Page%d" % index, rect([720, 400]), comp("CanvasGroup", alpha=0),
                comp("TipsPopupItem", _description=ref("Description"), _image=ref("Picture"), _canvasGroup=ref()),
                children=[node("Picture", rect([680, 300], (0, 40)), image(raycastTarget=False)),
                          node("Description", rect([680, 80], (0, -160)), label(font=22),
                               comp("TextBase", fontSize=22, colorType=0x333333))],
                position=(760 * index, 0, 0))


def tips_popup():
    pages = node("Pages", rect([760, 420], (0, 30)),
                 comp("SwapObjectConstroller", _scrollObject0=ref("Page0"), _scrollObject1=ref("Page1"),
                      _centerPos=ref("CenterPos"), _leftPos=ref("LeftPos"), _parentSceneObject=ref(),
                      _recycleParentSceneObject=ref(), _swapObjectDelegate=refs("TouchArea")),
                 children=[node("CenterPos", rect([0, 0])), node("LeftPos", rect([0, 0]), position=(-760, 0, 0)),
                           tips_page(0), tips_page(1),
                           node("TouchArea", rect([760, 420]), image(color="#00000000"), comp("SwapObjectDelegate"))])
    close = node("Close", rect([200, 64]), image("btn_common_positive"), comp("ButtonBase", textObject=ref("Label")),
                 children=[node("Label", rect([190, 56]), label("閉じる", 22), comp("TextBase", fontSize=22))])
    return node("TipsPopup", rect(SCREEN),
                comp("TipsPopup", _swapConstroller=ref("PopupBody/Pages"), _leftArrow=ref("PopupBody/LeftArrow"),
                     _rightArrow=ref("PopupBody/RightArrow")),
                children=[node("Background", rect(SCREEN), image(color="#00000099")),
                          node("PopupBody", rect([880, 580]), image("popup_frame"),
                               children=[pages,
                                         node("LeftArrow", rect([64, 96], (-410, 0)), image("btn_arrow_left"),
                                              comp("ButtonBase")),
                                         node("RightArrow", rect([64, 96], (410, 0)), image("btn_arrow_right"),
                                              comp("ButtonBase")),
                                         node("ButtonRoot", rect([700, 80], (0, -240)),
                                              comp("HorizontalLayoutGroup", spacing=20),
                                              comp("PopupButtonRoot",
                                                   _options=[{"type": "Positive", "messageId": "message_close"}],
                                                   _buttonList=refs("Close")),
                                              children=[close])])],
                layer="UI")


def write_layouts(root):
    write(root, "bundles/initial/popup/common/tipspopup", tips_popup())
