#!/bin/sh
# Runs a Windows program under Wine for CTest. The caller chooses the prefix.
if [ -z "$WINEPREFIX" ]; then
  echo "wine-run.sh: WINEPREFIX is not set" >&2
  exit 2
fi
: "${WINEDEBUG:=-all}"
export WINEDEBUG
export LC_ALL=ja_JP.UTF-8
exec wine "$@"
