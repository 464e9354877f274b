"""The tutorial's layouts: the talk window and the progress display that
the tutorial controller lays over every page (built-in, Japanese and
Korean), and the character choice page "tutorial_chara_selection"."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import text


# One description picture per description talk, in talk order 34 to 37.
DESCRIPTION_SPRITES = ("tutorial_description_game_story", "tutorial_description_main_story",
                       "tutorial_description_member_story", "tutorial_description_memory")
CHARA_SLOTS = 5
STAGE_LABELS = {"jp": ("プロローグ", "レッスン", "お仕事", "メンバー", "ガチャ"),
                "kr": ("프롤로그", "레슨", "일", "멤버", "가챠")}


def image(name, size, pos=(0, 0), sprite="", color="", active=True, raycast=False):
    comp = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        comp["sprite"] = sprite
    if color:
        comp["color"] = color
    node = {"name": name, "components": [rect(size, pos), comp]}
    if not active:
        node["active"] = False
    return node


def talk_window():
    box = "TalkBackground"
    return {"name": "TutorialTalk", "layer": "UI", "active": False,
            "components": [rect([0, 0], anchor_min=(0, 0), anchor_max=(1, 1)),
                           {"type": "TutorialTalk",
                            "_charaImageList": ["Charas/Chara%d" % n for n in range(1, CHARA_SLOTS + 1)],
                            "_mask": "Mask", "_talkBackground": box, "_talkMessage": box + "/Message",
                            "_screenButton": "ScreenButton", "_messageNextImage": box + "/NextMark",
                            "_extraImageContainer": "ExtraImages", "_targetContainer": "TargetContainer",
                            "_talkCharaName": box + "/NamePlate/Name", "_talkCharaNameHolder": box + "/NamePlate",
                            "_descriptionImg": "Description", "_descriptionImgPattern2": "DescriptionPattern2",
                            "_descriptionsSprites": list(DESCRIPTION_SPRITES)}],
            "children": [
                {"name": "Mask",
                 "components": [rect(SCREEN),
                                {"type": "TutorialMask", "_maskRect": "Mask/Window", "_maskEffect": "Mask/Window/Effect",
                                 "_maskDuration": 0.5, "_defaultSize": [SCREEN[0] * 2, SCREEN[1] * 2]}],
                 "children": [dict(image("Window", [200, 200], sprite="tutorial_mask_window", active=False),
                                   children=[image("Effect", [220, 220], sprite="tutorial_mask_effect",
                                                   active=False)])]},
                {"name": "ScreenButton", "components": [rect(SCREEN), {"type": "Image", "color": "#00000000"},
                                                        {"type": "ButtonBase"}]},
                {"name": "Charas", "components": [rect(SCREEN)],
                 "children": [image("Chara%d" % n, [300, 560], ((n - 3) * 200, 40), color="#FFFFFF00")
                              for n in range(1, CHARA_SLOTS + 1)]},
                {"name": "ExtraImages", "components": [rect([400, 300], (0, 120))],
                 "children": [image(name, [400, 300], color="#FFFFFF00") for name in extra_pictures()]},
                image("Description", [900, 480], (0, 40), active=False),
                image("DescriptionPattern2", [900, 360], (0, 120), active=False),
                {"name": box, "components": [rect([1000, 180], (0, -220)),
                                             {"type": "Image", "sprite": "tutorial_message_box"}],
                 "children": [text("Message", "", [940, 120], (0, -10), font=26),
                              {"name": "NamePlate", "components": [rect([260, 48], (-340, 96)),
                                                                   {"type": "Image", "sprite": "tutorial_name_plate"}],
                               "children": [text("Name", "", [240, 44], (0, 0), font=24, color=0xFFFFFF)]},
                              image("NextMark", [32, 32], (460, -70), sprite="tutorial_next_mark",
                                    active=False)]},
                {"name": "TargetContainer", "components": [rect(SCREEN)]},
            ]}


def step_row(root, name, pos, lang, active):
    here = root + "/" + name if root else name
    marks = []
    for n, label in enumerate(STAGE_LABELS[lang], 1):
        marks.append({"name": "Step%d" % n,
                      "components": [rect([120, 40], ((n - 3) * 130, 0)), {"type": "Image", "sprite": "tutorial_step_off"},
                                     {"type": "TutorialStepComponent", "_stepActiveGo": here + "/Step%d/On" % n,
                                      "_step": n}],
                      "children": [image("On", [120, 40], sprite="tutorial_step_on", active=False),
                                   text("Label", label, [120, 40], (0, 0), font=18)]})
    node = {"name": name,
            "components": [rect([660, 48], pos),
                           {"type": "TutorialStepSlider",
                            "_stepComponents": [here + "/Step%d" % n for n in range(1, len(marks) + 1)]}],
            "children": marks}
    if not active:
        node["active"] = False
    return node


def progress_display(lang):
    return {"name": "TutorialProgress", "layer": "UI", "active": False,
            "components": [rect([0, 0], anchor_min=(0, 0), anchor_max=(1, 1)),
                           {"type": "TutorialProgress", "_progressSlider": "Gauge", "_centerStepSlider": "CenterSteps",
                            "_connerStepSlider": "CornerSteps", "_backgroundImage": "Background"}],
            "children": [image("Background", SCREEN, color="#00000080"),
                         {"name": "Gauge", "components": [rect([600, 16], (0, -40)), {"type": "Slider"}]},
                         step_row("", "CenterSteps", (0, 0), lang, True),
                         step_row("", "CornerSteps", (230, 290), lang, False)]}


def content_module(name):
    """A family module of the content set (tools/content)."""
    import importlib
    import sys
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    if folder not in sys.path:
        sys.path.insert(0, folder)
    return importlib.import_module(name)


def members():
    """(id, first name) of every member, from the content set's cast."""
    return [(m[0], m[2]) for m in content_module("cast").MEMBERS]


def extra_pictures():
    """The extra pictures the talks name (object name = picture bundle name)."""
    return content_module("tutorial").EXTRA_PICTURES


def chara_selection_page():
    chosen = members()
    columns = 5
    buttons = []
    for n, (chara, name) in enumerate(chosen):
        col, row = n % columns, n // columns
        buttons.append({"name": "Chara%02d" % chara,
                        "components": [rect([180, 240], ((col - 2) * 200, 120 - row * 260)),
                                       {"type": "Image", "sprite": "tutorial_chara_select_%02d" % chara},
                                       {"type": "ButtonBase", "textObject": "Charas/Chara%02d/Name" % chara}],
                        "children": [text("Name", name, [170, 36], (0, -100), font=22)]})
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "TutorialCharaSelectionScene",
                            "_selectionButtons": ["Charas/Chara%02d" % c for c, _ in chosen],
                            "_selectionCharaIds": [c for c, _ in chosen]}],
            "children": [image("Background", SCREEN, sprite="tutorial_chara_select_bg"),
                         text("Title", "推しのメンバーを選んでね", [800, 48], (0, 270), font=30),
                         {"name": "Charas", "components": [rect(SCREEN)], "children": buttons}]}


def write_layouts(root):
    res = os.path.join(root, "resources")
    for lang, suffix in (("jp", ""), ("kr", "Kr")):
        write(res, "Prefabs/Tutorial/TutorialTalk" + suffix, talk_window())
        write(res, "Prefabs/Tutorial/TutorialProgress" + suffix, progress_display(lang))
    write(os.path.join(root, "bundles"), "initial/page/tutorial_chara_selection/index/MainContent",
            chara_selection_page())
