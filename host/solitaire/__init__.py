"""Stand-in for the card game's own plug-in package, which holds `main`."""
