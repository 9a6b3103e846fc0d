#!/usr/bin/env python3
"""Instance counts per module definition of each open corpus design, as yosys
elaborates it: the reference `tarn tree -count` is compared with
(tests/unit/elab/test_corpus_elab.cpp).

For each design of MANIFEST.tsv (each top of a design with several) runs

    yosys -p 'read_verilog -defer <defines> <include dirs> <files>; hierarchy -top <top>; stat'

and reads the "design hierarchy" section: a tree of per-parent instance
counts whose module names may be parameter-specialised
($paramod\\leaf\\W=...). Counts multiply along each path and add up per
definition name. Writes one line per (design, top, definition):

    design <TAB> top <TAB> definition <TAB> count

Tarn reads each design as the manifest gives it (its files and defines)
with that top: where yosys needs another reading (below), the module
hierarchy it finds is the same.

Usage: yosys_counts.py [corpus designs dir] > yosys_counts.tsv
"""
import csv
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CORPUS = os.path.join(HERE, "..", "..", "..", "..", "shared", "corpus", "designs")

# Designs yosys cannot take as the manifest gives them (the manifest's notes
# say why): what is checked instead, or None to leave the design out.
EXCEPTIONS = {
    # $readmemh of a firmware image that is not part of the corpus.
    "darkriscv": None,
    # The testbench uses force, which yosys does not read: the RTL alone.
    "i2c_master": {"top": ["i2c_master_top"],
                   "files": lambda files: [f for f in files if f.startswith("rtl/")]},
    # yosys reads no UDPs: the cells' behavioural variants (their module
    # instances are those of the UDP variants; UDP instances are not counted).
    "dffram_sky130": {"defines": ["NO_PRIMITIVES"], "check": False},
}


def definition(name):
    """leaf for $paramod\\leaf\\W=..., $paramod$<hash>\\leaf, \\leaf or leaf."""
    if name.startswith("$paramod"):
        parts = name.split("\\")
        return parts[1] if len(parts) > 1 else name
    return name.lstrip("\\")


def hierarchy_counts(text, top):
    lines = text.splitlines()
    if "=== design hierarchy ===" not in lines:
        # A design of one module has no hierarchy section.
        if "=== %s ===" % top in lines:
            return {top: 1}
        raise RuntimeError("no design hierarchy section")
    start = lines.index("=== design hierarchy ===")
    counts = {}
    path = []  # (indent, multiplier) of the ancestors
    for line in lines[start + 1:]:
        if not line.strip():
            if path:
                break
            continue
        m = re.match(r"^( +)(\S+)\s+(\d+)$", line)
        if not m:
            break
        indent, name, n = len(m.group(1)), m.group(2), int(m.group(3))
        while path and path[-1][0] >= indent:
            path.pop()
        total = n * (path[-1][1] if path else 1)
        counts[definition(name)] = counts.get(definition(name), 0) + total
        path.append((indent, total))
    return counts


def main():
    corpus = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_CORPUS
    out = csv.writer(sys.stdout, delimiter="\t", lineterminator="\n")
    with open(os.path.join(corpus, "MANIFEST.tsv")) as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    for row in rows:
        name = row["name"]
        exception = EXCEPTIONS.get(name, {})
        if exception is None:
            continue
        files = row["files"].split()
        if "files" in exception:
            files = exception["files"](files)
        defines = row["defines"].split() + exception.get("defines", [])
        tops = exception.get("top", row["top"].split())
        read = ["read_verilog", "-defer"] + ["-D" + d for d in defines] + ["-I" + d for d in row["include_dirs"].split()]
        for top in tops:
            hierarchy = "hierarchy -top %s%s" % (top, " -check" if exception.get("check", True) else "")
            script = "%s %s; %s; stat" % (" ".join(read), " ".join(files), hierarchy)
            p = subprocess.run(["yosys", "-p", script], cwd=os.path.join(corpus, name), capture_output=True, text=True)
            if p.returncode != 0:
                sys.exit("yosys failed on %s (%s):\n%s" % (name, top, p.stderr[-2000:]))
            for definition_name, count in sorted(hierarchy_counts(p.stdout, top).items()):
                out.writerow([name, top, definition_name, count])


if __name__ == "__main__":
    main()
