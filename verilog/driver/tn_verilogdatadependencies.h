// What a build needs to know before a full compile: for the top-level
// modules (the -top names, or every module of the sources that no module of
// the sources instantiates), the files that define the modules of their
// hierarchy, found in the sources and then in the -v files and -y
// directories in command-line order (as the compile flow searches), and the
// modules nobody defines. Library files are read with the data parser, and
// only when a module is looked for in them.
#ifndef TARN_TN_VERILOGDATADEPENDENCIES_H
#define TARN_TN_VERILOGDATADEPENDENCIES_H

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tarn/port_stringbase.h"

class Tn_VerilogDataCompiler;
class Tn_VerilogDesign;
class Tn_VerilogModule;

class Tn_VerilogDataDependencies {
public:
    // compiler has compiled the sources (its result still held).
    explicit Tn_VerilogDataDependencies(Tn_VerilogDataCompiler& compiler);
    ~Tn_VerilogDataDependencies();
    Tn_VerilogDataDependencies(const Tn_VerilogDataDependencies&) = delete;
    Tn_VerilogDataDependencies& operator=(const Tn_VerilogDataDependencies&) = delete;

    void compute();

    const std::vector<Port_String>& tops() const { return tops_; }
    // Defining files in the order the walk met them (tops first), each once.
    const std::vector<Port_String>& files() const { return files_; }
    // Module names nobody defines, in the order they were met.
    const std::vector<Port_String>& undefined() const { return undefined_; }

private:
    struct Definition {
        Tn_VerilogModule* module = nullptr;  // null for a UDP
        Port_String file;
    };
    struct Library;
    void index(Tn_VerilogDesign& design, std::unordered_map<Port_String, Definition>& into);
    void indexPrimitives(size_t from, std::unordered_map<Port_String, Definition>& into);
    const Definition* find(const Port_String& name);
    const Definition* findInLibrary(Library& library, const Port_String& name);

    Tn_VerilogDataCompiler& compiler_;
    std::unordered_map<Port_String, Definition> sources_;
    std::vector<std::unique_ptr<Library>> libraries_;
    std::vector<Port_String> tops_, files_, undefined_;
};

#endif
