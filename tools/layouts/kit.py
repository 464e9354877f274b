"""What every layout description is made of, and the one writer of layout
files.

A layout is a tree of objects, each a dict as the layout reader takes it:

    node("Banner", rect([260, 420], (-420, 40)), image("work_list_cell"), comp("ButtonBase"),
         comp("WorkListItem", _workImage=ref("Picture"), _button=ref()),
         children=[node("Picture", rect([240, 240], (0, 60)), image())])

A component is comp(type, **properties); enum-valued properties take the
value's name ("MiddleCenter"). A property that points at another object of
the layout is ref(path), the path taken from the object the component sits
on: ref() is that object, ref("Picture") its child, ref("../Frame") a
sibling, ref("/Video") the root's child. The writer turns each into the
path from the layout's root that the reader resolves, so one description
serves wherever it is placed.

write() leaves out every value that equals what the reader starts from
(DEFAULTS) and writes the rest compactly, one short value a line.
"""
import json
import os

SCREEN = [1136, 640]


class Ref:
    """A path to an object of the same layout, from the object holding the
    component ("" is that object, ".." steps up, a leading "/" starts from
    the root)."""

    def __init__(self, path=""):
        self.path = path

    def resolve(self, here):
        parts = here.split("/") if here and not self.path.startswith("/") else []
        for step in self.path.split("/") if self.path else []:
            if step == "..":
                if not parts:
                    raise ValueError("reference %r leaves the layout from %r" % (self.path, here))
                parts.pop()
            elif step not in ("", "."):
                parts.append(step)
        return "/".join(parts)

    def __repr__(self):
        return "ref(%r)" % self.path


def ref(path=""):
    return Ref(path)


def refs(*paths):
    return [Ref(p) for p in paths]


def node(name, *components, children=None, active=None, layer=None, tag=None, position=None, scale=None):
    """One object: its components in order, then its children."""
    n = {"name": name}
    for key, value in (("active", active), ("tag", tag), ("layer", layer), ("position", position), ("scale", scale)):
        if value is not None:
            n[key] = list(value) if isinstance(value, tuple) else value
    n["components"] = [c for c in components if c is not None]
    if children:
        n["children"] = [c for c in children if c is not None]
    return n


def place(n, name=None, pos=None, **keys):
    """A built object placed in another layout: renamed, moved (its
    RectTransform's position) and with object keys (active, scale...) set."""
    if name is not None:
        n["name"] = name
    if pos is not None:
        transform = n["components"][0]
        if transform["type"] != "RectTransform":
            raise ValueError("%s: no RectTransform to place" % n["name"])
        transform["anchoredPosition"] = list(pos)
    for key, value in keys.items():
        if key not in OBJECT_DEFAULTS:
            raise ValueError("%s: %s is not an object key" % (n["name"], key))
        n[key] = list(value) if isinstance(value, tuple) else value
    return n


def comp(type_, **properties):
    c = {"type": type_}
    c.update(properties)
    return c


def rect(size=None, pos=None, anchor_min=None, anchor_max=None, pivot=None, **more):
    """A RectTransform: size and position, anchors and pivot where they are
    not the centre."""
    r = {"type": "RectTransform"}
    for key, value in (("sizeDelta", size), ("anchoredPosition", pos), ("anchorMin", anchor_min),
                       ("anchorMax", anchor_max), ("pivot", pivot)):
        if value is not None:
            r[key] = list(value)
    r.update(more)
    return r


def stretch(size=(0, 0), pos=None):
    """A RectTransform that fills its parent, `size` added to the parent's."""
    return rect(size, pos, anchor_min=(0, 0), anchor_max=(1, 1))


def image(sprite=None, **properties):
    c = {"type": "Image"}
    if sprite is not None:
        c["sprite"] = sprite
    c.update(properties)
    return c


def label(content=None, font=None, **properties):
    """A Text component."""
    c = {"type": "Text"}
    if content is not None:
        c["text"] = content
    if font is not None:
        c["fontSize"] = font
    c.update(properties)
    return c


# What the reader starts from: a value equal to these is left out of the
# file. Only plain fields are listed (no property whose setter does more
# than store the value), so leaving one out changes nothing.
OBJECT_DEFAULTS = {"active": [True], "tag": ["Untagged"], "layer": [0, "Default"], "position": [[0, 0, 0]],
                   "scale": [[1, 1, 1]]}
_WHITE = ([1, 1, 1, 1], "#FFFFFF", "#FFFFFFFF", "#ffffff", "#ffffffff")
DEFAULTS = {
    "RectTransform": {"sizeDelta": [[100, 100]], "anchoredPosition": [[0, 0]], "anchorMin": [[0.5, 0.5]],
                      "anchorMax": [[0.5, 0.5]], "pivot": [[0.5, 0.5]], "localEulerAngles": [[0, 0, 0]]},
    "Image": {"sprite": [""], "color": _WHITE, "raycastTarget": [True], "spriteWidth": [0], "spriteHeight": [0]},
    "Text": {"text": [""], "fontSize": [14], "color": _WHITE, "raycastTarget": [False], "lineSpacing": [1],
             "alignment": ["UpperLeft"], "supportRichText": [True]},
    "TextBase": {"fontSize": [14], "colorType": [0xFFFFFF], "checkOutline": [False],
                 "useToolkitOutlineComponent": [False], "outlineColorType": [0xFFFFFF], "_lineSpaceRatioJp": [1],
                 "_lineSpaceRatioKr": [1], "_forceUseDefinedLanguage": [False], "_customLanguage": [1],
                 "_messageId": [""]},
    "CanvasGroup": {"alpha": [1], "interactable": [True], "blocksRaycasts": [True], "ignoreParentGroups": [False]},
    "Slider": {"minValue": [0], "maxValue": [1], "wholeNumbers": [False]},
    # Values the shared pieces pass on as they come (a button row of the
    # two usual buttons, the first boost, the lesson deck...).
    "PopupButtonRoot": {"_options": [[{"type": "Negative", "messageId": "message_cancel"},
                                      {"type": "Positive", "messageId": "message_ok"}]]},
    "DeckPartsScroller": {"_deckType": ["Lesson"]},
    "SkillSkeletonMotion": {"_start_motion": ["wait"]},
    "WorkDetailBoostButton": {"_activityPoint": [1]},
    "CardEffectPattern": {"countPattern": [0], "effectCard": [[]]},
}


def _plain(value):
    """Whole numbers as integers (the reader takes 2 and 2.0 alike, and a
    whole-number field takes only the first)."""
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, list):
        return [_plain(v) for v in value]
    if isinstance(value, tuple):
        return [_plain(v) for v in value]
    if isinstance(value, dict):
        return {k: _plain(v) for k, v in value.items()}
    return value


def _same(a, b):
    """Equal as the reader sees it: true is not 1, "#ffffff" is "#FFFFFF"."""
    if isinstance(a, bool) or isinstance(b, bool):
        return isinstance(a, bool) and isinstance(b, bool) and a == b
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return a == b
    if isinstance(a, str) and isinstance(b, str):
        return a == b or (a.startswith("#") and a.upper() == b.upper())
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(_same(x, y) for x, y in zip(a, b))
    if isinstance(a, dict) and isinstance(b, dict):
        return a.keys() == b.keys() and all(_same(a[key], b[key]) for key in a)
    return False


def _resolve(value, here, seen):
    if isinstance(value, Ref):
        path = value.resolve(here)
        seen.append((here, value, path))
        return path
    if isinstance(value, (list, tuple)):
        return [_resolve(v, here, seen) for v in value]
    if isinstance(value, dict):
        return {k: _resolve(v, here, seen) for k, v in value.items()}
    return value


def finish(n, here=None, refs_seen=None, paths=None):
    """The object as the file holds it: references resolved, defaults left
    out, keys in one order. The references met and the objects' paths are
    added to `refs_seen` and `paths`."""
    refs_seen = [] if refs_seen is None else refs_seen
    paths = set() if paths is None else paths
    path = "" if here is None else (here + "/" + n["name"] if here else n["name"])
    paths.add(path)
    out = {"name": n["name"]}
    for key in ("active", "tag", "layer", "position", "scale"):
        if key in n and not any(_same(_plain(n[key]), d) for d in OBJECT_DEFAULTS[key]):
            out[key] = _plain(n[key])
    unknown = set(n) - {"name", "components", "children"} - set(OBJECT_DEFAULTS)
    if unknown:
        raise ValueError("%s: unknown keys %s" % (path or n["name"], sorted(unknown)))
    components = []
    for c in n.get("components", []):
        defaults = DEFAULTS.get(c["type"], {})
        kept = {}
        for key, value in c.items():
            value = _plain(_resolve(value, path, refs_seen))
            if key != "type" and any(_same(value, d) for d in defaults.get(key, ())):
                continue
            kept[key] = value
        components.append(kept)
    if components:
        out["components"] = components
    children = [finish(child, path, refs_seen, paths) for child in n.get("children", [])]
    if children:
        out["children"] = children
    return out


WIDTH = 118


def dumps(value, indent=0):
    """JSON with every list or object that fits on one line kept on one."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or not value or indent + len(flat) <= WIDTH:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = []
    for k, v in value.items():
        head = pad + json.dumps(k, ensure_ascii=False) + ": "
        items.append(head + dumps(v, indent + 1))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(root, rel, layout):
    """Writes `layout` as root/rel.json; a reference to an object the
    layout does not have is an error that names it."""
    refs_seen, paths = [], set()
    done = finish(layout, refs_seen=refs_seen, paths=paths)
    for here, reference, target in refs_seen:
        if target not in paths:
            raise ValueError("%s: %r at %r names no object (%r)" % (rel, reference, here or "the root", target))
    path = os.path.join(root, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(done) + "\n")
