"""The card list's sort popup layout: one toggle per sort key in a group
that keeps exactly one on, one per attribute, and a member template the
popup copies once per member of the chara master."""
import os

from layouts.kit import rect, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, text


SORT_KEYS = [("Rarity", "レアリティ"), ("Level", "レベル"), ("TotalParam", "総合力"), ("CreatedDate", "入手順"),
             ("Berry", "ベリー"), ("Mint", "ミント"), ("Citrus", "シトラス"), ("Abc", "名前順")]
ATTRIBUTES = [("Berry", "ベリー"), ("Mint", "ミント"), ("Citrus", "シトラス")]


def card_sort_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"

    def item(path, name, label, pos, group=None, **fields):
        toggle = {"type": "Toggle", "graphic": path + "/" + name + "/On"}
        if group:
            toggle["group"] = group
        return {"name": name,
                "components": [rect([190, 48], pos), {"type": "Image", "sprite": "btn_sort_off"}, toggle,
                               dict({"type": "CardSortPopupItem", "_toggle": path + "/" + name,
                                     "_name": path + "/" + name + "/Label"}, **fields)],
                "children": [{"name": "On", "components": [rect([190, 48]), {"type": "Image", "sprite": "btn_sort_on"}]},
                             text("Label", label, [180, 40], (0, 0), font=20)]}

    keys_path = body + "/Keys"
    keys = {"name": "Keys", "components": [rect([w - 60, 120], (0, h / 2 - 130)),
                                          {"type": "ToggleGroup"}],
            "children": [item(keys_path, key, label, ((i % 4 - 1.5) * 200, 28 - (i // 4) * 56), group=keys_path,
                              _sortType=key) for i, (key, label) in enumerate(SORT_KEYS)]}
    attributes_path = body + "/Attributes"
    attributes = {"name": "Attributes", "components": [rect([w - 60, 60], (0, 0))],
                  "children": [item(attributes_path, key, label, ((i - 1) * 200, 0), _attribute=key)
                               for i, (key, label) in enumerate(ATTRIBUTES)]}
    members_path = body + "/Members"
    template = item(members_path, "MemberTemplate", "", (0, 0))
    template["active"] = False
    members = {"name": "Members", "components": [rect([w - 60, 120], (0, -110)),
                                                {"type": "HorizontalLayoutGroup", "spacing": 8}],
               "children": [template]}
    cls = {"type": "CardSortPopup", "_sortItemList": [keys_path + "/" + k for k, _ in SORT_KEYS],
           "_attributeItemList": [attributes_path + "/" + k for k, _ in ATTRIBUTES],
           "_charaItemContainer": members_path, "_charaItemTemplate": members_path + "/MemberTemplate"}
    labels = LABELS["jp"]
    return popup_root("CardSortPopup", cls, (w, h),
                        [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28, message_id="card_sort_title"),
                         keys, text("AttributeTitle", "", [w - 60, 32], (0, 50), font=20,
                                      message_id="card_sort_select_attribute"),
                         attributes, text("MemberTitle", "", [w - 60, 32], (0, -40), font=20,
                                            message_id="card_sort_select_member"),
                         members,
                         button_row(body, ["Negative", "Positive"],
                                      {"Negative": labels["cancel"], "Positive": labels["ok"]}, -h / 2 + 56)])


def write_layouts(root):
    write(os.path.join(root, "bundles"), "initial/popup/card/cardsortpopup", card_sort_popup())
