"""Steel drum: a painted shell with two rolling hoops and a lid with a bung."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

RADIUS = 0.29
HEIGHT = 0.88
HOOPS = (0.3, 0.7)      # fractions of the height
HOOP_OUT = 0.012
BLUE = (0.02, 0.08, 0.32)
RUST = (0.2, 0.09, 0.04)
STEEL = (0.55, 0.55, 0.57)


def make(textures):
    paint = kit.material("DrumPaint", BLUE, roughness=0.5, metallic=0.6, texture=kit.bake_surface(
        "DrumPaint", BLUE, RUST, textures, size=128, scale=8, detail=4, contrast=0.3, wear=0.38))
    steel = kit.material("DrumSteel", STEEL, roughness=0.4, metallic=1.0)
    root = kit.empty("Barrel")
    parts = [kit.cylinder("Shell", RADIUS, HEIGHT, paint, location=(0, 0, HEIGHT / 2), vertices=20,
                          bevel=0.02, segments=1, parent=root)]
    for fraction in HOOPS:
        parts.append(kit.cylinder("Hoop", RADIUS + HOOP_OUT, 0.03, paint,
                                  location=(0, 0, HEIGHT * fraction), vertices=20, bevel=0.008,
                                  segments=1, parent=root))
    parts.append(kit.cylinder("Rim", RADIUS + 0.004, 0.025, steel, location=(0, 0, HEIGHT - 0.012),
                              vertices=20, bevel=0.006, segments=1, parent=root))
    parts.append(kit.cylinder("Bung", 0.03, 0.02, steel, location=(RADIUS * 0.6, 0, HEIGHT + 0.005),
                              vertices=8, bevel=0.004, segments=1, parent=root))
    kit.join("Drum", parts)


kit.build("Barrel", make)
