"""Objects: types, names, properties, relations, lookups, repr, identity."""
import pytest

import tarn
from conftest import data


def test_numbers_and_object_types():
    assert tarn.vpiNet == 36 and tarn.vpiSize == 4 and tarn.tnVpiGenerateScope == 1009
    assert tarn.vpiNet is tarn.ObjectType.vpiNet
    assert isinstance(tarn.vpiSize, int) and not isinstance(tarn.vpiSize, tarn.ObjectType)
    # Relations and properties are not object types, even where they share a number.
    members = tarn.ObjectType.__members__
    assert "vpiModule" in members and "tnVpiFile" in members and "vpiAttribute" in members
    assert "vpiParent" not in members and "vpiSize" not in members and "tnVpiBaseExpr" not in members
    assert tarn.ObjectType.vpiBegin == tarn.vpiSize  # both 4: compares as its number
    assert hash(tarn.vpiNet) == hash(36)


def test_top_and_names(hier_design):
    (top,) = list(hier_design.modules())
    assert top.type == tarn.vpiModule and isinstance(top.type, tarn.ObjectType)
    assert (top.name, top.full_name, top.def_name) == ("top", "top", "top")
    assert (top.file, top.line) == (data("hier.v"), 20)
    assert top.size is None  # a module has no size
    assert top.prop(tarn.vpiLineNo) == 20 and top.str_prop(tarn.vpiDefName) == "top"
    assert top.prop(tarn.vpiOpType) is None and top.str_prop(tarn.tnVpiDefSecondaryName) in (None, "")


def test_relations(hier_design):
    top = hier_design["top"]
    assert [m.name for m in top.modules()] == ["m", "l0", "l1"]
    m = hier_design["top.m"]
    assert m.module == top and top.module is None
    assert [p.name for p in m.ports()] == ["i", "o"]
    i_port = next(m.ports())
    assert i_port.direction == tarn.vpiInput and i_port.size == 6
    assert i_port.high_conn == hier_design["top.in"] and i_port.low_conn == hier_design["top.m.i"]
    assert i_port.module == m
    assert [n.full_name for n in m.nets()] == ["top.m.i", "top.m.o"]
    assert [n.name for n in m.iterate(tarn.vpiNet)] == ["i", "o"]
    assert m.handle(tarn.vpiScope) == top
    # Arrays of instances and generate scopes, and what lies inside them.
    (cells,) = list(m.module_arrays())
    assert cells.type == tarn.vpiModuleArray
    assert [c.name for c in cells.modules()] == ["cells[2]", "cells[1]", "cells[0]"]
    (lane,) = list(m.generate_scope_arrays())
    assert [(g.name, g.index.value) for g in lane.generate_scopes()] == [("lane[0]", 0), ("lane[1]", 1), ("lane[2]", 2)]
    assert [g.full_name for g in m.generate_scopes()] == ["top.m.wide"]
    t = hier_design["top.m.lane[1].t"]
    assert t.scope == hier_design["top.m.lane[1]"] and t.module == m
    # A connection expression and its parts.
    a = next(hier_design["top.l0"].ports())
    concat = a.high_conn
    assert concat.type == tarn.vpiOperation and concat.op_type == tarn.vpiConcatOp
    first, second = list(concat.operands())
    assert first.type == tarn.vpiBitSelect and first.parent == hier_design["top.in"] and first.index.value == 0
    assert second.type == tarn.vpiConstant and second.value == 1 and second.size == 1
    # Relations an object does not have: None and empty iterations.
    assert top.handle(tarn.vpiLhs) is None and list(top.iterate(tarn.vpiOperand)) == []
    assert list(top.iterate(12345)) == []


def test_lookups(hier_design):
    assert hier_design["top.m.lane[2].u"].def_name == "leaf"
    assert "top.m.cells[0]" in hier_design and "top.nothing" not in hier_design
    with pytest.raises(KeyError):
        hier_design["top.nothing"]
    assert hier_design.get("top.nothing") is None and hier_design.get("top.nothing", 5) == 5
    m = hier_design["top.m"]
    assert m.by_name("i") == hier_design["top.m.i"] and m.by_name("nothing") is None
    (cells,) = list(m.module_arrays())
    assert cells.by_index(1) == hier_design["top.m.cells[1]"]
    assert [f.name for f in hier_design.files()] == [data("hier.v")]


def test_repr(hier_design):
    assert repr(hier_design["top.m.i"]) == "<tarn vpiNet top.m.i>"
    assert repr(hier_design["top.m.lane"]) == "<tarn tnVpiGenerateScopeArray top.m.lane>"
    concat = next(hier_design["top.l0"].ports()).high_conn
    assert repr(concat) == "<tarn vpiOperation at %s:24>" % data("hier.v")
    assert repr(hier_design) == "<tarn.Design top>"


def test_identity(hier_design):
    m = hier_design["top.m"]
    # The same object reached along different paths is one object.
    via_ports = next(m.ports()).low_conn
    via_nets = next(m.nets())
    assert via_ports == via_nets and hash(via_ports) == hash(via_nets)
    assert via_ports != hier_design["top.m.o"] and via_ports != "top.m.i" and via_ports is not None
    assert len({n for n in m.nets()} | {p.low_conn for p in m.ports()}) == 2
    # Same names in another compilation: another object.
    other = tarn.compile([data("hier.v"), "-top", "top"])
    assert other["top.m.i"] != via_nets
    # Objects without identity of their own (array words, files) compare by place and name.
    files = list(hier_design.files())
    assert files[0] == list(hier_design.files())[0]


def test_array_words(values_design):
    mem = values_design["values.mem"]
    assert (mem.type, mem.size) == (tarn.vpiRegArray, 8)
    words = list(mem.iterate(tarn.vpiMemoryWord))
    assert [w.full_name for w in words] == ["values.mem[%d]" % i for i in range(4)]
    # A word is made afresh for each request: the same word compares equal.
    assert mem.by_index(1) == words[1] and hash(mem.by_index(1)) == hash(words[1])
    assert mem.by_index(1) != words[2]
    assert len(set(words) | {mem.by_index(3)}) == 4
