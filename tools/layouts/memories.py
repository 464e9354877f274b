"""The member memory page "memory_member": the carousel of members (two
picture objects the carousel swaps), the member's name, level, gauge and
line, the character-story list with its gender tabs and cover, and the
buttons of the member's sub-pages with their badges."""
from layouts import story, widgets
from layouts.kit import SCREEN, comp, image, label, node, place, rect, ref, write

CAROUSEL = [420, 440]
PAGE_GAP = 460
LIST = [620, 380]


def text(name, content, size, pos, font=22):
    return node(name, rect(size, pos), label(content, font), comp("TextBase", fontSize=font, colorType=0x333333))


def button(name, content, size, pos, sprite="btn_common_negative", active=None, badge=True):
    mark = place(widgets.badge(), pos=(size[0] / 2 - 10, size[1] / 2 - 10), active=False) if badge else None
    return node(name, rect(size, pos), image(sprite), comp("ButtonBase", textObject=ref("Label")),
                children=[text("Label", content, [size[0] - 10, size[1] - 8], (0, 0), font=20), mark],
                active=active)


def member_item(name):
    return node(name, rect([400, 420]), comp("MemoryMemberItem", _memberImage=ref("Picture")),
                children=[node("Picture", rect([400, 420]), image())])


def carousel():
    return node("Carousel", rect(CAROUSEL, (-320, -20)), image(color="#00000000"),
                comp("SwapObjectConstroller", _startSwapDistance=30, _moveAnimationTime=0.25,
                     _scrollObject0=ref("Member0"), _scrollObject1=ref("Member1"), _centerPos=ref("Center"),
                     _leftPos=ref("Left"), _parentSceneObject=ref(), _recycleParentSceneObject=ref("Recycle"),
                     _swapObjectDelegate=[ref()], isLoop=True),
                comp("SwapObjectDelegate"),
                children=[node("Center", rect([0, 0])),
                          node("Left", rect([0, 0]), position=(-PAGE_GAP, 0, 0)),
                          node("Recycle", rect([0, 0]), active=False),
                          member_item("Member0"), member_item("Member1")])


def gender_tab(name, content, x):
    return node(name, rect([200, 60], (x, 0)), image("tab_common_off"), comp("Toggle", group=ref("..")),
                comp("ButtonBase", textObject=ref("Label")),
                comp("TabToggleButtonBase", _toggleTextBase=ref("Label"), _selectedFrame=ref("Frame"),
                     _badge=ref("Badge")),
                children=[text("Label", content, [190, 52], (0, 0)),
                          node("Frame", rect([204, 64]), image("tab_common_frame"), active=False),
                          place(widgets.badge(), pos=(90, 24), active=False)])


def story_list():
    cell = place(story.story_list_item(), "CellTemplate", active=False)
    cell["components"][0]["sizeDelta"] = [LIST[0], 80]
    return node("Stories", rect([LIST[0], LIST[1] + 70], (250, -60)),
                comp("MemoryMemberStoryController", _scroller=ref("List"), _cellViewTemplate=ref("List/CellTemplate"),
                     _maleTab=ref("Tabs/Male"), _femaleTab=ref("Tabs/Female"), _coverLayer=ref("Cover")),
                children=[node("Tabs", rect([420, 60], (0, (LIST[1] + 70) / 2 - 30)), comp("ToggleGroup"),
                               children=[gender_tab("Male", "男性", -105), gender_tab("Female", "女性", 105)]),
                          node("List", rect(LIST, (0, -35)), comp("RecyclingListView", horizontal=False),
                               children=[cell]),
                          node("Cover", rect(LIST, (0, -35)), image(color="#00000066"), active=False)])


def member_page():
    return node("MainContent", rect(SCREEN),
                comp("MemoryMemberController", _memberLevel=ref("Level"), _name=ref("Name"), _serif=ref("Serif/Text"),
                     _storyBadge=ref("Buttons/CardStory/Badge"), _voiceBadge=ref("Buttons/Voice/Badge"),
                     _movieBadge=ref("Buttons/Movie/Badge"), _cardBadge=ref("Buttons/Cards/Badge"),
                     _memberStoryController=ref("Stories"), _swapConstroller=ref("Carousel"),
                     _profileButton=ref("Buttons/Profile"), _cardStoryButton=ref("Buttons/CardStory"),
                     _cardListButton=ref("Buttons/Cards"), _voiceListButton=ref("Buttons/Voice"),
                     _movieListButton=ref("Buttons/Movie"), _nextButton=ref("NextButton"),
                     _prevButton=ref("PrevButton")),
                children=[node("Background", rect(SCREEN), image()),
                          carousel(),
                          button("PrevButton", "<", [60, 80], (-560, -20), "btn_arrow_prev", badge=False),
                          button("NextButton", ">", [60, 80], (-80, -20), "btn_arrow_next", badge=False),
                          text("Name", "", [300, 40], (-320, 230), font=28),
                          node("Level", rect([560, 60], (250, 250)),
                               comp("MemoryMemberLevel", _nameText=ref("Name"), _levelText=ref("Level"),
                                    _expGauge=ref("Gauge")),
                               children=[text("Name", "", [200, 36], (-170, 12), font=22),
                                         text("LevelHead", "Lv.", [50, 36], (-40, 12), font=20),
                                         text("Level", "", [60, 36], (10, 12), font=24),
                                         node("Gauge", rect([300, 20], (100, -18)),
                                              comp("MemoryMemberLevelGauge", _expGuage=ref("Slider"),
                                                   _exp=ref("Exp"), _expNext=ref("ExpNext")),
                                              children=[node("Slider", rect([200, 14], (-40, 0)), comp("Slider")),
                                                        text("Exp", "", [60, 24], (90, 0), font=16),
                                                        text("Slash", "/", [16, 24], (122, 0), font=16),
                                                        text("ExpNext", "", [60, 24], (160, 0), font=16)])]),
                          node("Serif", rect([420, 70], (-320, -270)), image("memory_serif_bg"),
                               children=[text("Text", "", [400, 64], (0, 0), font=18)]),
                          story_list(),
                          node("Buttons", rect([620, 64], (250, -290)),
                               children=[button("Profile", "プロフィール", [116, 56], (-252, 0), active=False),
                                         button("CardStory", "カードストーリー", [116, 56], (-126, 0), active=False),
                                         button("Cards", "カード", [116, 56], (0, 0), active=False),
                                         button("Voice", "ボイス", [116, 56], (126, 0), active=False),
                                         button("Movie", "ムービー", [116, 56], (252, 0), active=False)])],
                layer="UI")


def write_layouts(root):
    write(root, "bundles/initial/page/memory_member/index/MainContent", member_page())
