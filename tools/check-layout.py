#!/usr/bin/env python3
"""Fails when an include under src/ points up the layout, or SDL leaks out of Platform/.

The layout runs from the top (the files in src/ itself, which wire everything
together) down to Platform/, which knows nothing of the game. A file may include
its own folder and any folder below it, never one above.
"""
import re
import sys
from pathlib import Path

ORDER = ["", "GameStates", "Castles", "Spells", "Buildings", "Units", "LevelDatas", "GUI", "Engine", "Utils",
         "Platform"]
SRC = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def floor(path: Path) -> int:
    """The rank of a file or include path in ORDER; 0 is the top."""
    parts = path.parts
    return ORDER.index(parts[0]) if len(parts) > 1 and parts[0] in ORDER else 0


def main() -> int:
    faults = []
    for file in sorted(SRC.rglob("*")):
        if file.suffix not in (".h", ".cpp", ".inc"):
            continue
        rel = file.relative_to(SRC)
        mine = floor(rel)
        for name in INCLUDE.findall(file.read_text()):
            if name.startswith("SDL") and rel.parts[0] != "Platform":
                faults.append(f"{rel}: only Platform/ may include {name}")
            target = (file.parent / name).resolve()
            if not target.exists():
                target = SRC / name
            if not target.exists():
                continue  # a system or generated header
            theirs = floor(target.relative_to(SRC))
            if theirs < mine:
                faults.append(f"{rel}: includes {name}, which lies above it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
