#!/usr/bin/env python3
"""Runs Icarus Verilog (iverilog -g2001 -t null) on every faulty source under
tests/data/faults and writes whether it rejects each one to
tests/data/faults/iverilog.tsv (file, verdict, Icarus's first message), so
that the sources Icarus accepts can be listed without Icarus in CI.

The compile arguments of a source (its "// args:" line) are translated:
-top X becomes -s X and -GX=V becomes -PX=V.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FAULTS = os.path.join(HERE, "..", "data", "faults")


def arguments(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        first = f.readline().strip()
    if not first.startswith("// args: "):
        return []
    words = first[len("// args: "):].split()
    out, i = [], 0
    while i < len(words):
        w = words[i]
        if w == "-top" and i + 1 < len(words):
            out += ["-s", words[i + 1]]
            i += 2
            continue
        if w.startswith("-G"):
            out.append("-P" + w[2:])
        i += 1
    return out


def verdict(path):
    cmd = ["iverilog", "-g2001", "-t", "null", "-o", os.devnull] + arguments(path) + [path]
    try:
        r = subprocess.run(cmd, capture_output=True, text=True, timeout=60, cwd=os.path.dirname(path))
    except subprocess.TimeoutExpired:
        return "timeout", ""
    lines = [l for l in (r.stderr + r.stdout).splitlines() if l.strip()]
    first = lines[0].replace("\t", " ") if lines else ""
    first = first.replace(os.path.dirname(path) + "/", "")
    return ("rejects" if r.returncode != 0 else "accepts"), first


def main():
    rows = []
    for dirpath, _, names in os.walk(FAULTS):
        for name in names:
            if name.endswith(".v"):
                path = os.path.join(dirpath, name)
                rows.append((os.path.relpath(path, FAULTS), path))
    rows.sort()
    out = os.path.join(FAULTS, "iverilog.tsv")
    with open(out, "w", encoding="utf-8") as f:
        f.write("file\ticarus\tfirst message\n")
        accepted = []
        for rel, path in rows:
            v, first = verdict(path)
            f.write(f"{rel}\t{v}\t{first}\n")
            if v != "rejects":
                accepted.append(rel)
    print(f"{len(rows)} sources, Icarus accepts {len(accepted)}:", file=sys.stderr)
    for a in accepted:
        print("  " + a, file=sys.stderr)


if __name__ == "__main__":
    main()
