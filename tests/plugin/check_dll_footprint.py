#!/usr/bin/env python3
"""The shipped DLL stays small.

  check_dll_footprint.py DLL LINK_MAP

- The DLL is under 400,000 bytes (about 252,000 when this check was written).
- The link map names none of the runtime parts it was freed of: the verbose
  terminate handler and the name demangler behind it, the runtime's
  throwing helpers with every exception class, winpthreads.
"""
import os
import re
import sys

LIMIT = 400000
DEAD_WEIGHT = {
    r"libstdc\+\+\.a\(vterminate\.o\)": "the verbose terminate handler",
    r"libstdc\+\+\.a\(cp-demangle\.o\)": "the C++ name demangler",
    r"libstdc\+\+\.a\(functexcept\.o\)": "the runtime's throwing helpers (host/LeanRuntime.cpp)",
    r"winpthread": "winpthreads (the posix thread model)",
}


def main():
    dll, map_path = sys.argv[1:3]
    faults = []
    size = os.path.getsize(dll)
    if size >= LIMIT:
        faults.append("the DLL has %d bytes, %d or more" % (size, LIMIT))
    with open(map_path, encoding="utf-8", errors="replace") as f:
        link_map = f.read()
    for pattern, what in DEAD_WEIGHT.items():
        if re.search(pattern, link_map):
            faults.append("the link map names %s" % what)
    for fault in faults:
        print(fault)
    if not faults:
        print("%d bytes; none of: %s" % (size, ", ".join(DEAD_WEIGHT.values())))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
