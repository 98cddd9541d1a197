#!/usr/bin/env python3
"""clang-tidy with the repository's .clang-tidy over every source file of a build's compile database.

Usage: tools/lint.py BUILD_DIR [JOBS]

Files run in parallel, JOBS at a time. A file that passed is remembered with a digest of its compile command,
its own text and the text of every project header it includes (the build's dependency list), so the next run
checks only what changed since. The digests are written with the repository's place taken out and kept in the
user's cache folder (~/.cache/dictation-lint), so a fresh clone on the same machine checks only what differs from
one that passed. Exit code 1 when any file has a finding.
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
    hashed.update(entry["command"].replace(str(ROOT), "<root>").encode())
    for path in [entry["file"]] + sorted(str(ROOT / header) for header in headers):
        hashed.update(path.replace(str(ROOT), "<root>").encode())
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

    cache_file = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "dictation-lint" / "passed.json"
    try:
        passed = json.loads(cache_file.read_text())
    except (OSError, ValueError):
        passed = {}
    keys = {}
    for entry in entries:
        built = object_of(entry)
        # A file the build has not compiled yet has no header list, so it is checked and not remembered.
        built_headers = headers.get(built) if built else None
        keys[entry["file"]] = digest(entry, built_headers, settings) if built_headers is not None else None
    due = [entry["file"] for entry in entries if keys[entry["file"]] is None or keys[entry["file"]] not in passed]

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = {pool.submit(tidy, build_dir, source): source for source in due}
        for run in concurrent.futures.as_completed(runs):
            source = runs[run]
            code, output = run.result()
            if code == 0:
                if keys[source]:
                    passed[keys[source]] = str(project_file(source))
            else:
                failed.append(source)
                print(output.strip(), flush=True)
    # Written whole and renamed into place, as two clones may lint at once.
    cache_file.parent.mkdir(parents=True, exist_ok=True)
    scratch = cache_file.with_name(f".passed.json.{os.getpid()}")
    scratch.write_text(json.dumps(passed, indent=0, sort_keys=True))
    scratch.replace(cache_file)
    print(f"lint: {len(due)} of {len(entries)} files checked ({len(entries) - len(due)} unchanged since they "
          f"passed), {len(failed)} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
