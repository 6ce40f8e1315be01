"""Concrete mixer truck: the dump truck's chassis, cab and wheels with a turning drum and a chute.

Nodes: Mixer (root) > Chassis, Cab > CabGlass, DrumFrame, DrumMount > Drum, Chute, WheelFL,
WheelFR, WheelRL, WheelRR. DrumMount holds the drum's tilt, so Drum itself turns about its own
Z (its long axis, rising towards the back); Chute hangs from its top end and swings about Y.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402
import truck  # noqa: E402

DRUM_RADIUS = 0.95
DRUM_FRONT = (0.55, 0.7)     # radius of the closed front end, length of its cone
DRUM_MIDDLE = 1.1
DRUM_REAR = (0.4, 1.2)       # radius of the mouth, length of its cone
DRUM_TILT = 12               # degrees, the back up
DRUM_CENTRE_Y = 0.85
DRUM_AXIS_Z = truck.FRAME_TOP + 0.2 + DRUM_RADIUS
STRIPE_TURNS = 1.5        # the painted spiral round the middle
STRIPES_PER_TURN = 16
CHUTE_LENGTH = 1.1
CHUTE_SLOPE = 25             # degrees below level
ORANGE = (0.85, 0.25, 0.02)
ORANGE_WORN = (0.45, 0.4, 0.35)   # concrete splashes
WHITE = (0.8, 0.8, 0.78)


def drum_ends():
    front = -(DRUM_FRONT[1] + DRUM_MIDDLE + DRUM_REAR[1]) / 2
    return front, front + DRUM_FRONT[1], front + DRUM_FRONT[1] + DRUM_MIDDLE


def make_drum(root, paint, white):
    start, middle_start, rear_start = drum_ends()
    mount = kit.empty("DrumMount", location=(0, DRUM_CENTRE_Y, DRUM_AXIS_Z), parent=root)
    mount.rotation_euler = (math.radians(DRUM_TILT), 0, 0)
    # The closed end faces the cab (-Y); the mouth is at the back, up high.
    parts = [kit.cylinder("DrumFront", DRUM_RADIUS, DRUM_FRONT[1], paint, axis="Y",
                          location=(0, start + DRUM_FRONT[1] / 2, 0), radius_top=DRUM_FRONT[0],
                          vertices=28, bevel=0.03, parent=mount)]
    parts.append(kit.cylinder("DrumMiddle", DRUM_RADIUS, DRUM_MIDDLE, paint, axis="Y",
                              location=(0, middle_start + DRUM_MIDDLE / 2, 0), vertices=28, bevel=0,
                              parent=mount))
    parts.append(kit.cylinder("DrumRear", DRUM_REAR[0], DRUM_REAR[1], paint, axis="Y",
                              location=(0, rear_start + DRUM_REAR[1] / 2, 0), radius_top=DRUM_RADIUS,
                              vertices=28, bevel=0.03, parent=mount))
    stripes = int(STRIPE_TURNS * STRIPES_PER_TURN)
    r = DRUM_RADIUS + 0.004
    for i in range(stripes):
        angle = 2 * math.pi * i / STRIPES_PER_TURN
        y = middle_start + DRUM_MIDDLE * (i + 0.5) / stripes
        parts.append(kit.box("Stripe", (0.008, 0.16, 2 * math.pi * r / STRIPES_PER_TURN + 0.01), white,
                             location=(r * math.cos(angle), y, r * math.sin(angle)),
                             rotation=(0, -angle, 0), bevel=0, parent=mount))
    return kit.join("Drum", parts, origin=(0, 0, 0))


def make_frame(root, m, paint):
    """Pedestals the drum rests on, the water tank, the hopper over the mouth."""
    start, _, _ = drum_ends()
    tilt = math.radians(DRUM_TILT)
    base = truck.FRAME_TOP + 0.05
    parts = [kit.box("DrumFrame", (1.2, 0.2, DRUM_AXIS_Z - base - 0.5), m["frame"],
                     location=(0, DRUM_CENTRE_Y + start + 0.4, base), offset=(0, 0, (DRUM_AXIS_Z - base - 0.5) / 2),
                     bevel=0.03, parent=root)]
    rear_y = DRUM_CENTRE_Y + 1.0
    rear_height = DRUM_AXIS_Z + 1.0 * math.tan(tilt) - base - 0.3
    for x in (-0.5, 0.5):
        parts.append(kit.box("Pedestal", (0.15, 0.2, rear_height), m["frame"],
                             location=(x, rear_y, base + rear_height / 2), bevel=0.02, parent=root))
    parts.append(kit.cylinder("Water", 0.28, 0.9, m["steel"], location=(0, truck.FRONT + truck.CAB_LENGTH + 0.2,
                              truck.FRAME_TOP + 0.45), vertices=16, bevel=0.05, parent=root))
    mouth = DRUM_CENTRE_Y + (DRUM_FRONT[1] + DRUM_MIDDLE + DRUM_REAR[1]) / 2 * math.cos(tilt)
    mouth_z = DRUM_AXIS_Z + (DRUM_FRONT[1] + DRUM_MIDDLE + DRUM_REAR[1]) / 2 * math.sin(tilt)
    parts.append(kit.cylinder("Hopper", 0.2, 0.45, paint, location=(0, mouth + 0.1, mouth_z + 0.15),
                              radius_top=0.42, vertices=16, bevel=0.01, segments=1, parent=root))
    kit.join("DrumFrame", parts)
    return mouth, mouth_z


def make_chute(root, steel, top):
    """A trough sloping back and down from its hanging point."""
    slope = math.radians(CHUTE_SLOPE)
    along = (top[0], top[1] + CHUTE_LENGTH / 2 * math.cos(slope), top[2] - CHUTE_LENGTH / 2 * math.sin(slope))
    parts = [kit.box("ChuteFloor", (0.34, CHUTE_LENGTH, 0.03), steel, location=along, rotation=(-slope, 0, 0),
                     bevel=0.01, segments=1, parent=root)]
    for side in (-1, 1):
        parts.append(kit.box("ChuteSide", (0.03, CHUTE_LENGTH, 0.16), steel,
                             location=(side * 0.17, along[1], along[2] + 0.07), rotation=(-slope, 0, 0),
                             bevel=0.01, segments=1, parent=root))
    kit.join("Chute", parts, origin=top)


def make(textures):
    m = truck.make_materials(textures)
    paint = kit.material("DrumPaint", ORANGE, roughness=0.5, texture=kit.bake_surface(
        "DrumPaint", ORANGE, ORANGE_WORN, textures, size=256, scale=7, detail=4, contrast=0.25, wear=0.3))
    white = kit.material("Fins", WHITE, roughness=0.5)
    root = kit.empty("Mixer")
    truck.make_chassis(root, m)
    truck.make_cab(root, m)
    truck.make_wheels(root, m)
    make_drum(root, paint, white)
    mouth, mouth_z = make_frame(root, m, paint)
    make_chute(root, m["steel"], (0, mouth + 0.25, mouth_z - 0.3))


if __name__ == "__main__":
    kit.build("Mixer", make, ao_size=512)
