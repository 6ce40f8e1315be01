"""What every model script shares: a clean scene, bevelled parts, materials with baked
textures, an ambient-occlusion atlas and the .glb export.

Blender is Z-up with the model's front towards -Y; the exporter turns that into the game's
Y-up with the front towards +Z. One unit is one metre.
"""
import argparse
import math
import os
import sys
import tempfile

import bmesh
import bpy
from mathutils import Matrix, Vector

try:
    import numpy  # noqa: F401
except ImportError:
    # Debian's blender package does not pull in what its own glTF exporter needs.
    sys.exit("modelkit: Blender's glTF exporter needs numpy: apt-get install -y python3-numpy")

AO_UV = "AO"
COLOUR_UV = "UVMap"
# Metres one repeat of a colour texture covers; a small model sets it smaller before building.
texel_metres = 1.0


def parse_args():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, help="the .glb to write")
    return parser.parse_args(argv)


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    # Debian's Blender has no denoiser: with it on, bakes come out black.
    scene.cycles.use_denoising = False
    scene.cycles.samples = 64
    scene.render.bake.margin = 4


def empty(name, location=(0, 0, 0), parent=None):
    obj = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = location
    obj.parent = parent
    return obj


def link(name, bm, material, location=(0, 0, 0), parent=None):
    """An object of the mesh built in `bm`, with one material."""
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = location
    obj.parent = parent
    mesh.materials.append(material)
    return obj


def _bevel(obj, width, segments):
    if width <= 0:
        return
    mod = obj.modifiers.new("Bevel", "BEVEL")
    mod.width = width
    mod.segments = segments
    mod.limit_method = "ANGLE"
    mod.angle_limit = math.radians(40)
    mod.harden_normals = True
    mod.miter_outer = "MITER_ARC"


def smooth(obj):
    mesh = obj.data
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(35)
    for poly in mesh.polygons:
        poly.use_smooth = True


def box(name, size, material, location=(0, 0, 0), offset=(0, 0, 0), bevel=0.02, segments=2,
        parent=None, rotation=(0, 0, 0)):
    """A bevelled box of `size`; `offset` moves the mesh away from the object's origin (its pivot)."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.transform(bm, verts=bm.verts,
                        matrix=Matrix.Translation(offset) @ Matrix.Diagonal((*size, 1)))
    uv_planar(bm, bm.faces)
    obj = link(name, bm, material, location, parent)
    obj.rotation_euler = rotation
    _bevel(obj, min(bevel, min(size) * 0.45), segments)
    smooth(obj)
    return obj


def cylinder(name, radius, depth, material, location=(0, 0, 0), axis="Z", vertices=24,
             bevel=0.02, segments=2, radius_top=None, parent=None):
    """A bevelled cylinder (a cone when radius_top differs) centred on the origin along `axis`."""
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=vertices, radius1=radius,
                          radius2=radius if radius_top is None else radius_top, depth=depth)
    turn = {"X": Matrix.Rotation(math.pi / 2, 4, "Y"), "Y": Matrix.Rotation(math.pi / 2, 4, "X"),
            "Z": Matrix.Identity(4)}[axis]
    _uv_cylinder(bm, radius)
    bmesh.ops.transform(bm, verts=bm.verts, matrix=turn)
    obj = link(name, bm, material, location, parent)
    _bevel(obj, min(bevel, radius * 0.45, depth * 0.45), segments)
    smooth(obj)
    return obj


def uv_planar(bm, faces):
    """UVs in metres along each face's main plane, so every part shows the texture at one scale."""
    bm.normal_update()
    uv = bm.loops.layers.uv.get(COLOUR_UV) or bm.loops.layers.uv.new(COLOUR_UV)
    for face in faces:
        axis = max(range(3), key=lambda i: abs(face.normal[i]))
        u, v = [(1, 2), (0, 2), (0, 1)][axis]
        for loop in face.loops:
            loop[uv].uv = (loop.vert.co[u] / texel_metres, loop.vert.co[v] / texel_metres)


def prism(name, outline, thickness, material, location=(0, 0, 0), bevel=0.01, parent=None):
    """A plate cut to `outline` (x, z points, anticlockwise) in the XZ plane, `thickness` along Y."""
    bm = bmesh.new()
    front = [bm.verts.new((x, -thickness / 2, z)) for x, z in outline]
    back = [bm.verts.new((x, thickness / 2, z)) for x, z in outline]
    bm.faces.new(front)
    bm.faces.new(list(reversed(back)))
    for i in range(len(outline)):
        j = (i + 1) % len(outline)
        bm.faces.new((front[j], front[i], back[i], back[j]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    uv_planar(bm, bm.faces)
    obj = link(name, bm, material, location, parent)
    _bevel(obj, bevel, 1)
    smooth(obj)
    return obj


def strut(name, start, end, thickness, material, parent=None, round_bar=False):
    """A bar from `start` to `end` (in the parent's frame): square, or round with `round_bar`."""
    start, end = Vector(start), Vector(end)
    span = end - start
    if round_bar:
        part = cylinder(name, thickness / 2, span.length, material, axis="X", vertices=10, bevel=0,
                        location=(start + end) / 2, parent=parent)
    else:
        part = box(name, (span.length, thickness, thickness), material, location=(start + end) / 2, bevel=0,
                   parent=parent)
    part.rotation_mode = "QUATERNION"
    part.rotation_quaternion = span.to_track_quat("X", "Z")
    return part


def sphere(name, radius, material, location=(0, 0, 0), scale=(1, 1, 1), segments=16, upper_half=False,
           parent=None):
    """A smooth (optionally squashed) sphere, or its upper half for domes."""
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=segments // 2, radius=radius)
    if upper_half:
        bmesh.ops.delete(bm, geom=[v for v in bm.verts if v.co.z < -1e-4], context="VERTS")
        bmesh.ops.holes_fill(bm, edges=bm.edges, sides=0)
    bmesh.ops.transform(bm, verts=bm.verts, matrix=Matrix.Diagonal((*scale, 1)))
    uv_planar(bm, bm.faces)
    obj = link(name, bm, material, location, parent)
    smooth(obj)
    return obj


def _uv_cylinder(bm, radius):
    """Wraps the side round a whole number of repeats, so the texture meets itself; caps planar."""
    bm.normal_update()
    uv = bm.loops.layers.uv.get(COLOUR_UV) or bm.loops.layers.uv.new(COLOUR_UV)
    repeats = max(1, round(2 * math.pi * radius / texel_metres))
    uv_planar(bm, [face for face in bm.faces if abs(face.normal.z) > 0.7])
    for face in [face for face in bm.faces if abs(face.normal.z) <= 0.7]:
        turns = [math.atan2(loop.vert.co.y, loop.vert.co.x) / (2 * math.pi) for loop in face.loops]
        if max(turns) - min(turns) > 0.5:   # the face straddles the seam
            turns = [t + 1 if t < 0 else t for t in turns]
        for loop, turn in zip(face.loops, turns):
            loop[uv].uv = (turn * repeats, loop.vert.co.z / texel_metres)


def join(name, parts, origin=None):
    """One object of several parts (each keeps its material). The first part's origin and turn
    stay, unless `origin` (in the parent's frame) is given: then the result is unturned there."""
    for part in parts:
        apply_modifiers(part)
    target = parts[0]
    with bpy.context.temp_override(active_object=target, selected_editable_objects=parts,
                                   object=target):
        bpy.ops.object.join()
    target.name = name
    target.data.name = name
    if origin is not None:
        target.data.transform(Matrix.Translation(-Vector(origin)) @ target.matrix_basis)
        target.matrix_basis = Matrix.Translation(origin)
    return target


def apply_modifiers(obj):
    if not obj.modifiers:
        return
    materials = list(obj.data.materials)
    evaluated = obj.evaluated_get(bpy.context.evaluated_depsgraph_get())
    mesh = bpy.data.meshes.new_from_object(evaluated)
    old = obj.data
    obj.modifiers.clear()
    obj.data = mesh
    bpy.data.meshes.remove(old)
    mesh.name = obj.name
    if not mesh.materials:
        for material in materials:
            mesh.materials.append(material)


def meshes():
    return [obj for obj in bpy.context.scene.objects if obj.type == "MESH"]


def triangles():
    depsgraph = bpy.context.evaluated_depsgraph_get()
    count = 0
    for obj in meshes():
        mesh = obj.evaluated_get(depsgraph).to_mesh()
        mesh.calc_loop_triangles()
        count += len(mesh.loop_triangles)
    return count


# --- Textures -----------------------------------------------------------------------------

def _node(tree, kind, location, **inputs):
    node = tree.nodes.new(kind)
    node.location = location
    for key, value in inputs.items():
        node.inputs[key].default_value = value
    return node


def _tileable_noise(tree, scale, detail, x):
    """Noise sampled on a 4D torus, so the baked square repeats without a seam."""
    links = tree.links
    uv = _node(tree, "ShaderNodeTexCoord", (x - 900, 0))
    split = _node(tree, "ShaderNodeSeparateXYZ", (x - 750, 0))
    links.new(uv.outputs["UV"], split.inputs[0])
    angles = []
    for i, axis in enumerate(("X", "Y")):
        turn = _node(tree, "ShaderNodeMath", (x - 600, -i * 150))
        turn.operation = "MULTIPLY"
        turn.inputs[1].default_value = 2 * math.pi
        links.new(split.outputs[axis], turn.inputs[0])
        angles.append(turn)
    waves = []
    for i, (angle, op) in enumerate(((0, "COSINE"), (0, "SINE"), (1, "COSINE"), (1, "SINE"))):
        wave = _node(tree, "ShaderNodeMath", (x - 450, -i * 120))
        wave.operation = op
        links.new(angles[angle].outputs[0], wave.inputs[0])
        waves.append(wave)
    vector = _node(tree, "ShaderNodeCombineXYZ", (x - 300, 0))
    for i in range(3):
        links.new(waves[i].outputs[0], vector.inputs[i])
    noise = _node(tree, "ShaderNodeTexNoise", (x - 150, 0), Scale=scale / (2 * math.pi),
                  Detail=detail)
    noise.noise_dimensions = "4D"
    links.new(vector.outputs[0], noise.inputs["Vector"])
    links.new(waves[3].outputs[0], noise.inputs["W"])
    return noise


def bake_surface(name, colour, dark, folder, size=256, scale=6.0, detail=6.0, contrast=0.5,
                 wear=0.5):
    """A tileable picture of `colour` worn towards `dark` by noise, baked to PNG; `wear` from 0
    (clean) to 1 (all dark), `contrast` how sharp the patches' edges are (0 sharp, 1 soft)."""
    bake_mat = bpy.data.materials.new("Bake" + name)
    bake_mat.use_nodes = True
    tree = bake_mat.node_tree
    tree.nodes.clear()
    noise = _tileable_noise(tree, scale, detail, 0)
    ramp = _node(tree, "ShaderNodeValToRGB", (0, 0))
    ramp.color_ramp.elements[0].position = wear - contrast / 2
    ramp.color_ramp.elements[0].color = (*dark, 1)
    ramp.color_ramp.elements[1].position = wear + contrast / 2
    ramp.color_ramp.elements[1].color = (*colour, 1)
    tree.links.new(noise.outputs["Fac"], ramp.inputs[0])
    emit = _node(tree, "ShaderNodeEmission", (250, 0))
    tree.links.new(ramp.outputs[0], emit.inputs[0])
    out = _node(tree, "ShaderNodeOutputMaterial", (450, 0))
    tree.links.new(emit.outputs[0], out.inputs[0])
    image = bpy.data.images.new(name, size, size)
    target = _node(tree, "ShaderNodeTexImage", (450, -200))
    target.image = image
    tree.nodes.active = target

    bm = bmesh.new()
    bmesh.ops.create_grid(bm, x_segments=1, y_segments=1, size=0.5)
    uv = bm.loops.layers.uv.new(COLOUR_UV)
    for face in bm.faces:
        for loop in face.loops:
            loop[uv].uv = (loop.vert.co.x + 0.5, loop.vert.co.y + 0.5)
    card = link("Card" + name, bm, bake_mat)
    _select_only([card])
    bpy.context.scene.cycles.samples = 1
    bpy.ops.object.bake(type="EMIT", margin=0)
    bpy.context.scene.cycles.samples = 64
    _remove(card)
    bpy.data.materials.remove(bake_mat)
    return _save(image, folder)


def _remove(obj):
    mesh = obj.data
    bpy.data.objects.remove(obj)
    bpy.data.meshes.remove(mesh)


def _save_grey(image, folder):
    """Occlusion is one channel: a grey PNG is a third of the size."""
    settings = bpy.context.scene.render.image_settings
    settings.file_format, settings.color_mode, settings.compression = "PNG", "BW", 100
    path = os.path.join(folder, image.name + ".png")
    image.save_render(path, scene=bpy.context.scene)
    image.filepath_raw = path
    image.source = "FILE"
    image.reload()


def _save(image, folder):
    image.filepath_raw = os.path.join(folder, image.name + ".png")
    image.file_format = "PNG"
    image.save()
    return image


# --- Materials ----------------------------------------------------------------------------

def _occlusion_group():
    """The group the glTF exporter reads an occlusion texture from."""
    name = "glTF Material Output"
    group = bpy.data.node_groups.get(name)
    if group is None:
        group = bpy.data.node_groups.new(name, "ShaderNodeTree")
        group.inputs.new("NodeSocketFloat", "Occlusion")
        group.nodes.new("NodeGroupInput")
    return group


def material(name, colour, roughness=0.6, metallic=0.0, texture=None, alpha=1.0, emission=None):
    mat = bpy.data.materials.new(name)
    mat.use_backface_culling = True
    mat.use_nodes = True
    tree = mat.node_tree
    bsdf = tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*colour, 1)
    bsdf.inputs["Roughness"].default_value = roughness
    bsdf.inputs["Metallic"].default_value = metallic
    if texture is not None:
        picture = _node(tree, "ShaderNodeTexImage", (-400, 200))
        picture.image = texture
        uv = _node(tree, "ShaderNodeUVMap", (-600, 200))
        uv.uv_map = COLOUR_UV
        tree.links.new(uv.outputs[0], picture.inputs["Vector"])
        tree.links.new(picture.outputs["Color"], bsdf.inputs["Base Color"])
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        mat.blend_method = "BLEND"
    if emission is not None:
        bsdf.inputs["Emission"].default_value = (*emission, 1)
        bsdf.inputs["Emission Strength"].default_value = 1.0
    return mat


# --- UVs and occlusion --------------------------------------------------------------------

def _triangulate_ngons(obj):
    """Caps of cylinders are n-gons, which have no tangents."""
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    ngons = [face for face in bm.faces if len(face.verts) > 4]
    bmesh.ops.triangulate(bm, faces=ngons, quad_method="BEAUTY", ngon_method="BEAUTY")
    bm.to_mesh(obj.data)
    bm.free()


def _select_only(objects):
    bpy.ops.object.select_all(action="DESELECT")
    for obj in objects:
        obj.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]


def _atlas_uvs(objects):
    for obj in objects:
        layer = obj.data.uv_layers.get(AO_UV) or obj.data.uv_layers.new(name=AO_UV)
        obj.data.uv_layers.active = layer
    _select_only(objects)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    # Edited together, every part's islands share the one square.
    bpy.ops.uv.smart_project(angle_limit=math.radians(60), island_margin=0.01)
    bpy.ops.object.mode_set(mode="OBJECT")


def _occlusion_nodes(mat, image):
    tree = mat.node_tree
    picture = _node(tree, "ShaderNodeTexImage", (-400, -300))
    picture.image = image
    uv = _node(tree, "ShaderNodeUVMap", (-600, -300))
    uv.uv_map = AO_UV
    tree.links.new(uv.outputs[0], picture.inputs["Vector"])
    group = tree.nodes.new("ShaderNodeGroup")
    group.node_tree = _occlusion_group()
    group.location = (300, -300)
    tree.links.new(picture.outputs["Color"], group.inputs["Occlusion"])
    tree.nodes.active = picture


def finish(name, folder, ao_size=512, ground=True):
    """Applies modifiers, unwraps, bakes the occlusion atlas (on a ground if the model stands)."""
    objects = meshes()
    for obj in objects:
        apply_modifiers(obj)
        _triangulate_ngons(obj)
    bpy.context.view_layer.update()
    _atlas_uvs(objects)

    image = bpy.data.images.new(name + "Occlusion", ao_size, ao_size)
    image.generated_color = (1, 1, 1, 1)
    for mat in {slot.material for obj in objects for slot in obj.material_slots}:
        _occlusion_nodes(mat, image)
    floor = None
    if ground:
        floor_mat = material("Floor", (0.5, 0.5, 0.5))
        floor = box("Floor", (40, 40, 0.01), floor_mat, location=(0, 0, -0.005), bevel=0)
    for obj in objects:
        obj.data.uv_layers.active = obj.data.uv_layers[AO_UV]
    _select_only(objects)
    bpy.context.scene.cycles.samples = 256
    bpy.ops.object.bake(type="AO", margin=4, use_clear=True)
    for obj in objects:
        obj.data.uv_layers.active = obj.data.uv_layers[COLOUR_UV]
        obj.data.uv_layers[COLOUR_UV].active_render = True
    if floor is not None:
        _remove(floor)
        bpy.data.materials.remove(floor_mat)
    _save_grey(image, folder)


def export(path):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", use_selection=False,
                              export_apply=True, export_yup=True, export_texcoords=True,
                              export_normals=True, export_tangents=False,
                              export_materials="EXPORT", export_image_format="AUTO",
                              export_cameras=False, export_lights=False, export_extras=False)
    print(f"{os.path.basename(path)}: {triangles()} triangles, {os.path.getsize(path)} bytes")


def build(name, make, ao_size=256):
    """Runs one model script: `make(textures_folder)` builds the parts, then bake and export."""
    args = parse_args()
    reset()
    with tempfile.TemporaryDirectory() as folder:
        make(folder)
        finish(name, folder, ao_size)
        export(args.out)
