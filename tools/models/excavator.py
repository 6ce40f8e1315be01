"""Tracked excavator: tracks, a turning house with its cab, and boom, arm and bucket with teeth.

Nodes: Excavator (root, on the ground under the tracks' middle) > TrackLeft, TrackRight,
Undercarriage, Body
(the house, turning about Y) > Cab > CabGlass; Body > BoomMount (turned so its +X points
forwards) > Boom > Arm > Bucket. Boom, Arm and Bucket lie along their local +X at rest, their
origins on their pins; turning one about its local Z raises it (positive) or lowers it.
The rams are pairs that aim at each other: BoomRamBarrel (on BoomMount) and BoomRamRod (on
Boom), ArmRamBarrel (on Boom) and ArmRamRod (on Arm), BucketRamBarrel (on Arm) and
BucketRamRod (on Bucket); each origin is on its pin and its local +X points at the other pin.
"""
import math
import os
import sys

from mathutils import Matrix, Vector

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

TRACK_X = 1.0
TRACK = (0.6, 3.4, 0.8)         # width, length, height
SHOES = 15                      # plates along each run of a track
BODY_Z = 0.9                    # the slewing ring's top
BODY_Y = 0.2                    # the house turns about a point this far behind the middle
HOUSE = (2.4, 2.6, 1.0)
CAB = (1.0, 1.2, 1.15)
CAB_AT = (-0.55, -0.55)         # x, y of the cab's middle on the house
MOUNT_AT = (0.5, -1.1, 0.5)     # the boom's foot pin on the house (x, y, z)
BOOM = 3.0
ARM = 2.2
BEAM = (0.34, 0.38)             # width, height of the boom's section; the arm is 85 % of it
ORANGE = (0.9, 0.35, 0.02)
ORANGE_WORN = (0.5, 0.3, 0.12)
DARK = (0.05, 0.05, 0.05)
STEEL = (0.55, 0.55, 0.57)
CHROME = (0.8, 0.8, 0.82)
GLASS = (0.02, 0.035, 0.05)


def make_materials(textures):
    return {
        "paint": kit.material("Paint", ORANGE, roughness=0.45, texture=kit.bake_surface(
            "Paint", ORANGE, ORANGE_WORN, textures, size=256, scale=5, detail=3, contrast=0.5, wear=0.3)),
        "track": kit.material("Track", DARK, roughness=0.8, metallic=0.5, texture=kit.bake_surface(
            "Track", (0.08, 0.07, 0.06), (0.03, 0.03, 0.03), textures, size=128, scale=14)),
        "steel": kit.material("Steel", STEEL, roughness=0.4, metallic=1.0),
        "chrome": kit.material("Chrome", CHROME, roughness=0.15, metallic=1.0),
        "glass": kit.material("Glass", GLASS, roughness=0.05, alpha=0.85),
    }


def make_tracks(root, m):
    for name, x in (("TrackLeft", -TRACK_X), ("TrackRight", TRACK_X)):
        width, length, height = TRACK
        track = kit.box(name, (width * 0.8, length, height), m["track"], location=(x, 0, height / 2),
                        bevel=height * 0.45, segments=4, parent=root)
        parts = [track]
        step = (length - height) / (SHOES - 1)
        for i in range(SHOES):
            y = -(length - height) / 2 + i * step
            for z in (-height / 2 + 0.02, height / 2 - 0.02):
                parts.append(kit.box("Shoe", (width, step * 0.8, 0.06), m["track"], location=(0, y, z),
                                     bevel=0, parent=track))
        for y in (-(length - height) / 2, (length - height) / 2):
            parts.append(kit.cylinder("Wheel", height * 0.32, width * 0.82 + 0.02, m["steel"], axis="X",
                                      location=(0, y, 0), vertices=14, bevel=0.02, segments=1, parent=track))
        kit.join(name, parts)
    frame = kit.box("Undercarriage", (2 * TRACK_X - 0.3, 1.2, 0.35), m["track"], location=(0, 0, TRACK[2] * 0.55),
                    bevel=0.04, parent=root)
    ring_height = BODY_Z - TRACK[2] * 0.7
    ring = kit.cylinder("Ring", 0.75, ring_height, m["steel"], location=(0, BODY_Y, ring_height / 2 + 0.1),
                        vertices=24, bevel=0.01, segments=1, parent=frame)
    kit.join("Undercarriage", [frame, ring])


def make_body(root, m):
    body = kit.box("Body", HOUSE, m["paint"], location=(0, BODY_Y, BODY_Z), offset=(0, 0, HOUSE[2] / 2),
                   bevel=0.08, segments=2, parent=root)
    w, d, h = HOUSE
    parts = [body,
             kit.cylinder("Ring", 0.8, 0.14, m["steel"], location=(0, 0, -0.05), vertices=24, bevel=0.02,
                          segments=1, parent=body),
             # The counterweight rounds off the back.
             kit.cylinder("Counterweight", 0.55, w - 0.1, m["paint"], axis="X", location=(0, d / 2 - 0.35, 0.5),
                          vertices=20, bevel=0.05, parent=body),
             kit.box("Grille", (0.9, 0.9, 0.04), m["track"], location=(0.5, 0.45, h + 0.01), bevel=0.01,
                     segments=1, parent=body),
             kit.cylinder("Exhaust", 0.05, 0.5, m["chrome"], location=(0.8, 0.9, h + 0.25), vertices=10, bevel=0,
                          parent=body)]
    for i in range(4):
        parts.append(kit.box("Slat", (0.85, 0.04, 0.03), m["steel"], location=(0.5, 0.1 + i * 0.22, h + 0.04),
                             bevel=0, parent=body))
    kit.join("Body", parts)

    cab = kit.box("Cab", CAB, m["paint"], location=(CAB_AT[0], CAB_AT[1], HOUSE[2]), offset=(0, 0, CAB[2] / 2),
                  bevel=0.07, segments=2, parent=body)
    cw, cd, ch = CAB
    panes = [kit.box("CabGlass", (cw - 0.2, 0.03, ch - 0.35), m["glass"], location=(0, -cd / 2, ch / 2 + 0.1),
                     bevel=0.01, segments=1, parent=cab)]
    for side in (-1, 1):
        panes.append(kit.box("Side", (0.03, cd - 0.3, ch - 0.4), m["glass"], location=(side * cw / 2, 0, ch / 2 + 0.1),
                             bevel=0.01, segments=1, parent=cab))
    kit.join("CabGlass", panes)
    return body


def beam(name, length, section, material, parent, location, outline=None):
    """A boom or arm lying along +X from its pin; `outline` shapes its side view."""
    width, height = section
    outline = outline or [(-0.25, -height / 2), (length + 0.15, -height / 2), (length + 0.15, height / 2),
                          (-0.25, height / 2)]
    part = kit.prism(name, outline, width, material, location=location, bevel=0.03, parent=parent)
    pins = [kit.cylinder("Pin", height * 0.28, width + 0.06, material, axis="Y", location=(x, 0, 0), vertices=12,
                         bevel=0.01, segments=1, parent=part) for x in (0, length)]
    return kit.join(name, [part, *pins])


def make_bucket(arm, m):
    width = 0.9
    # Side view of the scoop: from the pin along the back, round the bottom to the lip.
    profile = [(0.0, 0.15), (0.55, 0.2), (0.95, -0.05), (0.9, -0.45), (0.6, -0.7), (0.35, -0.2), (0.0, -0.1)]
    parts = [kit.prism("Bucket", profile, width, m["steel"], location=(ARM, 0, 0), bevel=0.02, parent=arm)]
    for side in (-1, 1):
        parts.append(kit.prism("Side", [(x + 0.01, z) for x, z in profile], 0.04, m["paint"],
                               location=(0, side * (width / 2 + 0.02), 0), bevel=0.01, parent=parts[0]))
    teeth = 5
    for i in range(teeth):
        y = -width / 2 + 0.1 + i * (width - 0.2) / (teeth - 1)
        parts.append(kit.prism("Tooth", [(0.55, -0.66), (0.66, -0.74), (0.45, -0.92), (0.5, -0.7)], 0.08,
                               m["steel"], location=(0, y, 0), bevel=0.005, parent=parts[0]))
    return kit.join("Bucket", parts)


def ram(name, parent, pin, other, material, radius):
    """One half of a ram: from `pin` towards `other` (both in `parent`'s rest frame), half the span long."""
    span = Vector(other) - Vector(pin)
    length = span.length * 0.62
    part = kit.cylinder(name, radius, length, material, axis="X", vertices=12, bevel=0.01, segments=1,
                        location=pin, parent=parent)
    part.data.transform(Matrix.Translation((length / 2, 0, 0)))
    part.rotation_euler = (0, -math.atan2(span.z, span.x), 0)
    return part


def make_rams(mount, boom, arm, bucket, m):
    # Pins in each part's own frame; at rest every part lies along the mount's X.
    boom_at, arm_at, bucket_at = Vector((0, 0, 0)), Vector((BOOM, 0, 0)), Vector((BOOM + ARM, 0, 0))
    pairs = [("BoomRam", mount, Vector((0.35, 0, -0.55)), boom, Vector((1.3, 0, -0.2)), boom_at),
             ("ArmRam", boom, Vector((1.2, 0, 0.25)), arm, Vector((-0.25, 0, 0.2)), arm_at),
             ("BucketRam", arm, Vector((0.3, 0, 0.2)), bucket, Vector((0.0, 0, 0.2)), bucket_at)]
    frames = {mount: Vector((0, 0, 0)), boom: boom_at, arm: arm_at, bucket: bucket_at}
    for name, barrel_on, barrel_pin, rod_on, rod_pin, _ in pairs:
        start = frames[barrel_on] + barrel_pin
        end = frames[rod_on] + rod_pin
        ram(name + "Barrel", barrel_on, barrel_pin, barrel_pin + (end - start), m["paint"], 0.09)
        ram(name + "Rod", rod_on, rod_pin, rod_pin + (start - end), m["chrome"], 0.05)


def make(textures):
    m = make_materials(textures)
    root = kit.empty("Excavator")
    make_tracks(root, m)
    body = make_body(root, m)
    mount = kit.empty("BoomMount", location=(MOUNT_AT[0], MOUNT_AT[1] - BODY_Y, MOUNT_AT[2]), parent=body)
    mount.rotation_euler = (0, 0, -math.pi / 2)   # its +X forwards (-Y here, +Z in the game)
    bw, bh = BEAM
    # The boom bends up in the middle, as they do; the arm overhangs its pin for the ram.
    boom_outline = [(-0.25, -bh / 2), (BOOM * 0.45, -bh / 2 + 0.1), (BOOM + 0.15, -bh / 2),
                    (BOOM + 0.15, bh / 2), (BOOM * 0.45, bh / 2 + 0.3), (-0.25, bh / 2)]
    boom = beam("Boom", BOOM, BEAM, m["paint"], mount, (0, 0, 0), boom_outline)
    arm_section = (bw * 0.85, bh * 0.85)
    arm_outline = [(-0.45, 0.05), (-0.3, -0.16), (ARM + 0.12, -0.14), (ARM + 0.12, 0.14), (-0.3, 0.3)]
    arm = beam("Arm", ARM, arm_section, m["paint"], boom, (BOOM, 0, 0), arm_outline)
    bucket = make_bucket(arm, m)
    make_rams(mount, boom, arm, bucket, m)


if __name__ == "__main__":
    kit.build("Excavator", make, ao_size=512)
