"""The package's chooser, settings, loader and subtitle dialog."""

from Components.config import ConfigInteger, ConfigSelection, ConfigSubsection
from Screens.Screen import Screen
from vclock import clock

from .compat import MessageBox
from .parsers.srt import SrtParser
from .subsprocess import DecodeError, LoadError, ParserNotFoundError

PARSERS = [SrtParser]
ALL_LANGUAGES_ENCODINGS = ["utf-8"]
ENCODINGS = {
    "Central and Eastern Europe": ["windows-1250", "iso-8859-2"],
    "Western Europe": ["windows-1252", "iso-8859-15"],
    "Cyrillic": ["windows-1251", "iso-8859-5"],
}


def initSubsSettings():
    settings = ConfigSubsection()
    settings.encodingsGroup = ConfigSelection(choices=list(ENCODINGS), default="Central and Eastern Europe")
    settings.external = ConfigSubsection()
    settings.external.fontSize = ConfigInteger(default=43)
    settings.engine = ConfigSubsection()
    return settings


def warningMessage(session, text):
    session.open(MessageBox, text, MessageBox.TYPE_WARNING, timeout=5)


class SubsLoader:
    def __init__(self, parsers, encodings):
        self.parsers = [parser() for parser in parsers]
        self.encodings = encodings

    def load(self, path, fps=None):
        """(lines, encoding) of the file at `path`."""
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError as e:
            raise LoadError(path) from e
        parser = next((p for p in self.parsers if p.canParse(path)), None)
        if parser is None:
            raise ParserNotFoundError(path)
        for encoding in self.encodings:
            try:
                text = data.decode(encoding)
            except (UnicodeDecodeError, LookupError):
                continue
            return parser.parse(text, fps), encoding
        raise DecodeError(path)


class SubsChooser(Screen):
    """The subtitle file chooser; a test picks with choose() or cancel()."""

    def __init__(self, session, subsSettings, subdir=None, embeddedSupport=False, searchSupport=False,
                 historySupport=False, titleList=None):
        Screen.__init__(self, session)
        self.subsSettings = subsSettings
        self.searchSupport = searchSupport
        self.historySupport = historySupport
        self.titleList = titleList

    def choose(self, subfile, embeddedSubtitle=None, forceReload=False):
        self.close(subfile, embeddedSubtitle, forceReload)

    def cancel(self):
        self.close(None, None, False)


class SubsScreen(Screen):
    """The subtitle dialog. `history` records each change as (virtual ms, "show" or "hide", line)."""

    def __init__(self, session, externalSettings):
        Screen.__init__(self, session)
        self.externalSettings = externalSettings
        self.subShown = False
        self.line = None
        self.history = []

    def setSubtitle(self, sub):
        self.line = sub
        self.subShown = True
        self.history.append((clock.now_ms, "show", sub))

    def hideSubtitle(self):
        self.subShown = False
        self.history.append((clock.now_ms, "hide", self.line))
