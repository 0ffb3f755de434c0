#!/usr/bin/env python3
"""Fidelity report: how much of each corpus document's text our conversion keeps.

For every document of the corpus, the share of the reference's words (a multiset: a word twice in
the reference must be found twice) that the text of our converted document holds, with words
folded for case and accents. Our text is `qzview --text` of the converted document.

The reference:
- WordPerfect: the independent reader's text in ref/<file>.txt; documents without one are listed
  as left out.
- WordStar: the document's own text: up to the first ^Z, bit 7 cleared, lines that begin with a
  period (dot commands) dropped, and every other control byte (0x00 to 0x1F, 0x7F) dropped, with
  tab, CR and LF taken as blanks.
Documents whose reference holds fewer than 5 words are left out. The ten lowest are shown with
their most telling differences: the words most often missing, and the words we write that the
reference lacks.

Not a timed test: it runs each converter once per document. Build the programs, then:

    python3 bench/fidelity.py --perfconv build/release/perfconv/perfconv \\
        --starconv build/release/starconv/starconv --qzview build/release/qzview/qzview

--corpus DIR names the corpus (default ../shared/corpus beside the repository); --tsv FILE also
writes every document's share as tab-separated lines, for comparing two runs.
"""

import argparse
import collections
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
from pathlib import Path

MIN_WORDS = 5
LOWEST = 10
SHOWN_DIFFERENCES = 6
TIMEOUT = 120  # seconds per program run; a hang is reported, not waited for


def fold(text):
    """Lower case, accents taken off (é is e, ß is ss)."""
    decomposed = unicodedata.normalize("NFKD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).casefold()


def words(text):
    """The multiset of the folded words: runs of letters and digits."""
    return collections.Counter(re.findall(r"[^\W_]+", fold(text)))


def wordstar_reference(data):
    """A WordStar document's own text, as the module docstring tells it."""
    end = data.find(b"\x1a")
    if end >= 0:
        data = data[:end]
    text = bytes(b & 0x7F for b in data).decode("ascii")
    lines = [line for line in re.split(r"[\r\n]", text) if not line.startswith(".")]
    kept = "\n".join(lines).replace("\t", " ")
    return re.sub(r"[\x00-\x08\x0b-\x1f\x7f]", "", kept)


class Programs:
    def __init__(self, perfconv, starconv, qzview):
        self.perfconv = Path(perfconv).resolve()
        self.starconv = Path(starconv).resolve()
        self.qzview = Path(qzview).resolve()

    def convert(self, doc, kind, scratch):
        """Converts doc in the scratch folder; returns (our text, trouble or None)."""
        if kind == "ws":
            source = scratch / "doc.ws"
            shutil.copyfile(doc, source)
            command = [str(self.starconv), source.name]
            output = scratch / "doc.QZD"
        else:
            command = [str(self.perfconv), str(doc), "doc.qz"]
            output = scratch / "doc.qz"
        trouble = run(command, scratch)
        if trouble:
            return "", trouble
        view = subprocess.run([str(self.qzview), "--text", str(output)], cwd=scratch, capture_output=True,
                              timeout=TIMEOUT)
        if view.returncode != 0:
            return "", f"qzview exit {view.returncode}"
        return view.stdout.decode("utf-8", errors="replace"), None


def run(command, scratch):
    try:
        done = subprocess.run(command, cwd=scratch, capture_output=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return "no end within the time limit"
    return None if done.returncode == 0 else f"exit {done.returncode}"


class Result:
    def __init__(self, kind, name, reference, ours, trouble):
        self.kind = kind
        self.name = name
        self.reference = reference
        self.ours = ours
        self.trouble = trouble
        total = sum(reference.values())
        found = sum(min(n, ours[w]) for w, n in reference.items())
        self.total = total
        self.share = found / total if total else None

    def missing(self):
        return (self.reference - self.ours).most_common(SHOWN_DIFFERENCES)

    def extra(self):
        return (self.ours - self.reference).most_common(SHOWN_DIFFERENCES)


def documents(corpus):
    """(kind, path, reference text or None) for every corpus document."""
    for kind in ("wp42", "wp50", "wp6", "ws"):
        for doc in sorted((corpus / kind).iterdir()):
            if kind == "ws":
                yield kind, doc, wordstar_reference(doc.read_bytes())
                continue
            ref = corpus / "ref" / (doc.name + ".txt")
            yield kind, doc, ref.read_text(encoding="utf-8") if ref.exists() else None


def measure(programs, corpus):
    results, left_out = [], []
    for kind, doc, reference in documents(corpus):
        name = f"{kind}/{doc.name}"
        if reference is None:
            left_out.append((name, "no reference text"))
            continue
        ref_words = words(reference)
        if sum(ref_words.values()) < MIN_WORDS:
            left_out.append((name, f"reference of {sum(ref_words.values())} words"))
            continue
        with tempfile.TemporaryDirectory() as scratch:
            text, trouble = programs.convert(doc, kind, Path(scratch))
        results.append(Result(kind, name, ref_words, words(text), trouble))
    return results, left_out


def show(pairs):
    return ", ".join(f"{w} ×{n}" if n > 1 else w for w, n in pairs) or "—"


def report(results, left_out):
    lines = ["| document | reference words | share |", "|---|---|---|"]
    for r in results:
        note = f" ({r.trouble})" if r.trouble else ""
        lines.append(f"| {r.name} | {r.total} | {r.share:.3f}{note} |")
    lines.append("")
    for kind, label in (("wp", "WordPerfect"), ("ws", "WordStar")):
        scored = [r for r in results if r.kind.startswith(kind)]
        low = [r for r in scored if r.share < 0.95]
        lines.append(f"{label}: {len(low)} of {len(scored)} documents below 0.95.")
    lines.append("")
    lines += ["The ten lowest:", "", "| document | share | most missing | most extra |", "|---|---|---|---|"]
    for r in sorted(results, key=lambda r: (r.share, r.name))[:LOWEST]:
        lines.append(f"| {r.name} | {r.share:.3f} | {show(r.missing())} | {show(r.extra())} |")
    if left_out:
        lines += ["", "Left out:", ""] + [f"- {name}: {why}" for name, why in left_out]
    return "\n".join(lines) + "\n"


def main():
    here = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--perfconv", required=True)
    parser.add_argument("--starconv", required=True)
    parser.add_argument("--qzview", required=True)
    parser.add_argument("--corpus", default=str(here.parent / "shared" / "corpus"))
    parser.add_argument("--tsv", help="also write 'document<TAB>share' lines here")
    args = parser.parse_args()
    corpus = Path(args.corpus)
    if not corpus.is_dir():
        sys.exit(f"no corpus at {corpus}")
    results, left_out = measure(Programs(args.perfconv, args.starconv, args.qzview), corpus)
    sys.stdout.write(report(results, left_out))
    if args.tsv:
        Path(args.tsv).write_text("".join(f"{r.name}\t{r.share:.4f}\n" for r in results))


if __name__ == "__main__":
    main()
