"""A clay brick of the usual size, its edges slightly rounded."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

SIZE = (0.1025, 0.215, 0.065)   # width, length, height
BEVEL = 0.004
CLAY = (0.34, 0.1, 0.045)
CLAY_DARK = (0.2, 0.06, 0.03)


def make(textures):
    kit.texel_metres = 0.25
    clay = kit.material("Clay", CLAY, roughness=0.9, texture=kit.bake_surface(
        "Clay", CLAY, CLAY_DARK, textures, size=64, scale=20, detail=6, contrast=0.4))
    root = kit.empty("Brick")
    kit.box("Clay", SIZE, clay, location=(0, 0, SIZE[2] / 2), bevel=BEVEL, segments=2, parent=root)


kit.build("Brick", make)
