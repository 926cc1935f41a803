#!/usr/bin/python3
"""Synthesises content/sounds/: the Ogg files and the sound table. Needs python3-numpy and vorbis-tools."""
import json
import re
import subprocess
from fnmatch import fnmatchcase
from pathlib import Path

import numpy as np

from cues import all_cues
from synth import RATE

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "content/sounds"
PEAK = 0.85


def encode(sound, path):
    samples = (sound / np.abs(sound).max() * PEAK * 32767).astype("<i2")
    # A fixed serial number keeps an unchanged sound byte for byte the same.
    options = f"--quiet --raw --raw-chan 1 --raw-rate {RATE} --quality 2 --serial 1".split()
    subprocess.run(["oggenc", *options, "-o", path, "-"], input=samples.tobytes(), check=True)


def main():
    ids = re.findall(r"^ZELK_ID\((\w+),", (ROOT / "src/foundation/sounds/sound_ids.inc").read_text(), re.M)
    rows = {}
    for cue in all_cues():
        encode(cue.sound, FOLDER / f"{cue.clip}.ogg")
        for pattern in cue.ids.split():
            matches = [name for name in ids if fnmatchcase(name, pattern)]
            if not matches or rows.keys() & matches:
                raise SystemExit(f"{pattern} names no id, or one that already has a sound")
            rows.update({name: {"clip": f"{cue.clip}.ogg", "volume": cue.volume} for name in matches})
    if silent := [name for name in ids if name not in rows]:
        raise SystemExit(f"No sound for {', '.join(silent)}")
    lines = [f'  "{name}": {json.dumps(rows[name])}' for name in ids]
    (FOLDER / "sounds.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")


if __name__ == "__main__":
    main()
