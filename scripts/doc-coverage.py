#!/usr/bin/env python3
"""Counts the public classes of the template (and the engine) without a comment, from
Doxygen's XML output (make docs). Prints the counts, and with --list each class missing one.
It reports and never fails: the exit code is 0 whenever the XML could be read.

scripts/doc-coverage.py [--list] [XML_DIR]   (default: build/docs/xml)
"""
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def has_text(element):
    return element is not None and "".join(element.itertext()).strip() != ""


def classes(xml_dir):
    """(name, header, commented) of every public class and struct Doxygen listed."""
    index = ElementTree.parse(xml_dir / "index.xml").getroot()
    for compound in index.findall("compound"):
        if compound.get("kind") not in ("class", "struct"):
            continue
        definition = ElementTree.parse(xml_dir / (compound.get("refid") + ".xml")).find(
            "compounddef")
        if definition.get("prot", "public") != "public":
            continue
        location = definition.find("location")
        header = location.get("file", "") if location is not None else ""
        commented = has_text(definition.find("briefdescription")) or has_text(
            definition.find("detaileddescription"))
        yield definition.findtext("compoundname"), header, commented


def main(argv):
    show = "--list" in argv
    args = [a for a in argv if a != "--list"]
    xml_dir = Path(args[0] if args else "build/docs/xml")
    if not (xml_dir / "index.xml").is_file():
        print(f"doc-coverage: no {xml_dir}/index.xml: run make docs first", file=sys.stderr)
        return 1
    counts = {"engine": [0, 0], "template": [0, 0]}
    missing = []
    for name, header, commented in classes(xml_dir):
        part = "engine" if header.startswith("engine/") else "template"
        counts[part][0] += 1
        if not commented:
            counts[part][1] += 1
            missing.append(f"{header}: {name}")
    for part, (total, bare) in counts.items():
        print(f"docs: {bare} of {total} public classes of the {part} have no comment")
    if show:
        print("\n".join(sorted(missing)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
