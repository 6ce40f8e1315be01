"""A heap of sand: a low dome roughened by noise, flat underneath."""
import os
import sys

import bmesh
from mathutils import Vector, noise

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

RADIUS = 1.6
HEIGHT = 0.9
ROUGHNESS = 0.12        # metres the surface wanders
SEED_OFFSET = Vector((3.1, 7.4, 0.0))
SAND = (0.45, 0.3, 0.14)
SAND_DARK = (0.3, 0.19, 0.08)


def heap(name, material, radius, height, roughness, seed_offset, parent):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=28, v_segments=14, radius=1.0)
    bmesh.ops.delete(bm, geom=[v for v in bm.verts if v.co.z < -1e-4], context="VERTS")
    bmesh.ops.holes_fill(bm, edges=bm.edges, sides=0)
    for vert in bm.verts:
        if vert.co.z < 1e-4:
            vert.co.z = 0.0
            continue
        # A poured heap: a rounded top and a toe that runs out flat, then roughened.
        wander = roughness * noise.noise(vert.co * 2.5 + seed_offset)
        rho = min(1.0, vert.co.xy.length)
        vert.co = Vector((vert.co.x * radius, vert.co.y * radius, height * (1 - rho ** 1.5) ** 1.6))
        vert.co += vert.co.normalized() * wander
    kit.uv_planar(bm, bm.faces)
    obj = kit.link(name, bm, material, parent=parent)
    kit.smooth(obj)
    return obj


def make(textures):
    sand = kit.material("Sand", SAND, roughness=1.0, texture=kit.bake_surface(
        "Sand", SAND, SAND_DARK, textures, size=128, scale=18, detail=8, contrast=0.8))
    root = kit.empty("SandPile")
    heap("Heap", sand, RADIUS, HEIGHT, ROUGHNESS, SEED_OFFSET, root)


if __name__ == "__main__":
    kit.build("SandPile", make)
