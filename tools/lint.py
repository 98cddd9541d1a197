#!/usr/bin/env python3
"""clang-tidy with the repository's .clang-tidy over every source file of a build's compile database.

Usage: tools/lint.py BUILD_DIR [JOBS]

Files run in parallel, JOBS at a time. A file that passed is remembered in BUILD_DIR/lint/passed.json with a
digest of its compile command, its own text and the text of every project header it includes (the build's
dependency list), so the next run checks only what changed since. Exit code 1 when any file has a finding.
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = ("src", "tests", "bench")
TIDY = "clang-tidy-14"


def project_file(path):
    """The path inside the repository's source folders, or None for system and generated files."""
    try:
        relative = Path(path).resolve().relative_to(ROOT)
    except ValueError:
        return None
    return relative if relative.parts and relative.parts[0] in FOLDERS else None


def object_of(entry):
    arguments = shlex.split(entry["command"])
    return arguments[arguments.index("-o") + 1] if "-o" in arguments else None


def dependencies(build_dir):
    """Each object file's project headers, as the last build recorded them; empty before any build."""
    listing = subprocess.run(["ninja", "-C", str(build_dir), "-t", "deps"], capture_output=True, text=True)
    found, current = {}, None
    for line in listing.stdout.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":", 1)[0]
            found[current] = []
        elif current and line.strip():
            header = project_file(build_dir / line.strip())
            if header:
                found[current].append(header)
    return found


def digest(entry, headers, settings):
    hashed = hashlib.sha256(settings)
    hashed.update(entry["command"].encode())
    for path in [entry["file"]] + sorted(str(ROOT / header) for header in headers):
        hashed.update(path.encode())
        try:
            hashed.update(Path(path).read_bytes())
        except OSError:
            hashed.update(b"missing")
    return hashed.hexdigest()


def tidy(build_dir, source):
    # The compile commands are GCC's; clang does not know some of its warning flags.
    result = subprocess.run([TIDY, "-p", str(build_dir), "--quiet", "--extra-arg=-Wno-unknown-warning-option",
                             source], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def main():
    build_dir = Path(sys.argv[1]).resolve()
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count() or 2
    database = build_dir / "compile_commands.json"
    if not database.exists():
        sys.exit(f"lint: {database} is missing; configure the build first")
    entries = [entry for entry in json.loads(database.read_text()) if project_file(entry["file"])]
    version = subprocess.run([TIDY, "--version"], capture_output=True, text=True).stdout
    settings = version.encode() + (ROOT / ".clang-tidy").read_bytes()
    headers = dependencies(build_dir)

    cache_file = build_dir / "lint" / "passed.json"
    passed = json.loads(cache_file.read_text()) if cache_file.exists() else {}
    keys = {}
    for entry in entries:
        built = object_of(entry)
        # A file the build has not compiled yet has no header list, so it is checked and not remembered.
        built_headers = headers.get(built) if built else None
        keys[entry["file"]] = digest(entry, built_headers, settings) if built_headers is not None else None
    due = [entry["file"] for entry in entries if keys[entry["file"]] is None
           or passed.get(entry["file"]) != keys[entry["file"]]]

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = {pool.submit(tidy, build_dir, source): source for source in due}
        for run in concurrent.futures.as_completed(runs):
            source = runs[run]
            code, output = run.result()
            if code == 0:
                if keys[source]:
                    passed[source] = keys[source]
            else:
                passed.pop(source, None)
                failed.append(source)
                print(output.strip(), flush=True)
    cache_file.parent.mkdir(parents=True, exist_ok=True)
    cache_file.write_text(json.dumps(passed, indent=0, sort_keys=True))
    print(f"lint: {len(due)} of {len(entries)} files checked ({len(entries) - len(due)} unchanged since they "
          f"passed), {len(failed)} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
