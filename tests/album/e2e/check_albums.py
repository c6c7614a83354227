#!/usr/bin/env python3
"""Runs `mvl-album info --json` and `mvl-album check` on the material of
make_albums.py and compares them with an independent reading of the same
archives: local headers walked here, tag sizes and frame headers decoded
here, times computed here with the same double arithmetic.
    check_albums.py --tool TOOL [--runner RUNNER] MATERIAL_DIR"""
import argparse
import json
import math
import os
import struct
import subprocess
import sys
import zlib

BITRATES_MPEG1_L3 = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0]
BITRATES_MPEG2_L3 = [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0]
RATES = {1: [44100, 48000, 32000], 0: [22050, 24000, 16000]}

failures = []


def expect(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, expected {want!r}")


def code_page(text):
    """text in code page 932 as the plug-in converts it: "?" for each
    character the code page lacks, and for one that would become a
    separator."""
    out = b""
    for c in text:
        try:
            b = c.encode("cp932")
        except UnicodeEncodeError:
            b = b"?"
        out += b"?" if ord(c) >= 0x80 and b in (b"/", b"\\") else b
    return out


def member_name(raw, flags, extra):
    """The name the plug-in keeps for a member: UTF-8 names (a Unicode path
    field naming this raw name, flag bit 11, or valid UTF-8 with a character
    of three bytes or more) in code page 932, every other name as stored."""
    pos = 0
    while pos + 4 <= len(extra):
        fid, size = struct.unpack_from("<HH", extra, pos)
        data = extra[pos + 4:pos + 4 + size]
        if fid == 0x7075 and len(data) >= 5 and data[0] == 1 and \
                struct.unpack_from("<I", data, 1)[0] == zlib.crc32(raw):
            try:
                return code_page(data[5:].decode("utf-8"))
            except UnicodeDecodeError:
                break
        pos += 4 + size
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw
    if "\0" not in text and (flags & 0x800 or any(ord(c) >= 0x800 for c in text)):
        return code_page(text)
    return raw


def stored_members(data):
    """(name, data offset, size) of each stored member, walking the local headers."""
    pos, out = 0, []
    while pos + 30 <= len(data):
        sig, _, flags, method, _, _, csize, _, nlen, xlen = struct.unpack_from("<IHHHIIIIHH", data, pos)
        if sig != 0x04034B50:
            break
        name = data[pos + 30:pos + 30 + nlen]
        extra = data[pos + 30 + nlen:pos + 30 + nlen + xlen]
        offset = pos + 30 + nlen + xlen
        if method == 0:
            out.append((member_name(name, flags, extra), offset, csize))
        pos = offset + csize
    return out


def correction(rate):
    x = rate * 0.001
    f = 1152 / x
    return math.trunc(f) / f


def frame_header(h):
    """(bitrate, rate, samples per frame, frame length, mpeg1, mono) of a Layer III header, or None."""
    if len(h) < 4 or h[0] != 0xFF or (h[1] & 0xE0) != 0xE0 or (h[1] >> 1) & 3 != 1:
        return None
    mpeg1 = (h[1] >> 3) & 1
    bitrate = (BITRATES_MPEG1_L3 if mpeg1 else BITRATES_MPEG2_L3)[h[2] >> 4]
    index = (h[2] >> 2) & 3
    if not bitrate or index == 3:
        return None
    rate = RATES[mpeg1][index]
    length = (144 if mpeg1 else 72) * bitrate * 1000 // rate + ((h[2] >> 1) & 1)
    return bitrate, rate, 1152 if mpeg1 else 576, length, mpeg1, h[3] >> 6 == 3


def tags(member):
    tag_bytes = 0
    if member[:3] == b"ID3":
        s = member[6:10]
        tag_bytes = (s[0] << 21 | s[1] << 14 | s[2] << 7 | s[3]) + 10
    v1 = len(member) >= 128 and member[-128:-125] == b"TAG"
    return tag_bytes, len(member) - (128 if v1 else 0) - tag_bytes


def count_frames(member):
    """The truth: the frames a decoder meets from the end of the ID3v2 tag on,
    each one's length taken from its own header; their playing time in ms."""
    pos, end = tags(member)[0], len(member)
    frames, samples, rate = 0, 0, None
    while pos + 4 <= end:
        h = frame_header(member[pos:pos + 4])
        if not h:
            break
        frames += 1
        samples += h[2]
        rate = h[1]
        pos += h[3]
    return frames, samples * 1000 / rate if rate else 0


def analyse(member):
    """The analysis as documented: the encoder's frame count in the first
    frame when there is a usable one, else bytes over a frame's bit rate.
    Returns (duration, bitrate, rate, source)."""
    tag_bytes, audio = tags(member)
    first = member[tag_bytes:tag_bytes + 2881]
    h = frame_header(first)
    bitrate, rate, spf, length, mpeg1, mono = h
    xing = 4 + ((17 if mono else 32) if mpeg1 else (9 if mono else 17))
    block = first[xing:xing + 4] in (b"Xing", b"Info") or first[36:40] == b"VBRI"
    count = None
    if first[xing:xing + 4] in (b"Xing", b"Info"):
        flags = struct.unpack_from(">I", first, xing + 4)[0]
        if flags & 1:
            count = struct.unpack_from(">I", first, xing + 8)[0]
    elif first[36:40] == b"VBRI":
        count = struct.unpack_from(">I", first, 36 + 14)[0]
    if count:
        ms = (count + 1) * spf * 1000 // rate
        if ms and 8 * ms <= audio * 8 <= 448 * ms:
            return ms, (audio * 8 + ms // 2) // ms, rate, "frameCount"
    if block:
        following = frame_header(first[length:length + 4])
        if following and following[1] == rate:
            bitrate = following[0]
    return audio // (bitrate // 8), bitrate, rate, "estimate"


def readable(hexbytes):
    return bytes.fromhex(hexbytes).decode("cp932", errors="replace")


def run_tool(args, runner, *cmd):
    proc = subprocess.run(runner + [args.tool, *cmd], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return proc.returncode, proc.stdout.decode("utf-8"), proc.stderr.decode("utf-8", "replace")


def check_album(args, runner, path, want):
    with open(path, "rb") as f:
        data = f.read()
    rc, out, err = run_tool(args, runner, "info", path, "--json")
    expect(f"{path}: info exit", rc, 0)
    if rc != 0:
        failures.append(err)
        return
    got = json.loads(out)
    album = bool(want["tracks"])
    expect(f"{path}: albumLoaded", got["albumLoaded"], album)

    members = stored_members(data) if album else []
    expect(f"{path}: entries", [(bytes.fromhex(e["nameHex"]), e["offset"], e["size"]) for e in got["entries"]],
           members)
    for e in got["entries"]:
        expect(f"{path}: readable name", e["name"], readable(e["nameHex"]))

    tracks = [(n, o, s) for n, o, s in members if readable(n.hex()).lower().endswith(".mp3")]
    expect(f"{path}: track count", len(got["tracks"]), len(want["tracks"]))
    start = corrected_start = 0
    true_start = 0.0
    worst = 0.0
    exact_so_far = True
    artists = []
    for i, (t, w, (name, offset, size)) in enumerate(zip(got["tracks"], want["tracks"], tracks)):
        where = f"{path}: track {i}"
        member = data[offset:offset + size]
        duration, bitrate, rate, source = analyse(member)
        # Every track before this one may lose less than 1 ms to truncation.
        error = t["start"] - true_start
        worst = max(worst, abs(error))
        if exact_so_far:
            expect(f"{where} start within {i} ms of the frames' time {true_start:.1f}",
                   abs(error) <= i, True)
        exact_so_far = exact_so_far and w.get("timing", "frameCount") == "frameCount"
        expect(f"{where} durationSource", t["durationSource"], w.get("timing", "frameCount"))
        expect(f"{where} durationSource as analysed", t["durationSource"], source)
        true_start += count_frames(member)[1]
        corrected = int(duration * correction(rate))
        if w.get("pictureFrameFirst"):
            body = member[10:]
            expect(f"{where}: picture frame before TIT2", 0 <= body.find(b"APIC") < body.find(b"TIT2"), True)
        expect(f"{where} nameHex", t["nameHex"], w["name"])
        expect(f"{where} artistHex", t["artistHex"], w["artist"])
        expect(f"{where} titleHex", t["titleHex"], w["title"])
        expect(f"{where} artist", t["artist"], readable(w["artist"]))
        expect(f"{where} title", t["title"], readable(w["title"]))
        expect(f"{where} sampleRate", t["sampleRate"], w["sampleRate"])
        if w["bitrate"] is not None:
            expect(f"{where} bitrate as encoded", t["bitrate"], w["bitrate"])
        expect(f"{where} bitrate", t["bitrate"], bitrate)
        expect(f"{where} duration", t["duration"], duration)
        expect(f"{where} correctedDuration", t["correctedDuration"], corrected)
        expect(f"{where} start", t["start"], start)
        expect(f"{where} correctedStart", t["correctedStart"], corrected_start)
        start += duration
        corrected_start += corrected
        artists.append(w["artist"])
    expect(f"{path}: totalTime", got["totalTime"], start)
    if tracks:
        print(f"{os.path.basename(path)}: worst track start error {worst:.1f} ms over {len(tracks)} tracks"
              f" ({want.get('encoder', 'mixed')}, {want.get('packer', 'mixed')})")
    expect(f"{path}: mixedArtists", got["mixedArtists"], any(a != b for a, b in zip(artists, artists[1:])))
    expect(f"{path}: pictureHex", got["pictureHex"], want["picture"])
    expect(f"{path}: pictureTrack", got["pictureTrack"], want.get("pictureTrack"))
    if "pictureBytes" in want:
        offset, size = got["pictureOffset"], got["pictureSize"]
        chosen = data[offset:offset + size].hex() if size else None
        expect(f"{path}: the picture's bytes", chosen, want["pictureBytes"])

    rc, out, err = run_tool(args, runner, "check", path)
    expect(f"{path}: check exit", rc, want["checkExit"])
    warnings = [line for line in out.splitlines() if line.startswith("warning: ")]
    expect(f"{path}: warning count", len(warnings), len(want["warnings"]))
    for w in want["warnings"]:
        expect(f"{path}: warning '{w}'", any(w in line for line in warnings), True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--runner", default="")
    parser.add_argument("material")
    args = parser.parse_args()
    runner = [args.runner] if args.runner else []
    with open(os.path.join(args.material, "manifest.json")) as f:
        manifest = json.load(f)

    for name, want in manifest["albums"].items():
        check_album(args, runner, os.path.join(args.material, name), want)
    for name in manifest["notZip"] + manifest["missing"]:
        path = os.path.join(args.material, name)
        for cmd in (["info", path], ["info", path, "--json"], ["check", path]):
            rc, out, err = run_tool(args, runner, *cmd)
            # A file that is no ZIP will not play as an album; one that cannot be read is an
            # input error.
            expect(f"{' '.join(cmd)}: exit", rc, 2 if name in manifest["notZip"] else 66)
            expect(f"{' '.join(cmd)}: message", bool(err.strip()) or "will not play" in out, True)
    rc, _, err = run_tool(args, runner, "frobnicate")
    expect("usage exit", rc, 64)

    for f in failures:
        print("FAIL", f)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
