"""The examples: hier.py prints what `tarn tree` prints; ports.py prints the
ports and connections of every instance."""
import os
import subprocess
import sys

import pytest

from conftest import EXAMPLES, ROOT, corpus_params, data, run_tarn


def run_example(name, args, cwd=None):
    return subprocess.run([sys.executable, os.path.join(EXAMPLES, name)] + args, cwd=cwd, capture_output=True,
                          text=True)


BUNDLED = [
    ([data("hier.v"), "-top", "top"], None),
    ([data("values.v")], None),
    (["-f", "examples/blinky/blinky.f"], ROOT),
    (["examples/netstats/example.v", "-top", "top"], ROOT),
]


@pytest.mark.parametrize("args,cwd", BUNDLED, ids=["hier", "values", "blinky", "netstats"])
def test_hier_equals_tarn_tree_on_bundled_designs(args, cwd):
    for option in ([], ["-count"]):
        expected = run_tarn(["tree"] + option + args, cwd=cwd)
        got = run_example("hier.py", option + args, cwd=cwd)
        assert expected.returncode == 0 and got.returncode == 0, got.stderr
        assert got.stdout == expected.stdout


def test_hier_fails_as_tarn_tree_does():
    got = run_example("hier.py", [data("errors.v")])
    assert got.returncode == 1 and "unexpected token: ;" in got.stderr and got.stdout == ""


@pytest.mark.parametrize("design", corpus_params())
def test_hier_equals_tarn_tree_on_corpus(design):
    _, args, _ = design
    expected = run_tarn(["tree"] + args)
    got = run_example("hier.py", args)
    assert expected.returncode == 0 and got.returncode == 0, got.stderr
    assert got.stdout == expected.stdout


def test_ports_csv():
    got = run_example("ports.py", [data("hier.v"), "-top", "top"])
    assert got.returncode == 0, got.stderr
    with open(data("hier_ports.csv")) as f:
        assert got.stdout == f.read()
