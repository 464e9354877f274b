"""The layout of the work game page ("work/game/index"): the page root,
its background and body, and one template per view of the play. Every
view template is inactive; the page copies it under the body when its
state is entered."""
import os

from layouts import card_detail, story
from layouts.kit import SCREEN, place, rect, write
from layouts.parts import text


SLOTS = 12          # work team slots
OFFERED = 5         # appeal sets of a turn
MEMBERS = 6         # the most members whose part skill can fire
SPECIAL_CARDS = 6   # the most special cards beside the center card: slots 6-11 of the last level
TYPE_SPRITES = ["icon_work_heart", "icon_work_star", "icon_work_cool"]
PICK_SPRITES = ["icon_work_pick_1", "icon_work_pick_2", "icon_work_pick_3"]
CARD = [150, 200]


def obj(name, size=(100, 100), pos=(0, 0), comps=(), children=(), active=True):
    node = {"name": name, "components": [rect(size, pos)] + list(comps)}
    if children:
        node["children"] = list(children)
    if not active:
        node["active"] = False
    return node


def card(path, name, pos, size=CARD, extra=()):
    node = card_detail.large_card(path, name, size, pos)
    node["components"] += list(extra)
    return node


def screen():
    return obj("Screen", SCREEN, comps=[{"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"}])


def tap_prompt(pos=(0, -260)):
    return obj("TapToNext", (300, 40), pos, children=[text("Label", "TAP", [300, 40], (0, 0), color=0xFFFFFF)],
               active=False)


def score(path, pos=(0, -180)):
    return obj("Score", (400, 60), pos, children=[text("Value", "", [400, 60], (0, 0), font=40, color=0xFFFFFF)],
               active=False)


def animation(name, size=None, active=True, children=(), controller=None):
    controller = "animations/work/" + (controller or name)
    return obj(name, size or SCREEN, comps=[{"type": "Animator", "controller": controller}, {"type": "AnimationController"}],
               children=children, active=active)


def ready_view():
    p = "Templates/Ready"
    x = lambda i: (i % 6 - 2.5) * 170
    top = [card(p + "/TopLine", "Card%d" % i, (x(i), 0)) for i in range(6)]
    bottom = [card(p + "/BottomLine", "Card%d" % i, (x(i), 0)) for i in range(6, SLOTS)]
    backs = lambda line, first: [obj("Back%d" % i, CARD, (x(i), 0), [{"type": "Image", "sprite": "work_card_back"}])
                                 for i in range(first, first + 6)]
    line_paths = ["TopLine"] * 6 + ["BottomLine"] * 6
    cls = {"type": "WorkReadyComponent", "_startEffect": p + "/Start", "_topLineDestination": p + "/TopLineTo",
           "_topLine": p + "/TopLine", "_bottomLineDestination": p + "/BottomLineTo", "_bottomLine": p + "/BottomLine",
           "_deckCards": ["%s/%s/Card%d" % (p, line_paths[i], i) for i in range(SLOTS)],
           "_backImages": ["%s/%s/Back%d" % (p, line_paths[i], i) for i in range(SLOTS)]}
    return obj("Ready", SCREEN, comps=[cls], active=False, children=[
        obj("TopLine", (1100, 210), (-1200, 110), children=top + backs("TopLine", 0)),
        obj("TopLineTo", (10, 10), (0, 110)),
        obj("BottomLine", (1100, 210), (1200, -110), children=bottom + backs("BottomLine", 6)),
        obj("BottomLineTo", (10, 10), (0, -110)),
        obj("Start", (400, 160), comps=[{"type": "Image", "sprite": "work_start"}])])


def passive_skill_view():
    p = "Templates/PassiveSkill"
    positions = []
    for n in range(1, MEMBERS + 1):
        images = [obj("Member%d" % i, (180, 400), ((i - (n - 1) / 2) * 190, 0), [{"type": "Image"}])
                  for i in range(n)]
        positions.append(obj("Position%d" % n, SCREEN, comps=[
            {"type": "WorkPassiveSkillMember", "_member": ["%s/Position%d/Member%d" % (p, n, i) for i in range(n)]}],
            children=images, active=False))
    sprites = [obj("Sprite%d" % i, (180, 400), ((i - 2.5) * 190, 0), [{"type": "Image"}]) for i in range(MEMBERS)]
    cls = {"type": "WorkPassiveSkillComponent",
           "_position": ["%s/Position%d" % (p, n) for n in range(1, MEMBERS + 1)],
           "_skillTextDestination": p + "/CaptionTo", "_skillText": p + "/SkillCaption",
           "_bestPositionText": p + "/BestPosition", "_textScoreRoot": p + "/Score", "_textScore": p + "/Score/Value",
           "_tapToNext": p + "/TapToNext", "_appearSpotAnimation": p + "/Spot",
           "_appearMemberAnimation": p + "/MemberAppear",
           "_memberSprite": ["%s/MemberAppear/Sprite%d" % (p, i) for i in range(MEMBERS)], "_screenButton": p + "/Screen"}
    return obj("PassiveSkill", SCREEN, comps=[cls], active=False, children=[
        screen(), animation("Spot"), animation("MemberAppear", active=False, children=sprites)] + positions + [
        obj("CaptionTo", (10, 10), (0, 200)),
        obj("BestPosition", (500, 60), (-900, 200), [{"type": "Image", "sprite": "work_best_position"}]),
        obj("SkillCaption", (500, 60), (900, 200), [{"type": "Image", "sprite": "work_part_skill"}]),
        score(p), tap_prompt()])


def special_effect_view():
    p = "Templates/SpecialEffect"
    patterns = []
    for n in range(SPECIAL_CARDS + 1):
        pp = "%s/Patterns/Pattern%d" % (p, n)
        cards = []
        for i in range(n):
            cp = "%s/Effect%d" % (pp, i)
            cards.append(obj("Effect%d" % i, CARD, ((i % 6 - 2.5) * 170, 150 if i < 6 else -150), comps=[
                {"type": "CanvasGroup"}, {"type": "Animator", "controller": "animations/work/SpecialEffectCard"},
                {"type": "AnimationController"},
                {"type": "SpecialEffectCardComponent", "_card": cp + "/Card", "_ps1": cp + "/Ps1", "_ps2": cp + "/Ps2",
                 "_ps3": cp + "/Ps3", "_animation": cp, "_canvasGroup": cp}],
                children=[card(cp, "Card", (0, 0))] + [obj("Ps%d" % k, CARD) for k in (1, 2, 3)]))
        patterns.append(obj("Pattern%d" % n, SCREEN, comps=[
            {"type": "CardEffectPattern", "countPattern": n, "patternParent": pp,
             "effectCard": ["%s/Effect%d" % (pp, i) for i in range(n)]}], children=cards, active=False))
    cls = {"type": "PrdWorkSpecialEffectCardComponent", "_tapToNext": p + "/TapToNext",
           "_centerCard": p + "/Center/Card", "_centerCardParentGo": p + "/Center", "_textScoreRoot": p + "/Score",
           "_textScore": p + "/Score/Value", "_centerCardLightUpObj": p + "/Center/LightUp",
           "_cardEffectPatterns": ["%s/Patterns/Pattern%d" % (p, n) for n in range(SPECIAL_CARDS + 1)],
           "_screenButton": p + "/Screen"}
    return obj("SpecialEffect", SCREEN, comps=[cls], active=False, children=[
        screen(), obj("Patterns", SCREEN, children=patterns),
        obj("Center", (300, 400), active=False,
            children=[card(p + "/Center", "Card", (0, 0), [300, 400]), animation("LightUp", (300, 400))]),
        score(p), tap_prompt()])


def appeal_chance_view():
    p = "Templates/AppealChance"
    cards = [card(p, "Card%d" % i, ((i - 1) * 260, 40), extra=[{"type": "CanvasGroup", "alpha": 0}])
             for i in range(3)]
    anchors = [obj("Anchor%d" % i, (10, 10), ((i - 1) * 260, 60)) for i in range(3)]
    balloons = [obj("Balloon%d" % i, (160, 60), ((i - 1) * 260, 190), [{"type": "Image", "sprite": "work_balloon"}],
                    active=False) for i in range(3)]
    cls = {"type": "WorkAppealChanceComponent", "_appealChangeEffect": p + "/Effect",
           "_appealChangeDestination": p + "/EffectTo", "_activeSkillCards": ["%s/Card%d" % (p, i) for i in range(3)],
           "_activeSkillCardsPosition": ["%s/Anchor%d" % (p, i) for i in range(3)],
           "_balloons": ["%s/Balloon%d" % (p, i) for i in range(3)], "_screenButton": p + "/Screen"}
    return obj("AppealChance", SCREEN, comps=[cls], active=False, children=[
        screen(), obj("Effect", (600, 200), comps=[{"type": "Image", "sprite": "work_appeal_chance"}]),
        obj("EffectTo", (10, 10), (0, 250))] + anchors + cards + balloons)


def select_view():
    p = "Templates/Select"
    offered = []
    for i in range(OFFERED):
        cp = "%s/Cards/Card%d" % (p, i)
        offered.append(obj("Card%d" % i, CARD, ((i - 2) * 200, 0), comps=[
            {"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"},
            {"type": "WorkAppealMemberCard", "_button": cp, "_cardImage": cp + "/Picture",
             "_cardAttribute": cp + "/Type", "_attributeSprite": TYPE_SPRITES, "_cardSelect": cp + "/Pick",
             "_selectSprite": PICK_SPRITES, "_selectionFrameImage": cp + "/Frame"}],
            children=[card(cp, "Picture", (0, 0)),
                      obj("Type", (48, 48), (-50, 76), [{"type": "Image"}]),
                      obj("Pick", (64, 64), (0, 0), [{"type": "Image"}], active=False),
                      obj("Frame", CARD, comps=[{"type": "Image", "sprite": "work_select_frame"}], active=False)]))
    picks = [card(p, "Pick%d" % i, ((i - 1) * 180, 200), [120, 160]) for i in range(3)]
    types = [obj("PickType%d" % i, (40, 40), ((i - 1) * 180 - 50, 270), [{"type": "Image"}]) for i in range(3)]
    texts = [text("Turn%d" % t, "APPEAL CHANCE %d" % t, [400, 40], (0, 280), color=0xFFFFFF) for t in (1, 2, 3)]
    for t in texts:
        t["active"] = False
    ap = p + "/Auto"
    cls = {"type": "WorkSelectAppealMemberComponent",
           "_appealChanceText": ["%s/Turn%d" % (p, t) for t in (1, 2, 3)],
           "_activeSkillCards": ["%s/Pick%d" % (p, i) for i in range(3)],
           "_selectSkillAttributes": ["%s/PickType%d" % (p, i) for i in range(3)], "_attributeSprite": TYPE_SPRITES,
           "_cardRoot": p + "/Cards", "_appealMemberCards": ["%s/Cards/Card%d" % (p, i) for i in range(OFFERED)],
           "_secondChance": p + "/SecondChance", "_lastChance": p + "/LastChance", "_autoButton": ap}
    return obj("Select", SCREEN, comps=[cls], active=False, children=texts + picks + types + [
        obj("Cards", (1100, 220), (-1200, -120), children=offered),
        obj("SecondChance", (600, 100), (-1200, 0), [{"type": "Image", "sprite": "work_second_chance"}]),
        obj("LastChance", (600, 100), (-1200, 0), [{"type": "Image", "sprite": "work_last_chance"}]),
        obj("Auto", (120, 60), (480, 270), comps=[
            {"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"},
            {"type": "WorkAutoButton", "_button": ap, "_enabledSprite": ap + "/On", "_disabledSprite": ap + "/Off"}],
            children=[obj("On", (120, 60), comps=[{"type": "Image", "sprite": "btn_work_auto_on"}]),
                      obj("Off", (120, 60), comps=[{"type": "Image", "sprite": "btn_work_auto_off"}])])])


def running_view():
    p = "Templates/Running"
    cls = {"type": "WorkRunningComponent", "_pairResult": p + "/PairResult", "_comboScore": p + "/Bonus",
           "_comboScoreText": p + "/Bonus/Value", "_finish": p + "/Finish", "_screenButton": p + "/Screen"}
    return obj("Running", SCREEN, comps=[cls], active=False, children=[
        screen(), animation("PairResult", active=False),
        obj("Bonus", (600, 60), (0, -200), children=[text("Value", "", [600, 60], (0, 0), color=0xFFFFFF)],
            active=False),
        obj("Finish", (600, 200), comps=[{"type": "Image", "sprite": "work_finish_panel"}], active=False)])


def active_skill_view():
    p = "Templates/ActiveSkill"
    cards = [card(p, "Card%d" % i, ((i - 1) * 260, 40)) for i in range(3)]
    renderers = [obj("Renderer%d" % i, CARD, ((i - 1) * 260, 40), [{"type": "Image"}]) for i in range(3)]
    cls = {"type": "WorkActiveSkillComponent", "_activeSkillCards": ["%s/Card%d" % (p, i) for i in range(3)],
           "_activeSkillCardRenderers": ["%s/Renderer%d" % (p, i) for i in range(3)],
           "_comboAnimation": p + "/Combo", "_comboScore": p + "/Bonus", "_comboScoreText": p + "/Bonus/Value",
           "_tapToNext": p + "/TapToNext", "_finish": p + "/Finish", "_screenButton": p + "/Screen"}
    return obj("ActiveSkill", SCREEN, comps=[cls], active=False, children=[
        screen(), animation("Combo")] + cards + renderers + [
        obj("Bonus", (600, 60), (0, -200), children=[text("Value", "", [600, 60], (0, 0), color=0xFFFFFF)],
            active=False),
        obj("Finish", (600, 200), comps=[{"type": "Image", "sprite": "work_finish_panel"}], active=False),
        tap_prompt()])


def finish_view():
    return obj("Finish", SCREEN, comps=[{"type": "WorkFinishComponent"}], active=False,
               children=[animation("Effect", controller="Finish")])


def work_game_page():
    t = "Templates/"
    cls = {"type": "WorkController", "_body": "Body", "_background": "Background",
           "_readyView": t + "Ready", "_passiveSkillView": t + "PassiveSkill",
           "_specialEffectCardView": t + "SpecialEffect", "_appealChanceView": t + "AppealChance",
           "_selectAppealMemberView": t + "Select", "_runningView": t + "Running",
           "_activeSkillView": t + "ActiveSkill", "_finishView": t + "Finish", "_inSceneMoviePlayer": "Movie"}
    movie = place(story.in_scene_movie_player(), "Movie")
    movie["active"] = False
    return {"name": "MainContent", "layer": "UI", "components": [{"type": "RectTransform", "sizeDelta": SCREEN}, cls],
            "children": [obj("Background", SCREEN, comps=[{"type": "Image"}]), obj("Body", SCREEN),
                         obj("Templates", SCREEN, children=[
                             ready_view(), passive_skill_view(), special_effect_view(), appeal_chance_view(),
                             select_view(), running_view(), active_skill_view(), finish_view()]),
                         movie]}


def write_layouts(root):
    write(os.path.join(root, "bundles"), "initial/page/work/game/index/MainContent", work_game_page())
