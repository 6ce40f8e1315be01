"""Traffic cone: a square foot, an orange body and a white band."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

FOOT = 0.38          # side of the square foot, m
FOOT_HEIGHT = 0.035
HEIGHT = 0.7         # foot to tip
RADIUS_BOTTOM = 0.15
RADIUS_TOP = 0.03
BAND = (0.45, 0.62)  # the white band, as fractions of the body's height
ORANGE = (0.9, 0.22, 0.02)
WHITE = (0.9, 0.9, 0.88)


def radius_at(fraction):
    return RADIUS_BOTTOM + (RADIUS_TOP - RADIUS_BOTTOM) * fraction


def make(textures):
    plastic = kit.material("ConePlastic", ORANGE, roughness=0.45,
                           texture=kit.bake_surface("ConePlastic", ORANGE, (0.7, 0.16, 0.02),
                                                    textures, size=64))
    band = kit.material("ConeBand", WHITE, roughness=0.3)
    root = kit.empty("Cone")
    kit.box("Foot", (FOOT, FOOT, FOOT_HEIGHT), plastic, location=(0, 0, FOOT_HEIGHT / 2),
            bevel=0.01, parent=root)
    body = HEIGHT - FOOT_HEIGHT
    kit.cylinder("Body", RADIUS_BOTTOM, body, plastic, location=(0, 0, FOOT_HEIGHT + body / 2),
                 radius_top=RADIUS_TOP, vertices=20, bevel=0.005, segments=1, parent=root)
    low, high = BAND
    kit.cylinder("Band", radius_at(low) + 0.004, body * (high - low), band,
                 location=(0, 0, FOOT_HEIGHT + body * (low + high) / 2),
                 radius_top=radius_at(high) + 0.004, vertices=20, bevel=0, parent=root)


kit.build("Cone", make)
