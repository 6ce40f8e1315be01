"""A filled paper cement bag: a soft, rounded slab with a printed band."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

SIZE = (0.42, 0.62, 0.13)
ROUNDING = 0.05
PAPER = (0.42, 0.34, 0.22)
PAPER_DARK = (0.3, 0.24, 0.15)
BAND = (0.05, 0.3, 0.6)


def make(textures):
    kit.texel_metres = 0.5
    paper = kit.material("Paper", PAPER, roughness=0.95, texture=kit.bake_surface(
        "Paper", PAPER, PAPER_DARK, textures, size=64, scale=10, contrast=0.5))
    band = kit.material("Print", BAND, roughness=0.8)
    root = kit.empty("CementBag")
    bag = kit.box("Bag", SIZE, paper, location=(0, 0, SIZE[2] / 2), bevel=ROUNDING, segments=3, parent=root)
    label = kit.box("Label", (SIZE[0] * 0.7, SIZE[1] * 0.3, 0.004), band,
                    location=(0, 0, SIZE[2] / 2 + 0.001), bevel=0, parent=bag)
    # The sewn ends where the paper is folded shut.
    seams = [kit.box("Seam", (SIZE[0] - 0.06, 0.03, 0.03), paper, location=(0, side * (SIZE[1] / 2 - 0.005), 0),
                     bevel=0.01, segments=1, parent=bag) for side in (-1, 1)]
    kit.join("Bag", [bag, label, *seams])


kit.build("CementBag", make)
