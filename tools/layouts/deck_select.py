"""The deck carousels of the work and the lesson pages (built in): one cell
a deck with its members' icons (and, for work, the slots not opened yet),
arrows and page dots."""
from layouts import widgets
from layouts.kit import comp, image, label, node, rect, ref, refs, write

WORK_SLOTS = 12
LESSON_SLOTS = 5


def slot_icon(name):
    return node(name, rect([120, 120]),
                comp("Icon", _frameImage=ref("Frame"), IconIm=ref("Im"), count=ref("Count"), newIcon=ref("New"),
                     _newImage=ref("New"), _empty=ref("Empty")),
                children=[node("Frame", image()), node("Im", image()), node("Count", label()),
                          node("New", image(), active=False), node("Empty", active=False)])


def lock_mask(name):
    """A slot the player has not opened yet, or not filled."""
    return node(name, rect([120, 120]),
                comp("WorkDeckReleaseLockMaskItem", _notSettingYetObj=ref("NotSet"), _notReleasedObj=ref("Locked"),
                     _releaseConditionTxt=ref("Locked/Condition")),
                children=[node("NotSet", image("deck_slot_empty"), active=False),
                          node("Locked", image("deck_slot_locked"), children=[node("Condition", label())],
                               active=False)],
                active=False)


def work_deck_cell():
    icons = ["Icon%d" % i for i in range(WORK_SLOTS)]
    masks = ["Mask%d" % i for i in range(WORK_SLOTS)]
    parts = ["Part%d" % i for i in range(3)]
    return node("Cell", rect([640, 360]),
                comp("WorkDeckSelectScrollerItem", _iconList=refs(*icons), _releaseLockMaskObjs=refs(*masks),
                     _partLabelArea=ref("PartLabels"), _partTexts=refs(*("PartLabels/" + p for p in parts))),
                children=[slot_icon(i) for i in icons] + [lock_mask(m) for m in masks] +
                [node("PartLabels", children=[node(p, label()) for p in parts], active=False)],
                active=False)


def lesson_deck_cell():
    icons = ["Icon%d" % i for i in range(LESSON_SLOTS)]
    return node("Cell", rect([640, 360]), comp("LessonDeckSelectScrollerItem", _iconList=refs(*icons)),
                children=[slot_icon(i) for i in icons], active=False)


def deck_select_scroller(kind, cell):
    """The carousel of a kind's decks, one a page, with arrows and dots."""
    return node(kind + "DeckSelectScroller", rect([640, 400]),
                comp(kind + "DeckSelectScroller", _scroller=ref("Scroller"), _scrollerItemTemplate=ref("Scroller/Cell"),
                     _scrollerItemWidth=640, _nextButton=ref("Next"), _prevButton=ref("Prev"),
                     _sliderDot=ref("SliderDot"), _snapController=ref("Scroller")),
                children=[node("Scroller", rect([640, 360]), comp("RecyclingListView", loop=True),
                               comp("SnapController"),
                               children=[cell]),
                          node("Next", rect([80, 80]), image("btn_arrow_next"), comp("ButtonBase")),
                          node("Prev", rect([80, 80]), image("btn_arrow_prev"), comp("ButtonBase")),
                          widgets.slider_dot()])


def work_deck_select_scroller():
    return deck_select_scroller("Work", work_deck_cell())


def lesson_deck_select_scroller():
    return deck_select_scroller("Lesson", lesson_deck_cell())


def write_layouts(root):
    write(root, "resources/components/widgets/WorkDeckSelectScroller", work_deck_select_scroller())
    write(root, "resources/components/widgets/LessonDeckSelectScroller", lesson_deck_select_scroller())
