"""The home page (mypage) and its widgets: the member concierge with her
card and words, the event button and banner slider, the main buttons with
their campaign balloons, and the summary page that follows the login."""
from layouts import widgets
from layouts.kit import SCREEN, comp, image, label, node, place, rect, ref, refs, write

MEMBERS = 12


def concierge_view():
    """The member on the home page: her large card, name and colours, and a
    balloon with her words; a tap on her moves to the next words."""
    return node("MypageCharacterConciergeView", rect([640, 900]), image(color="#00000000"), comp("ButtonBase"),
                comp("MypageCharacterConciergeView", _largeCard=ref("LargeCard"), _charaNameImage=ref("NameImage"),
                     _charaColorImages=refs("Balloon", "Balloon/Line"),
                     _charaNameSprites=["mypage_chara_name_%02d" % (i + 1) for i in range(MEMBERS)],
                     _charaColorSprites=["mypage_chara_color_%02d" % (i + 1) for i in range(MEMBERS)],
                     _serifText=ref("Balloon/Serif"), _button=ref()),
                children=[widgets.large_card(), node("NameImage", rect([300, 60], (-150, 380)), image()),
                          node("Balloon", rect([560, 180], (0, -300)), image(),
                               children=[node("Line", rect([560, 4], (0, -80)), image()),
                                         node("Serif", rect([520, 150]), label(font=24))])])


def event_button():
    return node("MypageEventButton", rect([200, 200]),
                comp("MypageEventButton", _body=ref("Body"), _button=ref("Body"), _buttonImage=ref("Body"),
                     _eventBalloon=ref("Body/Balloon"), _remainingTimeText=ref("Body/RemainingTime")),
                children=[node("Body", rect([200, 200]), image(), comp("ButtonBase"), tap_logger("EventButton"),
                               children=[node("Balloon", rect([180, 50], (0, 110)), image("mypage_event_balloon")),
                                         node("RemainingTime", rect([200, 40], (0, -90)), label(font=20))],
                               active=False)])


def event_banner_slider():
    """The event banners, one a page, with arrows and the page dots."""
    return node("EventBannerSlider", rect([520, 200]),
                comp("EventBannerSlider", _scroller=ref("Scroller"), _cellTemplate=ref("Scroller/Cell"),
                     _nextButton=ref("Next"), _prevButton=ref("Prev"), _sliderDot=ref("SliderDot")),
                children=[node("Scroller", rect([492, 180]), comp("RecyclingListView", loop=True, snapping=True),
                               children=[node("Cell", rect([492, 180]), image(), comp("ButtonBase"),
                                              comp("EventBannerCell", _image=ref(), _button=ref()),
                                              comp("TapBannerEventLogger"), active=False)]),
                          node("Next", rect([60, 60], (270, 0)), image("btn_arrow_next"), comp("ButtonBase"),
                               tap_logger("BannerScroll")),
                          node("Prev", rect([60, 60], (-270, 0)), image("btn_arrow_prev"), comp("ButtonBase"),
                               tap_logger("BannerScroll")),
                          place(widgets.slider_dot(), pos=(0, -100))])


def campaign_balloon():
    return node("MyPageCampaignBalloon", rect([260, 100]), image("mypage_campaign_balloon"),
                comp("MyPageCampaignBalloon", _titleText=ref("Title"), _valueText=ref("Value"),
                     _descriptionText=ref("Description")),
                children=[node("Title", rect([240, 30], (0, 30)), label(font=18)),
                          node("Value", rect([240, 36]), label(font=26)),
                          node("Description", rect([240, 30], (0, -30)), label(font=16))],
                active=False)


def main_buttons():
    return node("MypageMainButtons", rect([640, 240]),
                comp("MypageMainButtons", _albumBadge=ref("Album/Badge"), _lessonBalloon=ref("LessonBalloon"),
                     _workBalloon=ref("WorkBalloon")),
                children=[node("Lesson", rect([200, 200], (-220, 0)), image("mypage_btn_lesson"), comp("ButtonBase")),
                          node("Work", rect([200, 200]), image("mypage_btn_work"), comp("ButtonBase")),
                          node("Album", rect([200, 200], (220, 0)), image("mypage_btn_album"), comp("ButtonBase"),
                               children=[place(widgets.badge(), active=False)]),
                          place(campaign_balloon(), "LessonBalloon", (-220, 150)),
                          place(campaign_balloon(), "WorkBalloon", (0, 150))])


def character_concierge_view():
    return node("CharacterConciergeView", rect([600, 400]),
                comp("CharacterConciergeView", _charaImage=ref("Chara"), _charaNameText=ref("Name"),
                     _serifText=ref("Serif")),
                children=[node("Chara", rect([300, 400], (-150, 0)), image()),
                          node("Name", rect([260, 40], (150, 120)), label(font=28)),
                          node("Serif", rect([260, 200], (150, -20)), label(font=22))])


def tap_logger(kind):
    """The tap logger of a home button, by its kind's name."""
    return comp("TapMypageButtonEventLogger", _type=kind) if kind else None


def menu_button(name, pos, message, size=(180, 72), focus=None, badge=False, more=(), logger=None, **keys):
    """A home button with its label ("mypage_button_" + `message`), the
    tutorial's focus tag, a place for its badge and its tap logger."""
    children = [node("Label", rect(size), label(font=22),
                     comp("TextBase", fontSize=22, _messageId="mypage_button_" + message))]
    if badge:
        children.append(node("BadgeRoot", rect([40, 40], (80, 30))))
    return node(name, rect(size, pos), image(), comp("ButtonBase"),
                comp("TutorialFocusTarget", _tag=focus) if focus else None, tap_logger(logger),
                children=children + list(more), **keys)


BADGES = ["Present", "Friend", "Memory", "Challenge", "Shop"]
BUTTONS = ["Gacha", "Memory", "Album", "Lesson", "Work", "Card", "Shop", "PresentBox", "Friend", "Challenge", "Info",
           "Retweet", "ChallengeBoard"]


def mypage_page():
    fields = {"_%sBadgeParent" % b.lower(): ref(("PresentBox" if b == "Present" else b) + "Button/BadgeRoot")
              for b in BADGES}
    fields.update(_infoNewIcon=ref("InfoButton/NewIcon"), _challengeBeginnerImage=ref("ChallengeButton/BeginnerImage"),
                  _challengeNormalImage=ref("ChallengeButton/NormalImage"),
                  _eventMiddleButtons=ref("EventMiddleButtons"), _noEventMiddleButtons=ref("NoEventMiddleButtons"),
                  _bannerSlider=ref("BannerSlider"), _nameText=ref("PlayerName"))
    fields.update({"_%s%sButton" % (b[0].lower(), b[1:]): ref(b + "Button") for b in BUTTONS})
    fields.update(_privilegeMovieButtons=refs("PrivilegeMovies/PrivilegeMovieButton"), _concierge=ref("Concierge"),
                  _eventButton=ref("EventButton"))
    small = (120, 60)
    return node("MainContent", rect(SCREEN), comp("MypageController", **fields),
                children=[node("PlayerName", rect([400, 40], (-360, 200)), label(font=26),
                               comp("TextBase", fontSize=26)),
                          place(concierge_view(), "Concierge", (-330, -40), scale=(0.6, 0.6, 1)),
                          place(event_button(), "EventButton", (440, 200)),
                          place(event_banner_slider(), "BannerSlider", (300, 60)),
                          node("EventMiddleButtons", rect([400, 60], (0, -240)), active=False),
                          node("NoEventMiddleButtons", rect([400, 60], (0, -240))),
                          menu_button("LessonButton", (-420, -60), "lesson", focus="mypage_lesson", logger="Lesson"),
                          menu_button("WorkButton", (-220, -60), "work", focus="mypage_work", logger="Work"),
                          menu_button("CardButton", (-20, -60), "card", logger="Card"),
                          menu_button("GachaButton", (180, -60), "gacha", focus="mypage_gacha", logger="Gacha"),
                          menu_button("ShopButton", (380, -60), "shop", badge=True, logger="Shop"),
                          menu_button("MemoryButton", (-420, -160), "memory", focus="mypage_memory", badge=True,
                                      logger="Memory"),
                          menu_button("AlbumButton", (-220, -160), "album"),
                          menu_button("FriendButton", (-20, -160), "friend", badge=True, logger="Friend"),
                          menu_button("ChallengeButton", (180, -160), "challenge", badge=True,
                                      more=[node("BeginnerImage", rect([160, 60]), image()),
                                            node("NormalImage", rect([160, 60]), image(), active=False)],
                                      logger="BeginnerChallenge"),
                          menu_button("PresentBoxButton", (380, -160), "present", badge=True, logger="Present"),
                          menu_button("InfoButton", (480, 160), "info", small,
                                      more=[node("NewIcon", rect([30, 30], (50, 25)), image(), active=False)],
                                      logger="Information"),
                          menu_button("RetweetButton", (-480, 60), "retweet", small, active=False),
                          menu_button("ChallengeBoardButton", (-480, -10), "challenge_board", small, active=False),
                          node("PrivilegeMovies", rect(small, (-480, -80)),
                               children=[menu_button("PrivilegeMovieButton", None, "privilege_movie", small,
                                                     active=False)])],
                layer="UI")


def summary_info_page():
    return node("MainContent", rect(SCREEN), comp("SummaryInfoController"), layer="UI")


def write_layouts(root):
    write(root, "bundles/initial/page/mypage/index/MainContent", mypage_page())
    write(root, "bundles/initial/page/summary_info/index/MainContent", summary_info_page())
    widgets_folder = "resources/components/"
    write(root, widgets_folder + "mypage/EventBannerSlider", event_banner_slider())
    write(root, widgets_folder + "mypage/MyPageCampaignBalloon", campaign_balloon())
    write(root, widgets_folder + "mypage/MypageCharacterConciergeView", concierge_view())
    write(root, widgets_folder + "mypage/MypageEventButton", event_button())
    write(root, widgets_folder + "mypage/MypageMainButtons", main_buttons())
    write(root, widgets_folder + "widgets/CharacterConciergeView", character_concierge_view())
