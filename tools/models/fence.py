"""Site fence panel: a tube frame with wire mesh, standing in two concrete feet."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

WIDTH = 3.5              # along X
HEIGHT = 2.0
TUBE = 0.021             # tube radius
WIRE = 0.004
WIRE_STEP = (0.2, 0.25)  # spacing of the upright and level wires
FOOT = (0.7, 0.22, 0.14)
FOOT_INSET = 0.1         # how far the posts stand inside the panel's ends
ZINC = (0.62, 0.64, 0.66)
CONCRETE = (0.5, 0.5, 0.48)
CONCRETE_DARK = (0.36, 0.36, 0.34)


def mesh_panel(name, width, height, zinc, parent, location=(0, 0, 0)):
    """A tube frame `width` wide with wire mesh, from `location` up; its origin at the bottom middle."""
    left, bottom = location[0] - width / 2, location[2]
    mid_z = bottom + height / 2
    parts = [kit.cylinder(name, TUBE, height, zinc, location=(left, location[1], mid_z), vertices=8, bevel=0,
                          parent=parent)]
    parts.append(kit.cylinder("Post", TUBE, height, zinc, location=(left + width, location[1], mid_z), vertices=8,
                              bevel=0, parent=parent))
    for z in (bottom + 0.03, bottom + height - 0.03):
        parts.append(kit.cylinder("Rail", TUBE, width, zinc, location=(location[0], location[1], z), axis="X",
                                  vertices=8, bevel=0, parent=parent))
    mesh_height = height - 0.06
    uprights = int(width / WIRE_STEP[0])
    for i in range(1, uprights):
        x = left + i * width / uprights
        parts.append(kit.box("Wire", (WIRE, WIRE, mesh_height), zinc, location=(x, location[1], mid_z), bevel=0,
                             parent=parent))
    levels = int(mesh_height / WIRE_STEP[1])
    for i in range(1, levels):
        z = bottom + 0.03 + i * mesh_height / levels
        parts.append(kit.box("Wire", (width, WIRE, WIRE), zinc, location=(location[0], location[1], z), bevel=0,
                             parent=parent))
    return kit.join(name, parts, origin=location)


def make(textures):
    zinc = kit.material("Zinc", ZINC, roughness=0.45, metallic=1.0)
    concrete = kit.material("FootConcrete", CONCRETE, roughness=0.9, texture=kit.bake_surface(
        "FootConcrete", CONCRETE, CONCRETE_DARK, textures, size=64, scale=12, contrast=0.4))
    root = kit.empty("Fence")
    post_x = WIDTH / 2 - FOOT_INSET
    mesh_panel("Panel", 2 * post_x, HEIGHT, zinc, root, location=(0, 0, FOOT[2] - 0.04))
    # Both feet are one node so a scene can drop the panel and leave the feet.
    feet = [kit.box("Feet", FOOT, concrete, location=(-post_x, 0, FOOT[2] / 2), bevel=0.015, parent=root),
            kit.box("Foot", FOOT, concrete, location=(post_x, 0, FOOT[2] / 2), bevel=0.015, parent=root)]
    kit.join("Feet", feet)


if __name__ == "__main__":
    kit.build("Fence", make)
