#!/usr/bin/env python3
"""Draws the pictures of the palettes in docs/palettes/: two screens of the game (the title, and a
trip that ends in jail with "Your rig has been repossessed.") in every palette a player can choose.

    tools/palette-pictures.py build/haulaby-shot

haulaby-shot draws each screen as a 4-bit palette PNG in the PC's colours; the same picture in another
palette is that PNG with its PLTE chunk replaced by the palette's colours, which are read from
src/pc/palettes.cpp (and src/pc/vga_palette.cpp for the PC's own)."""

import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCREENS = [
    ("title", "tests/scripts/opening_title_tune_1.script", 1),
    ("repossessed", "tests/scripts/road_jail_next_trip.script", 27),
]


def colour_tables(source):
    """The 16-colour tables of a source file by name: {"kAmber": [(r, g, b), ...]}."""
    tables = {}
    for name, body in re.findall(r"(k\w+) = \{\{(.*?)\}\};", source, re.S):
        rows = re.findall(r"\{0x([0-9A-F]{2}), 0x([0-9A-F]{2}), 0x([0-9A-F]{2}), 0xFF\}", body)
        if len(rows) == 16:
            tables[name] = [tuple(int(c, 16) for c in row) for row in rows]
    return tables


def palettes():
    pc = ROOT / "src/pc"
    tables = colour_tables((pc / "vga_palette.cpp").read_text()) | colour_tables((pc / "palettes.cpp").read_text())
    return {name: tables[table] for name, table in re.findall(r'\{"([\w-]+)", &(k\w+)\}', (pc / "palettes.cpp").read_text())}


def with_palette(png, colours):
    out, at = bytearray(png[:8]), 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        chunk = png[at:at + 12 + length]
        if kind == b"PLTE":
            data = bytes(c for colour in colours for c in colour)
            chunk = struct.pack(">I4s", len(data), kind) + data + struct.pack(">I", zlib.crc32(kind + data))
        out += chunk
        at += 12 + length
    return bytes(out)


def main():
    shot = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build/haulaby-shot")
    target = ROOT / "docs/palettes"
    target.mkdir(exist_ok=True)
    for screen, script, number in SCREENS:
        with tempfile.TemporaryDirectory() as work:
            picture = pathlib.Path(work) / "screen.png"
            subprocess.run([shot, str(ROOT / script), str(picture), "--screen", str(number)], check=True)
            png = picture.read_bytes()
        for name, colours in palettes().items():
            (target / f"{screen}-{name}.png").write_bytes(with_palette(png, colours))


if __name__ == "__main__":
    main()
