#!/usr/bin/env python3
"""Checks that a guide's code cannot rot: every code block of a Markdown file that is not a
shell session is quoted from a file of the tree, named on the line before it:

    <!-- file: templates/newgame/main.cpp -->   the block is the whole file
    <!-- from: examples/coinrun/Runner.cpp -->  each piece of the block between lines that
                                                hold only "..." is a run of consecutive lines
                                                of the file, the pieces in the file's order

and every C++ block shows its #includes. Prints each fault (the guide's line, the file, what
differs) and exits 1 when there is one.

usage: guide_quotes.py ROOT GUIDE.md"""

import re
import sys
from pathlib import Path

SHELL = {"sh", "bash", "console", "shell"}
MARKER = re.compile(r"^<!-- (file|from): (\S+) -->$")


def code_blocks(lines):
    """(line number of the fence, language, body lines, the marker before it or None)."""
    index = 0
    while index < len(lines):
        fence = re.match(r"^```(\w*)\s*$", lines[index])
        if not fence:
            index += 1
            continue
        start = index
        end = index + 1
        while end < len(lines) and lines[end].rstrip() != "```":
            end += 1
        marker = MARKER.match(lines[start - 1].strip()) if start > 0 else None
        yield start + 1, fence.group(1), lines[start + 1:end], marker
        index = end + 1


def pieces(body):
    piece = []
    for line in body:
        if line.strip() == "...":
            yield piece
            piece = []
        else:
            piece.append(line)
    yield piece


def find_run(text, piece, start):
    """The index after `piece` as consecutive lines of `text` from `start` on, or None."""
    for at in range(start, len(text) - len(piece) + 1):
        if text[at:at + len(piece)] == piece:
            return at + len(piece)
    return None


def check(root, guide):
    lines = guide.read_text(encoding="utf-8").splitlines()
    faults = []
    for number, language, body, marker in code_blocks(lines):
        where = f"{guide.name}:{number}"
        if language in SHELL:
            continue
        if not marker:
            faults.append(f"{where}: a {language or 'plain'} block with no "
                          "<!-- file: PATH --> or <!-- from: PATH --> line before it")
            continue
        kind, name = marker.groups()
        source = root / name
        if not source.is_file():
            faults.append(f"{where}: quotes {name}, which does not exist")
            continue
        text = source.read_text(encoding="utf-8").splitlines()
        if language == "cpp" and not any(line.startswith("#include") for line in body):
            faults.append(f"{where}: a C++ block from {name} that shows no #include")
        if kind == "file":
            if body != text:
                faults.append(f"{where}: differs from {name} (quote the whole file as it is)")
            continue
        position = 0
        for piece in pieces(body):
            found = find_run(text, piece, position) if piece else position
            if found is None:
                first = piece[0].strip() if piece else ""
                faults.append(f"{where}: the piece starting '{first}' is not in {name} as "
                              "it stands (or not after the piece before it)")
                break
            position = found
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__.splitlines()[-1], file=sys.stderr)
        return 2
    faults = check(Path(sys.argv[1]), Path(sys.argv[2]))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
