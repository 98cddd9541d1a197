#!/usr/bin/env python3
"""The drawing and start-up figures we quote, from the release benchmarks, one column per build, in one run.

Usage: tools/bench_figures.py [--rounds N] BUILD_DIR [BUILD_DIR...]

Each BUILD_DIR is a release build folder holding bench/bench_frame, bench/bench_boot and bench/bench_play (a
copy of one kept from before a change, say). Every round runs each figure's program once for each build in
turn, so a busy machine slows them alike; a figure is the median of its rounds. Printed: the forced redraw
of every page against a bare SDL clear of the same surface (median and worst, English pages and every
language), the hover frame against the same clear, the boot to the first game frame (wall and processor
time), the peak resident memory of a 1080 x 1920 boot and 1,000 frames in a process of its own, and the
500-move preview page's redraw against the list page's. Exit code 1 when a program fails.
"""

import argparse
import json
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path


def run_benchmark(program, *arguments):
    """The benchmarks' results by name, from Google Benchmark's JSON file; the console output is dropped."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        command = [str(program), f"--benchmark_out={out.name}", "--benchmark_out_format=json", *arguments]
        finished = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if finished.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} failed ({finished.returncode}): {finished.stderr.strip()}")
        results = json.loads(Path(out.name).read_text())["benchmarks"]
    failed = [result["name"] for result in results if result.get("error_occurred")]
    if failed:
        raise RuntimeError(f"{program.name}: not measured: {', '.join(failed)}")
    return {result["name"]: result for result in results if result.get("run_type", "iteration") == "iteration"}


def upper_median(values):
    """The median as the frame benchmark prints it: the upper middle value of an even count."""
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def frame_figures(build):
    results = run_benchmark(build / "bench/bench_frame", "--languages=all", "--benchmark_min_time=0.1",
                            "--benchmark_filter=^(ForcedRedraw/|HoverFrame)")
    pages = {name: result["ratio"] for name, result in results.items() if name.startswith("ForcedRedraw/")}
    english = {name: ratio for name, ratio in pages.items() if name.startswith("ForcedRedraw/01/")}
    worst = max(english, key=english.get)
    return {
        "redraw median, English pages": upper_median(english.values()),
        "redraw worst, English pages": english[worst],
        "redraw median, every language": upper_median(pages.values()),
        "redraw worst, every language": max(pages.values()),
        "hover frame": results["HoverFrame"]["ratio"],
        "hover frames one after another": results["HoverFrameSteady"]["ratio"],
    }, {"worst English page": worst.removeprefix("ForcedRedraw/01/")}


def boot_figures(build):
    # The peak is the process's: the boot and its frames alone, in a program of their own.
    memory = run_benchmark(build / "bench/bench_boot", "--benchmark_filter=^PeakMemory")
    boots = run_benchmark(build / "bench/bench_boot", "--benchmark_filter=^BootToFirstGameFrame")
    # Named "BootToFirstGameFrame/<device>/process_time": the device argument is what tells them apart.
    by_device = {name.split("/")[1]: result for name, result in boots.items()}
    return {
        "peak RSS, 1080 x 1920 boot + 1,000 frames": next(iter(memory.values()))["peak_rss_MB"],
        "boot to the first game frame, 450 x 800": by_device["0"]["real_time"],
        "boot to the first game frame, 1080 x 1920": by_device["1"]["real_time"],
        # The process's processor time, every thread's, without the waits in the wall time above.
        "boot CPU time, 1080 x 1920": by_device["1"]["cpu_time"],
    }, {}


def preview_figures(build):
    results = run_benchmark(build / "bench/bench_play", "--benchmark_filter=^BM_(PreviewPage|ListPage)Redraw$")
    preview = results["BM_PreviewPageRedraw"]["real_time"]
    listing = results["BM_ListPageRedraw"]["real_time"]
    return {
        "500-move preview page redraw": preview,
        "list page redraw": listing,
        "preview page against the list page": preview / listing,
    }, {}


# Each figure's unit and the goal it is held to.
FIGURES = {
    "redraw median, English pages": ("x", "at most 3x"),
    "redraw worst, English pages": ("x", "at most 6x"),
    "redraw median, every language": ("x", "at most 3x"),
    "redraw worst, every language": ("x", "at most 6x"),
    "hover frame": ("x", "at most 0.5x"),
    "hover frames one after another": ("x", "at most 0.5x"),
    "boot to the first game frame, 450 x 800": ("ms", "within 10 % of before"),
    "boot to the first game frame, 1080 x 1920": ("ms", "within 10 % of before"),
    "boot CPU time, 1080 x 1920": ("ms", "within 10 % of before"),
    "peak RSS, 1080 x 1920 boot + 1,000 frames": ("MB", "under 40 MB"),
    "500-move preview page redraw": ("ms", ""),
    "list page redraw": ("ms", ""),
    "preview page against the list page": ("x", "at most 2x"),
}


def shown(value, unit):
    if unit == "x":
        return f"{value:.2f}x"
    if unit == "MB":
        return f"{value:.1f} MB"
    return f"{value:.2f} ms"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("builds", nargs="+", type=Path, help="release build folders, one column each")
    parser.add_argument("--rounds", type=int, default=3, help="runs of every figure for each build")
    arguments = parser.parse_args()
    rounds = {build: [] for build in arguments.builds}
    notes = {build: {} for build in arguments.builds}
    try:
        for round_number in range(arguments.rounds):
            for measure in (frame_figures, boot_figures, preview_figures):
                for build in arguments.builds:
                    print(f"round {round_number + 1}/{arguments.rounds}: {measure.__name__} of {build}",
                          file=sys.stderr)
                    figures, remarks = measure(build)
                    rounds[build].append(figures)
                    notes[build].update(remarks)
    except (RuntimeError, OSError, KeyError, json.JSONDecodeError) as error:
        print(f"bench_figures: {error}", file=sys.stderr)
        return 1

    def median_of(build, figure):
        return statistics.median(r[figure] for r in rounds[build] if figure in r)

    width = max(len(name) for name in FIGURES) + 2
    columns = [str(build) for build in arguments.builds]
    column_width = max(14, *(len(column) + 2 for column in columns))
    print(f"{'figure':<{width}}" + "".join(f"{c:>{column_width}}" for c in columns) + "   goal")
    for figure, (unit, goal) in FIGURES.items():
        values = [median_of(build, figure) for build in arguments.builds]
        row = f"{figure:<{width}}" + "".join(f"{shown(v, unit):>{column_width}}" for v in values)
        if len(values) > 1 and unit == "ms":
            row += f"   ({100 * (values[-1] / values[0] - 1):+.1f} %)"
        if unit == "MB":
            row += f"   (margin {40 - values[-1]:.1f} MB)"
        print(row + (f"   {goal}" if goal else ""))
    for build in arguments.builds:
        for name, value in notes[build].items():
            print(f"{build}: {name}: {value}")
    print(f"medians of {arguments.rounds} rounds; ratios are against a bare SDL clear and present of the same "
          "1080 x 1920 surface, timed in the same iterations")
    return 0


if __name__ == "__main__":
    sys.exit(main())
