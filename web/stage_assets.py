#!/usr/bin/env python3
"""Stages the game's data for the web package: a copy of assets/ in which every character is
binary glTF (one JSON chunk and one binary chunk) instead of glTF text with its buffer in
base64, a quarter smaller and with no base64 to decode on the phone. The files keep their
names, so the levels name them as on the desktop: the character loader tells the two forms
apart by their first bytes ("glTF").

The data is split in two: FIRST holds what the first level needs to show (everything but the
other levels' characters and the sounds), fetched before the first frame; REST holds the other
characters and the sounds, fetched while the first level plays. FIRST has an empty file in
place of each of those, so the game finds every file its levels name when it starts: it reads
a character's bytes only when a level shows it, and a sound whose file is still empty stays
silent until a later build of the level scene finds it filled. The page swaps in the real files
when they arrive (web/facesculpt-shell.js).

    stage_assets.py ASSETS FIRST REST
"""
import base64
import json
import pathlib
import struct
import sys

LEFT_OUT = {'README.md'}
DATA_URI = 'data:application/octet-stream;base64,'
# The model of the built-in character template, which a level names without ".gltf".
TEMPLATE_MODEL = 'Character.gltf'


def chunk(kind, data, pad):
    data += pad * (-len(data) % 4)
    return struct.pack('<I4s', len(data), kind) + data


def binary_gltf(text, name):
    """The binary glTF of a glTF file whose one buffer is a base64 data URI."""
    gltf = json.loads(text)
    buffers = gltf.get('buffers', [])
    if len(buffers) != 1 or not buffers[0].get('uri', '').startswith(DATA_URI):
        sys.exit(f'stage_assets: {name}: expected one buffer as a base64 data URI')
    data = base64.b64decode(buffers[0].pop('uri')[len(DATA_URI):])
    buffers[0]['byteLength'] = len(data)
    chunks = (chunk(b'JSON', json.dumps(gltf, separators=(',', ':')).encode(), b' ') +
              chunk(b'BIN\0', data, b'\0'))
    return struct.pack('<4sII', b'glTF', 2, 12 + len(chunks)) + chunks


def first_level_character(source):
    """The character file the first level of the level list shows."""
    levels = json.loads((source / 'levels' / 'levels.json').read_text())['levels']
    character = json.loads((source / 'levels' / levels[0]).read_text())['character']
    return character if character.endswith('.gltf') else TEMPLATE_MODEL


def remove_others(out, kept):
    for path in sorted(out.rglob('*'), reverse=True):
        if path.is_file() and path not in kept:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, first, rest = (pathlib.Path(arg) for arg in sys.argv[1:])
    first_needs = {first_level_character(source), TEMPLATE_MODEL}
    kept = set()
    for path in sorted(source.rglob('*')):
        if path.is_dir() or path.name in LEFT_OUT:
            continue
        later = (path.parent.name == 'characters' and path.name not in first_needs or
                 path.parent.name == 'sounds')
        target = (rest if later else first) / path.relative_to(source)
        if path.parent.name == 'characters' and path.suffix == '.gltf':
            data = binary_gltf(path.read_text(), path.name)
        else:
            data = path.read_bytes()
        stand_in = first / path.relative_to(source) if later else None
        for out, content in ((target, data), (stand_in, b'')):
            if out is None:
                continue
            # Only a file whose bytes changed is written, so the package is linked again only
            # then.
            if not out.is_file() or out.read_bytes() != content:
                out.parent.mkdir(parents=True, exist_ok=True)
                out.write_bytes(content)
            kept.add(out)
    for out in (first, rest):
        remove_others(out, kept)


if __name__ == '__main__':
    main()
