"""The deck page and its carousel widgets (the deck carousel, the lesson
and work deck views, the lesson slot and the work slot with its card cell).
Every widget is written once on its own and embedded in the page under its
child name, so its references take that path."""
import os

from layouts.kit import SCREEN, rect, write
from layouts.parts import ATTRIBUTE_SPRITES, text


KINDS = ["Lesson", "Work", "SpecialWork"]
SLOTS = {"Lesson": 5, "Work": 12, "SpecialWork": 17}
VIEW = [1000, 360]   # one deck view, the carousel's visible page
PAGE_GAP = 1100      # the side view waits this far from the centre (the
                     # carousel reads the marker's position, not its rectangle)


def at(path, rel):
    return path + "/" + rel if path else rel


def label(name, content, size, pos, font=16, color=None):
    comps = [rect(size, pos), {"type": "Text", "text": content, "fontSize": font}]
    if color is not None:
        comps.append({"type": "TextBase", "fontSize": font, "colorType": color})
    return {"name": name, "components": comps}


def image(name, size, pos=(0, 0), sprite=None, active=True):
    comp = {"type": "Image"}
    if sprite:
        comp["sprite"] = sprite
    node = {"name": name, "components": [rect(size, pos), comp]}
    if not active:
        node["active"] = False
    return node


def button(name, label, size, pos, sprite="btn_common_middle"):
    return {"name": name, "components": [rect(size, pos), {"type": "Image", "sprite": sprite},
                                         {"type": "ButtonBase"}],
            "children": [text("Label", label, [size[0] - 10, size[1] - 8], (0, 0), font=20, color=0xFFFFFF)]}


def slot(path, name, size, pos):
    """One lesson slot view: the card's picture and texts by view, the empty
    look and the event bonus."""
    w, h = size
    p = lambda rel: at(path, rel)
    cls = {"type": "LessonDeckItemSlot", "_button": path, "_viewList": [p("Basic"), p("Param"), p("None")],
           "_cardImage": p("Basic/Picture"), "_emptyView": p("EmptyView"),
           "_attributeImage": p("Basic/Attribute"), "_seriesText": p("Param/Series"), "_nameText": p("Param/Name"),
           "_levelText": p("Basic/Level"), "_limitBreakText": p("Basic/LimitBreak"),
           "_berryText": p("Param/Berry"), "_mintText": p("Param/Mint"), "_citrusText": p("Param/Citrus"),
           "_potentialText": p("Param/Potential"), "_specialBaseImage": p("Special/Base"),
           "_specialText": p("Special/Text")}
    small = 16 if h < 140 else 18
    basic = {"name": "Basic", "components": [rect(size)],
             "children": [image("Picture", size, sprite="bg_deck_slot"),
                          label("Level", "", [w - 8, 24], (0, h / 2 - 14), font=small, color=0xFFFFFF),
                          label("LimitBreak", "", [w - 8, 24], (0, -h / 2 + 14), font=small, color=0xFFFFFF),
                          {"name": "Attribute", "components": [rect([28, 28], (-w / 2 + 16, h / 2 - 16)),
                                                               {"type": "Image"},
                                                               {"type": "CardAttributeImage",
                                                                "_attributeImage": p("Basic/Attribute"),
                                                                "_attributeSpriteList": ATTRIBUTE_SPRITES}]}]}
    rows = [("Name", h / 2 - 14), ("Series", h / 2 - 36), ("Berry", 0), ("Mint", -22), ("Citrus", -44),
            ("Potential", -h / 2 + 14)]
    param = {"name": "Param", "active": False,
             "components": [rect(size), {"type": "Image", "sprite": "bg_deck_slot_param"}],
             "children": [label(n, "", [w - 8, 22], (0, y), font=small) for n, y in rows]}
    return {"name": name,
            "components": [rect(size, pos), {"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"}, cls],
            "children": [basic, param,
                         {"name": "None", "active": False, "components": [rect(size)]},
                         image("EmptyView", size, sprite="deck_slot_empty", active=False),
                         {"name": "Special", "components": [rect([w, 26], (0, -h / 2 - 14))],
                          "children": [image("Base", [w, 26], sprite="bg_deck_special", active=False),
                                       label("Text", "", [w - 8, 24], (0, 0), font=small, color=0xFF2E7A)]}]}


def work_slot(path, name, size, pos):
    """One work slot view: the empty look with its plus, the card cell of
    the card there (its basic, parameter and empty views) and the lock
    mask with the level that opens the slot."""
    w, h = size
    p = lambda rel: at(path, rel)
    c = lambda rel: at(p("Card"), rel)
    small = 16 if h < 140 else 18
    cls = {"type": "WorkDeckItemSlot", "_button": path, "_slot": p("Slot"), "_lockedMask": p("LockedMask"),
           "_lockedDescription": p("LockedMask/Text"), "_cardItem": p("Card"), "_plusImage": p("Slot/Plus")}
    cell = {"type": "CardListItem", "_cardImage": c("Picture"),
            "_viewList": [c("Views/Basic"), c("Views/Param"), c("Views/Empty")], "_level": c("Views/Basic/Level"),
            "_name": c("Views/Param/Name"), "_series": c("Views/Param/Series"), "_param1": c("Views/Param/Berry"),
            "_param2": c("Views/Param/Mint"), "_param3": c("Views/Param/Citrus"), "_viewListRoot": c("Views"),
            "_errorText": c("Error"), "_attributeImage": c("Attribute"), "_exceedText": c("Exceed")}
    rows = [("Name", h / 2 - 14), ("Series", h / 2 - 36), ("Berry", 0), ("Mint", -22), ("Citrus", -44)]
    views = {"name": "Views", "components": [rect(size)],
             "children": [{"name": "Basic", "components": [rect(size)],
                           "children": [label("Level", "", [w - 8, 24], (0, h / 2 - 14), font=small,
                                              color=0xFFFFFF)]},
                          {"name": "Param", "active": False,
                           "components": [rect(size), {"type": "Image", "sprite": "bg_deck_slot_param"}],
                           "children": [label(n, "", [w - 8, 22], (0, y), font=small) for n, y in rows]},
                          {"name": "Empty", "active": False, "components": [rect(size)]}]}
    card = {"name": "Card", "active": False, "components": [rect(size), cell],
            "children": [image("Picture", size, sprite="bg_deck_slot"), views,
                         label("Error", "", [w - 8, 24], (0, 0), font=small),
                         {"name": "Attribute", "components": [rect([28, 28], (-w / 2 + 16, h / 2 - 16)),
                                                              {"type": "Image"},
                                                              {"type": "CardAttributeImage",
                                                               "_attributeImage": c("Attribute"),
                                                               "_attributeSpriteList": ATTRIBUTE_SPRITES}]},
                         label("Exceed", "", [w - 8, 24], (0, -h / 2 + 14), font=small, color=0xFFFFFF)]}
    empty = {"name": "Slot", "components": [rect(size), {"type": "Image", "sprite": "deck_slot_empty"}],
             "children": [image("Plus", [48, 48], sprite="icon_plus")]}
    return {"name": name,
            "components": [rect(size, pos), {"type": "Image", "color": "#00000000"}, {"type": "ButtonBase"}, cls],
            "children": [empty, card,
                         {"name": "LockedMask", "active": False,
                          "components": [rect(size), {"type": "Image", "color": "#000000AA"}],
                          "children": [label("Text", "", [w - 8, h - 8], (0, 0), font=small, color=0xFFFFFF)]}]}


def slot_grid(kind):
    """(size, positions) of the slots of one deck view: the lesson deck in
    one row, the work decks in rows of six."""
    count = SLOTS[kind]
    if kind == "Lesson":
        return [170, 230], [((i - 2) * 190, 0) for i in range(count)]
    rows = (count + 5) // 6
    h = 150 if rows == 2 else 100
    step_y = h + 30
    top = step_y * (rows - 1) / 2
    return [130, h], [((i % 6 - 2.5) * 150, top - (i // 6) * step_y) for i in range(count)]


def deck_item(path, name, kind, pos=(0, 0)):
    size, positions = slot_grid(kind)
    make = slot if kind == "Lesson" else work_slot
    slots = [make(at(path, "Slot%d" % i), "Slot%d" % i, size, xy) for i, xy in enumerate(positions)]
    view_type = "LessonDeckItem" if kind == "Lesson" else "WorkDeckItem"
    mask = {"name": "Mask", "active": False, "components": [rect(VIEW), {"type": "Image", "color": "#00000080"}],
            "children": [text("Text", "", [400, 40], (0, 0), color=0xFFFFFF)]}
    return {"name": name,
            "components": [rect(VIEW, pos),
                           {"type": view_type, "_slotList": [at(path, "Slot%d" % i) for i in range(len(slots))],
                            "_mask": at(path, "Mask")}],
            "children": slots + [mask]}


def deck_parts(path, name, kind):
    """One deck carousel with its dots, arrows, totals, bonus, name and the
    edit and recommend buttons."""
    p = lambda rel: at(path, rel)
    carousel = p("Carousel")
    cls = {"type": "DeckPartsScroller", "_swapObjectConstroller": carousel, "_deckType": kind,
           "_sliderDot": p("Dots"), "_nextArrow": p("NextButton"), "_prevArrow": p("PreviousButton"),
           "_specialBonusRoot": p("SpecialBonus"), "_specialBonusText": p("SpecialBonus/Text"),
           "_attributeImage": p("Attribute"), "_recommendButton": p("RecommendButton"),
           "_editButton": p("EditButton"), "_attributeValueTexts": [p("Berry"), p("Mint"), p("Citrus")],
           "_deckNameText": p("DeckName")}
    swap = {"type": "SwapObjectConstroller", "_startSwapDistance": 30,
            "_moveAnimationTime": 0.25, "_scrollObject0": at(carousel, "Deck0"),
            "_scrollObject1": at(carousel, "Deck1"), "_centerPos": at(carousel, "Center"),
            "_leftPos": at(carousel, "Left"), "_parentSceneObject": carousel,
            "_recycleParentSceneObject": at(carousel, "Recycle"), "_swapObjectDelegate": [carousel],
            "isLoop": True}
    carousel_node = {"name": "Carousel",
                     "components": [rect(VIEW, (0, -20)), {"type": "Image", "color": "#00000000"}, swap,
                                    {"type": "SwapObjectDelegate"}],
                     "children": [{"name": "Center", "components": [rect([0, 0])]},
                                  {"name": "Left", "position": [-PAGE_GAP, 0, 0], "components": [rect([0, 0])]},
                                  {"name": "Recycle", "active": False, "components": [rect([0, 0])]},
                                  deck_item(at(carousel, "Deck0"), "Deck0", kind),
                                  deck_item(at(carousel, "Deck1"), "Deck1", kind)]}
    dots = {"name": "Dots", "components": [rect([200, 24], (0, -205)),
                                           {"type": "SliderDot", "_dot": p("Dots/Dot"), "_activeImage": "dot_on",
                                            "_deActiveImage": "dot_off"}],
            "children": [{"name": "Dot", "active": False, "components": [rect([16, 16]), {"type": "Image"}]}]}
    values = [text(n, "0", [90, 32], (-480 + 100 * i, -245), font=20) for i, n in enumerate(["Berry", "Mint", "Citrus"])]
    bonus = {"name": "SpecialBonus", "active": False,
             "components": [rect([100, 32], (-180, -245)), {"type": "Image", "sprite": "bg_deck_special"}],
             "children": [text("Text", "", [96, 30], (0, 0), font=20, color=0xFF2E7A)]}
    return {"name": name, "components": [rect(SCREEN), cls],
            "children": [carousel_node, dots,
                         {"name": "PreviousButton", "components": [rect([60, 80], (-530, -20)),
                                                                   {"type": "Image", "sprite": "btn_arrow_prev"},
                                                                   {"type": "ButtonBase"}]},
                         {"name": "NextButton", "components": [rect([60, 80], (530, -20)),
                                                               {"type": "Image", "sprite": "btn_arrow_next"},
                                                               {"type": "ButtonBase"}]},
                         {"name": "Attribute", "components": [rect([40, 40], (-430, 170)), {"type": "Image"},
                                                              {"type": "CardAttributeImage",
                                                               "_attributeImage": p("Attribute"),
                                                               "_attributeSpriteList": ATTRIBUTE_SPRITES}]},
                         text("DeckName", "", [300, 40], (-250, 170)),
                         button("EditButton", "編集", [120, 56], (200, 170)),
                         button("RecommendButton", "おすすめ", [120, 56], (350, 170)),
                         bonus] + values}


def deck_page():
    cls = {"type": "DeckController", "_lessonTab": "Tabs/Lesson", "_workTab": "Tabs/Work",
           "_specialTab": "Tabs/SpecialWork", "_descriptionText": "Description",
           "_viewChangeButton": "ViewChangeButton", "_skillButton": "SkillButton",
           "_profileButton": "ProfileButton", "_profileLabel": "ProfileButton/Label"}
    roots = []
    for kind in KINDS:
        root = kind + "Root"
        cls["_%sRoot" % (kind[0].lower() + kind[1:])] = root
        cls["_%sDeckParts" % (kind[0].lower() + kind[1:])] = root + "/Parts"
        roots.append({"name": root, "components": [rect(SCREEN)],
                      "children": [deck_parts(root + "/Parts", "Parts", kind)]})
    tabs = {"name": "Tabs", "components": [rect([600, 60], (0, 230))],
            "children": [{"name": kind, "components": [rect([120, 56], ((i - 1) * 200, 0)),
                                                       {"type": "Image", "sprite": "tab_info_frame"},
                                                       {"type": "ButtonBase"}]}
                         for i, kind in enumerate(KINDS)]}
    return {"name": "MainContent", "layer": "UI", "components": [rect(SCREEN), cls],
            "children": roots + [tabs, text("Description", "スロットをタップしてカードを選ぼう", [220, 30], (-440, 230),
                                              font=16),
                                 button("ViewChangeButton", "表示切替", [120, 56], (-50, -275)),
                                 button("SkillButton", "スキル", [120, 56], (100, -275)),
                                 button("ProfileButton", "", [220, 56], (350, -275))]}


def write_layouts(root):
    bundles = os.path.join(root, "bundles")
    widgets = os.path.join(root, "resources")
    write(bundles, "initial/page/deck/index/MainContent", deck_page())
    size, _ = slot_grid("Lesson")
    write(widgets, "components/widgets/LessonDeckItemSlot", slot("", "LessonDeckItemSlot", size, (0, 0)))
    write(widgets, "components/widgets/LessonDeckItem", deck_item("", "LessonDeckItem", "Lesson"))
    write(widgets, "components/widgets/WorkDeckItem", deck_item("", "WorkDeckItem", "Work"))
    write(widgets, "components/widgets/DeckPartsScroller", deck_parts("", "DeckPartsScroller", "Lesson"))
