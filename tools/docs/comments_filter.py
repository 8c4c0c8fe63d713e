#!/usr/bin/env python3
"""Copies headers for Doxygen (docs/Doxyfile), so that it reads the code's // comments:

    tools/docs/comments_filter.py OUT_DIR FOLDER...   every *.h under each FOLDER, into OUT_DIR
                                                      at the same relative path

- A comment line of its own documents what follows it (///); one after a declaration on the
  same line documents that declaration (///<). Separator lines of dashes stay plain.
- A header's opening comment (the one after #pragma once) documents the class or struct the
  file is named after, when that class has no comment of its own: the includes between them
  would otherwise hand it to the namespace.
"""
import re
import sys
from pathlib import Path

OWN_LINE = re.compile(r"^(\s*)//(?!/)(.*)$")
AFTER_CODE = re.compile(r"([;,{]\s*)//(?!/)")


def opening_comment(lines):
    """(first, end) line indexes of the comment block after #pragma once, or None."""
    start = next((i + 1 for i, line in enumerate(lines) if line.startswith("#pragma once")), 0)
    end = start
    while end < len(lines) and lines[end].startswith("//"):
        end += 1
    return (start, end) if end > start else None


def move_opening_comment(lines, class_name):
    block = opening_comment(lines)
    if block is None:
        return lines
    declaration = re.compile(rf"^\s*(class|struct)\s+{re.escape(class_name)}\b(?!\s*;)")
    for i, line in enumerate(lines):
        if declaration.match(line):
            if i > 0 and lines[i - 1].lstrip().startswith("//"):
                return lines  # the class has a comment of its own
            start, end = block
            indent = line[: len(line) - len(line.lstrip())]
            moved = [indent + comment for comment in lines[start:end]]
            return lines[:start] + lines[end:i] + moved + lines[i:]
    return lines


def convert(line):
    if re.match(r"^\s*// ?---", line):
        return line
    match = OWN_LINE.match(line)
    if match:
        return f"{match.group(1)}///{match.group(2)}"
    return AFTER_CODE.sub(r"\1///<", line, count=1)


def filtered(file):
    lines = move_opening_comment(file.read_text(encoding="utf-8").split("\n"), file.stem)
    return "\n".join(convert(line) for line in lines)


def main(out_dir, folders):
    for folder in folders:
        for header in sorted(Path(folder).rglob("*.h")):
            target = Path(out_dir) / header
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(filtered(header), encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
