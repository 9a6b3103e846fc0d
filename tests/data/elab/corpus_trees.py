#!/usr/bin/env python3
"""Writes what `tarn tree` and `tarn tree -count` print for every design of the
shared corpus (MANIFEST.tsv: its files, include directories, macros and top
modules) to corpus/<design>.tree and corpus/<design>.count, the expected
outputs tests/unit/elab/test_corpus_elab.cpp compares with. Run it after a
change that is meant to change them, and review the difference.

Usage: corpus_trees.py <tarn binary> [corpus designs dir]
"""
import csv
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    tarn = os.path.abspath(sys.argv[1])
    corpus = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "..", "..", "..", "shared", "corpus", "designs")
    out = os.path.join(HERE, "corpus")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(corpus, "MANIFEST.tsv")) as f:
        for row in csv.DictReader(f, delimiter="\t"):
            args = ["+incdir+" + d for d in row["include_dirs"].split()]
            args += ["+define+" + d for d in row["defines"].split()]
            for top in row["top"].split():
                args += ["-top", top]
            args += row["files"].split()
            for option, suffix in (([], ".tree"), (["-count"], ".count")):
                p = subprocess.run([tarn, "tree"] + option + args, cwd=os.path.join(corpus, row["name"]),
                                   capture_output=True, text=True)
                if p.returncode != 0:
                    sys.exit("tarn failed on %s:\n%s" % (row["name"], p.stderr[-3000:]))
                with open(os.path.join(out, row["name"] + suffix), "w") as f2:
                    f2.write(p.stdout)


if __name__ == "__main__":
    main()
