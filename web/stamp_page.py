#!/usr/bin/python3
"""Gives one build of the page its version: the program's files copied under names that carry it, the page,
the web app manifest and its icons, and the service worker that keeps exactly these files for offline play.

Usage: stamp_page.py PAGE_FOLDER BUILD_FOLDER

The version is a digest of everything served, so any change makes a new one and a browser's cache can keep
every versioned file forever; only index.html and service-worker.js must be asked for again (README).
version.json lists the version's files for whoever deploys them.
"""

import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

PROGRAM = ["dictation.js", "dictation.wasm", "dictation.data"]
TEMPLATES = ["index.html", "service-worker.js", "manifest.webmanifest", "icon.svg"]
ICON_SIZES = [192, 512]


def digest(files):
    whole = hashlib.sha256()
    for file in files:
        whole.update(file.name.encode())
        whole.update(file.read_bytes())
    return whole.hexdigest()[:12]


def fill(template, values):
    for key, value in values.items():
        template = template.replace(f"@{key}@", value)
    return template


def main(page, build):
    version = digest([build / name for name in PROGRAM] + [page / name for name in TEMPLATES])
    # Earlier versions' files go; a server keeps what it still serves.
    for old in list(build.glob("dictation-*.*")) + list(build.glob("icon-*.png")) + list(build.glob("manifest-*")):
        old.unlink()
    names = {}
    for name in PROGRAM:
        stem, suffix = name.split(".")
        names[name] = f"{stem}-{version}.{suffix}"
        shutil.copyfile(build / name, build / names[name])
    icons = {}
    for size in ICON_SIZES:
        icons[size] = f"icon-{version}-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(page / "icon.svg"), "-o",
                        str(build / icons[size])], check=True)
    manifest = f"manifest-{version}.webmanifest"
    (build / manifest).write_text(fill((page / "manifest.webmanifest").read_text(encoding="utf-8"),
                                       {"ICON192": icons[192], "ICON512": icons[512]}), encoding="utf-8")
    files = ["index.html", names["dictation.js"], names["dictation.wasm"], names["dictation.data"], manifest,
             icons[192], icons[512]]
    (build / "index.html").write_text(fill((page / "index.html").read_text(encoding="utf-8"), {
        "VERSION": version,
        "SCRIPT": names["dictation.js"],
        "PROGRAM_FILES": json.dumps({name: names[name] for name in ("dictation.wasm", "dictation.data")}),
        "MANIFEST": manifest,
        "ICON192": icons[192],
    }), encoding="utf-8")
    (build / "service-worker.js").write_text(fill((page / "service-worker.js").read_text(encoding="utf-8"), {
        "VERSION": version,
        "FILES": json.dumps(files),
    }), encoding="utf-8")
    (build / "version.json").write_text(json.dumps({"version": version, "files": files}, indent=2) + "\n",
                                        encoding="utf-8")
    print(f"The page's version {version}: {', '.join(files)}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
