"""SubRip (.srt) files: numbered blocks of a times row and text rows, separated by blank rows."""

import re

from .baseparser import BaseParser, ParseError

TIME = r"(\d+):([0-5]\d):([0-5]\d)[,.](\d{1,3})"
TIMES = re.compile(TIME + r"\s*-->\s*" + TIME)


def _ms(hours, minutes, seconds, fraction):
    return ((int(hours) * 60 + int(minutes)) * 60 + int(seconds)) * 1000 + int(fraction.ljust(3, "0"))


def _line(block, number):
    """The line of one block; its number row may be missing."""
    rows = block.split("\n")
    if rows and not TIMES.match(rows[0].strip()):
        rows = rows[1:]
    times = TIMES.match(rows[0].strip()) if rows else None
    if times is None:
        raise ParseError("block %d has no times: %r" % (number, block))
    start, end = _ms(*times.groups()[:4]), _ms(*times.groups()[4:])
    if end < start:
        raise ParseError("block %d ends before it starts: %r" % (number, rows[0]))
    texts = [row.rstrip() for row in rows[1:]]
    return {"index": number, "start": start * 90, "end": end * 90, "duration": end - start,
            "text": "\n".join(texts), "rows": [{"text": row} for row in texts]}


class SrtParser(BaseParser):
    parsing = (".srt",)

    def parse(self, text, fps=None):
        """Times in the file are absolute: `fps` is not needed. An empty file has no lines."""
        text = text.lstrip("\ufeff").replace("\r\n", "\n").replace("\r", "\n").strip()
        if not text:
            return []
        blocks = re.split(r"\n[ \t]*\n\s*", text)
        return [_line(block.strip("\n"), number) for number, block in enumerate(blocks, 1)]
