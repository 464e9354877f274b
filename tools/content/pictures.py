"""The content set's small pictures: a card picture in two sizes for every
card, a standing picture of every character, a background for every gacha
an icon for every item and a trophy for every level's rank and grade, each a PNG of a few kilobytes drawn here from
numbers (the same run writes the same bytes). The store builder turns each
into one bundle named after its path below content/textures, holding the
picture as a sprite of the PNG's size; the paths are the ones the client's
pages load them by. The tips pictures beside them are kept as they are.

Each kind has its own size (small card 64x64, icon 72x72, medium card
120x168, character 160x280, background 284x160, trophy 96x96, large card 280x200 with its
frame of that size and its name plate 280x40), so a picture shown by its
sprite name and size is told from another kind's of the same name. The
large card is three pictures, as the detail pages lay them over each other:
the artwork, the frame of its frame type and rarity, and the name plate of
its image, rarity and member.
"""
import functools
import math
import os
import shutil
import struct
import zlib

# The folders below content/textures this file writes; whatever else is
# there (the tips pictures) is left alone.
FOLDERS = {
    "card_s": "partial/textures/card/s/bg",
    "card_m": "partial/textures/card/m/bg",
    "card_s_exceeded": "partial/textures/card/s/bg2",
    "card_m_exceeded": "partial/textures/card/m/bg2",
    "card_l": "partial/textures/card/l/bg",
    "card_l_exceeded": "partial/textures/card/l/bg2",
    "card_l_frame": "partial/textures/card/l/frame",
    "card_l_name": "partial/textures/card/l/name",
    "member": "partial/textures/zemra/member",
    "gacha": "partial/textures/zemra/gacha",
    "item": "initial/textures/page/zemra/item/universal",
    "trophy": "initial/textures/page/zemra/trophy/universal",
}

# The trophy of each grade, one colour a grade (bronze, silver, gold).
GRADE_COLOURS = {1: (196, 124, 72), 2: (176, 186, 200), 3: (236, 192, 64)}

# The three attributes' colours, and one hue a character.
ATTRIBUTE_COLOURS = {1: (236, 112, 160), 2: (96, 150, 232), 3: (246, 168, 64)}
CHARA_COLOURS = [(120, 72, 48), (40, 40, 56), (200, 150, 80), (150, 60, 70), (70, 90, 150), (230, 200, 120),
                 (90, 60, 110), (170, 90, 40), (60, 110, 90)]


class Canvas:
    """Pixels of red, green, blue and alpha bytes, row by row."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.data = bytearray(bytes(fill) * (width * height))

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            r, g, b, a = colour if len(colour) == 4 else (*colour, 255)
            d = self.data
            i = (y * self.width + x) * 4
            if a >= 255 or d[i + 3] == 0:
                d[i:i + 4] = bytes((r, g, b, a))
                return
            t = a / 255.0
            d[i], d[i + 1], d[i + 2] = (round(d[i] * (1 - t) + r * t), round(d[i + 1] * (1 - t) + g * t),
                                        round(d[i + 2] * (1 - t) + b * t))
            d[i + 3] = max(d[i + 3], a)

    def gradient(self, top, bottom):
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            colour = tuple(round(a * (1 - t) + b * t) for a, b in zip(top, bottom))
            if len(colour) == 3 or colour[3] >= 255:
                # An opaque row replaces what is there: set it whole.
                stride = self.width * 4
                self.data[y * stride:(y + 1) * stride] = bytes((*colour[:3], 255)) * self.width
                continue
            for x in range(self.width):
                self.put(x, y, colour)

    def span(self, y, x0, x1, colour):
        """Puts the colour on the pixels x0 to x1 (included) of row y."""
        x0, x1 = max(x0, 0), min(x1, self.width - 1)
        if not 0 <= y < self.height or x0 > x1:
            return
        if len(colour) == 3 or colour[3] >= 255:
            i = (y * self.width + x0) * 4
            self.data[i:i + (x1 - x0 + 1) * 4] = bytes((*colour[:3], 255)) * (x1 - x0 + 1)
            return
        for x in range(x0, x1 + 1):
            self.put(x, y, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        # Each row of a convex shape is one run of pixels.
        for y in range(int(cy - ry), int(cy + ry) + 1):
            row = ((y - cy) / ry) ** 2
            inside = [x for x in range(int(cx - rx), int(cx + rx) + 1) if ((x - cx) / rx) ** 2 + row <= 1]
            if inside:
                self.span(y, inside[0], inside[-1], colour)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(int(y0), int(y1)):
            self.span(y, int(x0), int(x1) - 1, colour)

    def diamond(self, cx, cy, r, colour):
        for y in range(int(cy - r), int(cy + r) + 1):
            inside = [x for x in range(int(cx - r), int(cx + r) + 1) if abs(x - cx) + abs(y - cy) <= r]
            if inside:
                self.span(y, inside[0], inside[-1], colour)

    def border(self, width, colour):
        # The pixels less than `width` from an edge, each once.
        for y in range(self.height):
            if y < width or y > self.height - 1 - width:
                self.span(y, 0, self.width - 1, colour)
            elif 2 * width >= self.width:
                self.span(y, 0, self.width - 1, colour)
            else:
                self.span(y, 0, width - 1, colour)
                self.span(y, self.width - width, self.width - 1, colour)

    def png(self):
        # The sub filter (each byte less the byte of the pixel before it,
        # modulo 256): most rows are runs of one colour. The row's bytes are
        # taken as one number and the lanes subtracted at once, none borrowing
        # from the next.
        stride = self.width * 4
        flat = bytes(self.data)
        high = int.from_bytes(b"\x80" * stride, "big")
        low = int.from_bytes(b"\x7f" * stride, "big")
        rows = bytearray()
        for y in range(self.height):
            row = flat[y * stride:(y + 1) * stride]
            current = int.from_bytes(row, "big")
            previous = int.from_bytes(b"\0\0\0\0" + row[:-4], "big")
            rows.append(1)
            rows += (((current | high) - (previous & low)) ^ ((current ^ ~previous) & high)).to_bytes(stride, "big")

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                chunk(b"IEND", b""))


def lighter(colour, share):
    return tuple(round(c + (255 - c) * share) for c in colour)


def darker(colour, share):
    return tuple(round(c * (1 - share)) for c in colour)


def figure(canvas, cx, top, scale, hair, outfit):
    """A standing figure: hair, face, body, from `top` down."""
    skin = (250, 224, 204)
    canvas.ellipse(cx, top + 26 * scale, 24 * scale, 26 * scale, hair)
    canvas.ellipse(cx, top + 30 * scale, 18 * scale, 20 * scale, skin)
    canvas.rect(cx - 6 * scale, top + 48 * scale, cx + 6 * scale, top + 58 * scale, skin)
    canvas.ellipse(cx, top + 96 * scale, 30 * scale, 42 * scale, outfit)
    canvas.ellipse(cx - 7 * scale, top + 30 * scale, 2.5 * scale, 3 * scale, (60, 40, 50))
    canvas.ellipse(cx + 7 * scale, top + 30 * scale, 2.5 * scale, 3 * scale, (60, 40, 50))


def card(row, width, height):
    colour = ATTRIBUTE_COLOURS.get(int(row["attribute"]), (160, 160, 160))
    chara = int(row["charaId"])
    hair = CHARA_COLOURS[(chara - 1) % len(CHARA_COLOURS)]
    c = Canvas(width, height)
    c.gradient(lighter(colour, 0.7), colour)
    scale = min(width / 80, height / 120)
    figure(c, width / 2, height * 0.12, scale, hair, darker(colour, 0.25))
    for i in range(int(row["rarity"])):
        c.diamond(6 + i * 9 * scale / 1.4 + 3, 7, max(2, 3 * scale / 1.4), (255, 236, 120))
    c.border(max(2, width // 30), darker(colour, 0.45))
    return c


def large_frame(rarity):
    c = Canvas(280, 200)
    c.border(6, darker((200, 170, 90), 0.1 * (3 - rarity)))
    for i in range(rarity):
        c.diamond(16 + i * 18, 16, 7, (255, 236, 120))
    return c


def name_plate(row):
    colour = ATTRIBUTE_COLOURS.get(int(row["attribute"]), (160, 160, 160))
    c = Canvas(280, 40)
    c.rect(0, 0, 280, 40, darker(colour, 0.35) + (200,))
    hair = CHARA_COLOURS[(int(row["charaId"]) - 1) % len(CHARA_COLOURS)]
    c.ellipse(20, 20, 12, 12, hair)
    return c


def two(value):
    return "%02d" % int(value)


@functools.lru_cache(maxsize=None)
def member_png(chara):
    """A member's picture is the same for every image and expression."""
    return member(chara).png()


def member(chara):
    hair = CHARA_COLOURS[(chara - 1) % len(CHARA_COLOURS)]
    outfit = list(ATTRIBUTE_COLOURS.values())[(chara - 1) % 3]
    c = Canvas(160, 280)
    figure(c, 80, 20, 2.0, hair, outfit)
    return c


def gacha_background(gacha):
    base = list(ATTRIBUTE_COLOURS.values())[(gacha - 1) % 3]
    c = Canvas(284, 160)
    c.gradient(lighter(base, 0.8), darker(base, 0.2))
    for ray in range(12):
        angle = ray * math.pi / 6 + gacha * 0.3
        for step in range(0, 170, 2):
            x, y = 142 + math.cos(angle) * step, 80 + math.sin(angle) * step
            c.ellipse(x, y, 1 + step / 40, 1 + step / 40, (255, 255, 255, 60))
    c.ellipse(142, 80, 26, 26, (255, 250, 220, 200))
    return c


def item_icon(row):
    kind, ident = row["type"], int(row["id"])
    c = Canvas(72, 72)
    if kind == "Flower":
        petal = list(ATTRIBUTE_COLOURS.values())[ident % 3]
        for i in range(5):
            a = i * 2 * math.pi / 5
            c.ellipse(36 + math.cos(a) * 15, 36 + math.sin(a) * 15, 12, 12, petal)
        c.ellipse(36, 36, 9, 9, (255, 220, 90))
    elif kind == "Candy":
        wrap = list(ATTRIBUTE_COLOURS.values())[ident % 3]
        c.diamond(12, 36, 11, lighter(wrap, 0.4))
        c.diamond(60, 36, 11, lighter(wrap, 0.4))
        c.ellipse(36, 36, 20, 15, wrap)
        c.ellipse(30, 31, 6, 4, (255, 255, 255, 150))
    else:
        gem = [(120, 200, 240), (240, 190, 70), (190, 120, 230), (120, 210, 140), (240, 120, 120)][ident % 5]
        c.diamond(36, 36, 28, darker(gem, 0.3))
        c.diamond(36, 36, 22, gem)
        c.diamond(30, 30, 7, (255, 255, 255, 160))
    return c


def trophy(rank, grade):
    """A cup of the grade's colour with one notch a rank, up to ten."""
    metal = GRADE_COLOURS.get(grade, GRADE_COLOURS[1])
    c = Canvas(96, 96)
    c.ellipse(48, 36, 30, 26, metal)
    c.ellipse(40, 28, 9, 7, lighter(metal, 0.5))
    c.diamond(48, 70, 12, darker(metal, 0.2))
    for i in range(min(rank, 10)):
        c.span(86, 8 + i * 8, 12 + i * 8, darker(metal, 0.35))
    return c


def write_pictures(out, tables):
    """Writes every picture below out/textures from the card, chara, gacha,
    item and level tables; the number written."""
    root = os.path.join(out, "textures")
    for folder in FOLDERS.values():
        shutil.rmtree(os.path.join(root, folder), ignore_errors=True)
    pictures = []
    for row in tables["card"]:
        pictures.append((FOLDERS["card_s"] + "/%s" % row["id"], card(row, 64, 64)))
        pictures.append((FOLDERS["card_m"] + "/%s" % row["id"], card(row, 120, 168)))
        # A card with a special picture shows it once limit-broken.
        if str(row.get("hasSpecial", "0")) == "1":
            pictures.append((FOLDERS["card_s_exceeded"] + "/%s" % row["id"], card(row, 64, 64)))
            pictures.append((FOLDERS["card_m_exceeded"] + "/%s" % row["id"], card(row, 120, 168)))
    frames = set()
    for row in tables["card"]:
        pictures.append((FOLDERS["card_l"] + "/%s" % row["id"], card(row, 280, 200)))
        if str(row.get("hasSpecial", "0")) == "1":
            pictures.append((FOLDERS["card_l_exceeded"] + "/%s" % row["id"], card(row, 280, 200)))
        frames.add((two(row["frameTypeId"]), two(row["rarity"])))
        pictures.append((FOLDERS["card_l_name"] + "/l_%s_%s_%s" % (two(row["imageId"]), two(row["rarity"]),
                                                                    two(row["charaId"])), name_plate(row)))
    for frame_type, rarity in sorted(frames):
        pictures.append((FOLDERS["card_l_frame"] + "/l_%s_%s" % (frame_type, rarity), large_frame(int(rarity))))
    for row in tables["chara"]:
        chara = int(row["id"])
        # The member picture the pages load first: image 1, expression "a".
        pictures.append((FOLDERS["member"] + "/%d/%d_1_a" % (chara, chara), member_png(chara)))
        # A work's members show its picture with the work's expression of
        # success or failure (the event works reuse these pictures).
        for image, expression in sorted({(w["image"], w[e]) for w in tables["work"]
                                         for e in ("successExpression", "failureExpression")}):
            pictures.append((FOLDERS["member"] + "/%d/%d_%s_%s" % (chara, chara, image, expression), member_png(chara)))
    for row in tables["gacha"]:
        pictures.append((FOLDERS["gacha"] + "/%s/universal/gacha_bg" % row["id"], gacha_background(int(row["id"]))))
    for row in tables["item"]:
        pictures.append((FOLDERS["item"] + "/%s" % row["id"], item_icon(row)))
    # The trophy of every level's rank and grade, named rank then grade in
    # three digits ("3002").
    for rank, grade in sorted({(int(r["rank"]), int(r["gradeId"])) for r in tables["level"]}):
        pictures.append((FOLDERS["trophy"] + "/%d%03d" % (rank, grade), trophy(rank, grade)))
    for name, picture in pictures:
        path = os.path.join(root, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(picture if isinstance(picture, bytes) else picture.png())
    return len(pictures)
