#!/usr/bin/env bash
# Runs one fuzz target and says in one line what it did:
#   run-fuzzer.sh NAME BINARY WORK_DIR FINDINGS_DIR (--runs N | --seconds S) SEED_DIR...
# New inputs the fuzzer keeps go to WORK_DIR, never into the seed corpus. A --runs pass starts
# from an empty WORK_DIR with a fixed seed, so it tries the same inputs every time; a --seconds
# run keeps what earlier runs found. An input that crashes, hangs or runs out of memory is
# written to FINDINGS_DIR (crash-*, timeout-*, oom-*, leak-*).
# Exit status: 0 when nothing was found.
set -uo pipefail

name=$1 binary=$2 work=$3 findings=$4 limitKind=$5 limit=$6
shift 6

case "$limitKind" in
    --runs) limitFlag=-runs=$limit ;;
    --seconds) limitFlag=-max_total_time=$limit ;;
    *) echo "run-fuzzer.sh: expected --runs or --seconds, got $limitKind" >&2; exit 2 ;;
esac

[ "$limitKind" = --runs ] && rm -rf "$work"
mkdir -p "$work" "$findings"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# -timeout: one input running 10 s is a hang; -rss_limit_mb: 2 GB is a runaway allocation.
extra=()
[ "$limitKind" = --runs ] && extra+=(-seed=1)
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} "$binary" "$limitFlag" "${extra[@]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$@" >"$log" 2>&1
status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
if [ "$status" -eq 0 ]; then
    echo "$name: ${executions:-?} executions, nothing found"
else
    tail -n 60 "$log"
    found=$(ls -t "$findings" 2>/dev/null | head -n 1)
    echo "$name: FOUND a problem after ${executions:-?} executions (exit $status)${found:+: $findings/$found}"
fi
exit "$status"
