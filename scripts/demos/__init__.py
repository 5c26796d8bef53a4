"""The parts of scripts/demo, one module each, run in the stand-in host."""
