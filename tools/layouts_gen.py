#!/usr/bin/env python3
"""Writes every layout file of layouts/ from its description in
tools/layouts/: one module an area of the app, each with write_layouts(root),
all made of the pieces of layouts/kit.py and layouts/parts.py and written by
kit.write.

    tools/layouts_gen.py [layouts-folder]

The output is checked in (layouts/); change the description and run this
again rather than editing a file by hand (tools/check_generated.py fails
on a file that differs from what this writes).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from layouts import (  # noqa: E402
    card_detail, card_list, card_popup, debug, deck, deck_select, end_of_service, event_popups, event_popups_b,
    event_kinds, event_ranking, event_result, event_story, event_top, exchange, gacha, header, home, home_popup, lesson,
    lesson_game, lesson_widgets, login_bonus, memory, menu, missions, notice, popups, potential, prize, shop, skill_cut_in, story,
    tips, title, transfer, tutorial, widgets, work, work_game, work_popup)
from layouts import event_mcp  # noqa: E402
from layouts import event_prd  # noqa: E402
from layouts import event_guild  # noqa: E402
from layouts import album  # noqa: E402
from layouts import campaigns  # noqa: E402

# Every area's layouts; no area reads another's files, so the order is free.
AREAS = [card_detail, card_list, card_popup, debug, deck, deck_select, end_of_service, event_popups, event_popups_b,
         event_kinds, event_ranking, event_result, event_story, event_top, exchange, gacha, header, home, home_popup,
         lesson, lesson_game, lesson_widgets, login_bonus, memory, menu, notice, popups, potential, prize, shop,
         skill_cut_in, story, tips, title, transfer, tutorial, widgets, work, work_game, work_popup,
         missions]
AREAS.append(event_mcp)
AREAS.append(event_prd)
AREAS.append(event_guild)
AREAS.append(album)
AREAS.append(campaigns)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                              "layouts")
    for area in AREAS:
        area.write_layouts(root)


if __name__ == "__main__":
    main()
