#!/usr/bin/env python3
"""Checks of the unpacked Debian package, each from the outside, as a user's system meets it.

  package_checks.py contents ROOT DEB LV2_BUNDLE VST3_BUNDLE   the files, versions and Depends
  package_checks.py lintian DEB                                 lintian's verdict
  package_checks.py lv2-found ROOT URI                          lilv finds the LV2 in the package
  package_checks.py lv2-impulse ROOT URI TOOLS WORK             and runs an impulse through it
  package_checks.py desktop-entry ROOT                          the menu entry and its icon
  package_checks.py man-pages ROOT MANUAL                       the manual pages, and the manual's vantoro-render
  package_checks.py window-icon ROOT                            the Standalone window's icon (needs a display)

ROOT is the folder dpkg-deb unpacked the package into, DEB the package, LV2_BUNDLE and
VST3_BUNDLE the bundles the build made, MANUAL the musician's manual (docs/manual.md), TOOLS the
shared outside tools (peer-bench-host.c, echo-positions.py), WORK a folder for the LV2 host and
its files. Each check prints what it found and exits 1 with a line starting "FAILED:" when
something is wrong.
"""
import gzip
import os
import re
import shlex
import struct
import subprocess
import sys
import tempfile
import time
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from echo_checks import check_echoes, parse_echoes  # noqa: E402
from lv2_impulse_check import ECHOES_CHECKED, RATIO, RATIO_TOLERANCE, SPACING  # noqa: E402

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
WINDOW_ICON_SIZE = 64
MAN_PAGES = ["vantoro.1.gz", "vantoro-render.1.gz"]

# The warnings lintian may give, each with the reason it stays; the README lists the same.
ACCEPTED_LINTIAN_WARNINGS = {}


class Failure(Exception):
    pass


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def files_below(folder):
    """Every file below folder, as paths relative to it."""
    found = set()
    for parent, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(parent, name), folder))
    return found


def build_id(path):
    """The GNU build ID of an ELF file: stripping keeps it, so it names the build a binary came from."""
    notes = run(["readelf", "-n", path]).stdout
    match = re.search(r"Build ID: ([0-9a-f]+)", notes)
    if not match:
        raise Failure(f"{path} has no build ID")
    return match.group(1)


def is_stripped(path):
    return ".symtab" not in run(["readelf", "-S", "-W", path]).stdout


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def check_bundle(root, installed, built):
    """The bundle in the package holds exactly the build's files: the same bytes, except that
    its binaries are the build's own (same build ID), stripped."""
    in_package, in_build = files_below(os.path.join(root, installed)), files_below(built)
    if in_package != in_build:
        raise Failure(f"{installed}: only in the package {sorted(in_package - in_build)}, "
                      f"only in the build {sorted(in_build - in_package)}")
    for name in sorted(in_build):
        packaged, original = os.path.join(root, installed, name), os.path.join(built, name)
        if name.endswith(".so"):
            if build_id(packaged) != build_id(original):
                raise Failure(f"{installed}/{name} is not the binary the build made")
            if not is_stripped(packaged):
                raise Failure(f"{installed}/{name} is not stripped")
            if os.stat(packaged).st_mode & 0o111:
                raise Failure(f"{installed}/{name} is executable; a plug-in binary is only loaded")
        else:
            with open(packaged, "rb") as a, open(original, "rb") as b:
                if a.read() != b.read():
                    raise Failure(f"{installed}/{name} differs from the build's")
    print(f"{installed}: {len(in_build)} files, as the build made them")


def check_contents(root, deb, lv2_bundle, vst3_bundle):
    check_bundle(root, "usr/lib/lv2/Vantoro.lv2", lv2_bundle)
    check_bundle(root, "usr/lib/vst3/Vantoro.vst3", vst3_bundle)

    expected = {"usr/bin/vantoro", "usr/bin/vantoro-render",
                "usr/share/applications/vantoro.desktop",
                "usr/share/doc/vantoro/copyright", "usr/share/doc/vantoro/changelog.gz"}
    expected |= {f"usr/share/man/man1/{page}" for page in MAN_PAGES}
    expected |= {f"usr/share/icons/hicolor/{n}x{n}/apps/vantoro.png" for n in ICON_SIZES}
    everything = files_below(root)
    outside_bundles = {f for f in everything if not f.startswith(("usr/lib/lv2/Vantoro.lv2/", "usr/lib/vst3/Vantoro.vst3/"))}
    if outside_bundles != expected:
        raise Failure(f"unexpected files {sorted(outside_bundles - expected)}, missing {sorted(expected - outside_bundles)}")

    for program in ["usr/bin/vantoro", "usr/bin/vantoro-render"]:
        path = os.path.join(root, program)
        if not os.access(path, os.X_OK) or not is_stripped(path):
            raise Failure(f"{program} is not an executable, stripped program")
    for n in ICON_SIZES:
        size = png_size(os.path.join(root, f"usr/share/icons/hicolor/{n}x{n}/apps/vantoro.png"))
        if size != (n, n):
            raise Failure(f"the {n}x{n} icon is {size[0]}x{size[1]}")

    # One version everywhere: the package's, vantoro-render's, the LV2's and the changelog's.
    version = run(["dpkg-deb", "-f", deb, "Version"]).stdout.strip()
    reported = run([os.path.join(root, "usr/bin/vantoro-render"), "--version"]).stdout.strip()
    with open(os.path.join(root, "usr/lib/lv2/Vantoro.lv2/dsp.ttl")) as f:
        lv2_revision = re.search(r'doap:revision "([^"]*)"', f.read())
    with gzip.open(os.path.join(root, "usr/share/doc/vantoro/changelog.gz"), "rt") as f:
        newest_entry = f.readline()
    if os.path.basename(deb).split("_")[1] != version:
        raise Failure(f"the file name {os.path.basename(deb)} does not carry the version {version}")
    if reported != f"vantoro-render {version}":
        raise Failure(f"vantoro-render --version says '{reported}', the package is {version}")
    if not lv2_revision or lv2_revision.group(1) != version:
        raise Failure(f"the LV2 says it is version {lv2_revision and lv2_revision.group(1)}, the package is {version}")
    if not newest_entry.startswith(f"vantoro ({version}) "):
        raise Failure(f"the changelog's newest entry is '{newest_entry.strip()}', the package is {version}")

    # Nothing is linked that a binary does not use, and dpkg-shlibdeps turned the linked
    # libraries into Depends, where the font is too.
    binaries = ["usr/bin/vantoro", "usr/bin/vantoro-render", "usr/lib/lv2/Vantoro.lv2/libVantoro.so",
                "usr/lib/vst3/Vantoro.vst3/Contents/x86_64-linux/Vantoro.so"]
    for binary in binaries:
        unused = run(["ldd", "-u", os.path.join(root, binary)])
        if unused.returncode != 0 or "Unused" in unused.stdout:
            raise Failure(f"{binary} links libraries it does not use: {unused.stdout.strip()}")
    depends = [d.split()[0] for d in run(["dpkg-deb", "-f", deb, "Depends"]).stdout.split(",")]
    for package in ["libc6", "libstdc++6", "libfreetype6", "libasound2", "fonts-liberation"]:
        if package not in depends:
            raise Failure(f"Depends lacks {package}: {depends}")
    print(f"version {version} everywhere; Depends: {', '.join(depends)}")


def check_lintian(deb):
    result = run(["lintian", "--tag-display-limit", "0", deb])
    print(result.stdout + result.stderr)
    tags = re.findall(r"^([EW]): vantoro[^:]*: (\S+)", result.stdout, re.MULTILINE)
    errors = sorted({tag for kind, tag in tags if kind == "E"})
    warnings = sorted({tag for kind, tag in tags if kind == "W" and tag not in ACCEPTED_LINTIAN_WARNINGS})
    if errors or warnings:
        raise Failure(f"lintian errors {errors}, warnings not accepted {warnings}")
    if result.returncode != 0:
        raise Failure(f"lintian exited with {result.returncode}")


def check_lv2_found(root, uri):
    """lilv, searching the package's LV2 folder alone, finds the plug-in by its URI there."""
    bundle = os.path.join(root, "usr/lib/lv2/Vantoro.lv2")
    info = run(["lv2info", uri], env=lv2_environment(root))
    found = dict(re.findall(r"^\t(Bundle|Binary):\s+file://(.*)$", info.stdout, re.MULTILINE))
    if info.returncode != 0 or not found:
        raise Failure(f"lilv does not find {uri}: {info.stdout}{info.stderr}")
    if os.path.normpath(found["Bundle"]) != bundle or os.path.dirname(found["Binary"]) != bundle:
        raise Failure(f"lilv found {uri} at {found}, not in {bundle}")
    print(f"lilv finds {uri} in {bundle}")


def lv2_environment(root):
    """LV2_PATH naming the package's folder alone: lilv then searches nothing else. With the
    system's folders on it too, an installed copy would stand in for the package's binary."""
    return dict(os.environ, LV2_PATH=os.path.join(root, "usr/lib/lv2"))


def check_lv2_impulse(root, uri, tools, work):
    """A new instance, in the outside LV2 host peer-bench.sh uses, tempo-synced to a quarter
    note at 120 bpm: the impulse comes back as lv2_impulse_check.py expects of the built LV2."""
    os.makedirs(work, exist_ok=True)
    host, impulse, response = (os.path.join(work, name) for name in ["lv2-host", "impulse.f32", "response.f32"])
    lilv = run(["pkg-config", "--cflags", "--libs", "lilv-0"]).stdout.split()
    subprocess.run(["cc", "-O2", "-o", host, os.path.join(tools, "peer-bench-host.c"), *lilv, "-ldl", "-lm"], check=True)
    echo_positions = os.path.join(tools, "echo-positions.py")
    subprocess.run(["python3", echo_positions, "make-impulse", impulse, "--at", "100", "--seconds", "3"], check=True)

    hosted = run([host, "-q", "-r", "48000", "-b", "256", "-w", "1", "-t", "120", "-i", impulse, "-o", response, uri],
                 env=lv2_environment(root))
    if hosted.returncode != 0:
        raise Failure(f"the LV2 host could not run {uri}: {hosted.stderr.strip()}")
    report = run(["python3", echo_positions, response, "--channels", "2", "--max", "6"]).stdout
    print(report)
    failure = check_echoes("packaged LV2", parse_echoes(report), SPACING, RATIO, ECHOES_CHECKED, RATIO_TOLERANCE)
    if failure:
        raise Failure(failure)
    print("the packaged LV2's impulse response is as expected")


def desktop_entry_value(entry, key):
    match = re.search(rf"^{key}=(.*)$", entry, re.MULTILINE)
    return match.group(1).strip() if match else None


def check_desktop_entry(root):
    path = os.path.join(root, "usr/share/applications/vantoro.desktop")
    validation = run(["desktop-file-validate", path])
    if validation.returncode != 0 or validation.stdout.strip():
        raise Failure(f"desktop-file-validate: {validation.stdout}{validation.stderr}")
    with open(path) as f:
        entry = f.read()

    program = shlex.split(desktop_entry_value(entry, "Exec") or "")[0]
    if not os.access(os.path.join(root, "usr/bin", program), os.X_OK):
        raise Failure(f"Exec names '{program}', which the package does not put in /usr/bin")
    icon = desktop_entry_value(entry, "Icon")
    for n in ICON_SIZES:
        if not os.path.isfile(os.path.join(root, f"usr/share/icons/hicolor/{n}x{n}/apps/{icon}.png")):
            raise Failure(f"no {n}x{n} icon named '{icon}' in the hicolor theme")
    categories = (desktop_entry_value(entry, "Categories") or "").split(";")
    if not {"AudioVideo", "Audio"} <= set(categories):
        raise Failure(f"Categories are {categories}, expected AudioVideo and Audio")
    print(f"desktop entry valid: runs {program}, icon {icon} in {len(ICON_SIZES)} sizes")


def rendered_man_page(path):
    """The page as man shows it, failing on any warning groff or man gives (lintian's way)."""
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    check = run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", path], env=env)
    if check.returncode != 0 or check.stderr.strip():
        raise Failure(f"man warns about {os.path.basename(path)}: {check.stderr.strip()}")
    text = run(["man", "-l", path], env=dict(env, MAN_KEEP_FORMATTING="")).stdout
    return re.sub(r".\x08", "", text)


def section(page, title):
    match = re.search(rf"^{title}\n(.*?)(?=^[A-Z][A-Z ]+\n|\Z)", page, re.MULTILINE | re.DOTALL)
    if not match:
        raise Failure(f"the page has no {title} section")
    return match.group(1)


def write_test_wav(path, seconds=0.5, rate=48000):
    with wave.open(path, "wb") as f:
        f.setnchannels(2)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(struct.pack("<hh", 16000, 16000) + b"\0" * 4 * (int(seconds * rate) - 1))


def manual_section(manual, title):
    """One "## " section of the Markdown manual, its code blocks included."""
    with open(manual, encoding="utf-8") as f:
        text = f.read()
    match = re.search(rf"^## {re.escape(title)}\n(.*?)(?=^## |\Z)", text, re.MULTILINE | re.DOTALL)
    if not match:
        raise Failure(f"{manual} has no section '{title}'")
    return match.group(1)


def check_man_pages(root, manual):
    man1 = os.path.join(root, "usr/share/man/man1")
    for page in MAN_PAGES:
        rendered_man_page(os.path.join(man1, page))
    page = rendered_man_page(os.path.join(man1, "vantoro-render.1.gz"))
    render = os.path.join(root, "usr/bin/vantoro-render")

    # Every option the program knows, as its own usage line lists them, and every setting key,
    # as its own error message lists them, is documented.
    options = set(re.findall(r"(?<![\w-])(--?[a-z]+)", run([render, "--help"]).stdout))
    documented_options = set(re.findall(r"(?<![\w-])(--?[a-z]+)", section(page, "OPTIONS")))
    if not options or options - documented_options:
        raise Failure(f"options not documented: {sorted(options - documented_options)} (the program knows {sorted(options)})")

    # The manual's section on the program names the same options, and none the program lacks.
    in_manual = manual_section(manual, "Rendering files with vantoro-render")
    manual_options = set(re.findall(r"(?<![\w-])(--?[a-z]+)", in_manual))
    if manual_options != options:
        raise Failure(f"the manual's vantoro-render section names {sorted(manual_options)}, the program knows {sorted(options)}")

    with tempfile.TemporaryDirectory() as work:
        wav = os.path.join(work, "in.wav")
        write_test_wav(wav)
        refusal = run([render, wav, os.path.join(work, "out.wav"), "--set", "NoSuchKey=1"]).stderr
        keys = re.search(r"known: ([^)]*)\)", refusal)
        if not keys:
            raise Failure(f"vantoro-render did not list its keys: {refusal}")
        missing = [k for k in keys.group(1).split(", ") if not re.search(rf"\b{k}\b", section(page, "OPTIONS"))]
        if missing:
            raise Failure(f"setting keys not documented: {missing}")
        missing = [k for k in keys.group(1).split(", ") if not re.search(rf"\b{k}\b", in_manual)]
        if missing:
            raise Failure(f"setting keys missing from the manual's vantoro-render section: {missing}")

        status = section(page, "EXIT STATUS")
        for code in ["0", "2"]:
            if not re.search(rf"^\s+{code}\s", status, re.MULTILINE):
                raise Failure(f"exit status {code} is not documented")

        # The examples run as printed, on files named as they name them.
        examples = re.findall(r"^\s+(vantoro-render .*?)(?<!\\)\n", re.sub(r"\\\n\s*", " ", section(page, "EXAMPLES")), re.MULTILINE)
        if not examples:
            raise Failure("the page shows no example command")
        for example in examples:
            words = shlex.split(example)
            write_test_wav(os.path.join(work, words[1]))
            result = run([render] + words[1:], cwd=work)
            if result.returncode != 0 or not os.path.isfile(os.path.join(work, words[2])):
                raise Failure(f"the example '{example}' fails: {result.stderr.strip()}")
    print(f"both pages render without warnings; {len(options)} options, {len(keys.group(1).split(', '))} keys, "
          f"the exit codes and {len(examples)} working examples documented, the options and keys in the manual too")


def top_level_window(name):
    tree = run(["xwininfo", "-root", "-children"]).stdout
    match = re.search(rf'^\s+(0x[0-9a-f]+) "{re.escape(name)}":', tree, re.MULTILINE)
    return match.group(1) if match else None


def window_icon(window):
    """The _NET_WM_ICON property: width, height and ARGB pixels."""
    values = run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"]).stdout
    numbers = [int(v) for v in re.findall(r"\d+", values.partition("=")[2])]
    if len(numbers) < 2:
        return None
    return numbers[0], numbers[1], numbers[2:2 + numbers[0] * numbers[1]]


def check_window_icon(root):
    """The installed app's window carries the installed icon: the theme's 64-pixel PNG, pixel for
    pixel (colours within 2 of 255 for translucent pixels, which pass through premultiplied alpha)."""
    expected_png = os.path.join(root, f"usr/share/icons/hicolor/{WINDOW_ICON_SIZE}x{WINDOW_ICON_SIZE}/apps/vantoro.png")
    rgba = subprocess.run(["convert", expected_png, "-depth", "8", "RGBA:-"], capture_output=True, check=True).stdout

    with tempfile.TemporaryDirectory() as home:
        app = subprocess.Popen([os.path.join(root, "usr/bin/vantoro")], env=dict(os.environ, HOME=home),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            icon = None
            for _ in range(300):
                if app.poll() is not None:
                    raise Failure(f"the app exited with {app.returncode} before its window came up")
                window = top_level_window("Vantoro")
                icon = window and window_icon(window)
                if icon:
                    break
                time.sleep(0.1)
        finally:
            app.terminate()
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                app.kill()

    if not icon:
        raise Failure("the app's window came up without an icon, or not at all within 30 s")
    width, height, pixels = icon
    if (width, height) != (WINDOW_ICON_SIZE, WINDOW_ICON_SIZE):
        raise Failure(f"the window's icon is {width}x{height}, expected {WINDOW_ICON_SIZE}x{WINDOW_ICON_SIZE}")
    for i, argb in enumerate(pixels):
        r, g, b, a = rgba[4 * i:4 * i + 4]
        shown = ((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24)
        tolerance = 0 if a in (0, 255) else 2 * 255 // max(a, 1) + 2
        if shown[3] != a or (a and any(abs(x - y) > tolerance for x, y in zip(shown, (r, g, b)))):
            raise Failure(f"the window's icon differs from the installed one at pixel {i % width},{i // width}: "
                          f"ARGB {shown} against {(r, g, b, a)}")
    print(f"the window carries the installed {width}x{height} icon")


CHECKS = {
    "contents": check_contents,
    "lintian": check_lintian,
    "lv2-found": check_lv2_found,
    "lv2-impulse": check_lv2_impulse,
    "desktop-entry": check_desktop_entry,
    "man-pages": check_man_pages,
    "window-icon": check_window_icon,
}

if __name__ == "__main__":
    try:
        CHECKS[sys.argv[1]](*sys.argv[2:])
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
