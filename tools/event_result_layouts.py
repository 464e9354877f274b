"""The layouts of the point event's lesson popups: the ticket won in a turn,
the event point count-up and the list of the tickets a lesson brought. Run
by popup_layouts_gen.py, whose helpers (g) they use."""
import os


def screen(g):
    # The whole screen takes the tap that closes the popup.
    return {"name": "Screen", "components": [g.rect(g.SCREEN), {"type": "Image", "color": "#00000000"},
                                             {"type": "ButtonBase"}]}


def get_ticket_popup(g):
    w, h = g.BODY_SIZES["Small"]
    body = "PopupBody"
    cls = {"type": "EventPvrGetTicketPopup", "_icon": body + "/Icon", "_screenButton": body + "/Screen"}
    return g.popup_root("EventPvrGetTicketPopup", cls, (w, h), [
        g.text("Title", "イベントチケットを獲得！", [w - 60, 48], (0, h / 2 - 40), font=28),
        g.reward_icon(body, "Icon", (0, -10)), screen(g)])


def point_result_popup(g):
    w, h = g.BODY_SIZES["Middle"]
    body = "PopupBody"
    rows = [("Acquired", "獲得ポイント"), ("Special", "特効ボーナス"), ("TotalAcquired", "合計獲得"),
            ("Total", "累計ポイント")]
    cls = {"type": "EventPvrPointResultPopup", "_screenButton": body + "/Screen", "_countUpDuration": 1.0}
    children = [g.text("Title", "イベントポイント", [w - 60, 48], (0, h / 2 - 40), font=28)]
    for i, (name, label) in enumerate(rows):
        y = 80 - i * 56
        cls["_%sText" % (name[0].lower() + name[1:])] = body + "/" + name
        children += [g.text(name + "Label", label, [220, 40], (-140, y)), g.text(name, "", [240, 40], (130, y))]
    children.append(screen(g))
    return g.popup_root("EventPvrPointResultPopup", cls, (w, h), children)


def ticket_result_popup(g):
    w, h = g.BODY_SIZES["Middle"]
    content = "PopupBody/List"
    row_path = content + "/RowTemplate"
    row = {"name": "RowTemplate", "active": False,
           "components": [g.rect([w - 60, 110]),
                          {"type": "EventPvrTicketResultPopupItem", "_icon": row_path + "/Icon",
                           "_possessionText": row_path + "/Possession"}],
           "children": [g.reward_icon(row_path, "Icon", (-180, 0)), g.text("Label", "所持数", [120, 40], (20, 0)),
                        g.text("Possession", "", [120, 40], (160, 0))]}
    cls = {"type": "EventPvrTicketResultPopup", "_itemTemplate": row_path}
    return g.popup_root("EventPvrTicketResultPopup", cls, (w, h), [
        g.text("Title", "イベントチケット獲得", [w - 60, 48], (0, h / 2 - 40), font=28),
        {"name": "List", "components": [g.rect([w - 60, 240], (0, 0)), {"type": "VerticalLayoutGroup"}],
         "children": [row]},
        g.button_row("PopupBody", ["Close"], {"Close": g.LABELS["jp"]["close"]}, -h / 2 + 56)])


def write_event_result_layouts(g, root):
    bundles = os.path.join(root, "bundles")
    g.write(bundles, "initial/popup/event/pvr/eventpvrgetticketpopup", get_ticket_popup(g))
    g.write(bundles, "initial/popup/event/pvr/eventpvrpointresultpopup", point_result_popup(g))
    g.write(bundles, "initial/popup/event/pvr/eventpvrticketresultpopup", ticket_result_popup(g))
