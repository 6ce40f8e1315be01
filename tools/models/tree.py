"""Broadleaf tree for outside the fences: a tapered trunk under a crown of lumpy clusters.

Nodes: Tree (root, at the foot of the trunk) > Trunk, Crown.
"""
import os
import sys

import bmesh
from mathutils import Vector, noise

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

TRUNK_HEIGHT = 2.6
TRUNK_RADIUS = (0.16, 0.09)     # at the foot, at the top
CLUSTERS = [((0, 0, 3.3), 1.3), ((0.7, 0.3, 2.9), 0.9), ((-0.6, -0.4, 3.0), 0.95), ((0.1, -0.6, 3.8), 0.8)]
LUMPINESS = 0.18
BARK = (0.2, 0.13, 0.08)
BARK_DARK = (0.1, 0.06, 0.04)
LEAVES = (0.12, 0.3, 0.06)
LEAVES_DARK = (0.04, 0.14, 0.03)


def cluster(material, centre, radius, parent):
    bm = bmesh.new()
    bmesh.ops.create_icosphere(bm, subdivisions=3, radius=radius)
    for vert in bm.verts:
        vert.co += vert.co.normalized() * radius * LUMPINESS * noise.noise(vert.co * 1.7 + Vector(centre))
    kit.uv_planar(bm, bm.faces)
    obj = kit.link("Crown", bm, material, location=centre, parent=parent)
    kit.smooth(obj)
    return obj


def make(textures):
    bark = kit.material("Bark", BARK, roughness=0.95, texture=kit.bake_surface(
        "Bark", BARK, BARK_DARK, textures, size=64, scale=16, contrast=0.5))
    leaves = kit.material("Leaves", LEAVES, roughness=0.8, texture=kit.bake_surface(
        "Leaves", LEAVES, LEAVES_DARK, textures, size=128, scale=24, detail=3, contrast=0.3))
    root = kit.empty("Tree")
    kit.cylinder("Trunk", TRUNK_RADIUS[0], TRUNK_HEIGHT, bark, location=(0, 0, TRUNK_HEIGHT / 2),
                 radius_top=TRUNK_RADIUS[1], vertices=10, bevel=0, parent=root)
    kit.join("Crown", [cluster(leaves, centre, radius, root) for centre, radius in CLUSTERS],
             origin=(0, 0, CLUSTERS[0][0][2]))


if __name__ == "__main__":
    kit.build("Tree", make)
