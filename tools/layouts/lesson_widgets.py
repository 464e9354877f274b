"""The built-in widgets of the lesson pages: a mission's row (its text,
progress and star) and the player's level ring on the lesson result."""
from layouts.kit import comp, image, label, node, rect, ref, write


def mission_list_item():
    return node("MissionListItem", rect([560, 96]),
                comp("MissionListItem", _description=ref("Description"), _progressText=ref("Progress"),
                     _progressGuage=ref("Gauge"), _missionIcon=ref("Star"), _clearImage=ref("Cleared")),
                children=[node("Description", rect([400, 40], (-60, 18)), label(font=24)),
                          node("Progress", rect([120, 30], (200, 18)), label(font=20)),
                          node("Gauge", rect([400, 16], (-60, -24)), comp("Slider")),
                          node("Star", rect([64, 64], (-240, 0)), image("mission_star"),
                               comp("Animator", controller="animations/mission/MissionIcon"),
                               comp("AnimationController"), comp("MissionIcon", _animationController=ref())),
                          node("Cleared", rect([120, 48], (200, -20)), image("mission_clear"))])


def lesson_result_user_level():
    """The level in a ring gauge, the extra experience over it, and the
    marker that runs round the ring."""
    return node("LessonResultUserLevel", rect([240, 240]),
                comp("LessonResultUserLevel", _levelSlider=ref("LevelGauge"), _levelText=ref("Level"),
                     _expText=ref("Exp"), _extraExpSlider=ref("ExtraGauge"), _accessoryImage=ref("Marker"),
                     _extraAccessorySprite="gauge_marker_extra", _defaultAccessorySprite="gauge_marker"),
                children=[node("LevelGauge", rect([240, 240]), comp("Slider")),
                          node("ExtraGauge", rect([240, 240]), comp("Slider")),
                          node("Level", rect([120, 60], (0, 10)), label(font=40)),
                          node("Exp", rect([200, 30], (0, -40)), label(font=20)),
                          node("Marker", rect([24, 24]), image("gauge_marker"),
                               comp("CircleSliderAccessoryImage", _image=ref(), _radius=110,
                                    _targetSlider=ref("../LevelGauge")))])


def write_layouts(root):
    write(root, "resources/components/widgets/MissionListItem", mission_list_item())
    write(root, "resources/components/widgets/LessonResultUserLevel", lesson_result_user_level())
