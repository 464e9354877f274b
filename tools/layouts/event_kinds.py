"""The contents of the event top page for the term, duel, campaign and
birthday events ("partial/page/event/top/container/<module>"), each the
point event's content with the parts of its kind, and their story lists
("partial/page/event/story/container/<module>"): the duel content's term
block and three lottery counters, the campaign content's term block, key
visual, ticket counters, campaign and encore links and clock, the term
ranking content's per-term key visuals and one rank block per term."""
import os

from layouts.event_story import event_story_content
from layouts.event_top import button, pvr_container
from layouts.kit import comp, image, label, node, rect, ref, refs, write

TERMS = 3  # the schedule terms of the content's term events
STORIES = [1, 2]  # the opening and the ending of each event with stories


def term_block():
    """The current term's countdown and the term's point line."""
    fields = dict(_scheduleObject=ref("Schedule"), _scheduleLabelText=ref("Schedule/Label"),
                  _scheduleText=ref("Schedule/Time"), _pointTitleText=ref("TermPoint/Title"),
                  _schedulePointText=ref("TermPoint/Point"))
    children = [node("Schedule", rect([360, 60], (0, 230)), image("event_point_frame"), children=[
                    node("Label", rect([340, 28], (0, 12)), label(font=18)),
                    node("Time", rect([340, 28], (0, -14)), label(font=18))]),
                node("TermPoint", rect([360, 60], (-360, 230)), children=[
                    node("Title", rect([340, 28], (0, 12)), label(font=18)),
                    node("Point", rect([340, 28], (0, -14)), label(font=20))])]
    return fields, children


def lottery_counter(n):
    name = "Lottery%d" % n
    return node(name, rect([200, 60], (-120 + 200 * (n - 1), -260)),
                comp("EventDvrLotteryItemContainer", _possessionText=ref("Count"), _resultButton=ref("Result"),
                     _itemImage=ref("Picture")),
                children=[node("Picture", rect([48, 48], (-70, 0)), image()),
                          node("Count", rect([60, 36], (-15, 0)), label(font=20)),
                          button("Result", [90, 48], (55, 0), "event_btn_small", "結果", 16)])


def dvr_container():
    fields, children = term_block()
    fields["_lotteryItemList"] = refs(*("Lottery%d" % n for n in range(1, 4)))
    children += [lottery_counter(n) for n in range(1, 4)]
    return pvr_container("dvr01", "EventDvrTopContainer", fields, children)


def ccp_parts(per_term_kv):
    fields, children = term_block()
    fields.update(_eventTopKv=ref("KeyVisual"), _getTicketQtyTxt=ref("Tickets/Get"),
                  _chanceTicketQtyTxt=ref("Tickets/Chance"), _votingButton=ref("VotingButton"),
                  _encoreInfoConfirmButton=ref("EncoreConfirmButton"))
    children += [node("KeyVisual", rect([320, 180], (-60, 150)), image()),
                 node("Tickets", rect([300, 40], (300, -230)), children=[
                     node("Get", rect([140, 36], (-70, 0)), label(font=18)),
                     node("Chance", rect([140, 36], (70, 0)), label(font=18))]),
                 button("VotingButton", [160, 56], (240, -150), "event_btn_small", "キャンペーン", 16),
                 button("EncoreConfirmButton", [160, 56], (420, -260), "event_btn_small", "アンコール確認", 16),
                 node("Clock", rect([64, 64], (500, 160)), image("event_clock"),
                      comp("ClockAnimation", _clockMaterial="clock_hands", _image=ref()))]
    if per_term_kv:
        fields["_termKvWithSchedule"] = refs(*("TermKeyVisuals/Term%d" % t for t in range(1, TERMS + 1)))
        children.append(node("TermKeyVisuals", rect([320, 180], (-60, 150)), children=[
            node("Term%d" % t, rect([320, 180]), image("event_top_kv_%d" % t), active=False)
            for t in range(1, TERMS + 1)]))
    return fields, children


def rank_block(t):
    return node("Term%d" % t, rect([200, 80], (-200 + 200 * (t - 1), 0)),
                comp("EventTopRankingSetting", _rankProgressingText=ref("Progressing"),
                     _topRankContainer=ref("TopRank"), _rankText=ref("Rank"),
                     _topRankSpriteList=["event_rank_1", "event_rank_2", "event_rank_3"],
                     _topRankText=ref("TopRank/Text"), _topRankImage=ref("TopRank/Picture")),
                children=[node("Title", rect([190, 24], (0, 26)), label("第%d期" % t, 16)),
                          node("Rank", rect([190, 32], (0, -8)), label(font=20)),
                          node("Progressing", rect([190, 32], (0, -8)), label("集計中", 20), active=False),
                          node("TopRank", rect([190, 40], (0, -8)), active=False, children=[
                              node("Picture", rect([36, 36], (-60, 0)), image()),
                              node("Text", rect([120, 32], (20, 0)), label(font=20))])])


def ccp_container():
    fields, children = ccp_parts(False)
    return pvr_container("ccp01", "EventCcpTopContainer", fields, children)


def ssp_container():
    fields, children = ccp_parts(True)
    fields["_rankingSetting"] = refs(*("Ranks/Term%d" % t for t in range(1, TERMS + 1)))
    children.append(node("Ranks", rect([600, 80], (240, 150)), children=[rank_block(t) for t in range(1, TERMS + 1)]))
    return pvr_container("ssp01", "EventSspTopContainer", fields, children)


def bds_container():
    return pvr_container("bds01", "EventBdsTopContainer")


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    for module, content in (("dvr01", dvr_container), ("ccp01", ccp_container), ("ssp01", ssp_container),
                            ("bds01", bds_container)):
        write(bundles, "partial/page/event/top/container/" + module, content())
        if module != "bds01":  # the birthday kind has no story list
            write(bundles, "partial/page/event/story/container/" + module, event_story_content(STORIES))
