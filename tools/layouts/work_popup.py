"""The work popups' layouts: the reward list (a vertical list of one row per
stage level: its condition, its first reward, a progress bar and text, and
the cleared mask) and the encore pickup reward (the card it brought, large),
each with its close button."""
from layouts.kit import rect, write
from layouts.parts import BODY_SIZES, LABELS, button_row, list_view, popup_root, reward_icon, text


def reward_list_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    row_path = body + "/List/RowTemplate"
    row = {"name": "RowTemplate", "active": False,
           "components": [rect([700, 110]),
                          {"type": "WorkRewardListPopupItem", "_condition": row_path + "/Condition",
                           "_acquiredMask": row_path + "/Acquired", "_rewardIcon": row_path + "/Icon",
                           "_progress": row_path + "/Progress", "_progressBar": row_path + "/Bar"}],
           "children": [reward_icon(row_path, "Icon", (-280, 0)),
                        text("Condition", "", [360, 40], (-20, 20)),
                        text("Progress", "", [120, 32], (240, 20), font=20),
                        {"name": "Bar", "components": [rect([360, 16], (-20, -24)), {"type": "Slider"}]},
                        {"name": "Acquired", "active": False,
                         "components": [rect([700, 110]), {"type": "Image", "sprite": "work_reward_acquired"}]}]}
    cls = {"type": "WorkRewardListPopup", "_scroller": body + "/List", "_itemTemplate": row_path}
    return popup_root("WorkRewardListPopup", cls, (w, h),
                        [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28, message_id="work_reward"),
                         list_view(body, "List", [720, 360], (0, 0), row),
                         button_row(body, ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def encore_pickup_reward_popup():
    w, h = BODY_SIZES["Large"]
    body = "PopupBody"
    card = body + "/Card"
    size = [560, 400]
    large = {"name": "Card",
             "components": [rect(size, (0, 10)),
                            {"type": "LargeCard", "_bg": card + "/Bg", "_frame": card + "/Frame", "_name": card + "/Name",
                             "_indicator": card + "/Indicator"}],
             "children": [{"name": "Bg", "components": [rect(size), {"type": "Image"}]},
                          {"name": "Frame", "components": [rect(size), {"type": "Image"}]},
                          {"name": "Name", "components": [rect([size[0], 90], (0, -size[1] / 2 + 45)), {"type": "Image"}]},
                          {"name": "Indicator", "components": [rect([80, 80]), {"type": "ItemIndicator"}]}]}
    return popup_root("WorkEncorePickupRewardPopup", {"type": "WorkEncorePickupRewardPopup", "_card": card}, (w, h),
                      [text("Title", "", [w - 60, 48], (0, h / 2 - 40), font=28,
                            message_id="work_result_pickup_reward_title"),
                       large,
                       button_row(body, ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def write_layouts(root):
    write(root + "/bundles", "initial/popup/work/workrewardlistpopup", reward_list_popup())
    write(root + "/bundles", "initial/popup/work/workencorepickuprewardpopup", encore_pickup_reward_popup())
