"""Dump truck: chassis, a cab with windows and mirrors, four wheels and a bed that tips.

Nodes: Truck (root, on the ground under the truck's middle) > Chassis, Cab > CabGlass, Bed
(its origin on the hinge at the back, so turning it about X tips it), WheelFL, WheelFR, WheelRL,
WheelRR (each on its axle; one shared mesh, the same from both sides, so it spins about X).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bpy  # noqa: E402
import modelkit as kit  # noqa: E402

# Wheels
WHEEL_RADIUS = 0.45
WHEEL_WIDTH = 0.32
WHEEL_X = 1.0             # half the track
FRONT_AXLE_Y = -1.35      # the front is towards -Y
REAR_AXLE_Y = 1.25
RIM_RADIUS = 0.27
TREAD_LUGS = 18
TREAD_DEPTH = 0.025
# Frame
FRAME_LENGTH = 4.3
FRAME_TOP = 0.72
RAIL_X = 0.42
# Cab
CAB_LENGTH = 1.45
CAB_WIDTH = 2.1
CAB_HEIGHT = 1.55
CAB_BEVEL = 0.09
# Bed
BED_LENGTH = 2.7
BED_WIDTH = 2.2
BED_WALL = 0.7
BED_FLOOR = 0.08
HINGE_Y = 2.05
HINGE_Z = FRAME_TOP + 0.1
# Colours
YELLOW = (0.95, 0.62, 0.04)
YELLOW_WORN = (0.75, 0.45, 0.06)
DARK = (0.07, 0.07, 0.075)
RUBBER = (0.025, 0.025, 0.025)
STEEL = (0.6, 0.6, 0.62)
GLASS = (0.02, 0.035, 0.05)
LAMP = (1.0, 0.95, 0.8)
BEACON = (1.0, 0.35, 0.0)

FRONT = FRONT_AXLE_Y - 0.75   # the cab's front face


def make_materials(textures):
    return {
        "paint": kit.material("Paint", YELLOW, roughness=0.45, texture=kit.bake_surface(
            "Paint", YELLOW, YELLOW_WORN, textures, size=256, scale=5, detail=3, contrast=0.5, wear=0.35)),
        "frame": kit.material("Frame", DARK, roughness=0.7, metallic=0.3, texture=kit.bake_surface(
            "Frame", (0.12, 0.12, 0.12), (0.06, 0.05, 0.04), textures, size=128)),
        "rubber": kit.material("Rubber", RUBBER, roughness=0.9, texture=kit.bake_surface(
            "Rubber", (0.04, 0.04, 0.04), (0.015, 0.015, 0.015), textures, size=128, scale=20)),
        "steel": kit.material("Steel", STEEL, roughness=0.35, metallic=1.0),
        "glass": kit.material("Glass", GLASS, roughness=0.05, alpha=0.85),
        "lamp": kit.material("Lamp", LAMP, roughness=0.2, emission=LAMP),
        "beacon": kit.material("Beacon", BEACON, roughness=0.3, emission=BEACON),
    }


def make_chassis(root, m):
    rail_z = FRAME_TOP - 0.13
    parts = [kit.box("Chassis", (0.16, FRAME_LENGTH, 0.26), m["frame"],
                     offset=(-RAIL_X, 0, rail_z), bevel=0.02, parent=root)]
    parts.append(kit.box("RailR", (0.16, FRAME_LENGTH, 0.26), m["frame"],
                         location=(RAIL_X, 0, rail_z), bevel=0.02, parent=root))
    for y in (FRONT_AXLE_Y, REAR_AXLE_Y, 0.0):
        parts.append(kit.box("Cross", (2 * RAIL_X, 0.12, 0.12), m["frame"],
                             location=(0, y, rail_z), bevel=0.01, parent=root))
    for y in (FRONT_AXLE_Y, REAR_AXLE_Y):
        parts.append(kit.cylinder("Axle", 0.06, 2 * WHEEL_X, m["steel"], location=(0, y, WHEEL_RADIUS),
                                  axis="X", vertices=10, bevel=0, parent=root))
    # Subframe the bed rests on.
    for x in (-RAIL_X, RAIL_X):
        parts.append(kit.box("Sub", (0.14, BED_LENGTH - 0.1, 0.1), m["steel"],
                             location=(x, HINGE_Y - BED_LENGTH / 2, FRAME_TOP + 0.05), bevel=0.01,
                             parent=root))
    parts.append(kit.box("Bumper", (CAB_WIDTH + 0.05, 0.18, 0.26), m["frame"],
                         location=(0, FRONT - 0.08, 0.55), bevel=0.04, parent=root))
    parts.append(kit.box("RearBar", (BED_WIDTH - 0.2, 0.1, 0.1), m["frame"],
                         location=(0, FRAME_LENGTH / 2 - 0.02, 0.5), bevel=0.02, parent=root))
    # Mudguards over the rear wheels and steps under the doors.
    for x in (-WHEEL_X, WHEEL_X):
        parts.append(kit.box("Guard", (WHEEL_WIDTH + 0.12, 1.15, 0.05), m["frame"],
                             location=(x, REAR_AXLE_Y, 2 * WHEEL_RADIUS + 0.06), bevel=0.02, parent=root))
        parts.append(kit.box("Step", (0.3, 0.45, 0.05), m["steel"],
                             location=(x * 0.98, FRONT + CAB_LENGTH - 0.55, 0.42), bevel=0.01, parent=root))
    parts.append(kit.cylinder("Tank", 0.24, 0.8, m["steel"], location=(-0.78, -0.2, 0.62), axis="Y",
                              vertices=16, bevel=0.04, parent=root))
    parts.append(kit.cylinder("Exhaust", 0.06, 1.9, m["steel"],
                              location=(0.82, FRONT + CAB_LENGTH + 0.1, FRAME_TOP + 0.95), vertices=12,
                              bevel=0.01, parent=root))
    return kit.join("Chassis", parts)


def make_cab(root, m):
    bottom = FRAME_TOP + 0.05
    centre_y = FRONT + CAB_LENGTH / 2
    cab = kit.box("Cab", (CAB_WIDTH, CAB_LENGTH, CAB_HEIGHT), m["paint"],
                  location=(0, centre_y, bottom), offset=(0, 0, CAB_HEIGHT / 2), bevel=CAB_BEVEL,
                  segments=2, parent=root)
    parts = [cab]
    face = -CAB_LENGTH / 2
    # Grille, lamps, roof beacon and mirrors, all placed from the cab's origin.
    parts.append(kit.box("Grille", (1.2, 0.04, 0.45), m["frame"], location=(0, face, 0.42), bevel=0.01,
                         parent=cab))
    for i in range(4):
        parts.append(kit.box("Slat", (1.1, 0.03, 0.04), m["steel"], location=(0, face - 0.02, 0.26 + i * 0.11),
                             bevel=0.005, segments=1, parent=cab))
    parts.append(kit.box("Visor", (CAB_WIDTH - 0.2, 0.3, 0.04), m["frame"],
                         location=(0, face - 0.08, CAB_HEIGHT - 0.12), rotation=(-0.25, 0, 0), bevel=0.01,
                         parent=cab))
    for side in (-1, 1):
        parts.append(kit.box("Handle", (0.03, 0.16, 0.03), m["steel"],
                             location=(side * (CAB_WIDTH / 2 + 0.01), 0.35, 0.6), bevel=0.005, segments=1,
                             parent=cab))
    for x in (-0.8, 0.8):
        parts.append(kit.box("Lamp", (0.28, 0.04, 0.16), m["lamp"], location=(x, face, 0.35), bevel=0.01,
                             parent=cab))
    parts.append(kit.cylinder("Beacon", 0.1, 0.14, m["beacon"], location=(0.5, 0.2, CAB_HEIGHT + 0.07),
                              vertices=12, bevel=0.02, parent=cab))
    for side in (-1, 1):
        x = side * (CAB_WIDTH / 2 + 0.2)
        parts.append(kit.box("MirrorArm", (0.3, 0.04, 0.04), m["frame"],
                             location=(side * (CAB_WIDTH / 2 + 0.1), face + 0.15, 1.05), bevel=0, parent=cab))
        parts.append(kit.box("Mirror", (0.07, 0.18, 0.34), m["frame"], location=(x, face + 0.15, 1.0),
                             bevel=0.02, parent=cab))
    kit.join("Cab", parts)

    glass_z = 1.05
    panes = [kit.box("CabGlass", (CAB_WIDTH - 0.3, 0.03, 0.6), m["glass"], location=(0, face, glass_z),
                     bevel=0.01, parent=cab)]
    for side in (-1, 1):
        panes.append(kit.box("Side", (0.03, CAB_LENGTH - 0.45, 0.55), m["glass"],
                             location=(side * CAB_WIDTH / 2, 0.05, glass_z), bevel=0.01, parent=cab))
    panes.append(kit.box("Back", (CAB_WIDTH - 0.8, 0.03, 0.35), m["glass"],
                         location=(0, CAB_LENGTH / 2, glass_z + 0.1), bevel=0.01, parent=cab))
    kit.join("CabGlass", panes)


def make_bed(root, m):
    """Built from the hinge forwards, so the bed's origin is the hinge."""
    centre = -BED_LENGTH / 2
    bed = kit.box("Bed", (BED_WIDTH, BED_LENGTH, BED_FLOOR), m["paint"], location=(0, HINGE_Y, HINGE_Z),
                  offset=(0, centre, BED_FLOOR / 2), bevel=0.02, parent=root)
    wall_z = BED_FLOOR + BED_WALL / 2
    parts = [bed]
    for side in (-1, 1):
        x = side * (BED_WIDTH / 2 - 0.04)
        parts.append(kit.box("Wall", (0.08, BED_LENGTH, BED_WALL), m["paint"], location=(x, centre, wall_z),
                             bevel=0.03, parent=bed))
        for y in (0.25, 0.9, 1.6, 2.3):
            parts.append(kit.box("Rib", (0.06, 0.08, BED_WALL), m["paint"],
                                 location=(x + side * 0.06, -y, wall_z), bevel=0.015, parent=bed))
        parts.append(kit.box("Top", (0.14, BED_LENGTH, 0.08), m["paint"],
                             location=(x + side * 0.03, centre, BED_FLOOR + BED_WALL), bevel=0.03, parent=bed))
    front_height = BED_WALL + 0.25
    parts.append(kit.box("Front", (BED_WIDTH, 0.1, front_height), m["paint"],
                         location=(0, -BED_LENGTH + 0.05, BED_FLOOR + front_height / 2), bevel=0.03, parent=bed))
    # A short roof over the back of the cab keeps falling loads off it.
    parts.append(kit.box("Guard", (BED_WIDTH - 0.1, 0.45, 0.06), m["paint"],
                         location=(0, -BED_LENGTH - 0.15, BED_FLOOR + front_height - 0.03), bevel=0.02,
                         parent=bed))
    parts.append(kit.box("Tailgate", (BED_WIDTH - 0.16, 0.08, BED_WALL), m["paint"],
                         location=(0, -0.04, wall_z), bevel=0.02, parent=bed))
    parts.append(kit.cylinder("Hinge", 0.06, BED_WIDTH - 0.3, m["steel"], location=(0, 0, 0.0), axis="X",
                              vertices=10, bevel=0, parent=bed))
    kit.join("Bed", parts)


def make_wheels(root, m):
    tyre = kit.cylinder("WheelFL", WHEEL_RADIUS, WHEEL_WIDTH, m["rubber"], axis="X", vertices=32,
                        bevel=0.1, segments=2, location=(-WHEEL_X, FRONT_AXLE_Y, WHEEL_RADIUS), parent=root)
    rim = kit.cylinder("Rim", RIM_RADIUS, WHEEL_WIDTH + 0.02, m["steel"], axis="X", vertices=24, bevel=0.03,
                       parent=tyre)
    hub = kit.cylinder("Hub", 0.1, WHEEL_WIDTH + 0.06, m["frame"], axis="X", vertices=12, bevel=0.02,
                       parent=tyre)
    parts = [tyre, rim, hub]
    for i in range(TREAD_LUGS):
        angle = 2 * math.pi * i / TREAD_LUGS
        for side in (-1, 1):
            # Staggered halves, so the tread reads as blocks rather than a ring.
            turn = angle + side * math.pi / (2 * TREAD_LUGS)
            r = WHEEL_RADIUS - 0.01
            parts.append(kit.box("Lug", (WHEEL_WIDTH * 0.42, 0.07, TREAD_DEPTH * 2), m["rubber"],
                                 location=(side * WHEEL_WIDTH * 0.22, r * math.sin(turn), r * math.cos(turn)),
                                 rotation=(-turn, 0, 0), bevel=0, parent=tyre))
    wheel = kit.join("WheelFL", parts)
    for name, x, y in (("WheelFR", WHEEL_X, FRONT_AXLE_Y), ("WheelRL", -WHEEL_X, REAR_AXLE_Y),
                       ("WheelRR", WHEEL_X, REAR_AXLE_Y)):
        copy = wheel.copy()   # shares the mesh
        copy.name = name
        copy.location = (x, y, WHEEL_RADIUS)
        bpy.context.scene.collection.objects.link(copy)


def make(textures):
    m = make_materials(textures)
    root = kit.empty("Truck")
    make_chassis(root, m)
    make_cab(root, m)
    make_bed(root, m)
    make_wheels(root, m)


if __name__ == "__main__":
    kit.build("Truck", make, ao_size=512)
