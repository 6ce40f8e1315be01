"""Crane hook block: a weighted block with its sheaves, a swivel and a forged hook.

Nodes: HookBlock (root, where the rope meets the block's top) > Block, Hook (turns on the swivel
about Y). Everything hangs below the origin.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

BLOCK = (0.5, 0.28, 0.5)        # width, depth, height
HOOK_RADIUS = 0.16              # of the hook's bend
HOOK_BAR = 0.07
HOOK_SEGMENTS = 14
YELLOW = (0.95, 0.6, 0.02)
BLACK = (0.05, 0.05, 0.05)
STEEL = (0.45, 0.45, 0.47)


def make(textures):
    kit.texel_metres = 0.5
    paint = kit.material("BlockPaint", YELLOW, roughness=0.45, texture=kit.bake_surface(
        "BlockPaint", YELLOW, (0.6, 0.4, 0.05), textures, size=64, scale=6, contrast=0.5, wear=0.3))
    stripes = kit.material("Stripes", BLACK, roughness=0.5)
    steel = kit.material("HookSteel", STEEL, roughness=0.35, metallic=1.0)
    root = kit.empty("HookBlock")
    w, d, h = BLOCK
    block = kit.box("Block", BLOCK, paint, location=(0, 0, -h / 2 - 0.1), bevel=0.05, parent=root)
    parts = [block]
    for z in (-0.12, 0.12):
        parts.append(kit.box("Stripe", (w + 0.01, d + 0.01, 0.06), stripes, location=(0, 0, z), bevel=0.01,
                             segments=1, parent=block))
    for x in (-0.12, 0.12):
        parts.append(kit.cylinder("Sheave", 0.09, d + 0.04, steel, axis="Y", location=(x, 0, h / 2 - 0.03),
                                  vertices=14, bevel=0.01, segments=1, parent=block))
    kit.join("Block", parts)

    top = -h - 0.1
    shank_end = top - 0.3
    hook = [kit.cylinder("Hook", 0.07, 0.12, steel, location=(0, 0, top - 0.06), vertices=12, bevel=0.01,
                         segments=1, parent=root),
            kit.strut("Shank", (0, 0, top - 0.1), (0, 0, shank_end), HOOK_BAR, steel, parent=root, round_bar=True)]
    # The bend: most of a circle below the shank, opening towards +X with a pointed tip.
    centre = (HOOK_RADIUS, 0, shank_end)
    points = []
    for i in range(HOOK_SEGMENTS + 1):
        angle = math.pi + i * (1.45 * math.pi) / HOOK_SEGMENTS
        points.append((centre[0] + HOOK_RADIUS * math.cos(angle), 0, centre[2] + HOOK_RADIUS * math.sin(angle)))
    for a, b in zip(points, points[1:]):
        # Each piece runs a little into the next, so the bend shows no gaps.
        a, b = kit.Vector(a), kit.Vector(b)
        reach = (b - a).normalized() * HOOK_BAR * 0.4
        hook.append(kit.strut("Bend", a - reach, b + reach, HOOK_BAR, steel, parent=root, round_bar=True))
    kit.join("Hook", hook, origin=(0, 0, top))


if __name__ == "__main__":
    kit.build("HookBlock", make)
