"""Site office: a container cabin on blocks with windows, a door, steps and a roof edge.

Nodes: SiteOffice (root, on the ground under the cabin's middle; the door faces +Z in the game)
> Cabin, Windows, Door (its origin on the hinge side, so turning it about Y opens it).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

LENGTH = 6.0              # along X
DEPTH = 2.4               # along Y; the front is -Y
HEIGHT = 2.6
FLOOR = 0.3               # height of the blocks it stands on
WINDOW = (1.1, 0.8)       # width, height
WINDOWS_X = (-1.9, 1.4)
DOOR = (0.9, 2.0)
DOOR_X = -0.3
WALL = (0.82, 0.83, 0.8)
WALL_DARK = (0.55, 0.56, 0.54)
TRIM = (0.1, 0.25, 0.5)
GLASS = (0.04, 0.06, 0.08)
CONCRETE = (0.45, 0.45, 0.43)


def make(textures):
    wall = kit.material("CabinWall", WALL, roughness=0.6, metallic=0.2, texture=kit.bake_surface(
        "CabinWall", WALL, WALL_DARK, textures, size=128, scale=6, detail=4, contrast=0.4, wear=0.3))
    trim = kit.material("CabinTrim", TRIM, roughness=0.5, metallic=0.3)
    glass = kit.material("CabinGlass", GLASS, roughness=0.05, alpha=0.85)
    concrete = kit.material("Blocks", CONCRETE, roughness=0.9)
    root = kit.empty("SiteOffice")
    front = -DEPTH / 2

    parts = [kit.box("Cabin", (LENGTH, DEPTH, HEIGHT), wall, location=(0, 0, FLOOR), offset=(0, 0, HEIGHT / 2),
                     bevel=0.03, parent=root)]
    # Corrugation: shallow ribs along the long walls.
    ribs = int(LENGTH / 0.4)
    for i in range(ribs + 1):
        x = -LENGTH / 2 + 0.1 + i * (LENGTH - 0.2) / ribs
        if any(abs(x - wx) < WINDOW[0] / 2 + 0.1 for wx in WINDOWS_X) or abs(x - DOOR_X) < DOOR[0] / 2 + 0.1:
            continue
        parts.append(kit.box("Rib", (0.06, DEPTH + 0.03, HEIGHT - 0.3), wall, location=(x, 0, HEIGHT / 2),
                             bevel=0, parent=parts[0]))
    for z in (0.0, HEIGHT):
        parts.append(kit.box("Frame", (LENGTH + 0.06, DEPTH + 0.06, 0.14), trim, location=(0, 0, z), bevel=0.02,
                             segments=1, parent=parts[0]))
    for x in (-LENGTH / 2, LENGTH / 2):
        for y in (front, -front):
            parts.append(kit.box("Post", (0.14, 0.14, HEIGHT), trim, location=(x, y, HEIGHT / 2), bevel=0.02,
                                 segments=1, parent=parts[0]))
    for x in WINDOWS_X:
        parts.append(kit.box("Sill", (WINDOW[0] + 0.12, 0.12, 0.06), trim,
                             location=(x, front - 0.04, 1.0 - 0.03), bevel=0.01, segments=1, parent=parts[0]))
    for x in (-LENGTH / 2 + 0.4, 0, LENGTH / 2 - 0.4):
        parts.append(kit.box("Block", (0.4, DEPTH - 0.2, FLOOR), concrete, location=(x, 0, -FLOOR / 2),
                             bevel=0.02, segments=1, parent=parts[0]))
    for step in range(2):
        parts.append(kit.box("Step", (DOOR[0] + 0.3, 0.3, 0.15), concrete,
                             location=(DOOR_X, front - 0.45 + step * 0.3, -FLOOR + 0.075 + step * 0.15),
                             bevel=0.01, segments=1, parent=parts[0]))
    kit.join("Cabin", parts)

    panes = [kit.box("Windows", (WINDOW[0], 0.04, WINDOW[1]), glass, location=(x, front - 0.01, FLOOR + 1.0 + WINDOW[1] / 2),
                     bevel=0.01, segments=1, parent=root) for x in WINDOWS_X]
    for x in WINDOWS_X:
        panes.append(kit.box("Bar", (0.04, 0.05, WINDOW[1]), trim, location=(x, front - 0.02, FLOOR + 1.0 + WINDOW[1] / 2),
                             bevel=0, parent=root))
    kit.join("Windows", panes, origin=(0, 0, 0))

    hinge_x = DOOR_X - DOOR[0] / 2
    door = kit.box("Door", (DOOR[0], 0.05, DOOR[1]), trim, location=(hinge_x, front - 0.02, FLOOR + 0.02),
                   offset=(DOOR[0] / 2, 0, DOOR[1] / 2), bevel=0.015, parent=root)
    handle = kit.box("Handle", (0.12, 0.05, 0.03), wall, location=(DOOR[0] - 0.12, -0.04, 1.0), bevel=0.01,
                     segments=1, parent=door)
    kit.join("Door", [door, handle])


if __name__ == "__main__":
    kit.build("SiteOffice", make, ao_size=512)
