"""The built-in pictures: one small PNG for every sprite a layout of layouts/
names (backgrounds, frames, buttons, tabs, marks and icons), drawn here from
the sprite's name and the size the layouts give it, so the browser view
shows a game rather than boxes. Nothing comes from outside: shapes and
colours are picked by the words of the name (a "btn_" is a rounded button, a
"_frame" an outline, "mint", "citrus" and "berry" the attributes' colours, a
"_off" a dimmed one, "arrow_left" an arrow), and a button or mark that
carries no picture of its own shows a short label of its last word in a
small pixel font. The same run writes the same bytes.

The pictures go to content/pictures/<sprite>.png; the share folder carries
them as resources/pictures, built into the app as its own pictures are, so
they take no part in the download.
"""
import collections
import hashlib
import json
import os
import re
import shutil

import pictures

FOLDER = "pictures"
# The longest side a picture is drawn at; the browser scales it to its place.
MAX_SIDE = 160
DEFAULT_SIZE = (64, 64)
PLAIN = re.compile(r"[0-9A-Za-z_.-]+")

ATTRIBUTES = {"berry": (236, 112, 160), "mint": (96, 190, 160), "citrus": (246, 168, 64)}
NEUTRAL = (150, 140, 200)

# A 5x7 pixel font: each glyph is seven rows of five bits, the high bit left.
FONT = {
    "A": (0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11), "B": (0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E),
    "C": (0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E), "D": (0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E),
    "E": (0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F), "F": (0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10),
    "G": (0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F), "H": (0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11),
    "I": (0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E), "J": (0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C),
    "K": (0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11), "L": (0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F),
    "M": (0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11), "N": (0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11),
    "O": (0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E), "P": (0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10),
    "Q": (0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D), "R": (0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11),
    "S": (0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E), "T": (0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04),
    "U": (0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E), "V": (0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04),
    "W": (0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A), "X": (0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11),
    "Y": (0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04), "Z": (0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F),
    "0": (0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E), "1": (0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E),
    "2": (0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F), "3": (0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E),
    "4": (0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02), "5": (0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E),
    "6": (0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E), "7": (0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08),
    "8": (0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E), "9": (0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C),
}


def sprite_sizes(layouts):
    """Every plain sprite name the layouts give, with the size an image of it
    takes most often (none when no image of it has a size)."""
    sizes = collections.defaultdict(collections.Counter)
    named = set()

    def names_in(value):
        values = value if isinstance(value, list) else [value]
        return [v for v in values if isinstance(v, str) and PLAIN.fullmatch(v)]

    def walk(node):
        if isinstance(node, dict):
            components = [c for c in node.get("components", []) if isinstance(c, dict)]
            rect = next((c.get("sizeDelta") for c in components if c.get("type") == "RectTransform"), None)
            for component in components:
                for key, value in component.items():
                    # Sprite fields, and the choice button's list of backgrounds.
                    if "sprite" not in key.lower() and key != "patterns":
                        continue
                    for name in names_in(value):
                        named.add(name)
                        if key == "sprite" and isinstance(rect, list) and len(rect) == 2:
                            w, h = (abs(int(v)) for v in rect)
                            if w > 0 and h > 0:
                                sizes[name][(w, h)] += 1
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    for root, _, files in os.walk(layouts):
        for name in sorted(files):
            if name.endswith(".json"):
                with open(os.path.join(root, name), encoding="utf-8") as f:
                    walk(json.load(f))
    return {name: (sizes[name].most_common(1)[0][0] if sizes[name] else None) for name in sorted(named)}


def drawn_size(size):
    w, h = size or DEFAULT_SIZE
    scale = min(1.0, MAX_SIDE / max(w, h))
    return max(4, round(w * scale)), max(4, round(h * scale))


def hue(name):
    """A soft colour of its own for a name."""
    digest = hashlib.sha256(name.encode()).digest()
    return tuple(110 + digest[i] % 120 for i in range(3))


def words(name):
    return name.lower().split("_")


def base_colour(name):
    w = words(name)
    for attribute, colour in ATTRIBUTES.items():
        if attribute in w:
            return colour
    if "positive" in w or "draw" in w or "start" in w or "receive" in w:
        return (240, 110, 150)
    if "negative" in w or "close" in w or "back" in w or "retire" in w:
        return (120, 130, 160)
    if "all" in w or "common" in w:
        return NEUTRAL
    return hue(name)


def dimmed(colour):
    grey = sum(colour) // 3
    return tuple(round(c * 0.35 + grey * 0.45) for c in colour)


def rounded(c, x0, y0, x1, y1, radius, colour):
    radius = max(0, min(radius, (x1 - x0) // 2, (y1 - y0) // 2))
    for y in range(int(y0), int(y1)):
        for x in range(int(x0), int(x1)):
            dx = max(x0 + radius - x - 0.5, 0, x + 0.5 - (x1 - radius))
            dy = max(y0 + radius - y - 0.5, 0, y + 0.5 - (y1 - radius))
            if dx * dx + dy * dy <= radius * radius:
                c.put(x, y, colour)


def label(c, text, colour):
    """`text` in the pixel font, as large as fits, in the middle."""
    text = "".join(ch for ch in text.upper() if ch in FONT)[:4]
    if not text:
        return
    width = len(text) * 6 - 1
    scale = max(1, min((c.width - 4) // width, (c.height - 4) // 7))
    if scale * width > c.width or scale * 7 > c.height:
        return
    x0 = (c.width - scale * width) // 2
    y0 = (c.height - scale * 7) // 2
    for i, ch in enumerate(text):
        for row, bits in enumerate(FONT[ch]):
            for col in range(5):
                if bits & (0x10 >> col):
                    c.rect(x0 + (i * 6 + col) * scale, y0 + row * scale, x0 + (i * 6 + col + 1) * scale,
                           y0 + (row + 1) * scale, colour)


def arrow(c, direction, colour):
    w, h = c.width, c.height
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.32
    for y in range(h):
        for x in range(w):
            dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
            if direction in ("left", "prev"):
                dx = -dx
            elif direction == "up":
                dx, dy = -dy, dx
            elif direction == "down":
                dx, dy = dy, dx
            if -1 <= dx <= 1 and abs(dy) <= (1 - dx) / 2 * 1.2:
                c.put(x, y, colour)


def glyph(c, name, colour):
    """A mark for the buttons whose name says what they do; False for the others."""
    w = words(name)
    cx, cy, r = c.width / 2, c.height / 2, min(c.width, c.height) * 0.3
    thick = max(1, round(r / 4))
    for direction in ("left", "right", "up", "down", "prev", "next"):
        if "arrow" in w and direction in w:
            arrow(c, direction, colour)
            return True
    if "close" in w:
        for t in range(-int(r), int(r) + 1):
            c.rect(cx + t - thick, cy + t - thick, cx + t + thick, cy + t + thick, colour)
            c.rect(cx + t - thick, cy - t - thick, cx + t + thick, cy - t + thick, colour)
        return True
    if "plus" in w or "minus" in w:
        c.rect(cx - r, cy - thick, cx + r, cy + thick, colour)
        if "plus" in w:
            c.rect(cx - thick, cy - r, cx + thick, cy + r, colour)
        return True
    if "menu" in w:
        for i in (-1, 0, 1):
            c.rect(cx - r, cy + i * r * 0.7 - thick, cx + r, cy + i * r * 0.7 + thick, colour)
        return True
    if "pause" in w:
        c.rect(cx - r * 0.7, cy - r, cx - r * 0.2, cy + r, colour)
        c.rect(cx + r * 0.2, cy - r, cx + r * 0.7, cy + r, colour)
        return True
    if "home" in w:
        for y in range(int(cy - r), int(cy)):
            half = (y - (cy - r)) * 1.1
            c.rect(cx - half, y, cx + half, y + 1, colour)
        c.rect(cx - r * 0.7, cy, cx + r * 0.7, cy + r, colour)
        return True
    if "check" in w:
        for t in range(int(r)):
            c.rect(cx - r + t * 0.6, cy + t * 0.5, cx - r + t * 0.6 + thick * 2, cy + t * 0.5 + thick * 2, colour)
            c.rect(cx - r * 0.4 + t * 1.2, cy + r * 0.5 - t * 1.2, cx - r * 0.4 + t * 1.2 + thick * 2,
                   cy + r * 0.5 - t * 1.2 + thick * 2, colour)
        return True
    if "star" in w or "exceed" in w:
        c.diamond(cx, cy, r * 1.3, colour)
        return True
    return False


def draw(name, size):
    w, h = drawn_size(size)
    c = pictures.Canvas(w, h)
    ws = words(name)
    colour = base_colour(name)
    off = "off" in ws or "disable" in ws or "locked" in ws or "lock" in ws
    if off:
        colour = dimmed(colour)
    if "chara" in ws or "sd" in ws or ("select" in ws and "tutorial" in ws):
        number = next((int(x) for x in ws if x.isdigit()), 1)
        c.gradient(pictures.lighter(colour, 0.7), colour)
        hair = pictures.CHARA_COLOURS[(number - 1) % len(pictures.CHARA_COLOURS)]
        scale = min(w / 80, h / 120)
        pictures.figure(c, w / 2, h * 0.08, scale, hair, pictures.darker(colour, 0.25))
        if "name" in ws:
            label(c, str(number), (255, 255, 255))
    elif "bg" in ws or "band" in ws or "background" in ws or "curtain" in ws or "mask" in ws or name.endswith("_bg"):
        c.gradient(pictures.lighter(colour, 0.55), pictures.darker(colour, 0.15))
    elif "frame" in ws or "line" in ws or "slot" in ws or "cell" in ws or "entry" in ws:
        rounded(c, 0, 0, w, h, min(w, h) // 8, pictures.lighter(colour, 0.8) + (170,))
        c.border(max(1, min(w, h) // 24), pictures.darker(colour, 0.2))
    elif "dot" in ws or "pip" in ws or "circle" in ws or "ripple" in ws:
        c.ellipse(w / 2 - 0.5, h / 2 - 0.5, w / 2 - 0.5, h / 2 - 0.5, colour if not off else dimmed(colour))
        if off:
            c.ellipse(w / 2 - 0.5, h / 2 - 0.5, w / 2 - 2.5, h / 2 - 2.5, (255, 255, 255, 200))
    elif "gauge" in ws or "bar" in ws:
        rounded(c, 0, 0, w, h, h // 2, pictures.darker(colour, 0.1))
        if "bg" not in ws:
            rounded(c, 1, 1, w - 1, h - 1, h // 2, pictures.lighter(colour, 0.3))
    elif "balloon" in ws or "toast" in ws or "badge" in ws or "new" in ws:
        rounded(c, 0, 0, w, h, min(w, h) // 2, (240, 80, 90) if "badge" in ws or "new" in ws else colour)
        if "new" in ws:
            label(c, "NEW", (255, 255, 255))
    else:
        # Buttons, tabs, toggles, icons and marks: a rounded face with a
        # mark or a label of the name's last word.
        rounded(c, 0, 0, w, h, min(w, h) // 4, pictures.darker(colour, 0.25))
        rounded(c, 1, 1, w - 1, h - 2, min(w, h) // 4, colour)
        c.rect(2, 2, w - 2, max(3, h // 3), pictures.lighter(colour, 0.35) + (110,))
        ink = (255, 255, 255) if not off else (225, 225, 225)
        if not glyph(c, name, ink) and "btn" not in ws and "tab" not in ws and "toggle" not in ws:
            last = next((x for x in reversed(ws) if x not in ("on", "off", "icon") and not x.isdigit()), "")
            number = next((x for x in reversed(ws) if x.isdigit()), "")
            label(c, number or last[:4], ink)
    return c


def write_ui_pictures(repo, out):
    """Writes content/pictures/<sprite>.png for every sprite the layouts name;
    the number written and their bytes."""
    folder = os.path.join(out, FOLDER)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    total = 0
    sizes = sprite_sizes(os.path.join(repo, "layouts"))
    for name, size in sizes.items():
        data = draw(name, size).png()
        total += len(data)
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(data)
    return len(sizes), total
