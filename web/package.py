#!/usr/bin/env python3
"""Lays out the web package in OUT: the linked game and the page's files, each beside a gzip
(.gz) and a brotli (.br) copy that a static host sends to browsers that take them
(Content-Encoding), and facesculpt-files.json with every file's size. The sizes of what the
first frame needs go into the page's script, which the loading bar counts against; the build's
version (a hash of every file) and its file list go into the service worker.

    package.py OUT FILE...
"""
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

# Already compressed.
KEPT_AS_THEY_ARE = {'.png', '.ico'}
# What the page fetches before the first frame, after itself (web/facesculpt-shell.js).
FIRST_FRAME = ('facesculpt.js', 'facesculpt.wasm', 'facesculpt.data')
SERVICE_WORKER = 'facesculpt-sw.js'


def compress(path):
    data = path.read_bytes()
    gz = path.with_name(path.name + '.gz')
    gz.write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    br = path.with_name(path.name + '.br')
    subprocess.run(['brotli', '--force', '--quality=11', f'--output={br}', str(path)],
                   check=True)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    sizes = {}
    for name in sys.argv[2:]:
        source = pathlib.Path(name)
        target = out / source.name
        shutil.copyfile(source, target)
        sizes[target.name] = target.stat().st_size
    listing = out / 'facesculpt-files.json'
    listing.write_text(json.dumps(sizes, indent=1, sort_keys=True) + '\n')
    # The loading bar counts what the first frame needs.
    shell = out / 'facesculpt-shell.js'
    first_frame = {name: sizes[name] for name in FIRST_FRAME}
    shell.write_text(shell.read_text().replace('var FACESCULPT_FILES = {};',
                                               f'var FACESCULPT_FILES = {json.dumps(first_frame)};'))
    worker = out / SERVICE_WORKER
    cached = sorted(name for name in sizes if name != SERVICE_WORKER)
    version = hashlib.sha256()
    for name in cached:
        version.update(name.encode() + b'\0' + (out / name).read_bytes())
    worker.write_text(worker.read_text()
                      .replace("var VERSION = 'facesculpt-dev';",
                               f"var VERSION = 'facesculpt-{version.hexdigest()[:16]}';")
                      .replace('var FILES = [];', f'var FILES = {json.dumps(cached)};'))
    for path in [listing, *(out / name for name in sizes)]:
        if path.suffix not in KEPT_AS_THEY_ARE:
            compress(path)


if __name__ == '__main__':
    main()
