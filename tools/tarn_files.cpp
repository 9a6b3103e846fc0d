/*
 * Lists the files a compiler run read: its option files first, then its source file entries,
 * keeping only the first appearance of each name across both lists.
 */
#include "tools/tarn_files.h"

#include <unordered_set>

#include "verilog/driver/tn_verilogcompiler.h"

std::vector<Port_String> tarnFilesRead(const Tn_VerilogCompiler& driver) {
    std::vector<Port_String> files;
    std::unordered_set<Port_String> seen;
    for (const Port_String& f : driver.options().optionFiles())
        if (seen.insert(f).second) files.push_back(f);
    for (const Tn_VerilogFileList::Entry& e : driver.sourceFiles().entries())
        if (seen.insert(e.file).second) files.push_back(e.file);
    return files;
}
