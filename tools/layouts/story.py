"""The story page (the message window, the title card and the menu), its
background effects, the story list's row, and the movie pages and
players."""
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, refs, stretch, write

TITLE_PICTURES = [None, "story_title_main", "story_title_chara", "story_title_card", "story_title_tutorial",
                  "story_title_event"]


def title_card():
    """The card before an episode: one picture a kind of story, its kind,
    title, chapter and episode."""
    pictures = [node("Picture%d" % i, rect(SCREEN), image() if sprite is None else
                     image(sprite, spriteWidth=64, spriteHeight=36), active=False)
                for i, sprite in enumerate(TITLE_PICTURES)]
    return node("TitleCard", rect(SCREEN), comp("ButtonBase"),
                children=pictures + [node("Title", rect([800, 80]), label(font=36)),
                                     node("Kind", rect([600, 40], (0, 120)), label(font=24)),
                                     node("Chapter", rect([300, 40], (-150, 70)), label(font=28)),
                                     node("Episode", rect([300, 40], (150, 70)), label(font=28))])


def menu_button(name, x, label_text=None, active=None):
    return node(name, rect([120, 56], (x, 0)), image(), comp("ButtonBase"),
                children=[node("Label", rect([120, 56]), label(label_text or name.upper(), 22))], active=active)


# The colours of the screen effects in front of or behind the stage, by
# effect number (the templates "bgEffect1", "bgEffect2").
SCREEN_EFFECTS = ["#FFF4C040", "#4060FF30"]
# The colours of the effect overlays drawn over a member, by effect number.
MEMBER_EFFECTS = ["#FFFFFF60", "#FF80A060", "#80C0FF60", "#FFE06060"]


def member_slot(n):
    """Slot n (0-3): the parent whose anchored place sets the member's
    horizontal position, the picture, and one overlay for each effect."""
    effects = [node("Effect%d" % (i + 1), rect([300, 600]), image("story_member_effect_%d" % (i + 1), color=colour),
                    active=False)
               for i, colour in enumerate(MEMBER_EFFECTS)]
    return node("Member%d" % (n + 1), rect([300, 600], (0, -5)),
                children=[node("Picture", rect([300, 600]), image(), active=False),
                          node("Effect", rect([300, 600]), children=effects)])


def log_area():
    """The message log: a close button, the list, and the template of one
    entry (speaker and line)."""
    entry = node("LogEntry", rect([900, 90]),
                 children=[node("Name", rect([860, 30], (0, 25)), label(font=20)),
                           node("Serif", rect([860, 50], (0, -15)), label(font=22))], active=False)
    return node("LogArea", rect(SCREEN), image(color="#000000CC"),
                children=[node("List", rect([940, 520], (0, -20)),
                               comp("ScrollRect", content=ref("Content"), viewport=ref(), horizontal=False),
                               children=[node("Content", rect([940, 520]), comp("VerticalLayoutGroup"))]),
                          entry, menu_button("Close", 500, "CLOSE")],
                active=False)


def choices():
    """The choices' panel: the parent of the buttons and the template of one
    button (its background by its place in the list)."""
    template = node("ChoiceTemplate", rect([700, 72]), image("story_choice_bg_1"), comp("Button"),
                    comp("AppStoryChoice", choiceStr=ref("Label"), choiceBtn=ref(), imageSource=ref(),
                         patterns=["story_choice_bg_1", "story_choice_bg_2", "story_choice_bg_3"]),
                    children=[node("Label", rect([660, 60]), label(font=26))], active=False)
    return node("Choices", rect(SCREEN),
                children=[node("Group", rect([700, 320], (0, 40)), comp("VerticalLayoutGroup", spacing=12)), template],
                active=False)


def story_page():
    board = "StoryBoard/"
    members = [board + "Members/Member%d" % (n + 1) for n in range(4)]
    return node("MainContent", rect(SCREEN), comp("CanvasGroup"),
                comp("StoryTopController", storyBoard=ref("StoryBoard"), _nameText=ref(board + "Message/Name"),
                     _lineText=ref(board + "Message/Line"), _titleText=ref(board + "TitleCard/Title"),
                     _titleChapterText=ref(board + "TitleCard/Chapter"),
                     _titleEpisodeText=ref(board + "TitleCard/Episode"), _titleKindText=ref(board + "TitleCard/Kind"),
                     _titleImages=refs(*(board + "TitleCard/Picture%d" % i for i in range(len(TITLE_PICTURES)))),
                     _messageButton=ref(board + "Message"), _titleButton=ref(board + "TitleCard"),
                     _frontImageButton=ref(board + "FrontImage/ToNextMask"), _skipButton=ref(board + "Menu/Skip"),
                     _autoButton=ref(board + "Menu/Panel/Auto"), _autoStopButton=ref(board + "Menu/Panel/AutoStop"),
                     _backButton=ref(board + "Menu/Back"), _logButton=ref(board + "Menu/Panel/Log"),
                     _hideButton=ref(board + "Menu/Panel/Hide"), _menuButton=ref(board + "Menu/MenuButton"),
                     _menuPanel=ref(board + "Menu/Panel"), _menu=ref(board + "Menu"),
                     _namePlate=ref(board + "Message/NamePlate"), _nextIcon=ref(board + "Message/NextIcon"),
                     _autoImage=ref(board + "Message/AutoImage"), _bgFront=ref(board + "Background/BgFront"),
                     _bgBack=ref(board + "Background/BgBack"), _members=refs(*members),
                     _frontImage=ref(board + "FrontImage"), _frontPicture=ref(board + "FrontImage/Picture"),
                     _logArea=ref(board + "LogArea"), _logContent=ref(board + "LogArea/List/Content"),
                     _logEntry=ref(board + "LogArea/LogEntry"), _logCloseButton=ref(board + "LogArea/Close"),
                     _showMessageMask=ref(board + "ShowMessageMask")),
                children=[node("StoryBoard", rect(SCREEN),
                               comp("StoryRoot", _frontEffectRoot=ref("FrontEffects"),
                                    _backEffectRoot=ref("BackEffects"), _selectRoot=ref("Choices"),
                                    _choiceGroup=ref("Choices/Group"), _selectPrefab=ref("Choices/ChoiceTemplate")),
                               children=[node("Background", rect(SCREEN),
                                              children=[node("BgBack", rect(SCREEN), image(), active=False),
                                                        node("BgFront", rect(SCREEN), image(), active=False)]),
                                         node("BackEffects", rect(SCREEN)),
                                         node("Members", rect(SCREEN), children=[member_slot(n) for n in range(4)]),
                                         node("FrontEffects", rect(SCREEN)),
                                         node("FrontImage", rect(SCREEN),
                                              children=[node("Picture", rect(SCREEN), image()),
                                                        node("ToNextMask", rect(SCREEN), image(color="#00000000"),
                                                             comp("ButtonBase"), active=False)],
                                              active=False),
                                         node("Message", rect([1000, 180], (0, -220)), image(), comp("ButtonBase"),
                                              children=[node("NamePlate", rect([320, 48], (-330, 70)),
                                                             image("story_name_plate"), active=False),
                                                        node("Name", rect([300, 40], (-330, 70)), label(font=24)),
                                                        node("Line", rect([940, 120], (0, -10)), label(font=26)),
                                                        node("NextIcon", rect([32, 32], (460, -60)),
                                                             image("story_next_icon"), active=False),
                                                        node("AutoImage", rect([80, 32], (420, 70)),
                                                             image("story_auto_icon"), active=False)],
                                              active=False),
                                         node("Menu", rect([1136, 80], (0, 280)),
                                              children=[menu_button("Back", -500, active=False),
                                                        menu_button("MenuButton", 370, "MENU"),
                                                        menu_button("Skip", 500),
                                                        node("Panel", rect([600, 56], (-20, -70)),
                                                             children=[menu_button("Auto", -180),
                                                                       menu_button("AutoStop", -180, "STOP",
                                                                                   active=False),
                                                                       menu_button("Log", -50),
                                                                       menu_button("Hide", 80)],
                                                             active=False)]),
                                         choices(), title_card(), log_area(),
                                         node("ShowMessageMask", rect(SCREEN), image(color="#00000000"),
                                              comp("ButtonBase"), active=False)])],
                layer="UI")


def story_list_item():
    return node("StoryListItem", rect([900, 110]), image(), comp("ButtonBase"),
                comp("StoryListItem", _clickable=ref(), _newIcon=ref("NewIcon"), _lockedView=ref("LockedView"),
                     _titleText=ref("Title"), _lockText=ref("LockedView/LockText")),
                children=[node("Title", rect([700, 50], (-60, 0)), label(font=26)),
                          node("NewIcon", rect([80, 40], (-400, 35)), image()),
                          node("LockedView", rect([900, 110]), image(color="#00000099"),
                               children=[node("LockText", rect([700, 40], (0, -30)), label(font=22))])])


def movie_page():
    return node("MainContent", rect(SCREEN),
                comp("MovieController", _moviePlayer=ref("Screen"), _skipButton=ref("SkipArea")),
                children=[node("Backdrop", rect(SCREEN), image(color="#000000FF")),
                          node("Screen", rect(SCREEN), comp("VideoPlayer"), comp("MoviePlayer", _videoPlayer=ref())),
                          node("SkipArea", rect(SCREEN), image(color="#00000000"), comp("ButtonBase"))],
                layer="UI")


def movie_controls():
    """Play and pause, the seeks, the seek bar with the times, and quit."""
    def button(name, size, pos, sprite):
        return node(name, rect(size, pos), image(sprite), comp("ButtonBase"))

    return node("Controls", rect(SCREEN),
                children=[button("PlayPause", [96, 96], (0, -240), "btn_movie_pause"),
                          button("SeekBackward", [80, 80], (-140, -240), "btn_movie_back"),
                          button("SeekForward", [80, 80], (140, -240), "btn_movie_forward"),
                          node("SeekBar", rect([800, 24], (0, -180)), comp("Slider"),
                               comp("SeekBarDrag", _ui=ref("/Panel"), _slider=ref())),
                          node("CurrentTime", rect([120, 32], (-480, -180)), label("00:00")),
                          node("TotalTime", rect([120, 32], (480, -180)), label("00:00")),
                          button("Quit", [72, 72], (520, 270), "btn_close")])


def streaming_movie_page():
    controls = "Functions/Controls/"
    panel = node("Panel", rect(SCREEN),
                 comp("StreamingMovieUI", _seekBar=ref(controls + "SeekBar"), _mediaPlayer=ref("/Video"),
                      _mediaDisplay=ref("/Video"), _blockRayCastObj=ref("TouchCatcher"), _fadeOutDuration=0.3,
                      _funcPanelCanvasGrp=ref("Functions"),
                      _interactObjectGrp=ref("Functions/Controls"), _playBtnImg=ref(controls + "PlayPause"),
                      _currentTimeTxt=ref(controls + "CurrentTime"), _totalTimeTxt=ref(controls + "TotalTime"),
                      _playBtnSpr="btn_movie_play", _pauseBtnSpr="btn_movie_pause",
                      _playPauseButton=ref(controls + "PlayPause"), _seekForwardButton=ref(controls + "SeekForward"),
                      _seekBackwardButton=ref(controls + "SeekBackward"), _displayButton=ref("TouchCatcher"),
                      _quitButton=ref(controls + "Quit")),
                 children=[node("TouchCatcher", rect(SCREEN), image(color="#00000000"), comp("ButtonBase")),
                           node("Functions", rect(SCREEN), comp("CanvasGroup"), children=[movie_controls()])])
    return node("MainContent", rect(SCREEN),
                comp("StreamingMovieController", _player=ref("Video"), _ui=ref("Panel"), _playerId1=ref("PlayerId")),
                children=[node("Video", rect(SCREEN), image(color="#000000FF"), comp("VideoPlayer"),
                               comp("StreamingMoviePlayer", _mediaPlayer=ref())),
                          node("PlayerId", rect([300, 32], (400, 290)), label(font=18, color="#FFFFFF80")),
                          panel],
                layer="UI")


def in_scene_movie_player():
    return node("InSceneMoviePlayer", stretch(),
                comp("InSceneMoviePlayer", _moviePlayer=ref("Screen"), _backBlackMask=ref("BackBlackMask")),
                children=[node("BackBlackMask", stretch(), image(color="#000000FF"), active=False),
                          node("Screen", stretch(), comp("VideoPlayer"), comp("MoviePlayer", _videoPlayer=ref()))],
                layer="UI")


def movie():
    return node("Movie", rect(SCREEN), comp("VideoPlayer"), comp("Movie"), layer="UI")


def write_layouts(root):
    story = "bundles/initial/page/story/"
    write(root, story + "index/MainContent", story_page())
    for number, colour in enumerate(SCREEN_EFFECTS, start=1):
        write(root, story + "components/bgEffect%d" % number,
              node("bgEffect%d" % number, rect(SCREEN), image("story_screen_effect_%d" % number, color=colour)))
    write(root, "bundles/initial/page/movie/index/MainContent", movie_page())
    write(root, "bundles/initial/page/streaming_movie/index/MainContent", streaming_movie_page())
    write(root, "resources/components/widgets/StoryListItem", story_list_item())
    write(root, "resources/components/widgets/InSceneMoviePlayer", in_scene_movie_player())
    write(root, "resources/components/widgets/Movie", movie())
