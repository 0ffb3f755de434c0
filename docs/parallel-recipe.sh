#!/bin/sh
# Converts an archive on several hosts with GNU parallel: the documents
# listed in FILES (paths separated by NUL bytes, as `find -print0` writes
# them) are cut into chunks of CHUNK (default 500), each chunk is one qzconv
# job on one of the hosts of HOSTS (a --sshloginfile: one host a line, ":"
# for this machine), each job writes its own report, and the reports are
# put together into REPORT. Rerun the same command to do again only the
# jobs that failed or never ran (--resume-failed with the job log).
#
#   sh parallel-recipe.sh FILES HOSTS REPORT [QZCONV-OPTION]...
#
# Every host must see the archive at the same path as this machine (a shared
# file system) and have qzconv on its PATH (or QZCONV names it). Outputs go
# beside the documents; the job log, the reports and the jobs' messages are
# kept in REPORT.jobs/.
set -eu
if [ $# -lt 3 ]; then
  echo "usage: sh parallel-recipe.sh FILES HOSTS REPORT [QZCONV-OPTION]..." >&2
  exit 1
fi
files=$1
hosts=$2
report=$3
shift 3
work=$report.jobs
mkdir -p "$work/reports"

status=0
parallel --will-cite --null --arg-file "$files" --max-args "${CHUNK:-500}" \
  --sshloginfile "$hosts" --workdir "$PWD" \
  --joblog "$work/jobs.log" --resume-failed \
  "${QZCONV:-qzconv}" -q "$@" --report "$work/reports/job{#}.jsonl" {} \
  2>>"$work/messages.txt" || status=$?

# Job numbers stay the same from run to run, so each report is that of the
# job's last run.
find "$work/reports" -name 'job*.jsonl' -exec cat {} + >"$report"
exit "$status"
