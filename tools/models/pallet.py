"""Wooden pallet: deck boards on three stringers on nine blocks, and three bottom boards."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

LENGTH = 1.2            # along Y
WIDTH = 0.8             # along X
BOARD = 0.022           # board thickness
BLOCK = 0.078           # block height
DECK_BOARDS = 5
WOOD = (0.46, 0.31, 0.17)
WOOD_DARK = (0.3, 0.2, 0.11)


def make(textures):
    wood = kit.material("Wood", WOOD, roughness=0.85, texture=kit.bake_surface(
        "Wood", WOOD, WOOD_DARK, textures, size=128, scale=14, detail=5, contrast=0.6))
    root = kit.empty("Pallet")
    parts = []
    thirds = (-WIDTH / 2 + 0.05, 0.0, WIDTH / 2 - 0.05)
    ends = (-LENGTH / 2 + 0.07, 0.0, LENGTH / 2 - 0.07)
    for x in thirds:
        parts.append(kit.box("Bottom", (0.1, LENGTH, BOARD), wood, location=(x, 0, BOARD / 2),
                             bevel=0, parent=root))
        for y in ends:
            parts.append(kit.box("Block", (0.1, 0.14, BLOCK), wood,
                                 location=(x, y, BOARD + BLOCK / 2), bevel=0, parent=root))
    stringer_z = BOARD + BLOCK + BOARD / 2
    for y in ends:
        parts.append(kit.box("Stringer", (WIDTH, 0.14, BOARD), wood, location=(0, y, stringer_z),
                             bevel=0, parent=root))
    step = (WIDTH - 0.1) / (DECK_BOARDS - 1)
    for i in range(DECK_BOARDS):
        parts.append(kit.box("Deck", (0.1, LENGTH, BOARD), wood,
                             location=(-WIDTH / 2 + 0.05 + i * step, 0, stringer_z + BOARD),
                             bevel=0.003, segments=1, parent=root))
    kit.join("Boards", parts)


kit.build("Pallet", make)
