#!/bin/sh
# Converts an archive on several hosts with GNU parallel, losing no document:
#
#   sh parallel-recipe.sh FILES HOSTS BASE OUT REPORT [QZCONV-OPTION]...
#
# FILES   the documents, each path ended by a NUL byte (find BASE -type f -print0)
# HOSTS   a --sshloginfile: one host a line, ":" for this machine
# BASE    the folder the paths lie below; it is taken off each path, so that
#         BASE/a/b.ws is written as OUT/a/b.QZD whichever host converts it
# OUT     the output folder, which every host sees at the same path (shared)
# REPORT  the report of the whole run, put together from the hosts' reports
#
# The list is cut by folder, never inside one: the documents of a folder are
# named together, so their outputs are named as one qzconv -r names them, however
# the list is cut. Each host runs one qzconv at a time, on all its cores
# (QZCONV_JOBS sets qzconv's -j instead); CHUNK (default: the documents shared
# evenly among the hosts) is about how many documents one job takes. At the
# end the reports are put together and checked against FILES: every document
# reported exactly once, and a summary line. Exit status 0 when every
# document was reported once and none failed, 2 otherwise.
#
# Every host must see BASE and OUT at the same paths as this machine and
# have qzconv on its PATH (or QZCONV names it). Running the same command
# again converts what is missing or changed: qzconv leaves the outputs that
# stand alone and keeps each one's earlier row, however the list is cut. The lists
# of the jobs, their reports, the job log (which host ran which) and their
# messages are kept in REPORT.jobs/.
set -eu
if [ $# -lt 5 ]; then
  echo "usage: sh parallel-recipe.sh FILES HOSTS BASE OUT REPORT [QZCONV-OPTION]..." >&2
  exit 1
fi
files=$1
hosts=$2
base=$3
out=$4
report=$5
shift 5
work=$report.jobs
mkdir -p "$work/reports"
rm -rf "$work/chunks" "$work/reports.new"
mkdir "$work/chunks" "$work/reports.new"

# Perl that both steps below share: a JSON string of a report row back into
# the bytes of the name; \udcXX stands for the byte XX of a name that is not
# UTF-8.
unjson='
  sub unjson {
    my ($s) = @_;
    my %simple = ("\"" => "\"", "\\" => "\\", "/" => "/", b => "\b", f => "\f", n => "\n", r => "\r", t => "\t");
    $s =~ s{\\u([dD][89abAB][0-9a-fA-F]{2})\\u([dD][c-fC-F][0-9a-fA-F]{2})}{
      my $u = chr(0x10000 + ((hex($1) - 0xD800) << 10) + (hex($2) - 0xDC00)); utf8::encode($u); $u
    }ge;
    $s =~ s{\\(?:u([0-9a-fA-F]{4})|(.))}{
      defined $2 ? $simple{$2} : do {
        my $c = hex($1);
        ($c >= 0xDC80 && $c <= 0xDCFF) ? chr($c - 0xDC00) : do { my $u = chr($c); utf8::encode($u); $u }
      }
    }ge;
    return $s;
  }
'

# The chunks: whole folders (in the order of their names, so that the same
# list is cut the same way every time), about CHUNK documents each. The rows
# the earlier runs left (REPORT, then the jobs' reports, then what killed
# jobs left in .partial files: the later the file, the later its rows) go to
# the report of the chunk that now holds their document, so that each job
# finds what is known of its documents however the list was cut before.
perl -e "$unjson"'
  my ($files, $hosts, $chunk, $dir, $report, $reports) = @ARGV;
  my %earlier;
  for my $file ($report, sort(glob("$reports/*.jsonl")), sort(glob("$reports/*.jsonl.partial"))) {
    open(my $in, "<", $file) or next;
    while (my $line = <$in>) {
      $earlier{unjson($1)} = $line if $line =~ /\n\z/ && $line =~ /^\{"input":"((?:[^"\\]|\\.)*)"/;
    }
  }
  open(my $h, "<", $hosts) or die "parallel-recipe.sh: $hosts: $!\n";
  my $count = grep { /\S/ && !/^\s*#/ } <$h>;
  open(my $f, "<", $files) or die "parallel-recipe.sh: $files: $!\n";
  local $/ = "\0";
  my (%folders, $total);
  while (my $name = <$f>) {
    chomp $name;
    next if $name eq "";
    my $folder = $name =~ m{^(.*)/[^/]*$} ? $1 : ".";
    push @{$folders{$folder}}, $name;
    $total++;
  }
  $count = 1 if $count < 1;
  $chunk = int(($total + $count - 1) / $count) if !$chunk;
  $chunk = 1 if $chunk < 1;
  my ($n, $in, $out, $rows) = (0, 0, undef, undef);
  for my $folder (sort keys %folders) {
    if (!defined $out || $in >= $chunk) {
      my $name = sprintf("%06d", $n++);
      open($out, ">", "$dir/$name") or die "parallel-recipe.sh: $dir: $!\n";
      open($rows, ">", "$reports.new/$name.jsonl") or die "parallel-recipe.sh: $reports.new: $!\n";
      $in = 0;
    }
    print $out map { "$_\0" } @{$folders{$folder}};
    print $rows map { $earlier{$_} // () } @{$folders{$folder}};
    $in += @{$folders{$folder}};
  }
' "$files" "$hosts" "${CHUNK:-0}" "$work/chunks" "$report" "$work/reports"
rm -rf "$work/reports"
mv "$work/reports.new" "$work/reports"

if [ -n "${QZCONV_JOBS:-}" ]; then
  set -- -j "$QZCONV_JOBS" "$@"
fi
status=0
if [ -n "$(ls "$work/chunks")" ]; then
  parallel --will-cite --quote -j 1 --sshloginfile "$hosts" --workdir "$PWD" --joblog "$work/jobs.log" \
    "${QZCONV:-qzconv}" -q "$@" --files-from {} -0 --base "$base" -o "$out" \
    --report "$work/reports/{/}.jsonl" ::: "$work"/chunks/* \
    2>>"$work/messages.txt" || status=$?
fi

# The reports of this cut of the list, in the order of the chunks.
: >"$report"
for chunk in "$work"/chunks/*; do
  [ -e "$chunk" ] || continue
  part=$work/reports/${chunk##*/}.jsonl
  if [ -e "$part" ]; then cat "$part" >>"$report"; fi
done

# Every document of the list reported exactly once, and what became of them.
perl -e "$unjson"'
  my ($files, $report) = @ARGV;
  my %listed;
  open(my $f, "<", $files) or die "parallel-recipe.sh: $files: $!\n";
  { local $/ = "\0"; while (my $n = <$f>) { chomp $n; $listed{$n} = 0 if $n ne ""; } }
  my (%seen, %status, $extra);
  open(my $r, "<", $report) or die "parallel-recipe.sh: $report: $!\n";
  while (my $line = <$r>) {
    next unless $line =~ /^\{"input":"((?:[^"\\]|\\.)*)"/;
    my $input = unjson($1);
    my ($status) = $line =~ /"status":"([^"]*)"/;
    if (exists $listed{$input}) { $listed{$input}++; } else { $extra++; }
    $status{$status // "unknown"}++;
  }
  my @missing = grep { $listed{$_} == 0 } sort keys %listed;
  my @twice = grep { $listed{$_} > 1 } sort keys %listed;
  my $summary = join(", ", map { "$status{$_} $_" } sort keys %status) || "no rows";
  my $count = keys %listed;
  if (@missing || @twice || $extra) {
    printf STDERR "parallel-recipe.sh: %d documents: %d not reported, %d reported more than once, "
      . "%d reported but not listed; %s\n", $count, scalar(@missing), scalar(@twice), $extra // 0, $summary;
  } else {
    print STDERR "parallel-recipe.sh: $count documents, each reported once: $summary\n";
  }
  print STDERR "  not reported: $_\n" for @missing[0 .. ($#missing < 9 ? $#missing : 9)];
  print STDERR "  reported more than once: $_\n" for @twice[0 .. ($#twice < 9 ? $#twice : 9)];
  exit((@missing || @twice || $extra || $status{failed}) ? 2 : 0);
' "$files" "$report" || exit 2
[ "$status" -eq 0 ] || exit 2
