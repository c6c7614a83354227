#!/usr/bin/env python3
"""The shipped DLL loads on Windows XP SP3 and later.

  check_dll_imports.py OBJDUMP DLL LINK_MAP ALLOWED_LIST

- The PE header asks for Windows 5.1 or older (OS and subsystem version).
- Every imported function is on the allowed list: functions the plug-in may
  use, each exported by the system DLLs of Windows XP SP3. A new import goes
  onto the list only once it is known to be there on XP SP3.
- The TLS directory holds only the C runtime's own empty entries: no
  thread-local data, no thread_local initialisers and no thread callbacks of
  a threads library (XP does not set up TLS for a DLL loaded by LoadLibrary).
"""
import re
import subprocess
import sys


def pe_versions(dump):
    fields = {}
    for key in ("MajorOSystemVersion", "MinorOSystemVersion",
                "MajorSubsystemVersion", "MinorSubsystemVersion"):
        m = re.search(r"^%s\s+(\d+)" % key, dump, re.M)
        fields[key] = int(m.group(1)) if m else None
    return fields


def imports(dump):
    table = dump.split("The Import Tables", 1)[-1]
    table = table.split("The Export Tables", 1)[0]
    found, dll = [], None
    for line in table.splitlines():
        m = re.match(r"\s*DLL Name: (\S+)", line)
        if m:
            dll = m.group(1).upper()
            continue
        m = re.match(r"\s+[0-9a-f]+\s+(\d+)\s+(\S+)\s*$", line)
        if dll and m:
            found.append("%s!%s" % (dll, m.group(2)))
        elif dll and re.match(r"\s+[0-9a-f]+\s+<none>", line):
            found.append("%s!<ordinal>" % dll)
    return found


def tls_contributors(link_map):
    """Objects that put input sections into the TLS directory's parts."""
    owners, pending = set(), None
    for line in link_map.splitlines():
        if pending:
            m = re.match(r"\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$", line)
            if m and int(m.group(1), 16) > 0:
                owners.add((pending, m.group(2).strip()))
            pending = None
            continue
        m = re.match(r"^ (\.CRT\$X[LD]\w*|\.tls\S*)(\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*))?$", line)
        if not m:
            continue
        if m.group(2) is None:
            pending = m.group(1)
        elif int(m.group(3), 16) > 0:
            owners.add((m.group(1), m.group(4).strip()))
    return owners


def main():
    objdump, dll, map_path, allowed_path = sys.argv[1:5]
    dump = subprocess.run([objdump, "-p", dll], check=True, capture_output=True,
                          text=True).stdout
    with open(allowed_path, encoding="utf-8") as f:
        allowed = {line.split("#", 1)[0].strip().upper() for line in f}
    allowed.discard("")
    with open(map_path, encoding="utf-8", errors="replace") as f:
        link_map = f.read()

    faults = []
    versions = pe_versions(dump)
    for key in ("OSystemVersion", "SubsystemVersion"):
        major, minor = versions["Major" + key], versions["Minor" + key]
        if major is None or (major, minor) > (5, 1):
            faults.append("PE header %s is %s.%s, newer than Windows XP (5.1)" % (key, major, minor))

    listed = imports(dump)
    if not listed:
        faults.append("no imports found in the objdump output")
    for name in listed:
        if name.upper() not in allowed:
            faults.append("imports %s, which is not on %s (add it only if Windows XP SP3 "
                          "exports it)" % (name, allowed_path))

    if re.search(r"winpthread", link_map, re.I):
        faults.append("the link map names winpthreads: the DLL was built with the posix thread model")
    for section, owner in sorted(tls_contributors(link_map)):
        if not re.search(r"libmingw32\.a\(\S*tlssup\.o\)$", owner):
            faults.append("%s holds %s: thread-local data or a thread callback" % (section, owner))

    for fault in faults:
        print(fault)
    if not faults:
        print("Windows 5.1 header; %d imports, all on the list; TLS only the C runtime's" % len(listed))
        print("\n".join(listed))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
