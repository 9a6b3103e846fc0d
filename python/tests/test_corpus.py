"""Every kind of object the open corpus designs hold, reached through the
module. data/corpus_types.tsv lists, per design, the object types the full
walk (bench/python_walk.py) reaches; here a sampled walk must reach the same
types, and every object it meets must answer the common questions without
an exception."""
import os
import re

import pytest

import tarn
from conftest import DATA, corpus_params
from python_walk import walk

# The sample: the contents of the first instances of each module definition,
# of the first elements of each generate loop and of the first objects of
# every other type; enough to reach every type the full walk reaches on the
# corpus, in a fraction of its time. The first objects of each type are
# also asked the common questions.
SAMPLED_SCOPES = 2
SAMPLED_OBJECTS = 1500
CHECKED = 20


def expected_types():
    types = {}
    with open(os.path.join(DATA, "corpus_types.tsv")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, listed = line.rstrip("\n").split("\t")
            types[name] = sorted(listed.split())
    return types


class Sampler:
    def __init__(self):
        self.walked = {}

    def __call__(self, obj, kind):
        assert isinstance(kind, tarn.ObjectType), "type %r is not in tarn.ObjectType" % kind
        if kind == tarn.vpiModule:
            key, limit = (kind, obj.def_name), SAMPLED_SCOPES
        elif kind == tarn.tnVpiGenerateScope:
            key, limit = (kind, re.sub(r"\[[0-9]+\]", "[]", obj.full_name or "")), SAMPLED_SCOPES
        else:
            key, limit = kind, SAMPLED_OBJECTS
        count = self.walked[key] = self.walked.get(key, 0) + 1
        if count <= CHECKED:
            assert repr(obj).startswith("<tarn " + kind.name)
            for attribute in ("name", "full_name", "file", "line", "size", "value", "scope", "module"):
                getattr(obj, attribute)
            assert obj == obj and hash(obj) == hash(obj)
        return count <= limit


@pytest.mark.parametrize("design", corpus_params())
def test_walk_reaches_every_object_type(design):
    name, args, _ = design
    compiled = tarn.compile(args)
    _, _, per_type = walk(compiled, all_properties=False, seen=Sampler())
    assert sorted(t.name for t in per_type) == expected_types()[name]
