#!/usr/bin/env bash
# The plug-in's face towards the host: exactly one export,
# winampGetGeneralPurposePlugin (undecorated), and imports from system DLLs
# only, so the library drops into a host folder on its own.
#   check-dll-interface.sh OBJDUMP DLL
set -euo pipefail
objdump=$1
dll=$2
dump=$("$objdump" -p "$dll")

exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" | sed -n 's/^\s*\[ *[0-9]*\] //p')
if [ "$exports" != "winampGetGeneralPurposePlugin" ]; then
  echo "exports are not exactly winampGetGeneralPurposePlugin:"; echo "$exports"; exit 1
fi

system='^(KERNEL32|USER32|GDI32|COMCTL32|SHELL32|COMDLG32|ADVAPI32|msvcrt)\.(dll|DLL)$'
status=0
while read -r name; do
  if ! [[ $name =~ $system ]]; then
    echo "imports a DLL that is not part of the system: $name"; status=1
  fi
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$dump")
[ $status -eq 0 ] && echo "exports: $exports; imports: $(sed -n 's/^\s*DLL Name: //p' <<<"$dump" | tr '\n' ' ')"
exit $status
