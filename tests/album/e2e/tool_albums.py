#!/usr/bin/env python3
"""mvl-album make and fix end to end, with material from real tools: short
lame tracks tagged by id3v2 in folders with Latin and Japanese names, and
archives of the same tracks by Info-ZIP (UTF-8 names, a folder), Python's
zipfile (deflated), bsdtar (data descriptors) and 7z. Every archive made or
mended is walked here the way the plug-in walks it and must pass `check`;
the command-line conventions are run on the real program as a table.
Writes HOST_LIST for the in-host test: one album per line,
"path<TAB>track member names<TAB>titles", names and titles as code
page 932 bytes in hex, separated by commas.
    tool_albums.py --tool TOOL [--runner RUNNER] [--host-list FILE] OUTDIR"""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import zipfile

failures = []


def expect(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, expected {want!r}")


def run(*args, cwd=None):
    subprocess.run(list(args), check=True, cwd=cwd, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


class Tool:
    def __init__(self, tool, runner):
        self.cmd = ([runner] if runner else []) + [tool]
        self.windows = bool(runner)

    def __call__(self, *args):
        p = subprocess.run(self.cmd + list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        return p.returncode, self.text(p.stdout), self.text(p.stderr)

    def text(self, raw):
        # The terminal's encoding: UTF-8 on Linux, the console code page (932 under the
        # project's Wine locale) on Windows.
        return raw.decode("cp932" if self.windows else "utf-8", errors="replace")

    def path(self, p):
        return "Z:" + p.replace("/", "\\") if self.windows else p


def tone(path, seconds=1.0):
    wav = path + ".wav"
    run("sox", "-n", "-r", "44100", "-c", "1", wav, "synth", str(seconds), "sine", "440")
    run("lame", "--quiet", "--noreplaygain", "-b", "64", "--cbr", wav, path)
    os.remove(wav)


def tag(path, title, track=None):
    args = ["id3v2", "-2", "-t", title.encode("cp932")]
    if track:
        args += ["-T", track]
    run(*args, path)


def walk(path):
    """The plug-in's header walk: (name bytes, method, flags, extra length) per local header."""
    with open(path, "rb") as f:
        data = f.read()
    pos, out = 0, []
    while pos + 30 <= len(data):
        sig, _, flags, method, _, _, csize, _, nlen, xlen = struct.unpack_from("<IHHHIIIIHH", data, pos)
        if sig != 0x04034B50:
            break
        out.append((data[pos + 30:pos + 30 + nlen], method, flags, xlen))
        pos += 30 + nlen + xlen + csize
    return out


def expect_album(tool, what, path, names, host_list, titles):
    """names: the stored names (text) in order, the picture's last when there is one;
    titles: the tracks' titles as the plug-in shows them."""
    members = walk(path)
    expect(f"{what}: stored names", [m[0] for m in members], [n.encode("cp932") for n in names])
    expect(f"{what}: every header as the plug-in walks it",
           [(m[1], m[2], m[3]) for m in members], [(0, 0, 0)] * len(names))
    rc, out, err = tool("check", tool.path(path))
    expect(f"{what}: check exit ({out.strip()} {err.strip()})", rc, 0)
    tracks = [n.encode("cp932") for n in names if n.lower().endswith(".mp3")]
    host_list.append(tool.path(path) + "\t" + ",".join(t.hex() for t in tracks) + "\t" +
                     ",".join(t.encode("cp932").hex() for t in titles))


def make_tests(tool, out, src, host_list):
    # Tags with track numbers: the tags' order, not the names'.
    tagged = os.path.join(out, "Tagged")
    os.makedirs(tagged)
    for name, title, track in [("a.mp3", "Noon", "2/3"), ("b.mp3", "Morning", "1/3"),
                               ("c.mp3", "Night", "3/3")]:
        shutil.copy(src, os.path.join(tagged, name))
        tag(os.path.join(tagged, name), title, track)
    run("convert", "-size", "16x16", "xc:navy", os.path.join(tagged, "folder.jpg"))
    rc, o, e = tool("make", tool.path(tagged) + ("\\" if tool.windows else "/"))
    expect(f"make Tagged: exit ({e.strip()})", rc, 0)
    expect("make Tagged: order printed", "1. b.mp3" in o and o.index("1. b.mp3") < o.index("2. a.mp3"), True)
    expect_album(tool, "make Tagged", tagged + ".zip", ["b.mp3", "a.mp3", "c.mp3", "cover.jpg"], host_list,
                 ["Morning", "Noon", "Night"])

    # Japanese names without track numbers: natural order, code page 932 names.
    names = os.path.join(out, "名前")
    os.makedirs(names)
    for name, title in [("10 夜.mp3", "夜"), ("2 昼.mp3", "昼"), ("1 朝.mp3", None)]:
        shutil.copy(src, os.path.join(names, name))
        if title:
            tag(os.path.join(names, name), title)
    target = os.path.join(out, "names.zip")
    rc, o, e = tool("make", tool.path(names), "-o", tool.path(target))
    expect(f"make 名前: exit ({e.strip()})", rc, 0)
    expect("make 名前: order named in the terminal's encoding", "1. 1 朝.mp3" in o, True)
    expect_album(tool, "make 名前", target, ["1 朝.mp3", "2 昼.mp3", "10 夜.mp3"], host_list,
                 ["1 朝.mp3", "昼", "夜"])

    # An existing archive is kept without --force.
    before = open(target, "rb").read()
    rc, o, e = tool("make", tool.path(names), "-o", tool.path(target))
    expect("make over an existing archive: exit", rc, 73)
    expect("make over an existing archive: said", "exists; --force replaces it" in e, True)
    expect("make over an existing archive: kept", open(target, "rb").read(), before)

    # A name outside code page 932.
    cafe = os.path.join(out, "Cafe")
    os.makedirs(cafe)
    shutil.copy(src, os.path.join(cafe, "01 Café ☕.mp3"))
    tag(os.path.join(cafe, "01 Café ☕.mp3"), "Cafe", "1")
    rc, o, e = tool("make", tool.path(cafe))
    expect("make Cafe: exit", rc, 2)
    expect(f"make Cafe: names the character ({e.strip()})", "U+00E9" in e and "01 Caf" in e, True)
    expect("make Cafe: nothing written", os.path.exists(cafe + ".zip"), False)
    rc, o, e = tool("make", "--rename", tool.path(cafe))
    expect(f"make --rename Cafe: exit ({e.strip()})", rc, 0)
    expect_album(tool, "make --rename Cafe", cafe + ".zip", ["Cafe.mp3"], host_list, ["Cafe"])

    # Targets that cannot be written: no such folder; a folder where the archive goes.
    rc, o, e = tool("make", tool.path(tagged), "-o", tool.path(os.path.join(out, "no", "x.zip")))
    expect(f"make into a missing folder: exit ({e.strip()})", rc, 73)
    os.makedirs(os.path.join(out, "taken.zip"))
    rc, o, e = tool("make", "--force", tool.path(tagged), "-o", tool.path(os.path.join(out, "taken.zip")))
    expect(f"make onto a folder: exit ({e.strip()})", rc, 73)
    expect("make onto a folder: no temporary file left",
           [n for n in os.listdir(out) if n.endswith(".tmp")], [])


def fix_tests(tool, out, src, host_list):
    staging = os.path.join(out, "Src")
    os.makedirs(staging)
    order = ["01 朝.mp3", "02 Noon.mp3", "03 夜.mp3"]
    for i, name in enumerate(order):
        shutil.copy(src, os.path.join(staging, name))
        tag(os.path.join(staging, name), name[3:-4], str(i + 1))
    run("convert", "-size", "16x16", "xc:red", os.path.join(staging, "cover.jpg"))
    with open(os.path.join(staging, "notes.txt"), "w") as f:
        f.write("liner notes\n")
    files = order + ["cover.jpg", "notes.txt"]

    made = {}
    made["infozip"] = os.path.join(out, "infozip.zip")
    run("zip", "-q", "-0", "-r", made["infozip"], "Src", cwd=out)
    made["python"] = os.path.join(out, "python.zip")
    with zipfile.ZipFile(made["python"], "w", zipfile.ZIP_DEFLATED) as z:
        for name in files:
            z.write(os.path.join(staging, name), name)
    made["bsdtar"] = os.path.join(out, "bsdtar.zip")
    run("bsdtar", "--format", "zip", "--options", "zip:compression=store", "-cf", made["bsdtar"],
        *files, cwd=staging)
    made["7z"] = os.path.join(out, "7z.zip")
    run("7z", "a", "-tzip", made["7z"], *files, cwd=staging)

    for what, path in made.items():
        # The tracks in the source archive's own order, behind their folders.
        with zipfile.ZipFile(path) as z:
            # Names without flag bit 11 are UTF-8 bytes here that zipfile read as code page 437.
            listed = [os.path.basename(i.filename if i.flag_bits & 0x800
                                       else i.filename.encode("cp437").decode("utf-8"))
                      for i in z.infolist()]
        tracks = [n for n in listed if n.endswith(".mp3")]
        rc, o, e = tool("fix", tool.path(path))
        expect(f"fix {what}: exit ({e.strip()})", rc, 0)
        expect(f"fix {what}: notes dropped", "dropped \"notes.txt\"" in o, True)
        expect_album(tool, f"fix {what}", path[:-4] + "-album.zip", tracks + ["cover.jpg"], host_list,
                     [t[3:-4] for t in tracks])
    rc, o, e = tool("fix", "--sort", tool.path(made["infozip"]), "-o", tool.path(os.path.join(out, "sorted.zip")))
    expect(f"fix --sort: exit ({e.strip()})", rc, 0)
    expect_album(tool, "fix --sort", os.path.join(out, "sorted.zip"), order + ["cover.jpg"], host_list,
                 [t[3:-4] for t in order])


def convention_tests(tool, out):
    album = tool.path(os.path.join(out, "Tagged.zip"))
    folder = tool.path(out)
    missing = tool.path(os.path.join(out, "missing.zip"))
    table = [
        # arguments, exit code, a piece of stdout ("" anything), a piece of stderr (None: empty)
        ([], 64, "", "usage: mvl-album"),
        (["--help"], 0, "usage: mvl-album", None),
        (["-h"], 0, "Exit codes:", None),
        (["help", "fix"], 0, "usage: mvl-album fix IN.zip", None),
        (["check", "--help"], 0, "usage: mvl-album check", None),
        (["--version"], 0, "mvl-album ", None),
        (["frob"], 64, "", "no command 'frob'"),
        (["info", "--frob", album], 64, "", "unknown option --frob"),
        (["info", "--json", album], 0, '"albumLoaded": true', None),
        (["info", album, "--json"], 0, '"albumLoaded": true', None),
        (["info", album], 0, "Morning", None),
        (["check", album, album], 0, "album of 3 tracks", None),
        (["check", "--json", album], 0, '"exit": 0', None),
        (["check", album, missing], 66, "album of 3 tracks", "No such file or directory"),
        (["check", folder], 66, "", "Is a directory"),
        (["make", missing], 66, "", "No such file or directory"),
    ]
    for args, code, stdout, stderr in table:
        rc, o, e = tool(*args)
        where = "mvl-album " + " ".join(args)
        expect(f"{where}: exit", rc, code)
        expect(f"{where}: stdout holds {stdout!r}", stdout in o, True)
        if stderr is None:
            expect(f"{where}: stderr", e, "")
        else:
            expect(f"{where}: stderr holds {stderr!r}", stderr in e, True)
    a = tool("info", "--json", album)
    b = tool("info", album, "--json")
    expect("options anywhere give the same output", a, b)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--runner", default="")
    parser.add_argument("--host-list")
    parser.add_argument("out")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    tool = Tool(args.tool, args.runner)
    src = os.path.join(out, "tone.mp3")
    tone(src)
    host_list = []
    make_tests(tool, out, src, host_list)
    fix_tests(tool, out, src, host_list)
    convention_tests(tool, out)
    if args.host_list:
        os.makedirs(os.path.dirname(os.path.abspath(args.host_list)), exist_ok=True)
        with open(args.host_list, "w", encoding="utf-8") as f:
            f.write("\n".join(host_list) + "\n")
    for f in failures:
        print("FAIL", f)
    print(f"{len(failures)} failures, {len(host_list)} albums")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
