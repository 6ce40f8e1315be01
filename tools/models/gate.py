"""Site gate: two mesh leaves hung on posts standing in concrete feet.

Nodes: Gate (root, on the ground in the opening's middle) > Posts, LeafL, LeafR. Each leaf's
origin is on its hinge, so turning it about Y swings it open.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import fence  # noqa: E402
import modelkit as kit  # noqa: E402

OPENING = 4.0             # between the posts
HEIGHT = 2.0
POST_RADIUS = 0.05
CLEARANCE = 0.08          # under the leaves
HINGE_GAP = 0.06          # between a post and its leaf
FOOT = (0.5, 0.5, 0.2)
SIGN = (0.6, 0.4)
SIGN_COLOUR = (0.9, 0.5, 0.0)


def make(textures):
    zinc = kit.material("Zinc", fence.ZINC, roughness=0.45, metallic=1.0)
    concrete = kit.material("FootConcrete", fence.CONCRETE, roughness=0.9, texture=kit.bake_surface(
        "FootConcrete", fence.CONCRETE, fence.CONCRETE_DARK, textures, size=64, scale=12, contrast=0.4))
    sign = kit.material("Sign", fence.ZINC, roughness=0.5, texture=kit.bake_surface(
        "Sign", SIGN_COLOUR, (0.5, 0.25, 0.0), textures, size=64, scale=4, contrast=0.2, wear=0.2))
    root = kit.empty("Gate")
    half = OPENING / 2
    posts = [kit.cylinder("Posts", POST_RADIUS, HEIGHT + 0.3, zinc, location=(-half - POST_RADIUS, 0, (HEIGHT + 0.3) / 2),
                          vertices=12, bevel=0.01, segments=1, parent=root)]
    posts.append(kit.cylinder("Post", POST_RADIUS, HEIGHT + 0.3, zinc, location=(half + POST_RADIUS, 0, (HEIGHT + 0.3) / 2),
                              vertices=12, bevel=0.01, segments=1, parent=root))
    for x in (-half - POST_RADIUS, half + POST_RADIUS):
        posts.append(kit.box("Foot", FOOT, concrete, location=(x, 0, FOOT[2] / 2), bevel=0.02, parent=root))
    kit.join("Posts", posts, origin=(0, 0, 0))

    leaf = half - HINGE_GAP - 0.02
    for name, side in (("LeafL", -1), ("LeafR", 1)):
        hinge = side * (half - HINGE_GAP)
        panel = fence.mesh_panel(name, leaf, HEIGHT - CLEARANCE, zinc, root,
                                 location=(hinge - side * leaf / 2, 0, CLEARANCE))
        plate = kit.box("Sign", (SIGN[0], 0.01, SIGN[1]), sign, location=(-side * leaf / 2, -0.02, HEIGHT * 0.55),
                        bevel=0, parent=panel)
        kit.join(name, [panel, plate], origin=(hinge, 0, CLEARANCE))


if __name__ == "__main__":
    kit.build("Gate", make)
