// tree: compile (or, with -elaborate, elaborate stored units), then print the
// elaborated hierarchy (or, with -count, how many instances of each module
// definition it holds). Written on the public design-access interface alone:
// it is the model of a client walking the hierarchy.
//
// One line per module instance and per named generate scope, indented two
// spaces per level: "<instance> (<definition>)" or "<scope>" (array elements
// "<name>[<index>]"), then the parameters of the scope as "NAME=value" (the
// decimal value, "null" when it is not computable, reals as %.17g). Children
// come in the order instances, instance arrays, generate scopes, generate
// arrays.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tarn/tn_vci.h"
#include "tarn/tn_vpi.h"
#include "tools/tarn_commands.h"

namespace {

class TreeWriter {
public:
    TreeWriter(Tn_Vpi& vpi, bool count) : vpi_(vpi), count_(count) {}

    void walk() {
        // Explicit stack: hierarchies may be deeper than the C++ stack.
        std::vector<Item> stack;
        push(stack, vpi_.iterate(vpiModule), 0, false);
        while (!stack.empty()) {
            Item item = stack.back();
            stack.pop_back();
            if (!item.scope) {
                // An array: its elements, in place of the array.
                push(stack, vpi_.iterate(item.elementType, item.array), item.depth, true);
                continue;
            }
            line(item);
            const int inner = item.depth + 1;
            std::vector<Item> children;
            collect(children, vpi_.iterate(vpiModule, item.scope), inner, false);
            collectArrays(children, vpi_.iterate(vpiModuleArray, item.scope), vpiModule, inner);
            collect(children, vpi_.iterate(tnVpiGenerateScope, item.scope), inner, false);
            collectArrays(children, vpi_.iterate(tnVpiGenerateScopeArray, item.scope), tnVpiGenerateScope, inner);
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }

    const std::string& text() const { return text_; }
    const std::map<std::string, uint64_t>& counts() const { return counts_; }

private:
    struct Item {
        Tn_VpiHandlePtr scope;  // null for an array
        Tn_VpiHandlePtr array;
        int32_t elementType;
        int depth;
        bool element;
    };

    void push(std::vector<Item>& stack, Tn_VpiIteratorPtr it, int depth, bool element) {
        std::vector<Item> items;
        collect(items, it, depth, element);
        stack.insert(stack.end(), items.rbegin(), items.rend());
    }

    void collect(std::vector<Item>& out, Tn_VpiIteratorPtr it, int depth, bool element) {
        while (Tn_VpiHandlePtr h = vpi_.scan(it)) out.push_back(Item{h, Tn_VpiHandlePtr(), 0, depth, element});
    }

    void collectArrays(std::vector<Item>& out, Tn_VpiIteratorPtr it, int32_t elementType, int depth) {
        while (Tn_VpiHandlePtr a = vpi_.scan(it)) out.push_back(Item{Tn_VpiHandlePtr(), a, elementType, depth, true});
    }

    void line(const Item& item) {
        const bool module = vpi_.get_int(vpiType, item.scope) == vpiModule;
        std::string l = vpi_.get_str(vpiName, item.scope);
        if (item.element && l.find('[') == std::string::npos) l += "[" + indexText(item.scope) + "]";
        if (module) {
            const std::string def = vpi_.get_str(vpiDefName, item.scope);
            ++counts_[def];
            l += " (" + def + ")";
        }
        if (count_) return;
        Tn_VpiIteratorPtr params = vpi_.iterate(vpiParameter, item.scope);
        while (Tn_VpiHandlePtr p = vpi_.scan(params)) l += " " + std::string(vpi_.get_str(vpiName, p)) + "=" + valueText(p);
        text_.append(2 * static_cast<size_t>(item.depth), ' ');
        text_ += l;
        text_ += '\n';
    }

    std::string indexText(const Tn_VpiHandlePtr& scope) {
        Tn_VpiHandlePtr index = vpi_.handle(vpiIndex, scope);
        s_vpi_value v;
        v.format = vpiIntVal;
        if (!index) return "?";
        vpi_.get_value(index, &v);
        return vpi_.chk_error(nullptr) ? "?" : std::to_string(v.value.integer);
    }

    std::string valueText(const Tn_VpiHandlePtr& p) {
        s_vpi_value v;
        v.format = vpiObjTypeVal;
        vpi_.get_value(p, &v);
        if (vpi_.chk_error(nullptr)) return "null";
        if (v.format == vpiRealVal) {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.17g", v.value.real);
            return buffer;
        }
        v.format = vpiDecStrVal;
        vpi_.get_value(p, &v);
        return vpi_.chk_error(nullptr) ? "null" : v.value.str;
    }

    Tn_Vpi& vpi_;
    bool count_;
    std::string text_;
    std::map<std::string, uint64_t> counts_;
};

// The -f files named on the command line (what the run read besides its sources).
void optionFiles(const TarnArgs& args, std::vector<Port_String>& files) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "-f") files.push_back(args[i + 1]);
}

}  // namespace

int tarnTree(TarnRun& run) {
    Tn_Vci::ArgList rest;
    bool count = false, stored = false, topGiven = false;
    for (size_t i = 0; i < run.args.size(); ++i) {
        if (i > 0 && i <= 2 && run.args[i] == "-count")
            count = true;
        else if (i > 0 && i <= 2 && run.args[i] == "-elaborate")
            stored = true;
        else
            rest.push_back(run.args[i]);
        if (run.args[i] == "-top") topGiven = true;
    }
    Tn_VciPtr compiler = Tn_Vci::create_compiler();
    // -elaborate: the design comes from units stored in binary libraries.
    Tn_VpiPtr vpi = stored ? compiler->elaborate(rest) : compiler->compile(rest);
    if (!vpi) return 1;
    optionFiles(rest, run.filesRead);
    // The source files, each followed by the files it includes.
    std::vector<Tn_VpiHandlePtr> files;
    Tn_VpiIteratorPtr sources = vpi->iterate(tnVpiFile);
    while (Tn_VpiHandlePtr f = vpi->scan(sources)) files.push_back(f);
    for (size_t i = 0; i < files.size(); ++i) {
        run.filesRead.push_back(Port_String(vpi->get_str(vpiName, files[i])));
        Tn_VpiIteratorPtr included = vpi->iterate(tnVpiIncludedFile, files[i]);
        while (Tn_VpiHandlePtr f = vpi->scan(included)) files.push_back(f);
    }
    TreeWriter writer(*vpi, count);
    Tn_VpiIteratorPtr tops = vpi->iterate(vpiModule);
    while (Tn_VpiHandlePtr t = vpi->scan(tops)) run.tops.push_back(Port_String(vpi->get_str(vpiDefName, t)));
    run.topsChosen = !topGiven && !run.tops.empty();
    if (vpi->error_count()) return 1;
    writer.walk();
    std::string text = writer.text();
    if (count)
        for (const auto& c : writer.counts()) text += std::to_string(c.second) + " " + c.first + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
