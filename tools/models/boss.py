"""Site boss: the worker's figure in a white helmet and shirt, without the vest.

Nodes as the worker's: Boss > Body > Head > Helmet; Body > ArmL, ArmR; LegL, LegR.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402
import worker  # noqa: E402

HELMET = (0.9, 0.9, 0.88)
SHIRT = (0.75, 0.78, 0.8)
TROUSERS = (0.05, 0.05, 0.06)


def make(textures):
    worker.figure("Boss", HELMET, SHIRT, TROUSERS)


if __name__ == "__main__":
    kit.build("Boss", make)
