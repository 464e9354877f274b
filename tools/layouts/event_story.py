"""The event story list: the page "event/story/index" (the event's
background, the place the event's story content goes and the story ticket
counter) and the point event's story content
"partial/page/event/story/container/pvr01", one item a story of the event
in two rows of three: its episode line and title, the new mark, the unlock
condition, the ticket unlock button and the locked cover over it all."""
import os

from layouts.kit import SCREEN, comp, image, label, node, rect, ref, write
from layouts.parts import text

# The stories of the point event, in the order and places the list shows them.
STORIES = [1, 2, 3, 4, 5, 6]
ITEM = [340, 200]


def event_story_page():
    return node("MainContent", rect(SCREEN),
                comp("EventPvrStoryScene", _bgImage=ref("Background"), _containerParent=ref("Stories"),
                     _ticketContainer=ref("Ticket"), _ticketImage=ref("Ticket/Picture"),
                     _ticketPossessionText=ref("Ticket/Possession")),
                children=[node("Background", rect(SCREEN), image(color="#F3D9E8FF")),
                          node("Stories", rect([1136, 460], (0, -40))),
                          node("Ticket", rect([220, 56], (440, 230)), image(color="#FFFFFFCC"),
                               children=[node("Picture", rect([48, 48], (-80, 0)), image()),
                                         text("Possession", "", [140, 48], (30, 0), font=26)])],
                layer="UI")


def story_item(story, pos):
    return node("Story%d" % story, rect(ITEM, pos), image(color="#FFFFFFFF"), comp("ButtonBase"),
                comp("EventPvrStoryListItem", _storyId=story, _itemButton=ref(), _episodeText=ref("Episode"),
                     _titleText=ref("Title"), _newImage=ref("New"), _unlockConditionText=ref("Condition"),
                     _ticketUnlockButton=ref("TicketUnlock"), _ticketImage=ref("TicketUnlock/Picture"),
                     _lockedObject=ref("Locked")),
                children=[text("Episode", "", [300, 36], (0, 70), font=22),
                          text("Title", "", [300, 44], (0, 28), font=26),
                          node("New", rect([64, 32], (-140, 84)), image(color="#FF5080FF"),
                               children=[node("Label", rect([64, 32]), label("NEW", font=18))]),
                          # The cover lies over the item and takes the taps a locked story gets; the
                          # condition and the ticket button lie over the cover.
                          node("Locked", rect(ITEM), image(color="#00000099")),
                          text("Condition", "", [320, 40], (0, -10), font=20, color=0xFFFFFF),
                          node("TicketUnlock", rect([220, 56], (0, -60)), image("btn_common_positive"),
                               comp("ButtonBase"),
                               children=[node("Picture", rect([40, 40], (-80, 0)), image()),
                                         text("Label", "チケットで解放", [160, 48], (20, 0), font=20, color=0xFFFFFF)])])


def chapter_label():
    return node("Chapter", rect([300, 40], (-400, 215)), image(color="#FFFFFF99"),
                comp("EventPvrStoryLabelImage", _text=ref("Label"), _image=ref(), _charaId=1),
                children=[text("Label", "第1章", [280, 36], (0, 0), font=22)])


def event_story_content(stories=STORIES):
    items = [story_item(story, (-370 + 370 * (i % 3), 100 - 220 * (i // 3))) for i, story in enumerate(stories)]
    return node("Content", rect([1136, 460]), comp("EventPvrStoryContainer"), children=[chapter_label()] + items,
                layer="UI")


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    write(bundles, "initial/page/event/story/index/MainContent", event_story_page())
    write(bundles, "partial/page/event/story/container/pvr01", event_story_content())
