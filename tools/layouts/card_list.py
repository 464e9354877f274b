"""The card top page and the card list: tabs, the sort, order and view
buttons, and the list of rows of two cards, each with its basic and its
parameter view."""
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, refs, write
from layouts.parts import ATTRIBUTE_SPRITES


def card_views():
    return node("Views", rect([340, 120], (60, 0)),
                children=[node("Basic", rect([340, 120]),
                               children=[node("Level", rect([120, 32], (-100, 36)), label(font=20)),
                                         node("Name", rect([320, 36]), label(font=22)),
                                         node("Series", rect([320, 32], (0, -36)), label(font=18))]),
                          node("Param", rect([340, 120]),
                               children=[node("Berry", rect([100, 32], (-110, 0)), label(font=20)),
                                         node("Mint", rect([100, 32]), label(font=20)),
                                         node("Citrus", rect([100, 32], (110, 0)), label(font=20))],
                               active=False),
                          node("Empty", rect([340, 120]), active=False)])


def card_item(name, x):
    """One card of a row: its picture, the two views, the marks for sale,
    team and lock."""
    return node(name, rect([480, 132], (x, 0)), image("card_list_frame"), comp("ButtonBase"),
                comp("CardListItem", _cardImage=ref("Picture"), _button=ref(), _sellCheck=ref("SellCheck"),
                     _inDeck=ref("InDeck"), _locked=ref("Locked"),
                     _viewList=refs("Views/Basic", "Views/Param", "Views/Empty"), _level=ref("Views/Basic/Level"),
                     _name=ref("Views/Basic/Name"), _series=ref("Views/Basic/Series"),
                     _param1=ref("Views/Param/Berry"), _param2=ref("Views/Param/Mint"),
                     _param3=ref("Views/Param/Citrus"), _viewListRoot=ref("Views"), _errorText=ref("Error"),
                     _attributeImage=ref("Attribute"), _exceedText=ref("Exceed")),
                children=[node("Picture", rect([96, 120], (-180, 0)), image()), card_views(),
                          node("Error", rect([340, 40], (60, 0)), label(font=18)),
                          node("Attribute", rect([36, 36], (-210, 48)), image(),
                               comp("CardAttributeImage", _attributeImage=ref(),
                                    _attributeSpriteList=ATTRIBUTE_SPRITES)),
                          node("Exceed", rect([60, 28], (-140, -48)), label(font=18)),
                          node("SellCheck", rect([48, 48], (200, 40)), image("icon_check"), active=False),
                          node("InDeck", rect([64, 28], (180, -44)), image("icon_in_team"), active=False),
                          node("Locked", rect([32, 32], (-140, 48)), image("icon_lock"), active=False)])


def small_button(name, text, x, size=(140, 52), sprite="btn_common_small", y=230):
    return node(name, rect(size, (x, y)), image(sprite), comp("ButtonBase", textObject=ref("Label")),
                children=[node("Label", rect([size[0] - 10, size[1] - 8]), label(text, 20),
                               comp("TextBase", fontSize=20))])


def card_list_page():
    return node("MainContent", rect(SCREEN),
                comp("CardListController", _tipsText=ref("Tips"), _sortButton=ref("SortButton"),
                     _orderToggle=ref("OrderToggle"), _orderText=ref("OrderToggle/Label"),
                     _cardCountText=ref("CardCount"), _sellButton=ref("SellButton"),
                     _changeViewButton=ref("ChangeViewButton"), _addCardCountButton=ref("AddCardCountButton"),
                     _tabArea=ref("TabArea"), _tabButtonTemplate=ref("TabArea/TabTemplate"), _listView=ref("List"),
                     _rowTemplate=ref("List/RowTemplate"), _screenMask=ref("ScreenMask"),
                     _pageStartAnimation=ref()),
                # The tabs come down and the list slides in from the right
                # as the page has loaded.
                comp("PageStartAnimation", Top=ref("TabArea"), Buttom=ref("SellButton"), Center=ref("List"), page="CARD"),
                children=[node("TabArea", rect([440, 56], (-330, 230)), comp("HorizontalLayoutGroup"),
                               children=[node("TabTemplate", rect([200, 56]), image("tab_common_off"),
                                              comp("ButtonBase", textObject=ref("Label")),
                                              comp("TabButton", _button=ref(), _unselectedSprite="tab_common_off",
                                                   _selectedSprite="tab_common_on"),
                                              children=[node("Label", rect([190, 48]), label(font=22),
                                                             comp("TextBase", fontSize=22))],
                                              active=False)]),
                          node("Tips", rect([600, 32], (0, -290)), label(font=20)),
                          node("CardCount", rect([160, 32], (480, 230)), label(font=22)),
                          small_button("SortButton", "並び替え", 120),
                          node("OrderToggle", rect([140, 52], (270, 230)), image("btn_common_small"), comp("Toggle"),
                               children=[node("Label", rect([130, 44]), label("降順", 20))]),
                          small_button("ChangeViewButton", "表示切替", -60),
                          node("AddCardCountButton", rect([52, 52], (380, 230)), image("btn_common_plus"),
                               comp("ButtonBase")),
                          small_button("SellButton", "売却する", 440, (200, 60), "btn_common_sell", -280),
                          node("List", rect([1000, 420], (0, -20)), comp("RecyclingListView", horizontal=False),
                               children=[node("RowTemplate", rect([980, 140]),
                                              comp("CardListItemRoot", _itemObjects=refs("Left", "Right")),
                                              children=[card_item("Left", -245), card_item("Right", 245)],
                                              active=False)]),
                          node("ScreenMask", rect(SCREEN), image(color="#00000000"))],
                layer="UI")


def card_top_page():
    return node("MainContent", rect(SCREEN),
                comp("CardTopController", _cardListButton=ref("CardListButton"),
                     _cardEditButton=ref("CardEditButton")),
                children=[node("CardListButton", rect([420, 200], (-230, 0)), image("btn_card_list"),
                               comp("ButtonBase")),
                          node("CardEditButton", rect([420, 200], (230, 0)), image("btn_card_deck"),
                               comp("ButtonBase"))],
                layer="UI")


def write_layouts(root):
    write(root, "bundles/initial/page/cardlist/index/MainContent", card_list_page())
    write(root, "bundles/initial/page/cardtop/index/MainContent", card_top_page())
