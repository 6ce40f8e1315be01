"""Renders a .glb on a grey ground to a PNG, to look at a model: render.py -- --model M --out P."""
import argparse
import math
import sys

import bpy
import numpy
from mathutils import Quaternion, Vector

# Blender 3.4's importer still uses an alias that Debian's numpy has dropped.
numpy.bool = bool

argv = sys.argv[sys.argv.index("--") + 1:]
parser = argparse.ArgumentParser()
parser.add_argument("--model", required=True)
parser.add_argument("--out", required=True)
parser.add_argument("--turn", type=float, default=35.0, help="camera bearing from the front, degrees")
parser.add_argument("--pose", nargs="*", default=[],
                    help="NODE:AXIS:DEGREES turns, axes as in the game (x, y or z; y is up)")
args = parser.parse_args(argv)

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.engine = "CYCLES"
scene.cycles.use_denoising = False
scene.cycles.samples = 128
scene.render.resolution_x, scene.render.resolution_y = 640, 360
scene.view_settings.view_transform = "Filmic"
bpy.ops.import_scene.gltf(filepath=args.model)
# The importer turns the game's Y-up axes into Blender's: x stays, y is Blender's z, z is -y.
AXES = {"x": (1, 0, 0), "y": (0, 0, 1), "z": (0, -1, 0)}
for pose in args.pose:
    name, axis, degrees = pose.split(":")
    part = scene.objects[name]
    part.rotation_mode = "QUATERNION"
    part.rotation_quaternion = part.rotation_quaternion @ Quaternion(AXES[axis], math.radians(float(degrees)))

corners = [obj.matrix_world @ Vector(c) for obj in scene.objects if obj.type == "MESH"
           for c in obj.bound_box]
low = Vector([min(c[i] for c in corners) for i in range(3)])
high = Vector([max(c[i] for c in corners) for i in range(3)])
centre, radius = (low + high) / 2, (high - low).length / 2

bpy.ops.mesh.primitive_plane_add(size=radius * 20, location=(centre.x, centre.y, low.z))
world = bpy.data.worlds.new("Sky")
world.use_nodes = True
world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.55, 0.7, 0.9, 1)
world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.8
scene.world = world
sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
sun.data.energy = 3.5
sun.rotation_euler = (math.radians(40), math.radians(15), math.radians(-30))
scene.collection.objects.link(sun)

camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
scene.collection.objects.link(camera)
scene.camera = camera
bearing = math.radians(args.turn)
# The model's front looks towards -Y in Blender.
direction = Vector((math.sin(bearing), -math.cos(bearing), 0.45)).normalized()
camera.location = centre + direction * radius * 4.2
camera.rotation_euler = (centre - camera.location).to_track_quat("-Z", "Y").to_euler()
camera.data.lens = 50
scene.render.filepath = args.out
bpy.ops.render.render(write_still=True)
