"""Window pane: a sheet of glass in a thin aluminium frame, standing on its lower edge.

Nodes: GlassPane (root, under the middle of the lower edge) > Glass, Frame.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

WIDTH = 1.2
HEIGHT = 1.5
FRAME = 0.04             # the frame's face width
DEPTH = 0.05
SHEET = 0.01
ALUMINIUM = (0.7, 0.72, 0.74)
GLASS = (0.35, 0.5, 0.5)


def make(textures):
    frame_mat = kit.material("Aluminium", ALUMINIUM, roughness=0.3, metallic=1.0)
    glass = kit.material("PaneGlass", GLASS, roughness=0.03, alpha=0.3)
    root = kit.empty("GlassPane")
    kit.box("Glass", (WIDTH - FRAME, SHEET, HEIGHT - FRAME), glass, location=(0, 0, HEIGHT / 2), bevel=0,
            parent=root)
    bars = [kit.box("Frame", (WIDTH, DEPTH, FRAME), frame_mat, location=(0, 0, FRAME / 2), bevel=0.005,
                    segments=1, parent=root),
            kit.box("Top", (WIDTH, DEPTH, FRAME), frame_mat, location=(0, 0, HEIGHT - FRAME / 2), bevel=0.005,
                    segments=1, parent=root)]
    for x in (-(WIDTH - FRAME) / 2, (WIDTH - FRAME) / 2):
        bars.append(kit.box("Side", (FRAME, DEPTH, HEIGHT - 2 * FRAME), frame_mat, location=(x, 0, HEIGHT / 2),
                            bevel=0.005, segments=1, parent=root))
    kit.join("Frame", bars, origin=(0, 0, 0))


if __name__ == "__main__":
    kit.build("GlassPane", make)
