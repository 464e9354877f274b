"""The album pages: the album top "album/top/index" (the wrapping month
strip at the left, the month's pictures and clock behind, two panels of
month buttons that take turns, the opening and ending movie buttons of the
offline album)."""
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, refs, write

GACHAS, EVENTS, CHAPTERS = 10, 3, 5
SLOTS = 2
ROW = [260, 72]


def badge():
    return node("Badge", rect([36, 36], (70, 24)), image("badge_bg", raycastTarget=False),
                comp("Badge", _text=ref("Num"), _textForExclamation=ref("Exclamation"), _badgeDefaultSpt="badge_bg",
                     _image=ref()),
                children=[node("Num", rect([36, 36]), label(font=20)),
                          node("Exclamation", rect([36, 36]), label("!", font=24), active=False)],
                active=False)


def message_text(name, message, size, pos, font=22):
    return node(name, rect(size, pos), label(font=font), comp("TextBase", fontSize=font, _messageId=message))


def plain_text(name, size, pos, font=22):
    return node(name, rect(size, pos), label(font=font), comp("TextBase", fontSize=font))


def background():
    slots = ["Slot%d" % (i + 1) for i in range(SLOTS)]
    parts = ("Bg", "Photo1", "Photo2", "Logo")
    places = {"Bg": ([1136, 640], (0, 0)), "Photo1": ([300, 200], (120, 120)), "Photo2": ([300, 200], (380, -60)),
              "Logo": ([240, 90], (250, 240))}
    fields = {"_%sImageList" % {"Bg": "bg", "Photo1": "photo1", "Photo2": "photo2", "Logo": "logo"}[p]:
              refs(*["%s/%s" % (s, p) for s in slots]) for p in parts}
    return node("Background", rect(SCREEN), comp("AlbumTopBgImage", **fields),
                children=[node(s, rect(SCREEN), children=[node(p, rect(*places[p]), image(raycastTarget=False))
                                                          for p in parts]) for s in slots])


def clock():
    return node("Clock", rect([160, 160], (460, -200)), image("memories_clock", raycastTarget=False),
                comp("AlbumTopClockAnimation", _longHandImage=ref("LongHand"), _shortHandImage=ref("ShortHand")),
                children=[node("LongHand", rect([8, 70], (0, 30)), image("memories_clock_long", raycastTarget=False)),
                          node("ShortHand", rect([10, 48], (0, 20)),
                               image("memories_clock_short", raycastTarget=False))])


def strip():
    row = node("Row", rect(ROW), image("memories_base", raycastTarget=False),
               comp("AlbumTopScrollerItem", _titleText=ref("Title"), _bgImage=ref()),
               children=[plain_text("Title", [240, 56], (0, 0), font=24)])
    return node("Strip", rect([300, 560], (-400, 0)), image("memories_strip"),
                comp("AlbumTopScroller", _itemTemplate=ref("Container/Row"), _frameImage=ref("Frame"),
                     _itemContainer=ref("Container"), _nextButton=ref("NextButton"), _backButton=ref("BackButton")),
                children=[node("Container", rect([0, 0]), children=[row]),
                          node("Frame", rect([280, 84]), image("memories_frame", raycastTarget=False)),
                          node("NextButton", rect([80, 48], (0, 250)), image("btn_arrow_up"), comp("ButtonBase")),
                          node("BackButton", rect([80, 48], (0, -250)), image("btn_arrow_down"), comp("ButtonBase"))])


def gacha_button(n):
    return node("Gacha%d" % n, rect([150, 70], (-40 + 160 * ((n - 1) % 4), 200 - 80 * ((n - 1) // 4))),
                image("memories_gacha_btn"), comp("ButtonBase"), comp("AlbumTopGachaItem", _buttonImage=ref()),
                active=False)


def event_button(n):
    return node("Event%d" % n, rect([220, 80], (-20 + 230 * (n - 1), -60)), image("memories_event_btn"),
                comp("ButtonBase"), comp("AlbumTopEventItem", _buttonImage=ref()), active=False)


def chapter_button(n):
    return node("Chapter%d" % n, rect([130, 64], (-60 + 140 * (n - 1), -180)), image("memories_chapter_btn"),
                comp("ButtonBase"),
                comp("AlbumTopChapterItem", _prologueObject=ref("Prologue"), _episodeObject=ref("Episode"),
                     _episodeText=ref("Episode/Number"), _lockObject=ref("Lock"), _badge=ref("Badge")),
                children=[node("Prologue", rect([120, 56]), image("memories_prologue", raycastTarget=False),
                               active=False),
                          node("Episode", rect([120, 56]), children=[plain_text("Number", [120, 56], (0, 0))]),
                          node("Lock", rect([40, 40], (50, 0)), image("icon_lock", raycastTarget=False),
                               active=False),
                          badge()],
                active=False)


def panel(name):
    return node(name, rect([760, 560], (160, 0)),
                comp("AlbumTopItemContainer", _gachaItemList=refs(*["Gacha%d" % n for n in range(1, GACHAS + 1)]),
                     _eventItemList=refs(*["Event%d" % n for n in range(1, EVENTS + 1)]),
                     _chapterItemList=refs(*["Chapter%d" % n for n in range(1, CHAPTERS + 1)])),
                children=[gacha_button(n) for n in range(1, GACHAS + 1)] +
                         [event_button(n) for n in range(1, EVENTS + 1)] +
                         [chapter_button(n) for n in range(1, CHAPTERS + 1)])


def movies():
    return node("Movies", rect([420, 80], (330, 270)),
                children=[node("OpeningMovie", rect([200, 64], (-110, 0)), image("btn_common_positive"),
                               comp("ButtonBase"),
                               children=[message_text("Label", "menu_button_opening_movie", [190, 56], (0, 0))]),
                          node("EndingMovie", rect([200, 64], (110, 0)), image("btn_common_positive"),
                               comp("ButtonBase"),
                               children=[message_text("Label", "ending_movie", [190, 56], (0, 0)),
                                         node("Lock", rect([40, 40], (80, 0)), image("icon_lock", raycastTarget=False),
                                              active=False)])],
                active=False)


def album_top_page():
    return node("MainContent", rect(SCREEN),
                comp("AlbumTopScene", _scroller=ref("Strip"), _itemContainerList=refs("Panel1", "Panel2"),
                     _bgImage=ref("Background"), _clockAnimation=ref("Clock"),
                     _endingMovieLockObj=ref("Movies/EndingMovie/Lock"), _movieGrpBtnObj=ref("Movies"),
                     _openingMovieButton=ref("Movies/OpeningMovie"), _endingMovieButton=ref("Movies/EndingMovie")),
                children=[background(), clock(), strip(), panel("Panel1"), panel("Panel2"), movies()],
                layer="UI")


def write_layouts(root):
    write(root, "bundles/initial/page/album/top/index/MainContent", album_top_page())
