"""The card table as text, read from what the game screen asked of the host's
widgets: which card images show where, the placeholders of empty piles, the
cursor frame, the held cards drawn above it and the text lines."""

import os
from xml.etree import ElementTree

FACE_DOWN = "##"
HOLDING_IMAGE = "cursor2.png"
CARDS = 52
COLUMNS = 7
FOUNDATIONS = 4
CELL = "%5s"


def skin_widgets(screen):
    """The attributes of each widget of the screen's skin, by name."""
    return {w.get("name"): w.attrib for w in ElementTree.fromstring(screen.skin).iter("widget")}


def position(attributes):
    return tuple(int(n) for n in attributes["position"].split(","))


def point(widget):
    at = widget.instance.position
    return at.x(), at.y()


def image(widget):
    """The file name of the image the widget shows (the pixmap names its path)."""
    return os.path.basename(widget.instance.pixmap[1])


def face(widget):
    name = os.path.splitext(image(widget))[0]
    return FACE_DOWN if name == "card_back" else name


class Table:
    def __init__(self, screen):
        self.screen = screen
        skin = skin_widgets(screen)
        self.slots = {name: position(attributes) for name, attributes in skin.items() if "slot" in name}
        # held cards are drawn above the cursor frame
        self.held_above = int(skin["cursor_pixmap"]["zPosition"])
        cursor = screen["cursor_pixmap"]
        margin = (screen.CURSOR_W - screen.CARD_W) // 2
        x, y = point(cursor)
        self.anchor = x + margin, y + margin
        self.holding = image(cursor) == HOLDING_IMAGE
        self.held = []
        self.piles = {name: [] for name in self.slots}
        for i in range(CARDS):
            widget = screen["card_%d" % i]
            if widget.visible:
                self.place(widget)
        self.held = [card for _, card in sorted(self.held)]
        for pile in self.piles.values():
            pile.sort()

    def place(self, widget):
        at, z = point(widget), widget.instance.zPosition
        if self.holding and z is not None and z > self.held_above and at[0] == self.anchor[0] \
                and at[1] >= self.anchor[1]:
            self.held.append((z, face(widget)))
        else:
            self.piles[self.slot_at(at)].append((at[1], face(widget)))

    def slot_at(self, at):
        """The placeholder a card at `at` belongs to: the one there, or the
        column whose first place is above it."""
        for name, where in self.slots.items():
            if where == at or name.startswith("t_slot_") and where[0] == at[0] and where[1] < at[1]:
                return name
        raise ValueError("a card is drawn at %r, where no pile lies" % (at,))

    def pile(self, name):
        """The cards shown on a pile, bottom first; an empty pile shows its placeholder's letter."""
        cards = [card for _, card in self.piles[name]]
        return cards or ["(%s)" % self.screen[name].getText()]

    def top_row(self):
        foundations = " ".join(self.pile("f_slot_%d" % f)[-1] for f in range(FOUNDATIONS))
        return "stock %s   waste %s   foundations %s" % (self.pile("stock_slot")[-1], self.pile("waste_slot")[-1],
                                                        foundations)

    def columns(self):
        piles = [self.pile("t_slot_%d" % c) for c in range(COLUMNS)]
        rows = ["".join(CELL % (c + 1) for c in range(COLUMNS))]
        for r in range(max(len(p) for p in piles)):
            rows.append("".join(CELL % (p[r] if r < len(p) else "") for p in piles).rstrip())
        return rows

    def cursor(self):
        name = self.slot_at(self.anchor)
        where = {"stock_slot": "the stock", "waste_slot": "the waste"}.get(name)
        if where is None:
            kind, number = name.rsplit("_", 1)
            where = "%s %d" % ("column" if kind == "t_slot" else "foundation", int(number) + 1)
        held = ", holding %s" % " ".join(self.held) if self.held else ""
        return "cursor on %s%s" % (where, held)

    def status(self):
        """The cursor, score and clock, then the screen's messages on a row of their own when it shows any."""
        state = [self.cursor(), self.screen["score_label"].getText(), self.screen["timer_label"].getText()]
        messages = [self.screen[name].getText().replace("\n", " ") for name in ("dynamic_info", "big_label")]
        return [row for row in ("   ".join(t for t in texts if t) for texts in (state, messages)) if row]


def text(screen, indent="    "):
    table = Table(screen)
    rows = [table.top_row()] + table.columns() + table.status()
    return "\n".join(indent + row for row in rows)
