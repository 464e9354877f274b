"""The item list page "itemlist": a grid of icons five to a row (a row
template of five cells, each a toggle of one group, its icon, a selected
frame and a time-limit mark) beside the detail area of the chosen entry."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import reward_icon, text

PER_ROW = 5


def cell(row, i):
    here = "%s/Cell%d" % (row, i)
    return {"name": "Cell%d" % i,
            "components": [rect([96, 96], (-220 + i * 110, 0)), {"type": "Image", "sprite": "item_cell_frame"},
                           {"type": "Toggle", "group": "List"},
                           {"type": "ItemCell", "IconPref": here + "/Icon", "Selected": here + "/Selected",
                            "_limitTimeImage": here + "/LimitTime"}],
            "children": [reward_icon(here, "Icon", (0, 0)),
                         {"name": "Selected", "active": False,
                          "components": [rect([104, 104]), {"type": "Image", "sprite": "item_cell_selected_frame",
                                                            "raycastTarget": False}]},
                         {"name": "LimitTime", "active": False,
                          "components": [rect([36, 36], (32, 32)), {"type": "Image", "sprite": "icon_time_limit",
                                                                    "raycastTarget": False}]}]}


def row_template():
    row = "List/RowTemplate"
    return {"name": "RowTemplate", "active": False,
            "components": [rect([560, 100]),
                           {"type": "ItemView", "rowCellViews": ["%s/Cell%d" % (row, i) for i in range(PER_ROW)]}],
            "children": [cell(row, i) for i in range(PER_ROW)]}


DETAIL = "Detail"


def detail():
    return {"name": "Detail", "components": [rect([440, 480], (320, -20)), {"type": "Image", "sprite": "item_detail_frame"}],
            "children": [text("Title", "", [400, 44], (0, 190), font=26), text("Number", "", [400, 36], (0, 140)),
                         text("Content", "", [400, 200], (0, 10), font=20),
                         {"name": "DeleteAt", "active": False, "components": [rect([400, 40], (0, -180))],
                          "children": [text("Label", "", [180, 36], (-100, 0), font=18),
                                       text("Time", "", [300, 36], (40, 0), font=20)]}]}


def item_list_page():
    d = DETAIL
    return {"name": "MainContent", "layer": "UI",
            "components": [rect(SCREEN),
                           {"type": "ItemContorller", "scroller": "List", "icon": "List/RowTemplate",
                            "CheckControl": "List", "ItemTitle": d + "/Title", "itemNum": d + "/Number",
                            "ItemContent": d + "/Content", "_itemDeleteAt": d + "/DeleteAt",
                            "_deleteTimeText": d + "/DeleteAt/Time", "_deleteText": d + "/DeleteAt/Label",
                            "_emptyText": "Empty"}],
            "children": [{"name": "List",
                          "components": [rect([580, 480], (-240, -20)), {"type": "ToggleGroup"},
                                         {"type": "RecyclingListView", "horizontal": False}],
                          "children": [row_template()]},
                         detail(),
                         {"name": "Empty", "active": False,
                          "components": [rect([580, 48], (-240, 0)),
                                         {"type": "Text", "text": "所持しているアイテムはありません", "fontSize": 24},
                                         {"type": "TextBase", "fontSize": 24, "colorType": 0x333333}]}]}


def write_layouts(root):
    write(os.path.join(root, "bundles"), "initial/page/itemlist/index/MainContent", item_list_page())
