"""The guild event's content of the event top page
("partial/page/event/top/container/<module>"): the point event's content
with the player's guild, its rank (or the aggregation notice), the time
left to build guilds and the guild button; and the guild pages: the guild
entry page and the tabbed guild page with a template of each tab."""
from layouts import event_top
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, refs, write

MODULE = "tvr01"


def tvr_container():
    content = event_top.pvr_container()
    content["name"] = MODULE
    root = content["components"][1]
    root["type"] = "EventTvrTopContainer"
    root.update(_guildName=ref("Guild/Name"), _guildRanking=ref("Guild/Ranking"),
                _aggregatingRanking=ref("Guild/Aggregating"), _guildTermText=ref("Guild/Term/Left"),
                _guildTermContainer=ref("Guild/Term"), _teamButton=ref("Guild/TeamButton"))
    content["children"].append(node("Guild", rect([360, 150], (0, 170)), children=[
        node("Name", rect([340, 32], (0, 56)), label(font=22)),
        node("Ranking", rect([200, 30], (-70, 20)), label(font=20)),
        node("Aggregating", rect([200, 30], (-70, 20)), label("集計中", 20), active=False),
        node("Term", rect([340, 30], (0, -14)), children=[node("Left", rect([340, 30]), label(font=16))]),
        event_top.button("TeamButton", [200, 50], (0, -52), "event_btn_small", "ギルド", 20)]))
    return content


def write_layouts(root):
    write(root, "bundles/partial/page/event/top/container/" + MODULE, tvr_container())
    write_page_layouts(root)


# The guild pages ------------------------------------------------------------
# Player-typed texts (guild names, comments, nicknames, board lines) are
# plain text: no markup of theirs is read.
TABS = ["BuildGuild", "ApplyingGuilds", "InvitedGuilds", "SearchGuilds", "Home", "Board", "InvitingPlayers",
        "AppliedPlayers", "SearchPlayers"]
TAB_TITLES = ["結成", "申請中", "勧誘", "検索", "メンバー", "掲示板", "勧誘中", "申請", "さがす"]
AREA = [1000, 470]


def plain(font=18, text=None):
    return label(text, font, supportRichText=False)


def small_button(name, text, pos, size=(140, 48), active=None):
    return event_top.button(name, list(size), pos, "event_btn_small", text, 18, active=active)


def list_view(cells):
    return node("List", rect([960, 360], (0, -40)), comp("RecyclingListView", horizontal=False), children=cells)


def guild_row():
    return node("Row", rect([940, 90]),
                comp("EventTvrGuildGuildListItem", _guildName=ref("Name"), _nickName=ref("Leader"),
                     _memberCount=ref("Members"), _policy=ref("Policy"), _applyButton=ref("Apply"),
                     _cancelButton=ref("Cancel"), _acceptButton=ref("Accept"), _denyButton=ref("Deny")),
                image("guild_row_frame"),
                children=[node("Name", rect([300, 30], (-300, 20)), plain(20)),
                          node("Leader", rect([300, 26], (-300, -16)), plain(16)),
                          node("Members", rect([120, 26], (-60, 20)), label(font=16)),
                          node("Policy", rect([300, 26], (0, -16)), label(font=16)),
                          small_button("Apply", "申請", (380, 0)), small_button("Cancel", "取消", (380, 0)),
                          small_button("Accept", "承認", (230, 0)), small_button("Deny", "拒否", (380, 0))])


def player_row():
    return node("Row", rect([940, 90]),
                comp("EventTvrGuildPlayerListItem", _name=ref("Name"), _point=ref("Point"), _comment=ref("Comment"),
                     _leaderBadge=ref("Leader"), _dismissButton=ref("Dismiss"), _applyButton=ref("Invite"),
                     _cancelButton=ref("Cancel"), _acceptButton=ref("Accept"), _denyButton=ref("Deny")),
                image("guild_row_frame"),
                children=[node("Name", rect([300, 30], (-300, 20)), plain(20)),
                          node("Point", rect([160, 26], (-60, 20)), label(font=16)),
                          node("Comment", rect([400, 26], (-200, -16)), plain(16)),
                          node("Leader", rect([60, 26], (-440, 20)), label("L", 16), active=False),
                          small_button("Dismiss", "", (380, 0)), small_button("Invite", "勧誘", (230, 0)),
                          small_button("Cancel", "取消", (230, 0)), small_button("Accept", "承認", (230, 0)),
                          small_button("Deny", "拒否", (380, 0))])


def keep_buttons(row, names):
    """A row template with only the action buttons of its tab."""
    actions = {"Apply", "Cancel", "Accept", "Deny", "Invite", "Dismiss"}
    row["children"] = [c for c in row["children"] if c["name"] not in actions or c["name"] in names]
    fields = row["components"][1]
    for key, value in list(fields.items()):
        if hasattr(value, "path") and value.path in actions and value.path not in names:
            del fields[key]
    return row


def guild_header():
    return node("Header", rect([960, 60], (0, 200)),
                comp("EventTvrGuildHeader", _guildName=ref("Name"), _ranking=ref("Ranking"), _point=ref("Point"),
                     _memberCount=ref("Members"), _groupIdText=ref("Id")),
                children=[node("Name", rect([300, 30], (-320, 0)), plain(22)),
                          node("Ranking", rect([120, 30], (-80, 0)), label(font=18)),
                          node("Point", rect([160, 30], (80, 0)), label(font=18)),
                          node("Members", rect([120, 30], (240, 0)), label(font=18)),
                          node("Id", rect([120, 30], (400, 0)), label(font=18))])


def guild_list_tab(name, type_, buttons, search=False):
    fields = dict(_scroller=ref("List"), _itemPrefab=ref("List/Row"), _emptyText=ref("Empty"))
    children = [list_view([keep_buttons(guild_row(), buttons)]),
                node("Empty", rect([600, 40], (0, 0)), label("ギルドがありません", 20), active=False)]
    if search:
        fields.update(_nameSearchButton=ref("NameSearch"), _idSearchButton=ref("IdSearch"))
        children += [small_button("NameSearch", "名前で検索", (-100, 200), (180, 48)),
                     small_button("IdSearch", "IDで検索", (100, 200), (180, 48))]
    return node(name, rect(AREA), comp(type_, **fields), children=children)


def player_list_tab(name, type_, buttons, members=False):
    fields = dict(_scroller=ref("List"), _itemPrefab=ref("List/Row"), _emptyText=ref("Empty"), _header=ref("Header"))
    children = [guild_header(), list_view([keep_buttons(player_row(), buttons)]),
                node("Empty", rect([600, 40], (0, 0)), label("プレイヤーがいません", 20), active=False)]
    if members:
        fields["_removeButton"] = ref("Remove")
        children.append(small_button("Remove", "解散", (400, -210), active=False))
    return node(name, rect(AREA), comp(type_, **fields), children=children)


def message_cell(name, height, own):
    return node(name, rect([900, height]), comp("EventTvrGuildBoardListPlayerMessageItem", _nickName=ref("Name"),
                                                _messageText=ref("Text"), _postAt=ref("At")),
                children=[node("Name", rect([300, 26], (300 if own else -300, 16)), plain(16)),
                          node("Text", rect([700, 30], (0, -10)), plain(18)),
                          node("At", rect([200, 22], (-340 if own else 340, 16)), label(font=14))])


def board_tab():
    return node("Board", rect(AREA),
                comp("EventTvrGuildBoardComponent", _scroller=ref("List"), _header=ref("Header"),
                     _selfPlayerMessageItemPrefab=ref("List/Self"), _playerMessageItemPrefab=ref("List/Other"),
                     _systemMessageItemPrefab=ref("List/System"), _refreshButton=ref("Refresh"),
                     _postContainer=ref("Lines"), _postItemTemplate=ref("Lines/Line")),
                children=[guild_header(),
                          node("List", rect([960, 280], (0, 10)), comp("RecyclingListView", horizontal=False),
                               children=[message_cell("Self", 70, True), message_cell("Other", 70, False),
                                         message_cell("System", 40, False)]),
                          small_button("Refresh", "更新", (420, 200)),
                          node("Lines", rect([960, 60], (0, -200)), children=[
                              small_button("Line", "", (0, 0), (300, 50))])])


def build_tab():
    return node("BuildGuild", rect(AREA),
                comp("EventTvrGuildBuildGuildComponent", _guildNameInput=ref("Name"), _commentInput=ref("Comment"),
                     _executeButton=ref("Execute"), _policyText=ref("PolicyText"), _policyContainer=ref("Policies"),
                     _policyItemTemplate=ref("Policies/Policy")),
                children=[node("Name", rect([500, 50], (0, 170)), image("btn_common_small"),
                               comp("InputField", textComponent=ref("Text")),
                               children=[node("Text", rect([480, 44]), plain(20))]),
                          node("Comment", rect([700, 90], (0, 90)), image("btn_common_small"),
                               comp("InputField", textComponent=ref("Text")),
                               children=[node("Text", rect([680, 84]), plain(18))]),
                          node("PolicyText", rect([700, 30], (0, 20)), label(font=18)),
                          node("Policies", rect([960, 60], (0, -50)), children=[
                              node("Policy", rect([170, 48]), image("btn_common_small"),
                                   comp("Toggle", graphic=ref("On")),
                                   children=[node("On", rect([20, 20], (-70, 0)), image()),
                                             node("Label", rect([140, 40], (10, 0)), label(font=16))])]),
                          small_button("Execute", "決定", (0, -180), (200, 56))])


def guild_page():
    tabs = [node(t, rect([100, 50], (-450 + 110 * i, 280)), image("event_btn_small"), comp("ButtonBase"),
                 children=[node("Label", rect([96, 40]), label(TAB_TITLES[i], 16)),
                           node("Badge", rect([30, 30], (40, 20)), image("guild_badge"), active=False,
                                children=[node("Count", rect([30, 30]), label(font=14))])])
            for i, t in enumerate(TABS)]
    templates = [build_tab(),
                 guild_list_tab("ApplyingGuilds", "EventTvrGuildApplyingGuildsComponent", {"Cancel"}),
                 guild_list_tab("InvitedGuilds", "EventTvrGuildInvitedGuildsComponent", {"Accept", "Deny"}),
                 guild_list_tab("SearchGuilds", "EventTvrGuildSearchGuildsComponent", {"Apply"}, search=True),
                 player_list_tab("Home", "EventTvrGuildPlayersComponent", {"Dismiss"}, members=True),
                 board_tab(),
                 player_list_tab("InvitingPlayers", "EventTvrGuildInvitingPlayersComponent", {"Cancel"}),
                 player_list_tab("AppliedPlayers", "EventTvrGuildAppliedPlayersComponent", {"Accept", "Deny"}),
                 player_list_tab("SearchPlayers", "EventTvrGuildSearchPlayersComponent", {"Invite"})]
    return node("MainContent", rect(SCREEN),
                comp("EventTvrGuildScene", _componentContainer=ref("Container"),
                     _tabButtons=refs(*["Tabs/" + t for t in TABS]),
                     _tabBadges=refs(*["Tabs/" + t + "/Badge" for t in TABS]),
                     _tabBadgeTexts=refs(*["Tabs/" + t + "/Badge/Count" for t in TABS]),
                     _componentTemplates=refs(*["Templates/" + t for t in TABS])),
                children=[node("Tabs", rect([1000, 60], (0, 0)), children=tabs),
                          node("Container", rect(AREA, (0, -40))),
                          node("Templates", rect(AREA), active=False, children=templates)], layer="UI")


def guild_top_page():
    return node("MainContent", rect(SCREEN),
                comp("EventTvrGuildTopScene", _buildButton=ref("BuildButton"), _searchButton=ref("SearchButton")),
                children=[event_top.button("BuildButton", [300, 100], (-200, 0), "event_btn_lesson", "ギルドを作る", 24),
                          event_top.button("SearchButton", [300, 100], (200, 0), "event_btn_work", "ギルドを探す", 24)],
                layer="UI")


def write_page_layouts(root):
    write(root, "bundles/initial/page/event/guild/index/MainContent", guild_page())
    write(root, "bundles/initial/page/event/guild_top/index/MainContent", guild_top_page())
