"""Stand-in for the host's skin module."""

# The named colours of the skin; the stand-in's skin names none.
colorNames = {}


class SkinError(Exception):
    pass


def parseColor(text):
    """"#aarrggbb" or "#rrggbb" to a colour number; a name must be one the skin knows."""
    if text.startswith("#"):
        return int(text[1:], 16)
    if text not in colorNames:
        raise SkinError("color %r is neither #aarrggbb nor a named color of the skin" % text)
    return colorNames[text]
