"""What the outside echo checks share: reading the echo lists that peer-bench.sh --impulse and
echo-positions.py print, checking their spacing and decay, and ending the check."""
import re
import subprocess
import sys


def echo_report(echo_positions, audio, *options):
    """What echo-positions.py prints about an audio file (WAV or raw float32)."""
    return subprocess.run([sys.executable, echo_positions, audio, *options],
                          capture_output=True, text=True, check=True).stdout


def parse_echoes(report):
    """{channel: [(sample, amplitude), ...]} from the 'chN:' and 'sample ... amp ...' lines."""
    channels = {}
    current = None
    for line in report.splitlines():
        header = re.match(r"ch(\d+):", line)
        if header:
            current = int(header.group(1))
            channels[current] = []
            continue
        peak = re.match(r"\s+sample\s+(\d+)\s+\S+ ms\s+amp\s+([-+][\d.]+)", line)
        if peak and current is not None:
            channels[current].append((int(peak.group(1)), float(peak.group(2))))
    return channels


def check_echoes(name, channels, spacing, ratio, echoes_checked, tolerance=0.01):
    """None when both channels echo the first peak every `spacing` samples, each echo `ratio`
    (within `tolerance`) of the one before; otherwise what is wrong, in one line."""
    if sorted(channels) != [0, 1]:
        return f"{name}: expected two channels of peaks, got {sorted(channels)}"
    for channel, peaks in channels.items():
        if len(peaks) < echoes_checked + 1:
            return f"{name}, ch{channel}: only {len(peaks)} peaks: {peaks}"
        impulse_at = peaks[0][0]
        for k in range(1, echoes_checked + 1):
            position, amplitude = peaks[k]
            if position != impulse_at + k * spacing:
                return f"{name}, ch{channel}: echo {k} at sample {position}, expected {impulse_at + k * spacing}"
            if k >= 2 and abs(amplitude / peaks[k - 1][1] - ratio) > tolerance:
                return f"{name}, ch{channel}: echo {k} is {amplitude / peaks[k - 1][1]:.4f} of the one before, expected {ratio:.4f}"
    return None


def run_check(main, success=None):
    """Runs a check's main(), which returns what failed or None: the failure goes to stderr with
    exit code 1; otherwise the success line, if any, is printed."""
    failure = main()
    if failure:
        print("FAILED: " + failure, file=sys.stderr)
        sys.exit(1)
    if success:
        print(success)
