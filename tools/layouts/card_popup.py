"""The card popups' layouts: the card list's sort popup (one toggle per
sort key in a group that keeps exactly one on, one per attribute, and a
member template the popup copies once per member of the chara master) and
the three sale popups (what the sale yields with its warning line, the
cards asked about once more, what the sale granted), each a list whose row
template the popup copies once per line."""
import os

from layouts.kit import rect, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, reward_row, scroll_list, text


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


SALE_ROWS = "PopupBody/Scroll/Viewport/Content/RowTemplate"


def sale_popup(name, cls, row, description, buttons, warning=None):
    """A sale popup: title, description, the list of `row` and a button row;
    `warning` adds the sale's warning line under the list."""
    w, h = BODY_SIZES["Large"]
    labels = LABELS["jp"]
    cls = dict(cls, _scrollView="PopupBody/Scroll", _itemTemplate=SALE_ROWS)
    children = [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28, message_id="card_sell_title"),
                text("Description", "", [w - 60, 40], (0, h / 2 - 90), message_id=description),
                scroll_list("PopupBody", row, 300)]
    if warning:
        children.append(text("Warning", "", [w - 60, 32], (0, -h / 2 + 120), font=20, color=0xFF2E7A))
        cls["_warningText"] = "PopupBody/Warning"
    children.append(button_row("PopupBody", buttons,
                               {"Negative": labels["cancel"], "Positive": labels["ok"], "Close": labels["close"]},
                               -h / 2 + 56))
    return popup_root(name, cls, (w, h), children)


def card_sell_popup():
    return sale_popup("CardSellPopup", {"type": "CardSellPopup"}, reward_row(SALE_ROWS), "card_sell_description",
                      ["Negative", "Positive"], warning=True)


def card_sell_confirm_popup():
    row = {"name": "RowTemplate", "active": False,
           "components": [rect([620, 56]), {"type": "CardSellConfirmPopupItem", "itemName": SALE_ROWS + "/Name"}],
           "children": [text("Name", "", [600, 48], (0, 0))]}
    return sale_popup("CardSellConfirmPopup", {"type": "CardSellConfirmPopup"}, row, "card_sell_confirm_description",
                      ["Negative", "Positive"])


def card_sell_completed_popup():
    return sale_popup("CardSellCompletedPopup", {"type": "CardSellCompletedPopup"}, reward_row(SALE_ROWS),
                      "card_sell_completed_description", ["Close"])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/popup/card/cardsortpopup", card_sort_popup())
    write(bundles, "initial/popup/card/cardsellpopup", card_sell_popup())
    write(bundles, "initial/popup/card/cardsellconfirmpopup", card_sell_confirm_popup())
    write(bundles, "initial/popup/card/cardsellcompletedpopup", card_sell_completed_popup())
