"""SubRip (.srt) files."""

import re

from .baseparser import BaseParser, ParseError

TIMES = re.compile(r"(\d+):(\d\d):(\d\d)[,.](\d{1,3})\s*-->\s*(\d+):(\d\d):(\d\d)[,.](\d{1,3})")


def _ms(hours, minutes, seconds, fraction):
    return ((int(hours) * 60 + int(minutes)) * 60 + int(seconds)) * 1000 + int(fraction.ljust(3, "0"))


class SrtParser(BaseParser):
    parsing = (".srt",)

    def parse(self, text, fps=None):
        lines = []
        for block in re.split(r"\n\s*\n", text.replace("\r\n", "\n").strip()):
            rows = block.strip("\n").split("\n")
            times = TIMES.match(rows[1].strip()) if len(rows) > 1 else None
            if times is None:
                raise ParseError("no times in block %r" % block)
            start, end = _ms(*times.groups()[:4]), _ms(*times.groups()[4:])
            texts = rows[2:]
            lines.append({"index": len(lines) + 1, "start": start * 90, "end": end * 90, "duration": end - start,
                          "text": "\n".join(texts), "rows": [{"text": row} for row in texts]})
        return lines
