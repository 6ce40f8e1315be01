"""Tower crane: a lattice mast on a ballasted base, and the turning top with jib, counter-jib,
counterweights, cab, apex and ties, and the trolley.

Nodes: Crane (root, on the ground under the mast) > Base, Mast, Top (turns about Y; its origin on
the mast's axis at the slewing ring) > Jib, CounterJib, Cab > CabGlass, Apex, Trolley (runs along
the Top's +X under the jib; its origin is where the rope leaves it). The hook block is hook.glb.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

MAST_HEIGHT = 14.0
MAST_WIDTH = 1.2
SECTION = 1.2                  # height of one lattice section of the mast
CHORD = 0.1
BRACE = 0.05
JIB_LENGTH = 15.0              # from the mast's axis along +X
JIB_WIDTH = 0.8
JIB_HEIGHT = 1.0
JIB_BAY = 1.25
COUNTER_LENGTH = 5.5           # along -X
APEX_HEIGHT = 4.0
TROLLEY_AT = 2.0
YELLOW = (0.95, 0.6, 0.02)
YELLOW_WORN = (0.7, 0.45, 0.06)
CONCRETE = (0.45, 0.45, 0.43)
DARK = (0.06, 0.06, 0.06)
STEEL = (0.55, 0.55, 0.57)
GLASS = (0.02, 0.035, 0.05)


def make_mast(root, paint):
    half = MAST_WIDTH / 2
    base_z = 1.0
    parts = [kit.strut("Mast", (-half, -half, base_z), (-half, -half, MAST_HEIGHT), CHORD, paint, parent=root)]
    for x, y in ((half, -half), (half, half), (-half, half)):
        parts.append(kit.strut("Chord", (x, y, base_z), (x, y, MAST_HEIGHT), CHORD, paint, parent=root))
    corners = [(-half, -half), (half, -half), (half, half), (-half, half)]
    sections = int((MAST_HEIGHT - base_z) / SECTION)
    for i in range(sections):
        low, high = base_z + i * SECTION, base_z + (i + 1) * SECTION
        for j in range(4):
            a, b = corners[j], corners[(j + 1) % 4]
            # Diagonals zig-zag from section to section, as in the bolted sections of a real mast.
            start, end = (a, b) if i % 2 == 0 else (b, a)
            parts.append(kit.strut("Brace", (*start, low), (*end, high), BRACE, paint, parent=root))
            parts.append(kit.strut("Ring", (*a, high), (*b, high), BRACE, paint, parent=root))
    kit.join("Mast", parts, origin=(0, 0, 0))


def make_base(root, concrete, steel):
    parts = [kit.box("Base", (3.2, 3.2, 0.6), concrete, location=(0, 0, 0.3), bevel=0.05, parent=root)]
    parts.append(kit.box("Plinth", (MAST_WIDTH + 0.3, MAST_WIDTH + 0.3, 0.4), steel, location=(0, 0, 0.8),
                         bevel=0.03, parent=root))
    kit.join("Base", parts)


def make_jib(top, paint):
    half = JIB_WIDTH / 2
    bays = int(JIB_LENGTH / JIB_BAY)
    parts = [kit.strut("Jib", (0, -half, 0), (JIB_LENGTH, -half, 0), CHORD, paint, parent=top),
             kit.strut("Chord", (0, half, 0), (JIB_LENGTH, half, 0), CHORD, paint, parent=top),
             kit.strut("Chord", (0, 0, JIB_HEIGHT), (JIB_LENGTH - JIB_BAY, 0, JIB_HEIGHT), CHORD, paint, parent=top)]
    for i in range(bays):
        x0, x1 = i * JIB_BAY, (i + 1) * JIB_BAY
        top_x = min(x1, JIB_LENGTH - JIB_BAY)
        for side in (-half, half):
            parts.append(kit.strut("Brace", (x0, side, 0), (top_x, 0, JIB_HEIGHT), BRACE, paint, parent=top))
            parts.append(kit.strut("Brace", (top_x, 0, JIB_HEIGHT), (x1, side, 0), BRACE, paint, parent=top))
        parts.append(kit.strut("Rung", (x1, -half, 0), (x1, half, 0), BRACE, paint, parent=top))
    kit.join("Jib", parts, origin=(0, 0, 0))


def make_counter_jib(top, paint, concrete):
    half = JIB_WIDTH / 2 + 0.2
    parts = [kit.box("CounterJib", (COUNTER_LENGTH, 2 * half, 0.12), paint, location=(-COUNTER_LENGTH / 2, 0, 0),
                     bevel=0.02, parent=top)]
    for side in (-half, half):
        parts.append(kit.strut("Rail", (-COUNTER_LENGTH, side, 0.5), (0, side, 0.5), BRACE, paint, parent=top))
        for x in range(1, int(COUNTER_LENGTH)):
            parts.append(kit.strut("Post", (-x, side, 0), (-x, side, 0.5), BRACE, paint, parent=top))
    for i in range(3):
        parts.append(kit.box("Weight", (0.45, 2 * half - 0.1, 1.3), concrete,
                             location=(-COUNTER_LENGTH + 0.3 + i * 0.5, 0, -0.55), bevel=0.03, parent=top))
    kit.join("CounterJib", parts, origin=(0, 0, 0))


def make_cab(top, paint, glass):
    cab = kit.box("Cab", (1.2, 1.2, 1.3), paint, location=(0.3, -MAST_WIDTH / 2 - 0.65, -1.3),
                  offset=(0, 0, 0.65), bevel=0.08, segments=2, parent=top)
    panes = [kit.box("CabGlass", (0.03, 1.0, 0.8), glass, location=(0.6, 0, 0.75), bevel=0.01, segments=1,
                     parent=cab),
             kit.box("Side", (0.9, 0.03, 0.7), glass, location=(0.05, -0.6, 0.75), bevel=0.01, segments=1,
                     parent=cab)]
    kit.join("CabGlass", panes)


def make_apex(top, paint, steel):
    half = MAST_WIDTH / 2
    apex = (0, 0, APEX_HEIGHT)
    parts = [kit.strut("Apex", (-half, -half, 0), apex, CHORD, paint, parent=top)]
    for x, y in ((half, -half), (half, half), (-half, half)):
        parts.append(kit.strut("Leg", (x, y, 0), apex, CHORD, paint, parent=top))
    # Ties hold the jib and the counter-jib from the apex.
    parts.append(kit.strut("Tie", apex, (JIB_LENGTH * 0.6, 0, JIB_HEIGHT), 0.04, steel, parent=top, round_bar=True))
    parts.append(kit.strut("Tie", apex, (-COUNTER_LENGTH + 0.3, 0, 0.5), 0.04, steel, parent=top, round_bar=True))
    kit.join("Apex", parts, origin=(0, 0, 0))


def make_trolley(top, paint, steel):
    trolley = kit.box("Trolley", (0.8, JIB_WIDTH + 0.2, 0.25), paint, location=(TROLLEY_AT, 0, -0.35),
                      bevel=0.03, parent=top)
    parts = [trolley]
    for x in (-0.3, 0.3):
        for y in (-JIB_WIDTH / 2, JIB_WIDTH / 2):
            parts.append(kit.cylinder("Wheel", 0.08, 0.05, steel, axis="Y", location=(x, y, 0.3), vertices=10,
                                      bevel=0, parent=trolley))
        parts.append(kit.cylinder("Sheave", 0.15, 0.06, steel, axis="Y", location=(x, 0, -0.15), vertices=12,
                                  bevel=0.01, segments=1, parent=trolley))
    kit.join("Trolley", parts)


def make(textures):
    paint = kit.material("Paint", YELLOW, roughness=0.45, metallic=0.3, texture=kit.bake_surface(
        "Paint", YELLOW, YELLOW_WORN, textures, size=128, scale=5, detail=3, contrast=0.5, wear=0.3))
    concrete = kit.material("Concrete", CONCRETE, roughness=0.9, texture=kit.bake_surface(
        "Concrete", CONCRETE, (0.32, 0.32, 0.3), textures, size=128, scale=12, contrast=0.4))
    steel = kit.material("Steel", STEEL, roughness=0.4, metallic=1.0)
    glass = kit.material("Glass", GLASS, roughness=0.05, alpha=0.85)
    root = kit.empty("Crane")
    make_base(root, concrete, steel)
    make_mast(root, paint)
    top_z = MAST_HEIGHT + 0.3
    parts = [kit.box("Top", (MAST_WIDTH + 0.2, MAST_WIDTH + 0.2, 0.3), paint, location=(0, 0, top_z),
                     bevel=0.03, parent=root),
             kit.cylinder("Ring", MAST_WIDTH * 0.55, 0.25, steel, location=(0, 0, -0.25), vertices=20, bevel=0.01,
                          segments=1)]
    parts[1].parent = parts[0]
    top = kit.join("Top", parts)
    make_jib(top, paint)
    make_counter_jib(top, paint, concrete)
    make_cab(top, paint, glass)
    make_apex(top, paint, steel)
    make_trolley(top, paint, steel)


if __name__ == "__main__":
    kit.build("Crane", make, ao_size=512)
