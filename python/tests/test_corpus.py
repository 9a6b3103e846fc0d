"""Every kind of object the open corpus designs hold, reached through the
module. data/corpus_types.tsv lists, per design, the object types the full
walk (bench/python_walk.py) reaches; here a sampled walk (the first objects
of each type walked below) must reach the same types, and every object it
meets answers the common questions without an exception."""
import os

import pytest

import tarn
from conftest import DATA, SANITIZED, corpus_params
from python_walk import walk

# Objects of each type walked below: enough to reach every type the full
# walk reaches on the corpus, in a fraction of its time.
EXPAND_LIMIT = 100


def expected_types():
    types = {}
    with open(os.path.join(DATA, "corpus_types.tsv")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, listed = line.rstrip("\n").split("\t")
            types[name] = sorted(listed.split())
    return types


def check_object(obj, kind):
    assert isinstance(kind, tarn.ObjectType), "type %r is not in tarn.ObjectType" % kind
    assert repr(obj).startswith("<tarn " + kind.name)
    for attribute in ("name", "full_name", "file", "line", "size", "value", "scope"):
        getattr(obj, attribute)
    hash(obj)
    assert obj == obj


@pytest.mark.parametrize("design", corpus_params())
def test_walk_reaches_every_object_type(design):
    name, args, lines = design
    if SANITIZED and lines > 50000:
        pytest.skip("%s (%d lines) under the sanitizers" % (name, lines))
    compiled = tarn.compile(args)
    _, _, per_type = walk(compiled, all_properties=False, seen=check_object, expand_limit=EXPAND_LIMIT)
    assert sorted(t.name for t in per_type) == expected_types()[name]
