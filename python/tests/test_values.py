"""Values: Python ints, floats and strings, and tarn.Logic for x and z."""
import pytest

import tarn


def params(design):
    return {p.name: p for p in design["values"].parameters()}


def test_constant_values(values_design):
    p = params(values_design)
    assert p["P_INT"].value == 42 and p["L"].value == 43
    assert p["P_NEG"].value == -5
    assert p["P_SNEG"].value == -3 and p["P_SNEG"].size == 8 and p["P_SNEG"].signed == 1
    assert p["P_REAL"].value == 2.5 and isinstance(p["P_REAL"].value, float)
    assert p["P_STR"].value == "hi"
    assert p["P_WIDE"].value == (1 << 99) + 1 and p["P_WIDE"].size == 100


def test_x_and_z(values_design):
    p = params(values_design)
    xz = p["P_XZ"].value
    assert isinstance(xz, tarn.Logic)
    assert str(xz) == "4'b10xz" and xz.bits == "10xz" and xz.width == 4 == len(xz)
    assert xz == tarn.Logic("10xz") == tarn.Logic("4'b10xz") and xz == "4'b10xz"
    assert xz.has_x and xz.has_z and not xz.signed
    assert (xz.aval, xz.bval) == (0b1010, 0b0011)
    assert repr(xz) == "tarn.Logic(\"4'b10xz\")"
    assert str(p["P_X"].value) == "8'bxxxxxxxx"
    assert hash(xz) == hash(tarn.Logic("4'b10XZ")) and xz != tarn.Logic("4'sb10xz")


def test_value_in_a_format(values_design):
    p = params(values_design)
    assert p["P_INT"].value_as(tarn.vpiBinStrVal) == "00000000000000000000000000101010"
    assert p["P_INT"].value_as(tarn.vpiHexStrVal) == "0000002a"
    assert p["P_SNEG"].value_as(tarn.vpiDecStrVal) == "-3"
    assert p["P_XZ"].value_as(tarn.vpiBinStrVal) == "10xz"
    assert p["P_REAL"].value_as(tarn.vpiRealVal) == 2.5
    assert p["P_INT"].value_as(tarn.vpiIntVal) == 42
    with pytest.raises(ValueError):
        p["P_INT"].value_as(tarn.vpiVectorVal)


def test_objects_without_value(values_design):
    assert values_design["values.r"].value is None
    assert values_design["values"].value is None
    assert values_design["values"].value_as(tarn.vpiDecStrVal) is None


def test_logic_construction():
    assert str(tarn.Logic("1x", signed=True)) == "2'sb1x"
    assert str(tarn.Logic("3'sb0z1")) == "3'sb0z1"
    for bad in ("", "12", "5'b10xz", "4'h1x", "4'b"):
        with pytest.raises(ValueError):
            tarn.Logic(bad)
