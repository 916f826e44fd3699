#!/usr/bin/env python3
"""The built LV2's factory presets seen from outside: the bundle's statements pass the LV2 schemas
(lv2_validate, that is sord_validate), lilv's lv2info lists the presets, and choosing one in a
lilv host changes the echoes as the preset says.

  lv2_presets_check.py RENDER_HOST ECHO_POSITIONS_PY LV2_FOLDER URI WORK_FOLDER

JUCE's own dsp.ttl and ui.ttl carry four statements the schemas reject (JUCE 7.0.5 writes them
for every plug-in); any other error fails the check.

The host sends no transport, so the plug-in keeps its 120 bpm. A unit impulse on both channels
at 48 kHz then comes back:
- with no preset (a new instance: a quarter note, feedback 0.5): every 24000 samples, each
  echo 0.45 of the one before;
- with "Dub" (a quarter note, feedback 8): every 24000 samples, each echo 0.72 of the one before;
- with "Fast Slapback Echo" (90 ms, feedback 1.4, width 5: each side also takes in a quarter of
  the other): every 4320 samples, each echo 0.126 x 1.25 = 0.1575 of the one before.
"""
import os
import re
import subprocess
import sys

from echo_checks import check_echoes, echo_report, parse_echoes, run_check

PRESET_NAMES = ["Ambient Cloud", "Dotted Dreams", "Dub", "Fast Slapback Echo", "Lo-Fi Tape",
                "Vocal Slapback", "Wide Stereo"]
DOAP = "http://usefulinc.com/ns/doap#"
LV2 = "http://lv2plug.in/ns/lv2core#"
JUCE_ERRORS = [  # (message, subject suffix, predicate, object)
    (f"Subject not in domain <{DOAP}Project>", "", f"{DOAP}maintainer", None),
    (f"Subject not in domain <{DOAP}Project>", "", f"{DOAP}release", None),
    (f"Object not in range <{LV2}ExtensionData>", ":UI", f"{LV2}extensionData", "http://lv2plug.in/ns/extensions/ui#noUserResize"),
    (f"Object not in range <{LV2}Feature>", ":UI", f"{LV2}optionalFeature", "http://lv2plug.in/ns/ext/options#interface"),
]
RENDERS = [  # preset label ("-" for none), spacing, ratio, echoes checked
    ("-", 24000, 0.45, 4),
    ("Dub", 24000, 0.72, 4),
    ("Fast Slapback Echo", 4320, 0.1575, 3),
]


def listed_presets(uri, env):
    """The labels under "Presets:" in lv2info's description of the plug-in."""
    info = subprocess.run(["lv2info", uri], env=env, capture_output=True, text=True, timeout=120)
    if info.returncode != 0:
        sys.exit(f"lv2info failed: {info.stderr}")
    section = re.search(r"\n\tPresets:\s*\n((?:\t {2,}.*\n)*)", info.stdout + "\n")
    if section is None:
        return None, info.stdout
    return sorted(line.strip() for line in section.group(1).splitlines()), info.stdout


def validation_errors(bundle, uri):
    """lv2_validate's errors over every file of the bundle, but JUCE's own, each in one line."""
    files = sorted(os.path.join(bundle, f) for f in os.listdir(bundle) if f.endswith(".ttl"))
    run = subprocess.run(["lv2_validate"] + files, capture_output=True, text=True, timeout=120)
    report = run.stdout + run.stderr
    errors = []
    for block in re.split(r"\n(?=error: )", report):
        if not block.startswith("error: "):
            continue
        lines = [line.strip() for line in block.splitlines() if line.strip()]
        message, statement = lines[0][len("error: "):], lines[1:4]
        known = any(message == m and statement[:2] == [uri + subject, predicate]
                    and (obj is None or statement[2:3] == [obj])
                    for m, subject, predicate, obj in JUCE_ERRORS)
        if not known:
            errors.append(message + ": " + " ".join(statement))
    if run.returncode != 0 and "Found" not in report:
        errors.append(f"lv2_validate failed: {report.strip()}")
    return errors


def main():
    host, echo_positions, lv2_folder, uri, work = sys.argv[1:6]
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, LV2_PATH=lv2_folder)

    errors = validation_errors(os.path.join(lv2_folder, "Vantoro.lv2"), uri)
    if errors:
        return "the bundle's statements do not pass the LV2 schemas:\n  " + "\n  ".join(errors)
    print("lv2_validate: no errors but JUCE's own four")

    labels, description = listed_presets(uri, env)
    if labels != sorted(PRESET_NAMES):
        print(description)
        return f"lv2info lists the presets {labels}, expected {sorted(PRESET_NAMES)}"
    print("lv2info lists: " + ", ".join(labels))

    impulse = os.path.join(work, "impulse.f32")
    subprocess.run([sys.executable, echo_positions, "make-impulse", impulse, "--at", "100", "--seconds", "3"], check=True)
    for preset, spacing, ratio, checked in RENDERS:
        response = os.path.join(work, re.sub(r"\W+", "-", preset if preset != "-" else "no-preset") + ".f32")
        run = subprocess.run([host, uri, preset, impulse, response], env=env, capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            return f"{preset}: the host failed: {run.stderr.strip()}"
        report = echo_report(echo_positions, response, "--max", "8")
        print(f"== preset {preset}\n{report}")
        failure = check_echoes(f"preset {preset}", parse_echoes(report), spacing, ratio, checked)
        if failure:
            return failure
    return None


if __name__ == "__main__":
    run_check(main, "The presets are listed and change the echoes as they say")
