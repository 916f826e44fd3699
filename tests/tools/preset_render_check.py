#!/usr/bin/env python3
"""Runs vantoro-render with presets, as a user's batch script would, and checks the echoes.

  preset_render_check.py VANTORO_RENDER ECHO_POSITIONS_PY WORK_FOLDER

A unit impulse goes through a new instance (no host transport: 120 bpm) at 48 kHz. Each preset
must put its echoes where its settings say: the note value or the free time gives the spacing,
the feedback times the loop's 0.9 (and the width mix) gives the ratio of each echo to the one
before.
"""
import os
import re
import subprocess
import sys

from echo_checks import check_echoes, echo_report, parse_echoes, run_check

RATE = 48000
RATIO_TOLERANCE = 0.01
ECHOES_CHECKED = 3

# A preset file as the preset menu writes it: free time 250 ms, feedback 5, no ping-pong.
PRESET_FILE = """<?xml version="1.0" encoding="UTF-8"?>

<PROPERTIES>
  <VALUE name="Level" val="5.0"/>
  <VALUE name="HighPass" val="20.0"/>
  <VALUE name="LowPass" val="20000.0"/>
  <VALUE name="Feedback" val="5.0"/>
  <VALUE name="Time" val="250.0"/>
  <VALUE name="TimeBPM" val="10"/>
  <VALUE name="LeftLevel" val="10.0"/>
  <VALUE name="RightLevel" val="10.0"/>
  <VALUE name="Width" val="10.0"/>
  <VALUE name="LeftMuted" val="0"/>
  <VALUE name="RightMuted" val="0"/>
  <VALUE name="PingPong" val="0"/>
  <VALUE name="InBpmMode" val="0"/>
  <VALUE name="BpmKnobSelection" val="3"/>
</PROPERTIES>
"""

# (what --preset gets, samples between echoes, ratio of each echo to the one before). With the
# same signal on both sides, a width w below 10 mixes (1 - w/10) / 2 of the other side back in.
CASES = [
    ("Dub", RATE // 2, 0.8 * 0.9),                                    # 1/4 at 120 bpm, feedback 8
    ("Fast Slapback Echo", RATE * 90 // 1000, 0.14 * 0.9 * 1.25),      # free 90 ms, feedback 1.4, width 5
    ("Free 250.preset", RATE // 4, 0.5 * 0.9),                        # the file above
]


def main():
    render, echo_positions, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    impulse = os.path.join(work, "impulse.wav")
    subprocess.run([sys.executable, echo_positions, "make-impulse", impulse, "--seconds", "2"], check=True)
    with open(os.path.join(work, "Free 250.preset"), "w") as f:
        f.write(PRESET_FILE)

    for preset, spacing, ratio in CASES:
        out = os.path.join(work, re.sub(r"\W", "_", preset) + ".wav")
        run = subprocess.run([render, impulse, out, "--preset", preset], cwd=work, capture_output=True, text=True)
        if run.returncode != 0:
            return f"vantoro-render --preset '{preset}' failed ({run.returncode}): {run.stderr.strip()}"
        failure = check_echoes(preset, parse_echoes(echo_report(echo_positions, out, "--threshold", "0.0001")), spacing, ratio, ECHOES_CHECKED, RATIO_TOLERANCE)
        if failure:
            return failure
        print(f"{preset}: echoes every {spacing} samples, each {ratio:.3f} of the one before")
    return None


if __name__ == "__main__":
    run_check(main)
