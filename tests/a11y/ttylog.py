#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
"""Gives a program a terminal to write a log to, and copies it into a file.

    ttylog.py FILE

Writes the terminal's path to file descriptor 3, then copies what arrives
into FILE until it is ended. Orca writes its debug file through Python's
buffered files, which hold the last few kilobytes until Orca writes more or
ends: a screen reader that has gone quiet would keep its last words from
the test. Python writes a terminal line by line, as it is written.
"""
import os
import sys
import tty

master, slave = os.openpty()
tty.setraw(slave)  # the lines as they are: no carriage returns added
with os.fdopen(3, "w") as announce:
    announce.write(os.ttyname(slave) + "\n")
with open(sys.argv[1], "wb", buffering=0) as out:
    while True:
        try:
            data = os.read(master, 65536)
        except OSError:
            break
        if not data:
            break
        out.write(data)
