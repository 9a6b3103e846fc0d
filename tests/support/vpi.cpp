/*
 * Compiles one source through the Tn_Vci compiler and wraps the resulting Tn_Vpi in short query
 * helpers for tests. The source is written as t.v into a temporary directory that lives as long as
 * the object.
 */
#include "tests/support/vpi.h"

#include <gtest/gtest.h>

VpiDesign::VpiDesign(const std::string& source, const std::vector<std::string>& args) {
    file_ = dir_.write("t.v", source);
    // The command line is "tarn", then t.v, then the extra arguments in order.
    Tn_Vci::ArgList list{Port_String("tarn"), Port_String(file_.c_str())};
    for (const std::string& a : args) list.push_back(Port_String(a.c_str()));
    vpi_ = Tn_Vci::create_compiler()->compile(list);
}

Tn_VpiHandlePtr VpiDesign::at(const std::string& fullName) {
    Tn_VpiHandlePtr h = vpi_->handle_by_name(fullName.c_str());
    EXPECT_TRUE(h) << "no object " << fullName;
    return h;
}

std::vector<Tn_VpiHandlePtr> VpiDesign::all(int32_t type, const Tn_VpiHandlePtr& ref) {
    std::vector<Tn_VpiHandlePtr> out;
    // A null ref asks the top-level iteration; when iterate gives no iterator the list is empty.
    Tn_VpiIteratorPtr it = ref ? vpi_->iterate(type, ref) : vpi_->iterate(type);
    if (!it) return out;
    while (Tn_VpiHandlePtr h = vpi_->scan(it)) out.push_back(h);
    return out;
}

std::vector<std::string> VpiDesign::names(int32_t type, const Tn_VpiHandlePtr& ref) {
    std::vector<std::string> out;
    for (const Tn_VpiHandlePtr& h : all(type, ref)) out.push_back(str(vpiName, h));
    return out;
}

std::string VpiDesign::str(int32_t property, const Tn_VpiHandlePtr& h) {
    const char* s = vpi_->get_str(property, h);
    // A null string from get_str reads as "", so absent and empty names look the same.
    return s ? s : "";
}

std::string VpiDesign::error() {
    s_vpi_error_info info;
    // The message is read only when chk_error reports an error and has filled info.
    return vpi_->chk_error(&info) ? info.message : "";
}
