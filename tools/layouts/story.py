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


def menu_button(name, x):
    return node(name, rect([120, 56], (x, 0)), image(), comp("ButtonBase"),
                children=[node("Label", rect([120, 56]), label(name.upper(), 22))])


def story_page():
    board = "StoryBoard/"
    return node("MainContent", rect(SCREEN), comp("CanvasGroup"),
                comp("StoryTopController", storyBoard=ref("StoryBoard"), _nameText=ref(board + "Message/Name"),
                     _lineText=ref(board + "Message/Line"), _titleText=ref(board + "TitleCard/Title"),
                     _titleChapterText=ref(board + "TitleCard/Chapter"),
                     _titleEpisodeText=ref(board + "TitleCard/Episode"), _titleKindText=ref(board + "TitleCard/Kind"),
                     _titleImages=refs(*(board + "TitleCard/Picture%d" % i for i in range(len(TITLE_PICTURES)))),
                     _messageButton=ref(board + "Message"), _titleButton=ref(board + "TitleCard"),
                     _frontImageButton=ref(board + "FrontImage"), _skipButton=ref(board + "Menu/Skip"),
                     _autoButton=ref(board + "Menu/Auto"), _backButton=ref(board + "Menu/Back"),
                     _logButton=ref(board + "Menu/Log")),
                children=[node("StoryBoard", rect(SCREEN), comp("StoryRoot"),
                               children=[node("Message", rect([1000, 180], (0, -220)), image(), comp("ButtonBase"),
                                              children=[node("Name", rect([300, 40], (-330, 70)), label(font=24)),
                                                        node("Line", rect([940, 120], (0, -10)), label(font=26))]),
                                         node("FrontImage", rect(SCREEN), comp("ButtonBase")), title_card(),
                                         node("Menu", rect([1136, 80], (0, 280)),
                                              children=[menu_button("Auto", 240), menu_button("Log", 370),
                                                        menu_button("Back", -500), menu_button("Skip", 500)])])],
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
    return node("MainContent", rect(SCREEN), comp("StreamingMovieController", _player=ref("Video"), _ui=ref("Panel")),
                children=[node("Video", rect(SCREEN), image(color="#000000FF"), comp("VideoPlayer"),
                               comp("StreamingMoviePlayer", _mediaPlayer=ref())),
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
    write(root, story + "components/bgEffect1", node("bgEffect1", rect(SCREEN), image(color="#FFF4C040")))
    write(root, story + "components/bgEffect2", node("bgEffect2", rect(SCREEN), image(color="#4060FF30")))
    write(root, "bundles/initial/page/movie/index/MainContent", movie_page())
    write(root, "bundles/initial/page/streaming_movie/index/MainContent", streaming_movie_page())
    write(root, "resources/components/widgets/StoryListItem", story_list_item())
    write(root, "resources/components/widgets/InSceneMoviePlayer", in_scene_movie_player())
    write(root, "resources/components/widgets/Movie", movie())
