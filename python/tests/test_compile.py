"""Compiling: arguments, messages, errors."""
import pathlib

import pytest

import tarn
from conftest import data


def test_syntax_error_raises_with_located_messages():
    with pytest.raises(tarn.CompileError) as info:
        tarn.compile([data("errors.v")])
    errors = [m for m in info.value.messages if m.severity == "error"]
    assert len(errors) == 1
    e = errors[0]
    assert (e.file, e.line, e.column) == (data("errors.v"), 2, 19)
    assert e.text == "unexpected token: ;"
    assert e.identifier == "SyntaxError"
    assert str(e) == '"%s" line 2 unexpected token: ;' % data("errors.v")
    assert "1 error" in str(info.value) and "unexpected token: ;" in str(info.value)


def test_elaboration_error_raises():
    with pytest.raises(tarn.CompileError) as info:
        tarn.compile([data("undeclared.v")])
    errors = [(m.line, m.text, m.identifier) for m in info.value.messages if m.severity == "error"]
    assert errors == [(3, "Name 'missing_net' could not be resolved", "UnresolvedName")]


def test_missing_file_and_bad_option_raise():
    with pytest.raises(tarn.CompileError) as info:
        tarn.compile([data("no_such_file.v")])
    assert any(m.severity == "error" and "no_such_file.v" in str(m) for m in info.value.messages)
    with pytest.raises(tarn.CompileError):
        tarn.compile(["-no-such-option", data("hier.v")])


def test_messages_of_a_clean_run(hier_design):
    # The status messages of the run are kept; none is an error.
    texts = [(m.severity, m.text) for m in hier_design.messages]
    assert ("status", 'Compiling verilog file "%s"' % data("hier.v")) in texts
    assert ("status", "Module <mid> compiled") in texts
    assert all(m.severity not in ("error", "internal") for m in hier_design.messages)
    assert hier_design.error_count == 0


def test_warnings_do_not_raise(tmp_path):
    src = tmp_path / "warn.v"
    src.write_text("module top;\n  wire [3:0] a;\n  wire [1:0] b;\n  assign b = a;\nendmodule\n")
    design = tarn.compile([src])  # a path object is accepted
    assert [m for m in design.messages if m.severity == "error"] == []
    assert design["top.b"].size == 2


def test_arguments_are_a_list_of_strings_or_paths():
    with pytest.raises(TypeError):
        tarn.compile(data("hier.v"))
    with pytest.raises(TypeError):
        tarn.compile([data("hier.v"), 3])
    design = tarn.compile([pathlib.Path(data("hier.v")), "-top", "top"])
    assert [m.name for m in design.modules()] == ["top"]


def test_echo_passes_messages_on(capfd):
    tarn.compile([data("hier.v")], echo=True)
    assert "Module <leaf> compiled" in capfd.readouterr().err
    tarn.compile([data("hier.v")])
    assert capfd.readouterr().err == ""


def test_data_compiler_design():
    design = tarn.data([data("hier.v")])
    # Every module read, each as a top of its own.
    assert sorted(m.def_name for m in design.modules()) == ["leaf", "mid", "top"]
    mid = [m for m in design.modules() if m.def_name == "mid"][0]
    assert [p.name for p in mid.ports()] == ["i", "o"]
    assert [p.name for p in mid.parameters()] == ["N"]
