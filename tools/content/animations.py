"""The animator controllers the layouts name (an Animator's "controller"):
one row of CONTROLLERS each, written as content/animations/<path>.json in
the animator's own JSON form (engine/anim/animator_controller.h). The share
folder carries them as animations/, and the app's start-up registers each
under its path "animations/<path>", the name the layouts give.

A state is (name, length in seconds, what follows, events); what follows is
the state entered when it ends (None: it holds its end). An animation a page
waits for ends with the event "AnimationEnd" at its last moment, which the
page's AnimationController hears; the limit-break show raises its own two
events ("ChangeAttribute", "OnAnimationEnded").
"""
import json
import os
import shutil

END = "AnimationEnd"


def state(name, length, next_state=None, events=(), tags=()):
    row = {"name": name, "length": length}
    if next_state:
        row["next"] = next_state
    if tags:
        row["tags"] = list(tags)
    if events:
        row["events"] = [dict(time=time, method=method, **({"argument": arg} if arg else {}))
                         for time, method, arg in events]
    return row


def ending(name, length, next_state=None, tags=()):
    """A state that reports its end to the page that started it."""
    return state(name, length, next_state, [(length, END, "")], tags)


def triggers(*pairs):
    return [{"trigger": trigger, "to": to} for trigger, to in pairs]


def played_once(length):
    """The default state plays as its object shows and reports its end."""
    return {"defaultState": "Play", "states": [ending("Play", length)]}


ATTRIBUTES = (1, 2, 3)

CONTROLLERS = {
    # The mission star: unlit, lit ("isOn", held, with nothing to report),
    # and the clear ("show"), which lights it and reports its end.
    "mission/MissionIcon": {
        "defaultState": "Off",
        "states": [state("Off", 0), state("On", 0.2), ending("Show", 0.8, "On")],
        "transitions": triggers(("isOn", "On"), ("show", "Show")),
    },
    # The card detail's level-up burst, coloured by the card's attribute.
    "card/LevelUpEffect": {
        "defaultState": "Idle",
        "states": [state("Idle", 0)] + [ending("Attribute%d" % a, 1.2) for a in ATTRIBUTES],
        "transitions": triggers(*(("Attribute%d" % a, "Attribute%d" % a) for a in ATTRIBUTES)),
    },
    # The limit-break show: the card before, then (ChangeAttribute) the
    # attribute's burst into the card after; a tap skips to the end.
    "card/CardExceedAnimation": {
        "defaultState": "Intro",
        "states": [state("Intro", 1.0, events=[(1.0, "ChangeAttribute", "")])] +
                  [state("Attribute%d" % a, 1.5, events=[(1.5, "OnAnimationEnded", "")]) for a in ATTRIBUTES] +
                  [state("Skipped", 0)],
        "transitions": triggers(("skip", "Skipped")),
    },
    # The lesson result's gauges: the experience text fades ("Hide") when
    # the fill stops short of the level, the bar flashes ("LevelUp") at it.
    "lesson/ResultExpGauge": {
        "defaultState": "Idle",
        "states": [state("Idle", 0), state("Hide", 0.3), state("LevelUp", 0.6, "Idle")],
    },
    # The lesson's synchro burst after the turn that filled the gauge: it
    # plays once as it shows, within the state's five seconds.
    "lesson/SynchroAnimation": played_once(2.5),
    # A day of the login bonus: received days show their stamp at once,
    # today's stamp is pushed in and reports its end.
    "loginbonus/LoginBonusItem": {
        "defaultState": "Idle",
        "states": [state("Idle", 0), state("Received", 0), ending("Push", 0.8, "Received")],
        "transitions": triggers(("receive", "Received"), ("push", "Push")),
    },
    # The work game's effects, each played as its object shows.
    "work/Spot": played_once(1.0),
    "work/MemberAppear": played_once(1.0),
    "work/SpecialEffectCard": played_once(0.8),
    "work/LightUp": {
        "defaultState": "Play",
        "states": [ending("Play", 0.8), state("Flush", 0.5)],
        "transitions": triggers(("m_playFlushAnimationOnSeq", "Flush")),
    },
    "work/PairResult": played_once(1.5),
    "work/Combo": played_once(1.5),
    "work/Finish": played_once(1.0),
    # The friend gacha's draw on the gacha page.
    "gacha/FriendGachaAnimation": played_once(2.0),
    # The potential board's reward coming in.
    "potential/PotentialRewardPopup": played_once(1.0),
    # The on and off switch, following its toggle's "IsOn".
    "decor/SwitchToggle": {
        "defaultState": "Off",
        "states": [state("Off", 0.2), state("On", 0.2)],
        "transitions": [{"parameter": "IsOn", "value": True, "to": "On"},
                        {"parameter": "IsOn", "value": False, "to": "Off"}],
    },
    # A badge's jump, again and again while it plays; it rests until then.
    "decor/BadgeJump": {
        "defaultState": "rest",
        "states": [state("rest", 0), state("jump", 1.2, "jump")],
    },
    # The home appeal popup: each open state brings the popup in and
    # settles, each close state takes it out; the hook beside the animator
    # reports leaving the states tagged "open" and "close".
    "mypage/MypageAppealPopup": {
        "defaultState": "hidden",
        "states": [state("hidden", 0),
                   state("open_single", 0.3, "shown", tags=["open"]),
                   state("open_double", 0.3, "shown", tags=["open"]),
                   state("shown", 0),
                   state("close_single", 0.2, "hidden", tags=["close"]),
                   state("close_double", 0.2, "hidden", tags=["close"])],
    },
    # The skill cut-in's bubbles and duck.
    "skill/CutInEffect": {
        "defaultState": "idle",
        "states": [state("idle", 0), state("attack", 0.5), state("break", 0.5)],
        "transitions": triggers(("attack", "attack"), ("break", "break")),
    },
}


def write_animations(out):
    """Writes every controller; returns how many."""
    folder = os.path.join(out, "animations")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    for path, controller in sorted(CONTROLLERS.items()):
        file = os.path.join(folder, path + ".json")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            json.dump(dict(name=path, **controller), f, ensure_ascii=False, indent=1)
            f.write("\n")
    return len(CONTROLLERS)
