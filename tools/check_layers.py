#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own, or a platform's headers outside its folder.

Usage: check_layers.py [ROOT]   (ROOT: the repository, by default the one this script is in)

The rules:
- Folders of src/ stand on one ladder, bottom first (LADDER); a file may include headers of its own folder
  and of the folders below it, never of one above, so no two folders include each other.
- A folder in ONLY_ON may include, of the ladder, only the folders it names (the bus needs just the log).
- SDL's headers belong to the SDL backend (src/engine/sdl) and to the programs that drive it directly
  (SDL_FOLDERS); everywhere else the engine's own interfaces stand in for them.
- The browser's headers (emscripten) belong to the web folders (BROWSER_FOLDERS); elsewhere only inside an
  `#ifdef __EMSCRIPTEN__` block, where a ground-floor file needs a call of the browser itself.
"""

import os
import re
import sys
from pathlib import Path

LADDER = [
    "engine/base",  # the object handle and the log
    "engine/math",
    "engine/paint",  # the software painter's pixels, on no other folder
    "engine/time",
    "engine/input",
    "engine/render",
    "engine/routine",
    "engine/tween",
    "engine/scene",
    "engine/services",
    "engine/platform",
    "engine/audio",
    "engine/speech",
    "engine/localization",
    "engine/net",
    "engine/ui",
    "engine/ads_sdk",
    # The platform backends, each over the engine's interfaces.
    "engine/web",
    "engine/curl",
    "engine/espeak",
    "engine/qrencode",
    "engine/cairo",
    "engine/sdl",
    "event_bus",
    "core",
    "ads",
    "game",
    "app",
]

ONLY_ON = {"event_bus": {"engine/base"}, "engine/paint": set()}

SDL_FOLDERS = (
    "src/engine/sdl/",
    # The backend's own tests, the app's test of what reaches the real window, and the benchmarks' bare SDL
    # loop that the game's frames are measured against.
    "tests/engine/sdl/",
    "tests/app/",
    "bench/",
)

BROWSER_FOLDERS = ("src/engine/web/", "src/app/web/")

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inl")
SCANNED_FOLDERS = ("src", "tests", "bench", "fuzz")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CONDITION = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)")
SDL_HEADER = re.compile(r"^SDL2?(_[a-z]+)?(\.h|/)")
BROWSER_HEADER = re.compile(r"^emscripten(\.h|/)")


def rung_of(path):
    """The ladder's folder a path (relative to src/) lies in, or None."""
    parts = Path(path).parts
    for depth in (2, 1):
        if len(parts) > depth and "/".join(parts[:depth]) in LADDER:
            return "/".join(parts[:depth])
    return None


class Guards:
    """Which `#if` blocks enclose the current line, each as the side of __EMSCRIPTEN__ it is on."""

    def __init__(self):
        self.sides = []

    @staticmethod
    def side(word, condition):
        if "__EMSCRIPTEN__" not in condition:
            return "other"
        negated = word == "ifndef" or "!" in condition
        return "desktop" if negated else "browser"

    def read(self, line):
        found = CONDITION.match(line)
        if not found:
            return
        word, condition = found.group(1), found.group(2)
        if word in ("if", "ifdef", "ifndef"):
            self.sides.append(self.side(word, condition))
        elif not self.sides:
            return
        elif word == "else":
            self.sides[-1] = {"browser": "desktop", "desktop": "browser"}.get(self.sides[-1], "other")
        elif word == "elif":
            self.sides[-1] = self.side(word, condition)
        elif word == "endif":
            self.sides.pop()

    def in_browser_block(self):
        return "browser" in self.sides


def check_file(root, relative):
    problems = []
    own_rung = rung_of(relative[len("src/"):]) if relative.startswith("src/") else None
    guards = Guards()
    text = (root / relative).read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), start=1):
        guards.read(line)
        found = INCLUDE.match(line)
        if not found:
            continue
        bracket, header = found.group(1), found.group(2)
        where = f"{relative}:{number}"
        if SDL_HEADER.match(header) and not relative.startswith(SDL_FOLDERS):
            problems.append(f"{where}: includes SDL ({header}) outside the SDL backend")
        if BROWSER_HEADER.match(header) and not relative.startswith(BROWSER_FOLDERS) \
                and not guards.in_browser_block():
            problems.append(f"{where}: includes {header} outside the web folders and outside #ifdef __EMSCRIPTEN__")
        if own_rung is None or bracket != '"':
            continue
        target = rung_of(header)
        if target is None or target == own_rung:
            continue
        allowed = ONLY_ON.get(own_rung)
        if allowed is not None and target not in allowed:
            problems.append(f"{where}: {own_rung} may include only {', '.join(sorted(allowed))}, not {header}")
        elif LADDER.index(target) > LADDER.index(own_rung):
            problems.append(f"{where}: {own_rung} includes {header}, a layer above it")
    return problems


def source_files(root):
    for folder in SCANNED_FOLDERS:
        for directory, _, names in os.walk(root / folder):
            for name in sorted(names):
                if name.endswith(SOURCE_ENDINGS):
                    yield (Path(directory) / name).relative_to(root).as_posix()


def main(arguments):
    root = Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent
    problems = [problem for relative in source_files(root) for problem in check_file(root, relative)]
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers (the ladder is in tools/check_layers.py)")
        return 1
    print("Every include follows the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
