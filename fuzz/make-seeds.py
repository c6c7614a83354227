#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus: small album archives and members that
reach every branch of the header walk and the track analysis.
    make-seeds.py OUTDIR"""
import os
import struct
import sys
import zlib


def synchsafe(v):
    return bytes([(v >> 21) & 0x7F, (v >> 14) & 0x7F, (v >> 7) & 0x7F, v & 0x7F])


def frame(fid, body, major):
    size = struct.pack(">I", len(body)) if major == 3 else synchsafe(len(body))
    return fid + size + b"\0\0" + body


def tag(frames, major=4, padding=16, extended=b""):
    body = extended + b"".join(frame(f, b, major) for f, b in frames) + bytes(padding)
    flags = 0x40 if extended else 0
    return b"ID3" + bytes([major, 0, flags]) + synchsafe(len(body)) + body


def mpeg(audio_bytes, b1=0xFB, b2=0x90):
    return (bytes([0xFF, b1, b2, 0x00]) + b"Xing" + bytes(audio_bytes))[:audio_bytes]


def header_frame(block_at, block, length=417, b2=0x90, b3=0x00):
    """A first frame holding an encoder's block (Xing/Info behind the side
    information, VBRI 32 bytes behind the header)."""
    frame = bytes([0xFF, 0xFB, b2, b3]) + bytes(block_at - 4) + block
    return frame.ljust(length, b"\0")


def frames(*b2s):
    """Whole MPEG-1 Layer III frames at 44.1 kHz, one per bit-rate byte."""
    rates = {0x90: 128, 0xB0: 192, 0x50: 64}
    return b"".join(bytes([0xFF, 0xFB, b2, 0x00]).ljust(144 * rates[b2] * 1000 // 44100, b"\x55")
                    for b2 in b2s)


def v1(title, artist):
    block = b"TAG" + title.ljust(30, b" ") + artist.ljust(30, b"\0")
    return block.ljust(128, b"\0")


def unicode_path(utf8, stored):
    """A Unicode path extra field (0x7075, version 1) naming stored."""
    body = b"\x01" + struct.pack("<I", zlib.crc32(stored)) + utf8
    return struct.pack("<HH", 0x7075, len(body)) + body


def zipfile_bytes(members, central=True):
    out, cd = b"", b""
    for member in members:
        name, data, method, flags = member[:4]
        extra = member[4] if len(member) > 4 else b""
        crc = zlib.crc32(data)
        hdr = struct.pack("<IHHHIIIIHH", 0x04034B50, 10, flags, method, 0, crc,
                          len(data), len(data), len(name), len(extra))
        cd += struct.pack("<IHHHHIIIIHHHHHII", 0x02014B50, 10, 10, flags, method, 0, crc,
                          len(data), len(data), len(name), 0, 0, 0, 0, 0, len(out)) + name
        out += hdr + name + extra + data
    if central:
        out += cd + struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(members), len(members),
                                len(cd), len(out), 0)
    return out


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    utf16 = b"\x01\xff\xfe" + "曲名".encode("utf-16-le") + b"\0\0"
    sjis = b"\x00" + "表示".encode("cp932")
    m1 = tag([(b"TIT2", utf16), (b"TPE1", sjis)]) + mpeg(200) + v1(b"v1 title", b"v1 artist")
    m2 = tag([(b"APIC", bytes(200)), (b"TIT2", b"\x00Two"), (b"TPE1", b"\x03caf\xc3\xa9")],
             major=3, extended=struct.pack(">I", 6) + bytes(6))
    riff = b"RIFF" + struct.pack("<I", 212) + b"RMP3data" + struct.pack("<I", 200) + mpeg(200)
    jpeg = b"\xff\xd8\xff\xe0" + bytes(60)
    front = b"\x01image/jpeg\x00\x03" + "表".encode("utf-16-le") + b"\x00\x42\x00\x00" + jpeg
    back = b"\x00image/bmp\x00\x04back\x00BM" + bytes(40)
    png = b"\x03image/png\x00\x03caf\xc3\xa9\x00\x89PNG" + bytes(30)
    m3 = tag([(b"APIC", png), (b"APIC", back), (b"TIT2", b"\x00Three"), (b"APIC", front)], major=3)
    m4 = tag([(b"APIC", b"\x02image/jpeg\x00\x03\x00A\x00\x00" + jpeg)]) + mpeg(100)
    apic_past = b"APIC" + struct.pack(">I", 5000) + b"\0\0" + front
    m5 = b"ID3\x03\x00\x00" + synchsafe(len(apic_past)) + apic_past + mpeg(100)
    xing = header_frame(36, b"Xing" + struct.pack(">II", 0x0F, 3)) + frames(0x90, 0xB0, 0x90)
    vbri = header_frame(36, b"VBRI" + bytes([0, 1, 0, 0, 0, 75]) + struct.pack(">II", 2000, 3)) \
        + frames(0xB0, 0x90, 0x90)
    info = header_frame(21, b"Info" + struct.pack(">I", 0), length=208, b2=0x50, b3=0xC0) \
        + frames(0x90, 0x90)
    seeds = {
        "utf8-names.zip": zipfile_bytes([
            ("アルバム/ぁ.mp3".encode(), xing, 0, 0),  # raw UTF-8, as Info-ZIP writes it
            ("Café ☕.mp3".encode(), vbri, 0, 0x800),  # flagged, as 7z writes it
            (b"x.mp3", info, 0, 0, unicode_path("夜.mp3".encode(), b"x.mp3")),
            ("表.JPG".encode(), b"\xff\xd8jpeg", 0, 0x800)]),
        "frame-counts.zip": zipfile_bytes([(b"xing.mp3", tag([(b"TIT2", b"\x00X")]) + xing, 0, 0),
                                           (b"vbri.mp3", vbri, 0, 0), (b"info.mp3", info, 0, 0)]),
        "xing-member.mp3": xing,
        "pictures.zip": zipfile_bytes([(b"01.mp3", m1, 0, 0), (b"02.mp3", m3 + mpeg(120), 0, 0),
                                       (b"03.mp3", m4, 0, 0), (b"04.mp3", m5, 0, 0)]),
        "apic-v24-member.mp3": m4,
        "apic-past-tag.mp3": m5,
        "album.zip": zipfile_bytes([(b"01.mp3", m1, 0, 0), (b"cover.jpg", b"\xff\xd8jpeg", 0, 0),
                                    (b"02.MP3", m2, 0, 0), (b"notes.txt", b"x", 8, 0)]),
        "riff.zip": zipfile_bytes([(b"dir\\\x95\x5c.mp3", riff, 0, 0)], central=False),
        "descriptor.zip": zipfile_bytes([(b"a.mp3", m1, 0, 0), (b"b.mp3", m2, 0, 8)]),
        "v24-member.mp3": tag([(b"TIT2", b"\x03\xe6\x9b\xb2")], extended=synchsafe(6) + b"\x01\x00")
        + mpeg(64, 0xF3, 0x80),
        "v23-member.mp3": m2,
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
