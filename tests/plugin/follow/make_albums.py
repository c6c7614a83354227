#!/usr/bin/env python3
"""Makes the albums the in-host follow test plays: short tones from sox,
encoded the common ways (lame CBR at 44.1 and 48 kHz, MPEG-2 at 22.05 kHz,
lame VBR and ABR with their header frames, ffmpeg's default encoder), some
tracks tagged, stored with Info-ZIP `zip -0` or Python's zipfile, a picture
first or last. Track lengths are odd fractions of a second so that no
boundary falls on a frame or a tick of the host's clock.
    make_albums.py OUTDIR"""
import os
import shutil
import subprocess
import sys
import zipfile


def run(*args, cwd=None):
    subprocess.run(list(args), check=True, cwd=cwd, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def wav(work, name, rate, channels, seconds, freq):
    path = os.path.join(work, name + ".wav")
    run("sox", "-n", "-r", str(rate), "-c", str(channels), path, "synth", str(seconds),
        "sine", str(freq), "vol", "0.5")
    return path


def lame(work, name, rate, seconds, args, channels=2, freq=440):
    source = wav(work, name, rate, channels, seconds, freq)
    out = os.path.join(work, name + ".mp3")
    run("lame", "--quiet", "--noreplaygain", *args, source, out)
    return out


def ffmpeg(work, name, rate, seconds, freq=440):
    source = wav(work, name, rate, 2, seconds, freq)
    out = os.path.join(work, name + ".mp3")
    run("ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", source, out)
    return out


def tag(path, title, artist):
    run("id3v2", "-t", title, "-a", artist, path)


def info_zip(out, name, staging, members):
    """Info-ZIP, stored, in the given member order."""
    os.makedirs(staging, exist_ok=True)
    names = []
    for path, member in members:
        shutil.copy(path, os.path.join(staging, member))
        names.append(member)
    run("zip", "-q", "-0", "-X", os.path.join(out, name), *names, cwd=staging)


def python_zip(out, name, members):
    with zipfile.ZipFile(os.path.join(out, name), "w", zipfile.ZIP_STORED) as z:
        for path, member in members:
            z.write(path, member)


def main():
    out = os.path.abspath(sys.argv[1])
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    work = os.path.join(out, "work")
    os.makedirs(work)
    cover = os.path.join(work, "cover.jpg")
    run("convert", "-size", "96x96", "plasma:fractal", "-seed", "7", cover)

    lengths = [3.3, 4.71, 2.37, 5.13, 3.9]

    def tracks(prefix, make):
        return [make(f"{prefix}{i + 1}", seconds, 330 + 110 * i)
                for i, seconds in enumerate(lengths)]

    # lame CBR 128 kbit/s at 44.1 kHz, tagged, picture last (Info-ZIP).
    cbr = tracks("cbr", lambda n, s, f: lame(work, n, 44100, s, ["-b", "128", "--cbr"], freq=f))
    for i, path in enumerate(cbr):
        if i % 2 == 0:
            tag(path, f"Tone {i + 1}", "Sine")
    info_zip(out, "lame_cbr128.zip", os.path.join(work, "z1"),
             [(p, f"{i + 1:02d} tone.mp3") for i, p in enumerate(cbr)] + [(cover, "cover.jpg")])

    # lame CBR 320 kbit/s at 48 kHz, untagged, picture first (Python's zipfile).
    cbr48 = tracks("hi", lambda n, s, f: lame(work, n, 48000, s, ["-b", "320", "--cbr"], freq=f))
    python_zip(out, "lame_cbr320_48k.zip",
               [(cover, "cover.jpg")] + [(p, f"{i + 1:02d}.mp3") for i, p in enumerate(cbr48)])

    # 48 kHz and 44.1 kHz tracks in turn, CBR 192 kbit/s.
    mixed = [lame(work, f"mix{i + 1}", 48000 if i % 2 == 0 else 44100, s,
                  ["-b", "192", "--cbr"], freq=300 + 50 * i)
             for i, s in enumerate(lengths)]
    info_zip(out, "mixed_48k_44k.zip", os.path.join(work, "z3"),
             [(p, f"{i + 1:02d} mix.mp3") for i, p in enumerate(mixed)])

    # MPEG-2 at 22.05 kHz (frames of 576 samples), 64 kbit/s, mono.
    low = tracks("low", lambda n, s, f: lame(work, n, 22050, s, ["-b", "64", "--cbr", "-m", "m"],
                                             channels=1, freq=f))
    info_zip(out, "mpeg2_22k.zip", os.path.join(work, "z4"),
             [(p, f"{i + 1:02d} low.mp3") for i, p in enumerate(low)])

    # Encoded with a header frame that counts the frames.
    v2 = tracks("vbr", lambda n, s, f: lame(work, n, 44100, s, ["-V", "2"], freq=f))
    info_zip(out, "lame_v2.zip", os.path.join(work, "z5"),
             [(p, f"{i + 1:02d} vbr.mp3") for i, p in enumerate(v2)] + [(cover, "cover.jpg")])
    v0 = tracks("vzero", lambda n, s, f: lame(work, n, 48000, s, ["-V", "0"], freq=f))
    python_zip(out, "lame_v0_48k.zip", [(p, f"{i + 1:02d} v0.mp3") for i, p in enumerate(v0)])
    abr = tracks("abr", lambda n, s, f: lame(work, n, 44100, s, ["--abr", "160"], freq=f))
    python_zip(out, "lame_abr160.zip", [(p, f"{i + 1:02d} abr.mp3") for i, p in enumerate(abr)])
    ff = tracks("ff", lambda n, s, f: ffmpeg(work, n, 44100, s, freq=f))
    info_zip(out, "ffmpeg_default.zip", os.path.join(work, "z7"),
             [(p, f"{i + 1:02d} ff.mp3") for i, p in enumerate(ff)])

    # Japanese names in UTF-8: raw bytes from Info-ZIP, flagged by 7z and
    # Python's zipfile.
    japanese = ["01 さくら.mp3", "02 夜空.mp3", "03 ア.mp3", "04 東京の雨.mp3", "05 ヂ.mp3"]
    info_zip(out, "utf8_infozip.zip", os.path.join(work, "z8"),
             [(p, n) for p, n in zip(cbr, japanese)])
    staging = os.path.join(work, "z9")
    os.makedirs(staging)
    for p, n in zip(v2, japanese):
        shutil.copy(p, os.path.join(staging, n))
    run("7z", "a", "-tzip", "-mx0", os.path.join(out, "utf8_7z.zip"), *japanese, cwd=staging)
    python_zip(out, "utf8_python.zip", [(p, n) for p, n in zip(ff, japanese)])

    shutil.rmtree(work)


if __name__ == "__main__":
    main()
