"""The header over the pages (built in as Prefabs/Header): the title with
its tips button, the home and menu buttons, the player's level, lesson and
work points, diamonds and tickets. Each item names the header types it
shows in."""
from layouts.kit import comp, image, label, node, rect, ref, refs, write

EVERYWHERE = ["Normal", "Title", "NoHome", "Home", "HomeTitle", "NoTitle"]
PIPS = 10


def white(name, size, pos, font, **keys):
    """A white text of the header."""
    return node(name, rect(size, pos), label(font=font), comp("TextBase", fontSize=font), **keys)


def points(name, x, cls, fields, gauge):
    """A point counter (the lesson or the work points): value over max, the
    time to the next point, and a gauge below."""
    return node(name, rect([200, 72], (x, 0)), image(color="#00000000"), comp("ButtonBase"),
                comp(cls, _activeHeaderTypes=["Normal", "Home"], **fields, _nextRecoveryTimeText=ref("Countdown")),
                children=[white("Value", [60, 32], (-40, 12), 20),
                          white("Exceeded", [60, 32], (-40, 12), 20, active=False),
                          white("Max", [60, 32], (30, 12), 20), gauge, white("Countdown", [160, 20], (0, -28), 14)])


def lesson_point():
    return points("LessonPoint", -180, "HeaderLessonPoint",
                  dict(_lpText=ref("Value"), _lpExceededText=ref("Exceeded"), _lpMaxText=ref("Max"),
                       _lpGuage=ref("Gauge")),
                  node("Gauge", rect([160, 12], (0, -10)), comp("Slider")))


def work_point():
    pips = ["Pip%d" % i for i in range(PIPS)]
    return points("WorkPoint", 60, "HeaderWorkPoint",
                  dict(_apText=ref("Value"), _apExceededText=ref("Exceeded"), _apMaxText=ref("Max"),
                       _fillList=refs(*("Pips/" + p for p in pips))),
                  node("Pips", rect([160, 14], (0, -10)),
                       children=[node(p, rect([14, 14], (-63 + 14 * i, 0)), image("header_ap_pip"))
                                 for i, p in enumerate(pips)]))


def bar():
    return node("Bar", rect([1136, 100]), comp("CanvasGroup"), image("header_bg"),
                children=[node("TitleArea", rect([400, 72], (-340, 0)),
                               comp("HeaderItem", _activeHeaderTypes=["Title", "HomeTitle", "OnlyTitle"]),
                               children=[white("TitleText", [320, 48], (-30, 0), 26),
                                         node("TipsButton", rect([72, 72], (170, 0)), image("btn_header_tips"),
                                              comp("ButtonBase"))]),
                          node("HomeButton", rect([72, 72], (-520, 0)), image("btn_header_home"), comp("ButtonBase"),
                               comp("HeaderItem", _activeHeaderTypes=["Title", "Home", "HomeTitle", "NoTitle"])),
                          node("MenuButton", rect([72, 72], (520, 0)), image("btn_header_menu"), comp("ButtonBase"),
                               comp("HeaderItem", _activeHeaderTypes=EVERYWHERE)),
                          node("Diamond", rect([180, 48], (340, 0)),
                               comp("HeaderDiamond", _activeHeaderTypes=EVERYWHERE, _text=ref("Text")),
                               children=[white("Text", [140, 40], (10, 0), 20),
                                         node("SaleIcon", rect([40, 40], (-80, 0)), image("header_sale"),
                                              active=False)]),
                          node("Level", rect([200, 72], (-430, 0)),
                               comp("HeaderLevel", _activeHeaderTypes=["Normal"], _levelText=ref("LevelText"),
                                    _expText=ref("ExpText"), _expGuage=ref("ExpGauge"), _lvMaxImage=ref("LvMax")),
                               children=[white("LevelText", [60, 40], (-60, 10), 24),
                                         white("ExpText", [120, 24], (30, 10), 16),
                                         node("ExpGauge", rect([160, 12], (0, -20)), comp("Slider")),
                                         node("LvMax", rect([60, 24], (60, -20)), image("header_lv_max"),
                                              active=False)]),
                          lesson_point(), work_point(),
                          node("Ticket", rect([120, 40], (200, -30)),
                               comp("HeaderTicket", _activeHeaderTypes=["Home"], _ticketText=ref("Text")),
                               children=[white("Text", [100, 32], None, 20)])])


def header():
    return node("Header", rect([1136, 100], (0, 270)),
                comp("Header", _diaSaleIcon=ref("Bar/Diamond/SaleIcon"), _titleText=ref("Bar/TitleArea/TitleText"),
                     _tipsButton=ref("Bar/TitleArea/TipsButton"), _canvasGroup=ref("Bar"),
                     _homeButton=ref("Bar/HomeButton"), _menuButton=ref("Bar/MenuButton"),
                     _apButton=ref("Bar/LessonPoint"), _bpButton=ref("Bar/WorkPoint")),
                children=[bar()], layer="UI")


def write_layouts(root):
    write(root, "resources/Prefabs/Header", header())
