"""The skill cut-ins of the members (bundles initial/components/skillcutin):
a member's figure on a stage with a background, up to four event layers
that the motion's events show, and the timed steps of the action; and the
built-in sample of the skill animation."""
from layouts.kit import SCREEN, comp, image, node, rect, ref, refs, write

EFFECT = "animations/skill/CutInEffect"


def bubbles():
    """The bubbles and the duck that float over the stage."""
    return node("Event1", rect(SCREEN),
                comp("SkillBgAnimation", Bubbles=refs("Bubble0", "Bubble1"), duck=ref("Duck")),
                children=[node("Bubble0", rect([64, 64], (-200, 100)), image(), comp("Animator", controller=EFFECT)),
                          node("Bubble1", rect([64, 64], (200, 100)), image(), comp("Animator", controller=EFFECT)),
                          node("Duck", rect([96, 96], (0, -150)), image(), comp("Animator", controller=EFFECT))],
                active=False)


def cut_in(member, motion, steps, time_limit, events):
    """Member `member`'s cut-in: `events` are the four event layers."""
    stage = node("Stage", rect(SCREEN),
                 comp("SkillSkeletonMotion", _start_motion=motion, centerPosition=ref("Center"),
                      leftPosition=ref("Left"), rightPosition=ref("Right"), bgObj=ref("Bg"), event0Obj=ref("Event0"),
                      event1Obj=ref("Event1"), event2Obj=ref("Event2"), event3Obj=ref("Event3"), memberId=member),
                 children=[node("Bg", rect(SCREEN), image(), active=False)] + events +
                 [node("Left", rect([10, 10], (-400, 0))), node("Center", rect([10, 10])),
                  node("Right", rect([10, 10], (400, 0)))])
    return node("SkillCutIn%02d" % member, rect(SCREEN),
                comp("SkillAction", _skillSkeleton=ref("Stage"),
                     _steps=[{"time": t, "method": m} for t, m in steps], _timeLimit=time_limit),
                children=[stage], layer="UI")


def event(index, *components, active=False):
    return node("Event%d" % index, rect(SCREEN), *components, active=active)


def skill_animation_sample():
    spots = ["Spot%d" % i for i in range(11)]
    return node("SkillAnimationSample", rect(SCREEN),
                comp("SkillAnimationSample", _memberId=3,
                     _colors=["#FF8FB1FF", "#8FD3FFFF", "#FFD36BFF", "#B8F28CFF"],
                     _spot_group=refs(*("Spots/" + s for s in spots)), _bg_color=ref("Bg"), _cutin=ref("CutIn"),
                     _bg_once=ref("BgOnce")),
                children=[node("Bg", rect(SCREEN), image()),
                          node("Spots", rect(SCREEN),
                               children=[node(s, rect([40, 40], (-500 + 100 * i, -250)), image())
                                         for i, s in enumerate(spots)]),
                          node("BgOnce", rect(SCREEN), image(), active=False),
                          node("CutIn", rect([600, 300]), image(), active=False)],
                layer="UI")


def write_layouts(root):
    folder = "bundles/initial/components/skillcutin/"
    write(root, folder + "SkillCutIn03",
          cut_in(3, "model_walk", [(0, "BgObjFirst"), (0.1, "ChangeStartMotion"), (2.2, "SkillMotionStart")], 6,
                 [event(0), bubbles(), event(2), event(3, active=True)]))
    write(root, folder + "SkillCutIn04",
          cut_in(4, "l_in_walk", [(0, "ChangeStartMotion"), (1.1, "SkillMotionStart")], 5,
                 [event(0), bubbles(), event(2), event(3, active=True)]))
    write(root, folder + "SkillCutIn08",
          cut_in(8, "wait", [(0, "BgObjFirst"), (0.1, "ChangeStartMotion"), (0.5, "SkillMotionStart")], 5,
                 [event(0, comp("Animator", controller=EFFECT)), event(1), event(2), event(3)]))
    write(root, "resources/components/widgets/SkillAnimationSample", skill_animation_sample())
