"""The layouts of the point event's lesson popups: the ticket won in a turn,
the event point count-up and the list of the tickets a lesson brought."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import BODY_SIZES, LABELS, button_row, popup_root, reward_icon, text


def screen():
    # The whole screen takes the tap that closes the popup.
    return {"name": "Screen", "components": [rect(SCREEN), {"type": "Image", "color": "#00000000"},
                                             {"type": "ButtonBase"}]}


def get_ticket_popup():
    w, h = BODY_SIZES["Small"]
    body = "PopupBody"
    cls = {"type": "EventPvrGetTicketPopup", "_icon": body + "/Icon", "_screenButton": body + "/Screen"}
    return popup_root("EventPvrGetTicketPopup", cls, (w, h), [
        text("Title", "イベントチケットを獲得！", [w - 60, 48], (0, h / 2 - 40), font=28),
        reward_icon(body, "Icon", (0, -10)), screen()])


def point_result_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    rows = [("Acquired", "獲得ポイント"), ("Special", "特効ボーナス"), ("TotalAcquired", "合計獲得"),
            ("Total", "累計ポイント")]
    cls = {"type": "EventPvrPointResultPopup", "_screenButton": body + "/Screen"}
    children = [text("Title", "イベントポイント", [w - 60, 48], (0, h / 2 - 40), font=28)]
    for i, (name, label) in enumerate(rows):
        y = 80 - i * 56
        cls["_%sText" % (name[0].lower() + name[1:])] = body + "/" + name
        children += [text(name + "Label", label, [220, 40], (-140, y)), text(name, "", [240, 40], (130, y))]
    children.append(screen())
    return popup_root("EventPvrPointResultPopup", cls, (w, h), children)


def ticket_result_popup():
    w, h = BODY_SIZES["Middle"]
    content = "PopupBody/List"
    row_path = content + "/RowTemplate"
    row = {"name": "RowTemplate", "active": False,
           "components": [rect([w - 60, 110]),
                          {"type": "EventPvrTicketResultPopupItem", "_icon": row_path + "/Icon",
                           "_possessionText": row_path + "/Possession"}],
           "children": [reward_icon(row_path, "Icon", (-180, 0)), text("Label", "所持数", [120, 40], (20, 0)),
                        text("Possession", "", [120, 40], (160, 0))]}
    cls = {"type": "EventPvrTicketResultPopup", "_itemTemplate": row_path}
    return popup_root("EventPvrTicketResultPopup", cls, (w, h), [
        text("Title", "イベントチケット獲得", [w - 60, 48], (0, h / 2 - 40), font=28),
        {"name": "List", "components": [rect([w - 60, 240], (0, 0)), {"type": "VerticalLayoutGroup"}],
         "children": [row]},
        button_row("PopupBody", ["Close"], {"Close": LABELS["jp"]["close"]}, -h / 2 + 56)])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/popup/event/pvr/eventpvrgetticketpopup", get_ticket_popup())
    write(bundles, "initial/popup/event/pvr/eventpvrpointresultpopup", point_result_popup())
    write(bundles, "initial/popup/event/pvr/eventpvrticketresultpopup", ticket_result_popup())
