#!/usr/bin/env python3
"""Writes the large reproducers of the readers' past faults into OUT/<target>/, too big to keep in git:
nesting 100,000 levels deep (player data, preferences, settings, outbox) and a player-data file of 40,000
members."""
import json
import pathlib
import sys

out = pathlib.Path(sys.argv[1])
deep = "[" * 100000 + "]" * 100000
files = {
    "player_data/nested-unknown-member": '{"zzz":' + deep + "}",
    "player_data/nested-known-member": '{"currency":' + deep + "}",
    "player_data/forty-thousand-members": json.dumps({f"k{n}": n for n in range(40000)}, separators=(",", ":")),
    "preferences/nested": '{"State":' + deep + "}",
    "settings/nested": '{"ads":' + deep + "}",
    "outbox/nested": '{"posts":' + deep + "}",
}
for name, text in files.items():
    path = out / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
