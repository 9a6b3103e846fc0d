// The tarn Python module: compiles Verilog and reads the design through the
// public design-access interface (include/tarn, libtarn.so) alone, as any
// outside caller does.
//
// Lifetime: every object, iterator and message list handed to Python shares
// the design's Root, so a handle never outlives the root it was made from;
// `del design` leaves every object made from it usable.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <tarn/port_msgmandata.h>
#include <tarn/tn_vci.h>
#include <tarn/tn_vpi.h>
#include <tarn/tn_vpihandle.h>

#include "tarn_logic.h"
#include "tarn_numbers.h"

namespace py = pybind11;

namespace {

// One message of the run that made a design.
struct Message {
    std::string severity;  // "error", "warning", "note", "status" or "internal"
    std::string file;      // the place the message is about ("" when none)
    int line = 0;
    int column = 0;
    std::string text;  // without the location prefix
    std::string identifier;
    std::string full;  // as the command prints it, without the final newline

    bool isError() const { return severity == "error" || severity == "internal"; }
};

const char* severityName(Port_MsgLevel level) {
    switch (level) {
    case PORT_MSG_ERROR: return "error";
    case PORT_MSG_WARNING: return "warning";
    case PORT_MSG_NOTE: return "note";
    case PORT_MSG_INTERNAL: return "internal";
    case PORT_MSG_STATUS: break;
    }
    return "status";
}

std::string withoutNewline(const char* text) {
    std::string s = text ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// Takes over the process's message sink while a compiler runs, keeping every
// message (and passing it on to the previous sink when asked to echo).
class Collector : public Port_MsgSink {
public:
    Collector(std::vector<Message>& out, bool echo)
        : out_(out), echo_(echo), previous_(Port_MsgManData::setSink(this)) {}
    ~Collector() override { Port_MsgManData::setSink(previous_); }
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    void receive(const Port_MsgRecord& r) override {
        Message m;
        m.severity = severityName(r.level);
        m.file = r.location.file ? r.location.file : "";
        m.line = r.location.line;
        m.column = r.location.column;
        m.text = withoutNewline(r.body ? r.body : r.text);
        m.identifier = r.identifier ? r.identifier : "";
        m.full = withoutNewline(r.text);
        out_.push_back(std::move(m));
        if (echo_) (previous_ ? *previous_ : Port_MsgManData::defaultSink()).receive(r);
    }

private:
    std::vector<Message>& out_;
    bool echo_;
    Port_MsgSink* previous_;
};

// Token attached with put_data to an unnamed object the first time it is
// compared (the root owns it; the data stays with the object, not the handle).
struct IdentityToken : Tn_Vpi::s_data {
    explicit IdentityToken(uint64_t i) : id(i) {}
    uint64_t id;
};

// A design: the root and the messages of the run that made it.
struct Root {
    Tn_VpiPtr vpi;
    std::vector<Message> messages;
    uint64_t nextToken = 1;
};
using RootPtr = std::shared_ptr<Root>;

struct Object {
    RootPtr root;  // first: outlives the handle
    Tn_VpiHandlePtr h;

    Tn_Vpi& vpi() const { return *root->vpi; }

    std::optional<int32_t> intProp(int32_t p) const {
        const int32_t v = vpi().get_int(p, h);
        if (vpi().chk_error(nullptr)) return std::nullopt;
        return v;
    }
    std::optional<std::string> strProp(int32_t p) const {
        const char* s = vpi().get_str(p, h);
        if (vpi().chk_error(nullptr) || !s) return std::nullopt;
        return std::string(s);
    }
};

py::object wrap(const RootPtr& root, Tn_VpiHandlePtr h) {
    if (!h) return py::none();
    return py::cast(Object{root, std::move(h)});
}

// A lazy iteration: each step scans one element.
struct Iterator {
    RootPtr root;
    Tn_VpiIteratorPtr it;

    // Null when exhausted (the iterator is then let go).
    Tn_VpiHandlePtr scan() {
        Tn_VpiHandlePtr h;
        if (it) {
            h = root->vpi->scan(it);
            root->vpi->chk_error(nullptr);
            if (!h) it = Tn_VpiIteratorPtr();
        }
        return h;
    }
    Object next() {
        if (Tn_VpiHandlePtr h = scan()) return Object{root, std::move(h)};
        throw py::stop_iteration();
    }
};

// The iterator slot itself: it ends an iteration by returning null with no
// exception set, where __next__ would raise StopIteration through a C++
// exception (most relations asked of an object are empty, and the
// exception costs several times the query).
PyObject* iteratorNext(PyObject* self) {
    try {
        Iterator& i = py::handle(self).cast<Iterator&>();
        Tn_VpiHandlePtr h = i.scan();
        if (!h) return nullptr;
        return py::cast(Object{i.root, std::move(h)}).release().ptr();
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "tarn: unknown error while iterating");
    }
    return nullptr;
}

Iterator iterate(const RootPtr& root, int32_t type, const Tn_VpiHandlePtr& ref) {
    Tn_VpiIteratorPtr it = ref ? root->vpi->iterate(type, ref) : root->vpi->iterate(type);
    // An iteration the object does not have is an empty one, as in IEEE VPI.
    root->vpi->chk_error(nullptr);
    return Iterator{root, it};
}

py::object typeObject(int32_t type) {
    if (tarnpy::isObjectType(type)) return py::cast(static_cast<tarnpy::ObjectType>(type));
    return py::int_(type);
}

std::string typeName(int32_t type) {
    const char* name = tarnpy::objectTypeName(type);
    return name ? name : std::to_string(type);
}

std::optional<uint64_t> token(const Object& o) {
    Tn_Vpi& vpi = o.vpi();
    Tn_Vpi::s_data* d = vpi.get_data(o.h);
    if (vpi.chk_error(nullptr)) return std::nullopt;
    if (auto* t = dynamic_cast<IdentityToken*>(d)) return t->id;
    if (d) return std::nullopt;
    auto made = std::make_unique<IdentityToken>(o.root->nextToken);
    const uint64_t id = made->id;
    // put_data takes the token over, also when it refuses it.
    const bool kept = vpi.put_data(o.h, made.release());
    if (vpi.chk_error(nullptr) || !kept) return std::nullopt;
    ++o.root->nextToken;
    return id;
}

// What makes two handles one object. One object may come as different
// handles, even of different nodes (an instance and its module copy, a
// declaration and a reference to it), so a named object is its type and
// full name; an unnamed one (expressions, statements) carries a token; what
// can carry none (constants made for one query) is its type, place and value.
py::tuple identityKey(const Object& o) {
    const std::optional<int32_t> type = o.intProp(vpiType);
    const std::optional<std::string> full = o.strProp(vpiFullName);
    if (full && !full->empty()) return py::make_tuple("name", type, *full);
    if (const std::optional<uint64_t> t = token(o)) return py::make_tuple("token", *t);
    s_vpi_value v;
    v.format = vpiBinStrVal;
    o.vpi().get_value(o.h, &v);
    std::optional<std::string> value;
    if (!o.vpi().chk_error(nullptr) && v.value.str) value = v.value.str;
    return py::make_tuple("place", type, o.strProp(vpiName), o.strProp(vpiFile), o.intProp(vpiLineNo), value);
}

bool sameObject(const Object& a, const Object& b) {
    if (a.root != b.root) return false;
    return a.h == b.h || identityKey(a).equal(identityKey(b));
}

py::ssize_t objectHash(const Object& o) { return py::hash(identityKey(o)); }

py::object decodeText(const char* s) {
    if (!s) return py::none();
    return py::reinterpret_steal<py::object>(
        PyUnicode_DecodeUTF8(s, static_cast<py::ssize_t>(std::char_traits<char>::length(s)), "surrogateescape"));
}

// The value in one s_vpi_value format: int for integer and scalar formats,
// float for real, str for the text formats; None when there is none.
py::object valueAs(const Object& o, int32_t format) {
    s_vpi_value v;
    v.format = format;
    o.vpi().get_value(o.h, &v);
    if (o.vpi().chk_error(nullptr)) return py::none();
    switch (v.format) {
    case vpiIntVal: return py::int_(v.value.integer);
    case vpiScalarVal: return py::int_(v.value.scalar);
    case vpiRealVal: return py::float_(v.value.real);
    case vpiTimeVal:
        return py::int_((static_cast<uint64_t>(v.value.time->high) << 32) | static_cast<uint64_t>(v.value.time->low));
    case vpiBinStrVal:
    case vpiOctStrVal:
    case vpiDecStrVal:
    case vpiHexStrVal:
    case vpiStringVal: return decodeText(v.value.str);
    default: break;
    }
    throw py::value_error("tarn: value format " + std::to_string(format) + " is not readable from Python");
}

// The value in its own kind: int (two's complement when the object is
// signed), float, str for string constants, tarn.Logic when x or z bits.
py::object naturalValue(const Object& o) {
    s_vpi_value v;
    v.format = vpiObjTypeVal;
    o.vpi().get_value(o.h, &v);
    if (o.vpi().chk_error(nullptr)) return py::none();
    switch (v.format) {
    case vpiIntVal: return py::int_(v.value.integer);
    case vpiRealVal: return py::float_(v.value.real);
    case vpiStringVal: return decodeText(v.value.str);
    case vpiVectorVal: break;
    default: return py::none();
    }
    py::object bits = valueAs(o, vpiBinStrVal);
    if (bits.is_none()) return bits;
    const bool isSigned = o.intProp(vpiSigned).value_or(0) != 0;
    return tarnpy::Logic(bits.cast<std::string>(), isSigned).toPython();
}

std::string describe(const Object& o) {
    const std::optional<int32_t> type = o.intProp(vpiType);
    std::string r = "<tarn " + (type ? typeName(*type) : std::string("object"));
    std::optional<std::string> name = o.strProp(vpiFullName);
    if (!name || name->empty()) name = o.strProp(vpiName);
    if (name && !name->empty()) return r + " " + *name + ">";
    const std::optional<std::string> file = o.strProp(vpiFile);
    const std::optional<int32_t> line = o.intProp(vpiLineNo);
    if (file && line) r += " at " + *file + ":" + std::to_string(*line);
    return r + ">";
}

// Relations offered as named methods and properties besides iterate/handle.
struct Relation {
    const char* method;
    int32_t number;
};
const Relation kManyRelations[] = {
    {"modules", vpiModule},
    {"module_arrays", vpiModuleArray},
    {"generate_scopes", tnVpiGenerateScope},
    {"generate_scope_arrays", tnVpiGenerateScopeArray},
    {"ports", vpiPort},
    {"nets", vpiNet},
    {"regs", vpiReg},
    {"variables", vpiVariables},
    {"net_arrays", vpiNetArray},
    {"reg_arrays", vpiRegArray},
    {"memories", vpiMemory},
    {"named_events", vpiNamedEvent},
    {"parameters", vpiParameter},
    {"spec_params", vpiSpecParam},
    {"param_assigns", vpiParamAssign},
    {"def_params", vpiDefParam},
    {"io_decls", vpiIODecl},
    {"cont_assigns", vpiContAssign},
    {"processes", vpiProcess},
    {"primitives", vpiPrimitive},
    {"primitive_arrays", vpiPrimitiveArray},
    {"prim_terms", vpiPrimTerm},
    {"tasks", vpiTask},
    {"functions", vpiFunction},
    {"internal_scopes", vpiInternalScope},
    {"port_connections", tnVpiPortConnection},
    {"operands", vpiOperand},
    {"arguments", vpiArgument},
    {"bits", vpiBit},
    {"ranges", vpiRange},
    {"attributes", vpiAttribute},
    {"drivers", vpiDriver},
    {"loads", vpiLoad},
    {"stmts", vpiStmt},
    {"mod_paths", vpiModPath},
    {"tchks", vpiTchk},
    {"table_entries", vpiTableEntry},
};
const Relation kOneRelations[] = {
    {"parent", vpiParent},
    {"scope", vpiScope},
    {"high_conn", vpiHighConn},
    {"low_conn", vpiLowConn},
    {"lhs", vpiLhs},
    {"rhs", vpiRhs},
    {"condition", vpiCondition},
    {"index", vpiIndex},
    {"left_range", vpiLeftRange},
    {"right_range", vpiRightRange},
    {"delay", vpiDelay},
    {"udp_defn", vpiUdpDefn},
};
struct NamedProperty {
    const char* attribute;
    int32_t number;
};
const NamedProperty kIntProperties[] = {
    {"line", vpiLineNo},        {"size", vpiSize},          {"direction", vpiDirection}, {"net_type", vpiNetType},
    {"signed", vpiSigned},      {"def_line", vpiDefLineNo}, {"op_type", vpiOpType},      {"const_type", vpiConstType},
    {"local_param", vpiLocalParam},
};
const NamedProperty kStrProperties[] = {
    {"name", vpiName},
    {"full_name", vpiFullName},
    {"file", vpiFile},
    {"def_name", vpiDefName},
    {"def_file", vpiDefFile},
};

// vpiModule where the object answers it; else the nearest module instance
// up the vpiScope chain (generate scopes and named blocks lie between),
// which is what IEEE 1364 makes vpiModule of nets, ports, processes and
// of a module instance itself.
py::object containingModule(const Object& o) {
    Tn_Vpi& vpi = o.vpi();
    Tn_VpiHandlePtr h = vpi.handle(vpiModule, o.h);
    if (vpi.chk_error(nullptr) || !h) {
        h = vpi.handle(vpiScope, o.h);
        // Bounded by the depth of the hierarchy: each step goes one scope up.
        while (!vpi.chk_error(nullptr) && h && vpi.get_int(vpiType, h) != vpiModule) h = vpi.handle(vpiScope, h);
        if (vpi.chk_error(nullptr)) h = Tn_VpiHandlePtr();
    }
    return wrap(o.root, h);
}

enum class Flow { Compile, Elaborate, Data };

Tn_Vci::ArgList argList(const py::iterable& args) {
    if (py::isinstance<py::str>(args) || py::isinstance<py::bytes>(args))
        throw py::type_error("tarn: the arguments are a list of strings, not one string");
    Tn_Vci::ArgList list{Port_String("tarn")};
    py::object fspath = py::module_::import("os").attr("fspath");
    for (py::handle a : args) {
        py::object text = fspath(a);
        list.push_back(Port_String(text.cast<std::string>()));
    }
    return list;
}

// The exception type; the module holds it, and so does this pointer, for the
// life of the process (a static py::object would be let go after Python).
PyObject* gCompileError = nullptr;

RootPtr run(Flow flow, const py::iterable& args, bool echo) {
    const Tn_Vci::ArgList list = argList(args);
    auto root = std::make_shared<Root>();
    {
        Collector collector(root->messages, echo);
        Tn_VciPtr compiler = flow == Flow::Data ? Tn_Vci::create_data_compiler() : Tn_Vci::create_compiler();
        root->vpi = flow == Flow::Elaborate ? compiler->elaborate(list) : compiler->compile(list);
    }
    int errors = 0;
    const Message* first = nullptr;
    for (const Message& m : root->messages)
        if (m.isError() && ++errors == 1) first = &m;
    if (root->vpi && root->vpi->error_count() == 0 && errors == 0) return root;
    std::string summary = "tarn: compilation failed";
    if (first) summary += " (" + std::to_string(errors) + (errors == 1 ? " error" : " errors") + "): " + first->full;
    py::object e = py::handle(gCompileError)(summary);
    e.attr("messages") = py::cast(root->messages);
    PyErr_SetObject(gCompileError, e.ptr());
    throw py::error_already_set();
}

}  // namespace

PYBIND11_MODULE(tarn, m) {
    m.doc() = "Tarn: compile Verilog and read the elaborated design through the design-access interface.";

    tarnpy::addNumbers(m);
    tarnpy::addLogic(m);

    gCompileError = PyErr_NewExceptionWithDoc(
        "tarn.CompileError", "Raised when a run reported errors; .messages holds every message of the run.",
        PyExc_Exception, nullptr);
    if (!gCompileError) throw py::error_already_set();
    m.attr("CompileError") = py::handle(gCompileError);

    py::class_<Message>(m, "Message", "One message of a run.")
        .def_readonly("severity", &Message::severity)
        .def_readonly("file", &Message::file)
        .def_readonly("line", &Message::line)
        .def_readonly("column", &Message::column)
        .def_readonly("text", &Message::text)
        .def_readonly("identifier", &Message::identifier)
        .def("__str__", [](const Message& msg) { return msg.full; })
        .def("__repr__", [](const Message& msg) {
            return "<tarn.Message " + msg.severity + " " + msg.file + ":" + std::to_string(msg.line) + " " +
                   py::repr(py::str(msg.text)).cast<std::string>() + ">";
        });

    py::class_<Iterator> iteratorClass(m, "Iterator", "A lazy iteration over design objects.");
    iteratorClass.def("__iter__", [](py::object self) { return self; }).def("__next__", &Iterator::next);
    // After the methods: setting __next__ sets the slot too.
    auto* iteratorType = reinterpret_cast<PyTypeObject*>(iteratorClass.ptr());
    iteratorType->tp_iternext = &iteratorNext;
    PyType_Modified(iteratorType);

    py::class_<Object> object(m, "Object", "A design object: a module instance, net, port, expression...");
    object.def_property_readonly("type", [](const Object& o) -> py::object {
        const std::optional<int32_t> t = o.intProp(vpiType);
        return t ? typeObject(*t) : py::none();
    });
    for (const NamedProperty& p : kIntProperties) {
        const int32_t number = p.number;
        object.def_property_readonly(p.attribute, [number](const Object& o) { return o.intProp(number); });
    }
    for (const NamedProperty& p : kStrProperties) {
        const int32_t number = p.number;
        object.def_property_readonly(p.attribute, [number](const Object& o) { return o.strProp(number); });
    }
    object
        .def("prop", &Object::intProp, py::arg("number"),
             "An integer property (tarn.vpiSize, ...); None when the object has none.")
        .def("str_prop", &Object::strProp, py::arg("number"),
             "A string property (tarn.vpiName, ...); None when the object has none.")
        .def_property_readonly("value", &naturalValue,
                               "int, float, str or tarn.Logic (x or z bits); None when not a constant.")
        .def("value_as", &valueAs, py::arg("format"),
             "The value in one format (tarn.vpiIntVal, tarn.vpiDecStrVal, ...); None when there is none.")
        .def(
            "iterate", [](const Object& o, int32_t type) { return iterate(o.root, type, o.h); }, py::arg("type"))
        .def(
            "handle", [](const Object& o, int32_t type) { return wrap(o.root, o.vpi().handle(type, o.h)); },
            py::arg("type"))
        .def(
            "by_name",
            [](const Object& o, const std::string& name) {
                Tn_VpiHandlePtr h = o.vpi().handle_by_name(name.c_str(), o.h);
                o.vpi().chk_error(nullptr);
                return wrap(o.root, h);
            },
            py::arg("name"))
        .def(
            "by_index",
            [](const Object& o, int32_t index) {
                Tn_VpiHandlePtr h = o.vpi().handle_by_index(index, o.h);
                o.vpi().chk_error(nullptr);
                return wrap(o.root, h);
            },
            py::arg("index"))
        .def("__repr__", &describe)
        .def("__eq__", [](const Object& a, const Object& b) { return sameObject(a, b); })
        .def("__eq__", [](const Object&, const py::object&) { return false; })
        .def("__hash__", &objectHash);
    for (const Relation& r : kManyRelations) {
        const int32_t number = r.number;
        object.def(r.method, [number](const Object& o) { return iterate(o.root, number, o.h); });
    }
    object.def_property_readonly(
        "module", &containingModule,
        "The module instance the object is in (of a module instance: its parent); None at the top.");
    for (const Relation& r : kOneRelations) {
        const int32_t number = r.number;
        object.def_property_readonly(r.method, [number](const Object& o) {
            Tn_VpiHandlePtr h = o.vpi().handle(number, o.h);
            o.vpi().chk_error(nullptr);
            return wrap(o.root, h);
        });
    }

    py::class_<Root, RootPtr>(m, "Design", "A compiled design (tarn.compile, tarn.elaborate, tarn.data).")
        .def_readonly("messages", &Root::messages)
        .def_property_readonly("error_count", [](const Root& r) { return r.vpi->error_count(); })
        .def(
            "iterate", [](const RootPtr& r, int32_t type) { return iterate(r, type, Tn_VpiHandlePtr()); },
            py::arg("type"), "Objects of a type at the top of the design (tarn.vpiModule: the top-level instances).")
        .def("modules", [](const RootPtr& r) { return iterate(r, vpiModule, Tn_VpiHandlePtr()); })
        .def("files", [](const RootPtr& r) { return iterate(r, tnVpiFile, Tn_VpiHandlePtr()); })
        .def(
            "get",
            [](const RootPtr& r, const std::string& name, py::object otherwise) {
                Tn_VpiHandlePtr h = r->vpi->handle_by_name(name.c_str());
                r->vpi->chk_error(nullptr);
                return h ? wrap(r, h) : otherwise;
            },
            py::arg("full_name"), py::arg("default") = py::none())
        .def("__getitem__",
             [](const RootPtr& r, const std::string& name) {
                 Tn_VpiHandlePtr h = r->vpi->handle_by_name(name.c_str());
                 r->vpi->chk_error(nullptr);
                 if (!h) throw py::key_error(name);
                 return wrap(r, h);
             })
        .def("__contains__",
             [](const RootPtr& r, const std::string& name) {
                 Tn_VpiHandlePtr h = r->vpi->handle_by_name(name.c_str());
                 r->vpi->chk_error(nullptr);
                 return static_cast<bool>(h);
             })
        .def("dump",
             [](const RootPtr& r) {
                 std::ostringstream out;
                 r->vpi->dump(out);
                 return out.str();
             })
        .def("__repr__", [](const RootPtr& r) {
            std::string tops;
            Iterator it = iterate(r, vpiModule, Tn_VpiHandlePtr());
            while (Tn_VpiHandlePtr h = it.scan()) {
                const char* name = r->vpi->get_str(vpiName, h);
                tops += std::string(tops.empty() ? "" : " ") + (name ? name : "?");
            }
            return "<tarn.Design " + tops + ">";
        });

    const char* argsDoc = "args: the command line without the program name (files, -top, +incdir+...).";
    m.def(
        "compile", [](const py::iterable& args, bool echo) { return run(Flow::Compile, args, echo); },
        py::arg("args"), py::arg("echo") = false,
        (std::string("Parses and elaborates; raises tarn.CompileError on errors. ") + argsDoc).c_str());
    m.def(
        "elaborate", [](const py::iterable& args, bool echo) { return run(Flow::Elaborate, args, echo); },
        py::arg("args"), py::arg("echo") = false,
        (std::string("Elaborates units stored in binary libraries. ") + argsDoc).c_str());
    m.def(
        "data", [](const py::iterable& args, bool echo) { return run(Flow::Data, args, echo); }, py::arg("args"),
        py::arg("echo") = false, (std::string("The data compiler's design of the sources. ") + argsDoc).c_str());
}
