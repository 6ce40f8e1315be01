"""A heap of gravel: the sand heap's shape, rougher, in grey stones."""
import os
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402
import sand_pile  # noqa: E402

RADIUS = 1.4
HEIGHT = 0.8
ROUGHNESS = 0.16
SEED_OFFSET = Vector((11.0, 2.5, 5.0))
STONE = (0.42, 0.41, 0.39)
STONE_DARK = (0.16, 0.15, 0.14)


def make(textures):
    stone = kit.material("Gravel", STONE, roughness=0.95, texture=kit.bake_surface(
        "Gravel", STONE, STONE_DARK, textures, size=128, scale=40, detail=2, contrast=0.15))
    root = kit.empty("GravelPile")
    sand_pile.heap("Heap", stone, RADIUS, HEIGHT, ROUGHNESS, SEED_OFFSET, root)


if __name__ == "__main__":
    kit.build("GravelPile", make)
