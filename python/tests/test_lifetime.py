"""Objects and iterators keep their design alive: nothing made from a design
fails or crashes after the design itself is dropped."""
import gc

import tarn
from conftest import data


def churn():
    # Reuse the memory a freed design would have left.
    for _ in range(3):
        tarn.compile([data("values.v")])
    gc.collect()


def test_objects_outlive_del_design():
    design = tarn.compile([data("hier.v"), "-top", "top"])
    m = design["top.m"]
    port = next(m.ports())
    nets = m.nets()
    messages = design.messages
    del design
    churn()
    assert m.full_name == "top.m" and port.high_conn.full_name == "top.in"
    assert [n.name for n in nets] == ["i", "o"]
    assert [c.name for c in m.module.modules()] == ["m", "l0", "l1"]
    assert any(x.text == "Module <mid> compiled" for x in messages)


def test_iterator_outlives_everything():
    it = tarn.compile([data("hier.v"), "-top", "top"])["top.m"].iterate(tarn.vpiPort)
    churn()
    assert [p.name for p in it] == ["i", "o"]
    assert list(it) == []  # exhausted stays exhausted


def test_del_iterators_mid_walk():
    design = tarn.compile([data("hier.v"), "-top", "top"])
    seen = []
    for _ in range(50):
        it = design["top.m"].iterate(tarn.vpiNet)
        seen.append(next(it).name)
        del it
    it2 = design.modules()
    top = next(it2)
    del design, it2
    churn()
    assert seen == ["i"] * 50 and top.name == "top"


def test_messages_outlive_a_failed_compile():
    try:
        tarn.compile([data("errors.v")])
    except tarn.CompileError as e:
        error = e
    churn()
    assert [m.line for m in error.messages if m.severity == "error"] == [2]
