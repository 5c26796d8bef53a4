"""Constants of the card game's plug-in package."""

# The folder the game is installed in; tests point it at a folder of their own
# before `main` is imported.
PLUGIN_PATH = "/usr/lib/enigma2/python/Plugins/Extensions/SolitaireTarn"
