"""Site worker: a figure of rigid parts in a hi-vis vest and a yellow helmet.

Nodes: Worker (root, on the ground between the feet, facing +Z in the game) > Body > Head >
Helmet; Body > ArmL, ArmR (origins at the shoulders); LegL, LegR (origins at the hips). Turning a
part about its origin swings it the way a joint would; left is -X, as on the machines.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

HIP = 0.88
SHOULDER = 1.5
NECK = 1.58
HEAD_RADIUS = 0.12
SKIN = (0.62, 0.42, 0.3)
BOOTS = (0.08, 0.06, 0.05)
HELMET_WORKER = (0.95, 0.7, 0.02)
VEST_WORKER = (1.0, 0.32, 0.0)
SHIRT_WORKER = (0.1, 0.16, 0.3)
TROUSERS_WORKER = (0.12, 0.14, 0.2)
STRIPE = (0.85, 0.85, 0.8)


def figure(name, helmet_colour, shirt_colour, trousers_colour, vest_colour=None):
    """Shared by the worker and the boss; a vest only for those who wear one."""
    skin = kit.material("Skin", SKIN, roughness=0.7)
    shirt = kit.material("Shirt", shirt_colour, roughness=0.9)
    trousers = kit.material("Trousers", trousers_colour, roughness=0.9)
    boots = kit.material("Boots", BOOTS, roughness=0.6)
    helmet = kit.material("Helmet", helmet_colour, roughness=0.35)
    eyes = kit.material("Eyes", (0.02, 0.02, 0.02), roughness=0.3)
    root = kit.empty(name)

    body = kit.box("Body", (0.44, 0.24, SHOULDER - HIP + 0.06), shirt, location=(0, 0, HIP),
                   offset=(0, 0, (SHOULDER - HIP + 0.06) / 2), bevel=0.07, segments=2, parent=root)
    torso = [body, kit.box("Belt", (0.45, 0.25, 0.06), boots, location=(0, 0, 0.04), bevel=0.02, segments=1,
                           parent=body)]
    if vest_colour is not None:
        vest = kit.material("Vest", vest_colour, roughness=0.8)
        stripe = kit.material("Stripe", STRIPE, roughness=0.3)
        torso.append(kit.box("Vest", (0.47, 0.27, 0.42), vest, location=(0, 0, 0.33), bevel=0.07, segments=2,
                             parent=body))
        for z in (0.2, 0.36):
            torso.append(kit.box("Stripe", (0.48, 0.28, 0.035), stripe, location=(0, 0, z), bevel=0.015,
                                 segments=1, parent=body))
    kit.join("Body", torso)

    # The neck comes first so the head's origin, its pivot, is at the neck.
    neck = kit.cylinder("Head", 0.05, 0.08, skin, location=(0, 0, NECK - HIP), bevel=0, vertices=10, parent=body)
    face = [kit.sphere("Face", HEAD_RADIUS, skin, location=(0, 0, 0.13), scale=(1, 1, 1.15), parent=neck)]
    for side in (-1, 1):
        face.append(kit.box("Eye", (0.025, 0.01, 0.03), eyes, location=(side * 0.045, -HEAD_RADIUS + 0.005, 0.15),
                            bevel=0, parent=neck))
    head = kit.join("Head", [neck, *face])

    hat = kit.sphere("Helmet", HEAD_RADIUS + 0.025, helmet, location=(0, 0, 0.2), scale=(1, 1.08, 0.9),
                     upper_half=True, parent=head)
    brim = kit.cylinder("Brim", HEAD_RADIUS + 0.05, 0.02, helmet, location=(0, -0.02, 0.2), bevel=0.005,
                        segments=1, vertices=16, parent=head)
    kit.join("Helmet", [hat, brim])

    for side, label in ((-1, "L"), (1, "R")):
        arm = kit.box("Arm" + label, (0.11, 0.13, 0.55), shirt, location=(side * 0.28, 0, SHOULDER - HIP - 0.03),
                      offset=(0, 0, -0.27), bevel=0.05, segments=2, parent=body)
        hand = kit.sphere("Hand", 0.055, skin, location=(0, 0, -0.6), segments=10, parent=arm)
        kit.join("Arm" + label, [arm, hand])
        leg = kit.box("Leg" + label, (0.16, 0.19, HIP - 0.08), trousers, location=(side * 0.11, 0, HIP),
                      offset=(0, 0, -(HIP - 0.08) / 2), bevel=0.05, segments=2, parent=root)
        boot = kit.box("Boot", (0.17, 0.28, 0.1), boots, location=(0, -0.04, -HIP + 0.05), bevel=0.03,
                       segments=1, parent=leg)
        kit.join("Leg" + label, [leg, boot])


def make(textures):
    figure("Worker", HELMET_WORKER, SHIRT_WORKER, TROUSERS_WORKER, VEST_WORKER)


if __name__ == "__main__":
    kit.build("Worker", make)
