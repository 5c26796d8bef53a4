"""Stand-in for the image's branding module."""

machine_build = "u5"


def getMachineBuild():
    return machine_build
