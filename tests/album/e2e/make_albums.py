#!/usr/bin/env python3
"""Makes end-to-end material for mvl-album from real tools: short sox tones
encoded by lame, tagged with id3v2 and eyeD3, packed with Info-ZIP `zip -0`
and with Python's zipfile (ZIP_STORED). Writes manifest.json, which says
what each archive holds and what `mvl-album check` must report.
    make_albums.py OUTDIR"""
import json
import os
import shutil
import struct
import subprocess
import sys
import zipfile

from encoder_albums import make_encoder_albums


def run(*args, cwd=None):
    subprocess.run(list(args), check=True, cwd=cwd, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def tone(out, name, rate, channels, seconds, lame_args):
    wav = os.path.join(out, name + ".wav")
    mp3 = os.path.join(out, name + ".mp3")
    run("sox", "-n", "-r", str(rate), "-c", str(channels), wav, "synth", str(seconds), "sine", "440")
    run("lame", "--quiet", "--noreplaygain", *lame_args, wav, mp3)
    os.remove(wav)
    return mp3


def sjis(text):
    return text.encode("cp932")


def main():
    out = os.path.abspath(sys.argv[1])
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    work = os.path.join(out, "work")
    os.makedirs(work)

    cover = b"\xff\xd8\xff\xe0\x00\x10JFIF\x00" + bytes(range(256)) * 6  # > 128 bytes
    with open(os.path.join(work, "cover.jpg"), "wb") as f:
        f.write(cover)

    t1 = tone(work, "t1", 44100, 2, 2.0, ["-b", "128", "--cbr"])
    t2 = tone(work, "t2", 44100, 1, 1.5, ["-b", "128", "--cbr"])
    t3 = tone(work, "t3", 48000, 2, 1.0, ["-b", "192", "--cbr"])
    t4 = tone(work, "t4", 22050, 1, 1.2, ["-b", "64", "--cbr"])
    t5 = tone(work, "t5", 44100, 2, 2.0, ["-V", "4"])

    # 1: id3v2 writes an ID3v2.3 tag and an ID3v1 tag.
    run("id3v2", "-t", "First Light", "-a", "Aoi", t1)
    # 2: Shift-JIS text in encoding 0, as Japanese taggers store it; 表 ends in 0x5C.
    run("id3v2", "-2", "-t", sjis("夜の表"), "-a", sjis("青井"), t2)
    # 3: ID3v2.3 with a picture frame of 1.5 kB before TIT2 and TPE1, titles in UTF-16.
    run("eyeD3", "--to-v2.3", "--add-image", os.path.join(work, "cover.jpg") + ":FRONT_COVER:image/jpeg", t3)
    run("eyeD3", "--encoding", "utf16", "-t", "青空", "-a", "青井", t3)
    # 4: ID3v2.4 in UTF-8, with characters code page 932 lacks.
    run("eyeD3", "--to-v2.4", "--encoding", "utf8", "-t", "Café ☕", "-a", "Aoi", t4)
    # 5: VBR, untagged.

    def member(path):
        with open(path, "rb") as f:
            return f.read()

    albums = {}

    # Info-ZIP, stored, names as they stand on disk (one of them Shift-JIS bytes).
    staging = os.path.join(work, "zip0")
    os.makedirs(staging)
    names = [b"01 First Light.mp3", sjis("02 夜の表.mp3"), b"03.mp3", b"cover.jpg"]
    for src, name in zip([t1, t2, t3, os.path.join(work, "cover.jpg")], names):
        shutil.copy(src, os.path.join(os.fsencode(staging), name))
    run("zip", "-q", "-0", "-X", os.path.join(out, "zip0.zip"), *names, cwd=os.fsencode(staging))
    albums["zip0.zip"] = {
        "tracks": [
            {"name": names[0].hex(), "artist": b"Aoi".hex(), "title": b"First Light".hex(),
             "sampleRate": 44100, "bitrate": 128},
            {"name": names[1].hex(), "artist": sjis("青井").hex(), "title": sjis("夜の表").hex(),
             "sampleRate": 44100, "bitrate": 128},
            {"name": names[2].hex(), "artist": sjis("青井").hex(), "title": sjis("青空").hex(),
             "sampleRate": 48000, "bitrate": 192, "pictureFrameFirst": True},
        ],
        "picture": b"cover.jpg".hex(),
        "checkExit": 1,
        "warnings": ["2 sampling rates (44100 Hz: 2 tracks, 48000 Hz: 1 track)"],
    }

    # Python's zipfile, stored; a folder name with a backslash before an untagged track.
    with zipfile.ZipFile(os.path.join(out, "python.zip"), "w", zipfile.ZIP_STORED) as z:
        z.writestr("04 cafe.mp3", member(t4))
        z.writestr("disc\\05 untitled.mp3", member(t5))
        z.writestr("back.BMP", b"BM" + bytes(200))
        z.writestr("readme.txt", b"notes " * 50, compress_type=zipfile.ZIP_DEFLATED)
    albums["python.zip"] = {
        "tracks": [
            {"name": b"04 cafe.mp3".hex(), "artist": b"Aoi".hex(), "title": b"Caf? ?".hex(),
             "sampleRate": 22050, "bitrate": 64},
            {"name": b"disc\\05 untitled.mp3".hex(), "artist": "", "title": b"05 untitled.mp3".hex(),
             "sampleRate": 44100, "bitrate": None},
        ],
        "picture": b"back.BMP".hex(),
        "checkExit": 1,
        "warnings": ["2 sampling rates (22050 Hz: 1 track, 44100 Hz: 1 track)"],
    }

    # An album with problems: a compressed MP3 member and a compressed picture.
    with zipfile.ZipFile(os.path.join(out, "problems.zip"), "w", zipfile.ZIP_STORED) as z:
        z.writestr("01.mp3", member(t1))
        z.writestr("02.mp3", member(t2), compress_type=zipfile.ZIP_DEFLATED)
        z.writestr("cover.jpg", cover, compress_type=zipfile.ZIP_DEFLATED)
    albums["problems.zip"] = {
        "tracks": [
            {"name": b"01.mp3".hex(), "artist": b"Aoi".hex(), "title": b"First Light".hex(),
             "sampleRate": 44100, "bitrate": 128},
        ],
        "picture": None,
        "checkExit": 1,
        "warnings": ["02.mp3\" is stored compressed", "picture \"cover.jpg\" is stored compressed"],
    }

    # Pictures in the tags (eyeD3), no picture member: the cover export takes
    # the first front cover, else the first JPEG or BMP picture.
    def picture_file(name, data):
        path = os.path.join(work, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    png = picture_file("cover.png", b"\x89PNG\r\n\x1a\n" + bytes(range(200)))
    bmp_bytes = b"BM" + bytes(range(256)) * 2
    bmp = picture_file("cover.bmp", bmp_bytes)
    back_bytes = b"\xff\xd8\xff\xe1" + bytes(reversed(range(256))) * 3
    back = picture_file("back.jpg", back_bytes)

    def tagged(name, *images, title=None, v24=False):
        path = os.path.join(work, name + ".mp3")
        shutil.copy(t1, path)
        run("eyeD3", "--remove-all", path)
        args = ["--to-v2.4" if v24 else "--to-v2.3", "-t", title or name, "-a", "Aoi"]
        for image in images:
            args += ["--add-image", image]
        run("eyeD3", *args, path)
        return path

    def eyed3_album(zip_name, tracks, extra=(), picture=None, picture_track=None, picture_bytes=None):
        staging = os.path.join(work, zip_name + ".d")
        os.makedirs(staging)
        names = []
        for i, src in enumerate(tracks):
            names.append(f"{i + 1:02d}.mp3")
            shutil.copy(src, os.path.join(staging, names[-1]))
        for src in extra:
            names.append(os.path.basename(src))
            shutil.copy(src, os.path.join(staging, names[-1]))
        run("zip", "-q", "-0", "-X", os.path.join(out, zip_name), *names, cwd=staging)
        albums[zip_name] = {
            "tracks": [{"name": f"{i + 1:02d}.mp3".encode().hex(), "artist": b"Aoi".hex(),
                        "title": os.path.basename(src)[:-4].encode().hex(),
                        "sampleRate": 44100, "bitrate": 128} for i, src in enumerate(tracks)],
            "picture": picture, "pictureTrack": picture_track,
            "pictureBytes": picture_bytes.hex() if picture_bytes else None,
            "checkExit": 0, "warnings": [],
        }

    cover_path = os.path.join(work, "cover.jpg")
    eyed3_album("front-in-2.zip",
                [tagged("plain"), tagged("front", cover_path + ":FRONT_COVER", v24=True), tagged("end")],
                picture_track=2, picture_bytes=cover)
    eyed3_album("png-only.zip", [tagged("png", png + ":FRONT_COVER"), tagged("png2", png + ":OTHER:o", png + ":ICON:i")])
    eyed3_album("bitmap.zip", [tagged("bitmap", bmp + ":BACK_COVER")], picture_track=1,
                picture_bytes=bmp_bytes)
    eyed3_album("several.zip",
                [tagged("several", back + ":BACK_COVER:b", png + ":FRONT_COVER:f", bmp + ":ARTIST:a"),
                 tagged("later", bmp + ":OTHER:o", cover_path + ":FRONT_COVER:f")],
                picture_track=2, picture_bytes=cover)
    eyed3_album("no-front.zip",
                [tagged("nofront", png + ":OTHER:o", back + ":BACK_COVER:b", bmp + ":ARTIST:a")],
                picture_track=1, picture_bytes=back_bytes)
    eyed3_album("member-wins.zip", [tagged("member", back + ":FRONT_COVER")], extra=[cover_path],
                picture=b"cover.jpg".hex(), picture_bytes=cover)
    # A picture frame whose size field claims more than its tag holds: the walk
    # stops there, so the title behind it is not read either and the name shows.
    past = tagged("past", cover_path + ":FRONT_COVER")
    with open(past, "rb") as f:
        data = bytearray(f.read())
    at = data.index(b"APIC")
    tag_size = (data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9]
    data[at + 4:at + 8] = struct.pack(">I", tag_size + 4096)
    with open(past, "wb") as f:
        f.write(data)
    eyed3_album("past-tag.zip", [past])
    albums["past-tag.zip"]["tracks"][0].update(artist="", title=b"01.mp3".hex())

    # Archives the plug-in does not take as albums.
    with zipfile.ZipFile(os.path.join(out, "deflated.zip"), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("01.mp3", member(t1))
    albums["deflated.zip"] = {"tracks": [], "picture": None, "checkExit": 2,
                              "warnings": ["stored compressed"]}
    shutil.copy(t1, os.path.join(out, "plain.mp3"))

    # The pictures as they went into the tags, for the in-host test of the export.
    pictures = os.path.join(out, "pictures")
    os.makedirs(pictures)
    for name in ("cover.jpg", "cover.bmp", "back.jpg"):
        shutil.copy(os.path.join(work, name), pictures)

    albums.update(make_encoder_albums(out, work))

    with open(os.path.join(out, "manifest.json"), "w") as f:
        json.dump({"albums": albums, "notZip": ["plain.mp3"], "missing": ["no such file.zip"]},
                  f, indent=1)
    shutil.rmtree(work)


if __name__ == "__main__":
    main()
