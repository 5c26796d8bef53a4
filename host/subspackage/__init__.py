"""Stand-in for the outside subtitles package that `telestrip` is a submodule of."""


def _(text):
    """The package's translation: this stand-in has one language."""
    return text
