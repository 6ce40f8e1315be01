"""Glass truck: the dump truck's chassis, cab and wheels with a flat deck and an A-frame rack
carrying glass panes on both sides.

Nodes: GlassTruck (root) > Chassis, Cab > CabGlass, Deck, Rack, Pane1 ... Pane4 (Pane1 and
Pane2 on the left, 3 and 4 on the right, each its own node so a level can take one away),
WheelFL, WheelFR, WheelRL, WheelRR.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402
import truck  # noqa: E402

DECK_LENGTH = 2.75
DECK_THICKNESS = 0.1
RACK_HEIGHT = 1.5
RACK_LEAN = 8            # degrees each side leans in from upright
RACK_POSTS = 3
PANE = (1.2, 0.012)      # height, thickness; the length is the rack's
PANE_GAP = 0.03
WOOD = (0.4, 0.27, 0.15)
WOOD_DARK = (0.26, 0.17, 0.09)
GLASS = (0.35, 0.5, 0.5)


def make_deck(root, m, wood):
    deck_z = truck.FRAME_TOP + 0.05
    centre_y = truck.HINGE_Y - DECK_LENGTH / 2
    parts = [kit.box("Deck", (truck.BED_WIDTH, DECK_LENGTH, DECK_THICKNESS), wood,
                     location=(0, centre_y, deck_z), offset=(0, 0, DECK_THICKNESS / 2), bevel=0.02, parent=root)]
    for side in (-1, 1):
        parts.append(kit.box("Edge", (0.06, DECK_LENGTH, 0.12), m["paint"],
                             location=(side * (truck.BED_WIDTH / 2 - 0.03), 0, 0.06), bevel=0.02,
                             parent=parts[0]))
    kit.join("Deck", parts)
    return deck_z + DECK_THICKNESS, centre_y


def make_rack(root, m, wood, floor, centre_y):
    lean = math.radians(RACK_LEAN)
    length = DECK_LENGTH - 0.3
    parts = [kit.box("Rack", (0.5, length, 0.08), m["steel"], location=(0, centre_y, floor), offset=(0, 0, 0.04),
                     bevel=0.01, parent=root)]
    for i in range(RACK_POSTS):
        y = -length / 2 + 0.05 + i * (length - 0.1) / (RACK_POSTS - 1)
        for side in (-1, 1):
            x = side * (0.25 - RACK_HEIGHT / 2 * math.sin(lean))
            parts.append(kit.box("Post", (0.06, 0.06, RACK_HEIGHT), m["steel"],
                                 location=(x, y, RACK_HEIGHT / 2 * math.cos(lean)), rotation=(0, -side * lean, 0),
                                 bevel=0.01, parent=parts[0]))
        # Wooden blocks the panes stand on.
        parts.append(kit.box("Block", (1.3, 0.1, 0.06), wood, location=(0, y, 0.11), bevel=0.01, parent=parts[0]))
    parts.append(kit.box("Ridge", (0.1, length, 0.06), m["steel"],
                         location=(0, 0, RACK_HEIGHT * math.cos(lean)), bevel=0.01, parent=parts[0]))
    kit.join("Rack", parts)
    # Panes lean on the rack: Pane1, Pane2 on the left (-X), Pane3, Pane4 on the right.
    glass = kit.material("PaneGlass", GLASS, roughness=0.05, alpha=0.3)
    number = 1
    for side in (-1, 1):
        for layer in range(2):
            out = 0.25 + 0.05 + layer * (PANE[1] + PANE_GAP)
            z = floor + 0.14 + PANE[0] / 2 * math.cos(lean)
            x = side * (out - PANE[0] / 2 * math.sin(lean) + 0.04)
            kit.box(f"Pane{number}", (PANE[1], length - 0.1, PANE[0]), glass, location=(x, centre_y, z),
                    rotation=(0, -side * lean, 0), bevel=0.003, segments=1, parent=root)
            number += 1


def make(textures):
    m = truck.make_materials(textures)
    wood = kit.material("Wood", WOOD, roughness=0.85, texture=kit.bake_surface(
        "Wood", WOOD, WOOD_DARK, textures, size=128, scale=14, detail=5, contrast=0.6))
    root = kit.empty("GlassTruck")
    truck.make_chassis(root, m)
    truck.make_cab(root, m)
    truck.make_wheels(root, m)
    floor, centre_y = make_deck(root, m, wood)
    make_rack(root, m, wood, floor, centre_y)


if __name__ == "__main__":
    kit.build("GlassTruck", make, ao_size=512)
