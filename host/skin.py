"""Stand-in for the host's skin module."""


def parseColor(text):
    """"#aarrggbb" or "#rrggbb" to a colour number."""
    return int(text.lstrip("#"), 16)
