"""The layouts of the point event's popups around lessons, works and
stories: the ticket won in a turn, the event point count-up, the list of
the tickets a lesson brought, the encore offer after a work with its member
cut-in, and the question whether to spend a story ticket."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import BODY_SIZES, LABELS, before_after, button_row, popup_root, reward_icon, text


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


def encore_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    titles = [("NormalTitle", "アンコール発生！", "event_title_encore_normal"),
              ("ExtraTitle", "エクストラアンコール発生！", "event_title_encore_extra"),
              ("LoopTitle", "ネバーエンディングアンコール発生！", "event_title_encore_loop")]
    cls = {"type": "EventPvrEncorePopup", "_charaCutInImage": body + "/CharaCutIn",
           "_charaNameCutInImage": body + "/CharaNameCutIn", "_messageText": body + "/Message"}
    children = []
    for name, label, sprite in titles:
        cls["_%s" % (name[0].lower() + name[1:])] = body + "/" + name
        children.append({"name": name, "components": [rect([w - 60, 56], (0, h / 2 - 44)),
                                                      {"type": "Image", "sprite": sprite}],
                         "children": [text("Label", label, [w - 80, 48], (0, 0), font=28)]})
    children += [
        {"name": "CharaCutIn", "active": False,
         "components": [rect([220, 280], (-w / 2 + 120, 10)), {"type": "Image", "sprite": "event_encore_cut_in"}]},
        {"name": "CharaNameCutIn", "active": False,
         "components": [rect([200, 48], (-w / 2 + 120, -110)), {"type": "Image", "sprite": "event_encore_name"}]},
        text("Message", "", [w - 300, 120], (90, 10), font=24),
        button_row(body, ["Negative", "Positive"], {"Negative": LABELS["jp"]["cancel"], "Positive": LABELS["jp"]["ok"]},
                   -h / 2 + 56)]
    return popup_root("EventPvrEncorePopup", cls, (w, h), children)


def story_ticket_unlock_popup():
    w, h = BODY_SIZES["Middle"]
    body = "PopupBody"
    cls = {"type": "EventPvrStoryTicketUnlockPopup", "_possessionBeforeText": body + "/PossessionBefore",
           "_possessionAfterText": body + "/PossessionAfter", "_ticketImage": body + "/Ticket",
           "_messageText": body + "/Message"}
    return popup_root("EventPvrStoryTicketUnlockPopup", cls, (w, h), [
        text("Title", "ストーリー解放", [w - 60, 48], (0, h / 2 - 40), font=28),
        {"name": "Ticket", "components": [rect([96, 96], (-w / 2 + 110, 40)), {"type": "Image"}]},
        text("Message", "", [w - 260, 80], (60, 60)),
        text("PossessionLabel", "所持数", [120, 40], (-270, -30)),
        *before_after("Possession", -30),
        button_row(body, ["Negative", "Positive"], {"Negative": LABELS["jp"]["cancel"], "Positive": LABELS["jp"]["ok"]},
                   -h / 2 + 56)])


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/popup/event/pvr/eventpvrgetticketpopup", get_ticket_popup())
    write(bundles, "initial/popup/event/pvr/eventpvrpointresultpopup", point_result_popup())
    write(bundles, "initial/popup/event/pvr/eventpvrticketresultpopup", ticket_result_popup())
    write(bundles, "initial/popup/event/pvr/eventpvrencorepopup", encore_popup())
    write(bundles, "initial/popup/event/pvr/eventpvrstoryticketunlockpopup", story_ticket_unlock_popup())
