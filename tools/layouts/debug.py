"""The debug menu (layouts/debug, for builds with the debug menu): the open
button, and the panel with the player id, the server address and its
setting, and the log and app tabs."""
from layouts.kit import comp, image, label, node, rect, ref, refs, write


def debug_button(name, size, pos, content, sprite="debug_button"):
    return node(name, rect(size, pos), image(sprite), comp("Button"),
                children=[node("Text", rect(size), label(content, 20))])


def log_tab():
    return node("LogTab", rect([1100, 400], (0, -20)),
                children=[node("LogScrollView", rect([1100, 300], (0, 50)),
                               comp("ScrollRect", content=ref("DebugLogTextWrapper"), viewport=ref(), horizontal=False,
                                    vertical=True),
                               children=[node("DebugLogTextWrapper", rect([1100, 300]), comp("VerticalLayoutGroup"))]),
                          node("LogTextTemplate", rect([1100, 24]), label(font=16), comp("LogText"), active=False),
                          node("StackTraceText", rect([1100, 90], (0, -150)), label(font=14), comp("LogText"))])


def server_setting_panel():
    return node("ApiServerSettingPanel", rect([800, 200]), image(color=[0.2, 0.2, 0.2, 1]),
                children=[node("InputServerUrl", rect([700, 40], (0, 40)), image(),
                               comp("InputField", textComponent=ref("Text")),
                               children=[node("Text", rect([700, 40]), label(font=18, color=[0, 0, 0, 1]))]),
                          debug_button("ExeButton", [160, 40], (-100, -50), "OK"),
                          debug_button("CloseButton", [160, 40], (100, -50), "CANCEL")],
                active=False)


def menu_panel():
    return node("MenuPanel", rect([1136, 640]), image(color=[0, 0, 0, 0.85]),
                children=[debug_button("CloseButton", [120, 40], (480, 290), "CLOSE"),
                          node("PlayerIdText", rect([500, 30], (-300, 290)), label(font=20)),
                          debug_button("CopyButton", [100, 30], (0, 290), "COPY"),
                          node("ServerUrlText", rect([700, 30], (-200, 250)), label(font=20)),
                          debug_button("ServerUrlChangeButton", [140, 30], (250, 250), "CHANGE"),
                          debug_button("Tab1Button", [200, 40], (-400, 200), "LOG", "debug_tab1_on"),
                          debug_button("Tab2Button", [200, 40], (-190, 200), "APP", "debug_tab2_off"),
                          log_tab(), node("AppTab", rect([1100, 400], (0, -20)), active=False),
                          server_setting_panel()])


def debug_menu():
    panel = "MenuPanel/"
    setting = panel + "ApiServerSettingPanel/"
    tabs = refs(panel + "Tab1Button", panel + "Tab2Button")
    return node("DebugMenu", comp("Canvas", sortingOrder=32000), comp("CanvasScaler"),
                comp("DebugMenuController", menuPanelGo=ref("MenuPanel"),
                     animCurve={"keys": [[0, 0], [0.5, 0.8], [1, 1]]}, textPlayerId=ref(panel + "PlayerIdText"),
                     textServerUrl=ref(panel + "ServerUrlText"), copyBtnGo=ref(panel + "CopyButton"),
                     apiServerSettingPanel=ref(panel + "ApiServerSettingPanel"),
                     inputServerUrl=ref(setting + "InputServerUrl"),
                     tabContentGoList=refs(panel + "LogTab", panel + "AppTab"), tabBtnGoList=tabs,
                     tab1BtnSpriteList=["debug_tab1_on", "debug_tab1_off"],
                     tab2BtnSpriteList=["debug_tab2_on", "debug_tab2_off"],
                     logTextTemplate=ref(panel + "LogTab/LogTextTemplate"),
                     logScrollView=ref(panel + "LogTab/LogScrollView"), openButton=ref("OpenButton"),
                     closeButton=ref(panel + "CloseButton"), tabButtons=tabs,
                     serverUrlChangeButton=ref(panel + "ServerUrlChangeButton"),
                     serverUrlChangeExeButton=ref(setting + "ExeButton"),
                     serverUrlPanelCloseButton=ref(setting + "CloseButton"), maxList=100, maxTextLength=3000),
                children=[debug_button("OpenButton", [120, 40], (0, 300), "DEBUG"), menu_panel()],
                layer="UI")


def write_layouts(root):
    write(root, "debug/DebugGame/DebugMenu", debug_menu())
