"""The memory pages: the member list (one button a member, three rows of
four) and the built-in tab button of the memory views."""
from layouts.kit import SCREEN, comp, image, label, node, rect, ref, refs, write

MEMBERS = 9


def memory_member_list_page():
    members = ["Member%d" % (i + 1) for i in range(MEMBERS)]
    return node("MainContent", rect(SCREEN), comp("MemoryMemberListController", _memberButtons=refs(*members)),
                children=[node("Background", rect(SCREEN), image())] +
                [node(m, rect([220, 120], (-345 + 230 * (i % 4), 120 - 140 * (i // 4))), image(), comp("ButtonBase"),
                      comp("TutorialFocusTarget", _tag="memory_member"))
                 for i, m in enumerate(members)],
                layer="UI")


def memory_button():
    return node("MemoryButton", rect([200, 72]), image("btn_tab"),
                comp("MemoryButton", _activeImage=ref("Active"), _textBase=ref("Label")),
                children=[node("Active", rect([200, 72]), image("btn_tab_active")),
                          node("Label", rect([180, 60]), label(font=24), comp("TextBase", fontSize=24))])


def write_layouts(root):
    write(root, "bundles/initial/page/memory_member_list/index/MainContent", memory_member_list_page())
    write(root, "resources/components/widgets/MemoryButton", memory_button())
