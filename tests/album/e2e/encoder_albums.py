"""Albums as people make them, one per encoder setting: lame CBR 128 and 320,
-V0, -V2, --abr 160 and -t (VBR without a Xing frame), ffmpeg's defaults,
MPEG-2 at 22.05 kHz and MPEG-1 at 48 kHz. They are packed by Info-ZIP (raw
UTF-8 names, no flag), Python's zipfile and 7z (both flag UTF-8 names),
with Japanese and Latin names, in a folder or not, tagged and untagged.
Each track is a few seconds of plucked strings, which VBR encoders code at
changing bit rates."""
import os
import shutil
import subprocess
import zipfile
from concurrent.futures import ThreadPoolExecutor

SECONDS = [2.0, 2.6, 1.4]

# name: (sampling rate, channels, encoder command with IN and OUT, CBR rate or None)
ENCODERS = {
    "cbr128": (44100, 2, ["lame", "--quiet", "-b", "128", "--cbr", "IN", "OUT"], 128),
    "cbr320": (44100, 2, ["lame", "--quiet", "-b", "320", "--cbr", "IN", "OUT"], 320),
    "v0": (44100, 2, ["lame", "--quiet", "-V0", "IN", "OUT"], None),
    "v2": (44100, 2, ["lame", "--quiet", "-V2", "IN", "OUT"], None),
    "abr160": (44100, 2, ["lame", "--quiet", "--abr", "160", "IN", "OUT"], None),
    "lame-t": (44100, 2, ["lame", "--quiet", "-V2", "-t", "IN", "OUT"], None),
    # 128 kbit/s behind an "Info" frame at 64: the average comes out below 128.
    "ffmpeg": (44100, 2, ["ffmpeg", "-loglevel", "error", "-y", "-i", "IN", "OUT"], None),
    "mpeg2-22k": (22050, 1, ["lame", "--quiet", "-V2", "IN", "OUT"], None),
    "mpeg1-48k": (48000, 2, ["lame", "--quiet", "-V2", "IN", "OUT"], None),
}

# name: (packer, member names as text, tags as (title, artist) or None per track)
ALBUMS = {
    "cbr128": ("infozip", ["アルバム/01 夜明け.mp3", "アルバム/02 ぁ.mp3", "アルバム/03.mp3"],
               [("Dawn", "Aoi"), None, None]),
    "cbr320": ("python", ["01 Café.mp3", "02 Naïve.mp3", "03 Über.mp3"], [None, None, None]),
    "v0": ("7z", ["01 夜.mp3", "02 朝.mp3", "03 昼.mp3"], [None, ("表", "青井"), None]),
    "v2": ("infozip", ["01 ぁ.mp3", "02 ぃ.mp3", "03 ぅ.mp3"], [None, None, ("Three", "Aoi")]),
    "abr160": ("python", ["夜/01 表.mp3", "夜/02 ソ.mp3", "夜/03 能.mp3"], [None, None, None]),
    "lame-t": ("infozip", ["01.mp3", "02.mp3", "03.mp3"], [None, None, None]),
    "ffmpeg": ("7z", ["01 Café.mp3", "02 Crème.mp3", "03 Brûlée.mp3"], [None, None, None]),
    "mpeg2-22k": ("python", ["01 ぁ.mp3", "02 Café.mp3", "03.mp3"], [None, None, None]),
    "mpeg1-48k": ("infozip", ["01 夜明け.mp3", "02 夕暮れ.mp3", "03 Café 夜.mp3"], [None, None, None]),
}


def run(args, cwd=None, env=None):
    subprocess.run(args, check=True, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def encode(work, encoder, i):
    rate, channels, command, _ = ENCODERS[encoder]
    wav = os.path.join(work, f"{encoder}-{i}.wav")
    mp3 = os.path.join(work, f"{encoder}-{i}.mp3")
    notes = ["C3", "E4", "G3", "B4"][i:i + 2]
    run(["sox", "-n", "-r", str(rate), "-c", str(channels), wav, "synth", str(SECONDS[i]),
         "pluck", notes[0], "pluck", notes[-1], "fade", "0", str(SECONDS[i]), "0.2"])
    run([wav if a == "IN" else mp3 if a == "OUT" else a for a in command])
    os.remove(wav)
    return mp3


def code_page_name(text):
    """The member name the plug-in keeps: code page 932, "?" for what it lacks."""
    return text.encode("cp932", errors="replace")


def pack(out, work, album, packer, names, mp3s):
    path = os.path.join(out, f"enc-{album}.zip")
    if packer == "python":
        with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as z:
            for name, mp3 in zip(names, mp3s):
                z.write(mp3, name)
        return path
    staging = os.path.join(work, f"stage-{album}")
    for name, mp3 in zip(names, mp3s):
        target = os.path.join(staging, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy(mp3, target)
    env = dict(os.environ, LC_ALL="C.UTF-8")  # both read the names as UTF-8
    if packer == "infozip":
        run(["zip", "-q", "-0", "-X", path, *names], cwd=staging, env=env)
    else:
        run(["7z", "a", "-tzip", "-mx0", path, *names], cwd=staging, env=env)
    return path


def make_encoder_albums(out, work):
    """Writes enc-*.zip into out and returns their manifest entries."""
    jobs = [(encoder, i) for encoder in ENCODERS for i in range(len(SECONDS))]
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        mp3s = dict(zip(jobs, pool.map(lambda job: encode(work, *job), jobs)))
    albums = {}
    for album, (packer, names, tags) in ALBUMS.items():
        tracks = []
        files = []
        for i, (name, tag) in enumerate(zip(names, tags)):
            mp3 = mp3s[(album, i)]
            if tag:
                run(["id3v2", "-t", tag[0].encode("cp932"), "-a", tag[1].encode("cp932"), mp3])
            files.append(mp3)
            title = tag[0] if tag else name.split("/")[-1]
            tracks.append({
                "name": code_page_name(name).hex(),
                "artist": tag[1].encode("cp932").hex() if tag else "",
                "title": code_page_name(title).hex(),
                "sampleRate": ENCODERS[album][0],
                "bitrate": ENCODERS[album][3],
                "timing": "estimate" if album == "lame-t" else "frameCount",
            })
        pack(out, work, album, packer, names, files)
        lame_t = album == "lame-t"
        albums[f"enc-{album}.zip"] = {
            "tracks": tracks,
            "picture": None,
            "checkExit": 1 if lame_t else 0,
            # One line for all the tracks that will show a wrong time.
            "warnings": [f"track \"{names[0]}\" changes its bit rate"] if lame_t else [],
            "encoder": album,
            "packer": packer,
        }
    return albums
