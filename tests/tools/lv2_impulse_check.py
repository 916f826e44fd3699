#!/usr/bin/env python3
"""Loads the built LV2 in an outside lilv host and checks a new instance's impulse response.

  lv2_impulse_check.py PEER_BENCH_SH LV2_FOLDER URI WORK_FOLDER

A new instance is tempo-synced to a sixteenth note: at 120 bpm and 48 kHz a unit impulse must
come back every 6000 samples on both channels, each echo about 0.45 (feedback 0.5 x 0.9) of
the one before.
"""
import os
import re
import subprocess
import sys

SPACING = 6000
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

    channels = {}
    current = None
    for line in run.stdout.splitlines():
        header = re.match(r"ch(\d+):", line)
        if header:
            current = int(header.group(1))
            channels[current] = []
            continue
        peak = re.match(r"\s+sample\s+(\d+)\s+\S+ ms\s+amp\s+([-+][\d.]+)", line)
        if peak and current is not None:
            channels[current].append((int(peak.group(1)), float(peak.group(2))))

    if sorted(channels) != [0, 1]:
        return f"expected two channels of peaks, got {sorted(channels)}"

    for channel, peaks in channels.items():
        if len(peaks) < ECHOES_CHECKED + 1:
            return f"ch{channel}: only {len(peaks)} peaks"
        impulse_at = peaks[0][0]
        for k in range(1, ECHOES_CHECKED + 1):
            position, amplitude = peaks[k]
            if position != impulse_at + k * SPACING:
                return f"ch{channel}: echo {k} at {position}, expected {impulse_at + k * SPACING}"
            if k >= 2:
                ratio = amplitude / peaks[k - 1][1]
                if abs(ratio - RATIO) > RATIO_TOLERANCE:
                    return f"ch{channel}: echo {k} is {ratio:.4f} of the one before, expected {RATIO}"
    return None


if __name__ == "__main__":
    failure = main()
    if failure:
        print("FAILED: " + failure, file=sys.stderr)
        sys.exit(1)
    print("LV2 impulse response as expected")
