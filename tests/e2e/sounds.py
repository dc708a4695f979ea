#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
#
# What a listener hears in a recording of a sound server's output: each
# sound on a line of its own, "START_MS LENGTH_MS ENERGY", from the start
# of the recording, and the energy (the sum of the squared samples, full
# scale 1) that tells one sound from two at once. A sound is a run of samples
# louder than the floor, gaps shorter than GAP_MS inside it; one that is
# still going at the end of the recording is left out until it has ended.
#   sounds.py FILE RATE   raw signed 16-bit little-endian mono samples, RATE a second
import sys
from array import array

FLOOR = 64            # of 32768: silence on a null sink is exactly 0
GAP_MS = 60


def sounds(samples, rate):
    gap = rate * GAP_MS // 1000
    start = last = None
    energy = 0.0
    for i, s in enumerate(samples):
        if abs(s) <= FLOOR:
            continue
        if last is not None and i - last > gap:
            yield start, last, energy
            start, energy = None, 0.0
        if start is None:
            start = i
        last = i
        energy += (s / 32768.0) ** 2
    if last is not None and len(samples) - last > gap:
        yield start, last, energy


def main():
    rate = int(sys.argv[2])
    data = array('h')
    with open(sys.argv[1], 'rb') as f:
        raw = f.read()
    data.frombytes(raw[:len(raw) // 2 * 2])
    if sys.byteorder != 'little':
        data.byteswap()
    for start, last, energy in sounds(data, rate):
        print(f"{start * 1000 // rate} {(last - start + 1) * 1000 // rate} {energy:.3f}")


main()
