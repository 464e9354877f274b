"""The work pages: the list of works, the detail page where a deck and the
boost are chosen, the encore information and the result's four views."""
from layouts import deck_select
from layouts.kit import SCREEN, comp, image, label, node, place, rect, ref, refs, write

BOOSTS = 5


def icon_name(name, pos):
    """A work's name, with the member's name when the work is hers."""
    return node(name, rect([240, 40], pos),
                comp("WorkIconNameComponent", _nameWithCharaId=ref("WithChara"), _characterName=ref("WithChara/Name"),
                     _nameWithoutCharaId=ref("WithoutChara"), _titleName=ref("WithoutChara/Title")),
                children=[node("WithChara", rect([240, 40]), children=[node("Name", rect([240, 40]), label(font=22))],
                               active=False),
                          node("WithoutChara", rect([240, 40]),
                               children=[node("Title", rect([240, 40]), label(font=22))], active=False)],
                active=False)


def encore_balloon(name, pos):
    """How many more plays to the encore's pick-up reward, or that it is in."""
    return node(name, rect([220, 60], pos),
                comp("EncoreRewardInfoBalloonComponent", _nextXTimeToGetPickUpRewardBalloon=ref("Remain"),
                     _remainText=ref("Remain/Text"), _alreadyGetPickupRewardBalloon=ref("Received")),
                children=[node("Remain", rect([220, 60]), image("work_balloon"),
                               children=[node("Text", rect([210, 50]), label(font=16))], active=False),
                          node("Received", rect([220, 60]), image("work_balloon_received"),
                               children=[node("Text", rect([210, 50]), label("GET!", 16))], active=False)])


def remaining_time(pos, **keys):
    return node("RemainingTime", rect([240, 32], pos), comp("CountDownTimeText", _timeText=ref("Time")),
                children=[node("Time", rect([240, 32]), label(font=18))], **keys)


def work_item(name, *more, pos=None, **keys):
    """A work of the list: its picture, name and level, the time left, the
    lock and the campaign."""
    return node(name, rect([260, 420], pos), image("work_list_cell"), comp("ButtonBase"),
                comp("WorkListItem", _workImage=ref("Picture"), _workName=ref("Name"),
                     _levelText=ref("LevelView/Level"), _remainingTimeArea=ref("RemainingTime"),
                     _remainingTimeText=ref("RemainingTime"), _lockedView=ref("Locked"),
                     _lockedMessage=ref("Locked/Message"), _levelView=ref("LevelView"), _button=ref(),
                     _campaignFrame=ref("CampaignFrame"), _campaignBalloon=ref("CampaignBalloon"),
                     _encoreRewardInfoBalloon=ref("EncoreBalloon"), _workIconNameComponent=ref("EncoreName")),
                *more,
                children=[node("Picture", rect([240, 240], (0, 60)), image()),
                          node("Name", rect([240, 40], (0, -90)), label(font=22)), icon_name("EncoreName", (0, -90)),
                          node("LevelView", rect([240, 40], (0, -140)),
                               children=[node("Level", rect([120, 40], (40, 0)), label(font=22))]),
                          remaining_time((0, -180), active=False),
                          node("Locked", rect([260, 420]), image("work_list_locked"),
                               children=[node("Message", rect([240, 60]), label("LOCKED", 20))], active=False),
                          node("CampaignFrame", rect([270, 430]), image("work_list_campaign_frame"), active=False),
                          node("CampaignBalloon", rect([200, 60], (0, 200)),
                               comp("CommonCampaignBalloon", _descriptionText=ref("Description"),
                                    _valueText=ref("Value")),
                               children=[node("Description", rect([200, 30], (0, 12)), label(font=16)),
                                         node("Value", rect([200, 30], (0, -12)), label(font=16))],
                               active=False),
                          encore_balloon("EncoreBalloon", (0, 170))],
                **keys)


def power_gauge(name, pos):
    """The deck's power against the work's: two bars, the values and the
    attribute the work favours."""
    return node(name, rect([480, 60], pos),
                comp("WorkPowerGauge", _totalValueSlider=ref("Total"), _currentValueSlider=ref("Current"),
                     _totalValueText=ref("TotalText"), _maxValueText=ref("MaxText"), _attributeIcon=ref("Attribute"),
                     _commonSprite="work_attribute_common", _berrySprite="work_attribute_berry",
                     _mintSprite="work_attribute_mint", _citrusSprite="work_attribute_citrus"),
                children=[node("Total", rect([400, 20], (20, 10)), comp("Slider")),
                          node("Current", rect([400, 20], (20, 10)), comp("Slider")),
                          node("Attribute", rect([40, 40], (-220, 0)), image()),
                          node("TotalText", rect([180, 30], (60, -20)), label(font=20)),
                          node("MaxText", rect([180, 30], (200, -20)), label(font=20))])


def boost_button(level):
    """The boost that spends `level` activity points."""
    text = "AP%d" % level
    return node("Boost%d" % (level - 1), rect([90, 70], (100 * (level - 3), 0)), image("work_boost"),
                comp("ButtonBase"),
                comp("WorkDetailBoostButton", _button=ref(), _unselectedArea=ref("Off"), _selectedArea=ref("On"),
                     _frameImage=ref("Frame"), _activityPoint=level),
                children=[node("Off", rect([90, 70]), children=[node("Label", rect([80, 60]), label(text, 20))]),
                          node("On", rect([90, 70]), image("work_boost_on"),
                               children=[node("Label", rect([80, 60]), label(text, 20))], active=False),
                          node("Frame", rect([96, 76]), image("work_boost_frame"), active=False)])


def labelled_button(name, size, pos, sprite, text, font=20, more=(), **keys):
    return node(name, rect(size, pos), image(sprite), comp("ButtonBase"),
                children=[node("Label", rect([size[0] - 10, size[1] - 8]), label(text, font))] + list(more), **keys)


def work_detail_page():
    boosts = ["BoostRow/Boost%d" % i for i in range(BOOSTS)]
    return node("MainContent", rect(SCREEN),
                comp("WorkDetailScene", _backGround=ref("Background"), _deckNumber=ref("DeckNumber"),
                     _deckName=ref("DeckName"), _deckPowerNum=ref("DeckPower"), _workItem=ref("Banner"),
                     _workPowerGauge=ref("PowerGauge"), _deckSelectScroller=ref("DeckSelect"),
                     _boostButtons=refs(*boosts), _remainingTimeText=ref("RemainingTime"),
                     _skipImage=ref("SkipButton/Check"), _encoreGiveUpButton=ref("RetireButton"),
                     _startButton=ref("StartButton"), _skipButton=ref("SkipButton"),
                     _deckEditButton=ref("DeckEditButton"), _rewardListButton=ref("RewardListButton"),
                     _retireButton=ref("RetireButton")),
                children=[node("Background", rect(SCREEN), image()), work_item("Banner", pos=(-420, 40)),
                          place(deck_select.work_deck_select_scroller(), "DeckSelect", (160, 80)),
                          node("DeckNumber", rect([200, 32], (-40, 280)), label(font=22)),
                          node("DeckName", rect([240, 32], (160, 280)), label(font=22)),
                          node("DeckPower", rect([160, 32], (380, 280)), label(font=22)),
                          power_gauge("PowerGauge", (160, -160)),
                          node("BoostRow", rect([500, 70], (160, -230)),
                               children=[boost_button(level) for level in range(1, BOOSTS + 1)]),
                          remaining_time((-420, -200)),
                          labelled_button("StartButton", [200, 72], (460, -250), "btn_work_start", "START"),
                          labelled_button("SkipButton", [120, 48], (460, -180), "btn_work_skip", "SKIP", 18,
                                          more=[node("Check", rect([32, 32], (-50, 0)), image("check"), active=False)]),
                          labelled_button("DeckEditButton", [160, 48], (460, 200), "btn_common_edit", "EDIT"),
                          labelled_button("RewardListButton", [160, 48], (-420, -250), "btn_common_reward", "REWARD"),
                          labelled_button("RetireButton", [160, 48], (-420, 260), "btn_common_retire", "GIVE UP", 18,
                                          active=False)],
                layer="UI")


def encore_cell():
    """An encore work: its name, card and level, the reward balloon and the
    term, or the cover once it has ended."""
    return node("Cell", rect([330, 460]), image("encore_cell"),
                comp("WorkEncoreInfoCellCardComponent", _workIconNameComponent=ref("Name"), _cardImg=ref("Picture"),
                     _lvlText=ref("Level"), _rewardInfoBalloon=ref("Balloon"), _expiredCoverObject=ref("Expired"),
                     _normalDateTimeTxt=ref("NormalTerm"), _specialDateTimeTxt=ref("SpecialTerm")),
                children=[icon_name("Name", (0, 190)), node("Picture", rect([300, 300], (0, 20)), image()),
                          node("Level", rect([120, 36], (0, -150)), label(font=22)),
                          encore_balloon("Balloon", (0, 240)),
                          node("NormalTerm", rect([320, 30], (0, -200)), label(font=16), active=False),
                          node("SpecialTerm", rect([320, 30], (0, -200)), label(font=16), active=False),
                          node("Expired", rect([330, 460]), image("encore_expired"), active=False)],
                active=False)


def work_encore_info_page():
    return node("MainContent", rect(SCREEN),
                comp("WorkEncoreInfoController", _bg=ref("Background"), _scroller=ref("List"),
                     _cellTemplate=ref("List/Cell")),
                children=[node("Background", rect(SCREEN), image()),
                          node("List", rect([1136, 480], (0, -20)),
                               comp("RecyclingListView", spacing=20), children=[encore_cell()])],
                layer="UI")


def work_list_page():
    return node("MainContent", rect(SCREEN),
                comp("WorkListScene", _workListScroller=ref("List"), _cellTemplate=ref("List/Cell"),
                     _animationComponent=ref("List")),
                children=[node("List", rect([1136, 440], (0, -20)), comp("CanvasGroup"),
                               comp("RecyclingListView", spacing=10),
                               comp("WorkListAnimation", _scrollView=ref()),
                               children=[work_item("Cell", comp("TutorialFocusTarget", _tag="work_cell"),
                                                   active=False)])],
                layer="UI")


def next_button():
    return labelled_button("Continue", [200, 64], (0, -250), "btn_common_next", "NEXT")


def result_view(name, cls, fields, children):
    """One of the result's views, left with its Continue button."""
    return node(name, rect(SCREEN), comp(cls, _button=ref("Continue"), **fields), children=children + [next_button()],
                active=False)


def user_view():
    return result_view("UserView", "WorkResultUserComponent",
                       dict(_scoreGauge=ref("ScoreGauge"), _resultScoreText=ref("Score"),
                            _resultCardEnhancePointText=ref("EnhancePoints"), _successEffect=ref("Success"),
                            _failureEffect=ref("Failure"), _effectButton=ref("EffectButton"), _titleImage=ref("Title"),
                            _levelText=ref("Level/Value"), _experienceText=ref("Level/Experience"),
                            _levelBar=ref("Level/Bar"), _extraBar=ref("Level/ExtraBar"),
                            _appealChanceExpBonus=ref("Level/Bonus")),
                       [power_gauge("ScoreGauge", (0, 160)), node("Score", rect([300, 40], (0, 100)), label(font=28)),
                        node("EnhancePoints", rect([200, 32], (300, 40)), label(font=22)),
                        node("Success", rect([600, 200]), image("work_result_success"), active=False),
                        node("Failure", rect([600, 200]), image("work_result_failure"), active=False),
                        node("EffectButton", rect(SCREEN), image(), comp("ButtonBase")),
                        node("Title", rect([400, 80], (0, 250)), image("work_result_title"), active=False),
                        node("Level", rect([600, 60], (0, -120)),
                             children=[node("Value", rect([80, 40], (-260, 0)), label(font=22)),
                                       node("Experience", rect([200, 30], (200, -30)), label(font=18)),
                                       node("Bar", rect([400, 20], (40, 0)), comp("Slider")),
                                       node("ExtraBar", rect([400, 20], (40, 0)), comp("Slider")),
                                       node("Bonus", rect([120, 30], (200, 30)), image("work_appeal_bonus"),
                                            active=False)])])


def card_view(name):
    """The cards' experience, one gauge a card from the template."""
    return result_view(name, "WorkResultCardComponent",
                       dict(_gaugeTemplate=ref("GaugeTemplate"), _gaugeRoot=ref("Gauges")),
                       [node("Gauges", rect([1100, 160], (0, 40)), comp("HorizontalLayoutGroup", spacing=8)),
                        node("GaugeTemplate", rect([170, 120]),
                             comp("WorkResultCardItem", _levelText=ref("Level"), _gainedText=ref("Gained"),
                                  _currentText=ref("Current"), _nextText=ref("Next"), _bar=ref("Bar")),
                             children=[node("Level", rect([60, 30], (-50, 40)), label(font=18)),
                                       node("Gained", rect([100, 24], (30, 40)), label(font=16)),
                                       node("Bar", rect([150, 16]), comp("Slider")),
                                       node("Current", rect([70, 24], (-40, -30)), label(font=16)),
                                       node("Next", rect([70, 24], (40, -30)), label(font=16))],
                             active=False)])


def member_view():
    rows = ["Row%d" % i for i in range(4)]
    return result_view("MemberView", "WorkResultMemberComponent",
                       dict(_conciergeMember=ref("Lead"), _appealChanceMember=refs(*("Appeal/" + r for r in rows)),
                            _appealChance=ref("Appeal")),
                       [node("Lead", rect([300, 40], (-300, 100)), label(font=22)),
                        node("Appeal", rect([600, 300], (200, 0)),
                             children=[node(r, rect([300, 40], (0, 100 - 60 * i)), label(font=22))
                                       for i, r in enumerate(rows)],
                             active=False)])


def work_result_page():
    return node("MainContent", rect(SCREEN),
                comp("WorkResultScene", _backGround=ref("Background"), _body=ref("Body"), _user=ref("UserView"),
                     _card=ref("CardView"), _specialCard=ref("SpecialCardView"), _member=ref("MemberView")),
                children=[node("Background", rect(SCREEN), image()), node("Body", rect(SCREEN)), user_view(),
                          card_view("CardView"), card_view("SpecialCardView"), member_view()],
                layer="UI")


def write_layouts(root):
    pages = "bundles/initial/page/work/"
    write(root, pages + "detail/index/MainContent", work_detail_page())
    write(root, pages + "encore_info/index/MainContent", work_encore_info_page())
    write(root, pages + "list/index/MainContent", work_list_page())
    write(root, pages + "result/index/MainContent", work_result_page())
