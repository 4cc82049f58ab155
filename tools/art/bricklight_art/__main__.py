"""Regenerates every picture under resources/, one worker process per family of pictures."""
import multiprocessing
import sys

from . import balls, blocks, effects, enemies, field, menu, paddles, scenery, services, skills, stores, symbols, ui

FAMILIES = [scenery, blocks, balls, paddles, skills, field, effects, enemies, ui, menu, stores, symbols, services]


def run(index):
    FAMILIES[index].generate()
    return FAMILIES[index].__name__


if __name__ == "__main__":
    with multiprocessing.Pool() as pool:
        for name in pool.imap_unordered(run, range(len(FAMILIES))):
            print(f"art: {name.rsplit('.', 1)[-1]} done")
    sys.exit(0)
