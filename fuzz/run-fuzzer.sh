#!/bin/sh
# Runs the fuzzer for a fixed time from a copy of the committed seed corpus
# (the fuzzer adds what it finds to the copy, never to the repository).
#   run-fuzzer.sh FUZZER CORPUS SCRATCH SECONDS
# Fails on any finding: a crash, a sanitizer report, a hang of 10 s, or one
# allocation above 32 MB (inputs are at most 64 KiB).
set -eu
fuzzer=$1 corpus=$2 scratch=$3 seconds=$4
rm -rf "$scratch"
mkdir -p "$scratch/corpus" "$scratch/findings"
cp "$corpus"/* "$scratch/corpus/"
exec "$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -malloc_limit_mb=32 \
  -print_final_stats=1 -artifact_prefix="$scratch/findings/" "$scratch/corpus"
