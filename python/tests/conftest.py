"""Shared fixtures of the Python module's tests. The environment (set by the
ctest entry) gives PYTHONPATH to the built module, TARN_BIN (the tarn
command, for comparisons) and TARN_SHARED_DIR (the shared design corpus,
optional: its tests skip visibly when it is absent)."""
import csv
import os
import subprocess
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DATA = os.path.join(HERE, "data")
EXAMPLES = os.path.join(ROOT, "python", "examples")
SANITIZED = os.environ.get("TARN_SANITIZED") == "1"

sys.path.insert(0, EXAMPLES)
sys.path.insert(0, os.path.join(ROOT, "bench"))


def data(name):
    return os.path.join(DATA, name)


def corpus_dir():
    shared = os.environ.get("TARN_SHARED_DIR", os.path.join(ROOT, "..", "shared"))
    return os.path.join(shared, "corpus", "designs")


def corpus_designs():
    """(name, args, lines) of every open corpus design; empty when absent."""
    manifest = os.path.join(corpus_dir(), "MANIFEST.tsv")
    if not os.path.exists(manifest):
        return []
    designs = []
    with open(manifest) as f:
        for row in csv.DictReader(f, delimiter="\t"):
            base = os.path.join(corpus_dir(), row["name"])
            args = [os.path.join(base, p) for p in row["files"].split()]
            args += ["+incdir+" + os.path.join(base, d) for d in row["include_dirs"].split()]
            args += ["+define+" + d for d in row["defines"].split()]
            for top in row["top"].split():
                args += ["-top", top]
            designs.append((row["name"], args, int(row["lines"] or 0)))
    return designs


# Under the sanitizers one corpus design (one with many kinds of objects):
# the C++ suite walks them all there, and the module's own code is the same
# on every design.
SANITIZED_CORPUS = ("i2c_master",)


def corpus_params():
    designs = corpus_designs()
    if not designs:
        return [pytest.param(None, marks=pytest.mark.skip(reason="shared corpus absent: " + corpus_dir()))]
    params = []
    for d in designs:
        marks = []
        if SANITIZED and d[0] not in SANITIZED_CORPUS:
            marks = [pytest.mark.skip(reason="%s under the sanitizers (only %s there)" % (d[0], ", ".join(SANITIZED_CORPUS)))]
        params.append(pytest.param(d, id=d[0], marks=marks))
    return params


def run_tarn(args, cwd=None):
    tarn_bin = os.environ.get("TARN_BIN")
    if not tarn_bin:
        pytest.skip("TARN_BIN is not set (run through ctest)")
    return subprocess.run([tarn_bin] + args, cwd=cwd, capture_output=True, text=True)


@pytest.fixture(scope="session")
def hier_design():
    import tarn
    return tarn.compile([data("hier.v"), "-top", "top"])


@pytest.fixture(scope="session")
def values_design():
    import tarn
    return tarn.compile([data("values.v")])
