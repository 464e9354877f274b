"""The login bonus page: one view a kind of bonus (daily, beginner,
limited, birthday), each over the page with its background and logo, its
row of days made from one item template, and the tap that moves on."""
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, write


def reward_icon():
    return node("Icon", rect([96, 96]), comp("Icon", IconIm=ref("Picture"), count=ref("Count")),
                children=[node("Picture", rect([96, 96]), image()),
                          node("Count", rect([96, 24], (0, -40)), label())])


def day_item():
    """One day of a bonus: its frame, number, reward, and the stamp once it
    is received."""
    return node("ItemTemplate", rect([120, 140]), comp("CanvasGroup"),
                comp("Animator", controller="animations/loginbonus/LoginBonusItem"), comp("AnimationController"),
                comp("LoginBonusItem", _day=ref("Day"), _icon=ref("Icon"), _numberImage=ref("Number"),
                     _backFrameImg=ref("BackFrame"), _getObj=ref("Got"), _maskObject=ref("Mask"),
                     _stampImage=ref("Got/Stamp")),
                children=[node("BackFrame", rect([120, 140]), image()),
                          node("Number", rect([40, 40], (-40, 50)), image()),
                          node("Day", rect([40, 40], (-40, 50)), label()), reward_icon(),
                          node("Mask", rect([120, 140]), image(), active=False),
                          node("Got", rect([120, 140]), children=[node("Stamp", rect([80, 80]), image())],
                               active=False)],
                active=False)


def bonus_view(name, cls, fields, children):
    """A bonus kind's view: `children` go between the logo and the tap."""
    return node(name, rect(SCREEN), comp("CanvasGroup"),
                comp(cls, **fields, TapImageObject=ref("TapImage"), _tapArea=ref("TapArea"),
                     _itemOjb=ref("ItemTemplate"), _logoObj=ref("Logo"), _itemListObj=ref("ItemList"), _backgroundImage=ref("Background"),
                     _logoImage=ref("Logo")),
                children=[node("Background", rect(SCREEN), image()),
                          node("Logo", rect([480, 120], (0, 250)), image(), comp("CanvasGroup"))] + children +
                [node("TapArea", rect(SCREEN), image(), comp("ButtonBase")),
                 node("TapImage", rect([240, 40], (0, -280)), comp("CanvasGroup"), label("TAP"), active=False),
                 day_item()],
                active=False)


def message_box(name, size, pos, text_size, tap=True):
    return node(name, rect(size, pos), comp("CanvasGroup"), image(), comp("ButtonBase") if tap else None,
                children=[node("Text", rect(text_size), label())])


def member(name, size, pos):
    return node(name, rect(size, pos), comp("CanvasGroup"), children=[node("Picture", rect(size), image())])


def daily():
    return bonus_view("Daily", "DailyLoginBonus",
                      dict(_memberObj=ref("Member"), _messageBox=ref("MessageBox"), _messageTap=ref("MessageBox"),
                           _itemListObjUpper=ref("ItemList/Upper"), _itemListObjLower=ref("ItemList/Lower"),
                           _maskObj=ref("ItemList/Mask"), _messageText=ref("MessageBox/Text"),
                           _memberImage=ref("Member/Picture")),
                      [member("Member", [400, 600], (-330, 0)),
                       node("ItemList", rect([620, 320], (230, 0)), comp("CanvasGroup"),
                            children=[node("Upper", rect([620, 150], (0, 80)), comp("HorizontalLayoutGroup")),
                                      node("Lower", rect([620, 150], (0, -80)), comp("HorizontalLayoutGroup")),
                                      node("Mask", rect([620, 320]), image(), active=False)]),
                       message_box("MessageBox", [700, 120], (0, -220), [660, 100])])


def beginner():
    return bonus_view("Beginner", "BeginnerLoginBonus",
                      dict(_messageBoxLeft=ref("MessageLeft"), _messageBoxRight=ref("MessageRight"),
                           _messageTap=ref("MessageLeft"), _maskObj=ref("ItemList/Mask"), _memberLeft=ref("MemberLeft"),
                           _memberLeftImage=ref("MemberLeft/Picture"), _memberRight=ref("MemberRight"),
                           _memberRightImage=ref("MemberRight/Picture"), _memberRightDuo=ref("MemberRightDuo"),
                           _memberRightDuoLeftImage=ref("MemberRightDuo/Left"),
                           _memberRightDuoRightImage=ref("MemberRightDuo/Right"),
                           _leftMessageText=ref("MessageLeft/Text"), _rightMessageText=ref("MessageRight/Text"),
                           _leftMessBoxCanvasGrp=ref("MessageLeft"), _rightMessBoxCanvasGrp=ref("MessageRight")),
                      [member("MemberLeft", [360, 560], (-380, 0)), member("MemberRight", [360, 560], (380, 0)),
                       node("MemberRightDuo", rect([480, 560], (330, 0)), comp("CanvasGroup"),
                            children=[node("Left", rect([240, 560], (-120, 0)), image()),
                                      node("Right", rect([240, 560], (120, 0)), image())]),
                       node("ItemList", rect([880, 150], (0, 40)), comp("HorizontalLayoutGroup"),
                            children=[node("Mask", rect([880, 150]), image(), active=False)]),
                       message_box("MessageLeft", [560, 110], (-250, -220), [520, 90]),
                       message_box("MessageRight", [560, 110], (250, -220), [520, 90], tap=False)])


def limited():
    return bonus_view("Limited", "LimitedLoginBonus",
                      dict(_pickUpObject=ref("PickUp"), _pickupDateText=ref("PickUp/Date"),
                           _pickupItem=ref("PickUp/Icon"), _bonusTimingText=ref("Period"),
                           _rewardContainerFrameImage=ref("RewardFrame"), _todayGetFrame=ref("TodayFrame"),
                           _rewardItemOffset=16),
                      [node("Period", rect([600, 40], (0, 180)), label()),
                       node("RewardFrame", rect([1000, 220]), image()), node("TodayFrame", rect([160, 180]), image()),
                       node("ItemList", rect([1000, 150]), comp("HorizontalLayoutGroup")),
                       node("PickUp", rect([300, 140], (380, -200)),
                            children=[node("Date", rect([200, 30], (0, 50)), label()), reward_icon()], active=False)])


def birthday():
    return bonus_view("Birthday", "BirthdayLoginBonus", dict(_itemContainer=ref("ItemContainer")),
                      [node("ItemList", rect([200, 200])), node("ItemContainer", rect([200, 200]))])


def login_bonus_page():
    return node("MainContent", rect(SCREEN),
                comp("LoginBonusController", _dailyBonus=ref("Daily"), _limitedBonus=ref("Limited"),
                     _beginnerBonus=ref("Beginner"), _birthdayBonus=ref("Birthday")),
                children=[daily(), beginner(), limited(), birthday()], layer="UI")


def write_layouts(root):
    write(root, "bundles/initial/page/loginbonus/index/MainContent", login_bonus_page())
