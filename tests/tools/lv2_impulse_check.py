#!/usr/bin/env python3
"""Loads the built LV2 in an outside lilv host and checks a new instance's impulse response.

  lv2_impulse_check.py PEER_BENCH_SH LV2_FOLDER URI WORK_FOLDER

A new instance is tempo-synced to a quarter note: at 120 bpm and 48 kHz a unit impulse must
come back every 24000 samples on both channels, each echo about 0.45 (feedback 0.5 x 0.9) of
the one before.
"""
import os
import subprocess
import sys

from echo_checks import check_echoes, parse_echoes, run_check

SPACING = 24000
RATIO = 0.45
RATIO_TOLERANCE = 0.01
ECHOES_CHECKED = 4


def main():
    script, lv2_folder, uri, work = sys.argv[1:5]
    env = dict(os.environ, LV2_PATH=lv2_folder)
    run = subprocess.run(["bash", script, "--impulse", "--only-extra", "-o", work, uri],
                         env=env, capture_output=True, text=True, timeout=600)
    print(run.stdout)
    if run.returncode != 0:
        print(run.stderr, file=sys.stderr)
        return f"peer-bench.sh failed with exit code {run.returncode}"

    return check_echoes("LV2", parse_echoes(run.stdout), SPACING, RATIO, ECHOES_CHECKED, RATIO_TOLERANCE)


if __name__ == "__main__":
    run_check(main, "LV2 impulse response as expected")
