// Handles on nodes of the design. Every query is answered by the node's
// rows in the tables of tn_vpinodequery.h.
#ifndef TARN_TN_VPINODEHANDLE_H
#define TARN_TN_VPINODEHANDLE_H

#include <memory>

#include "access/tn_vpinodequery.h"
#include "library/tn_nodetable.h"
#include "verilog/lex/tn_verilogfilelist.h"
#include "tarn/tn_vpihandle.h"

class Tn_VpiNodeHandle : public Tn_VpiHandle {
public:
    Tn_VpiHandlePtr handle(int32_t type, const Options& o, Error& e) override;
    Tn_VpiHandlePtr handle_by_name(const Port_String& name, const Options& o, Error& e) override;
    Tn_VpiHandlePtr handle_by_index(int32_t index, const Options& o, Error& e) override;
    Tn_VpiIteratorPtr iterate(int32_t type, const Options& o, Error& e) override;
    int32_t get_int(int32_t property, const Options& o, Error& e) override;
    Port_String get_str(int32_t property, const Options& o, Error& e) override;
    void get_value(p_vpi_value value, const Options& o, Error& e) override;
    void get_sd_value(p_vpi_value value, const Options& o, Error& e) override;

    Tn_VerilogNode* node() const { return node_; }
    // The scope the node is seen in, and the rest of its context.
    Tn_VerilogScope* contextScope() const { return scope_; }
    const Tn_VpiContext& context() const { return context_; }

protected:
    Tn_VpiNodeHandle(Tn_VerilogNode* node, Tn_VerilogScope* scope, const Tn_VpiContext& context)
        : node_(node), scope_(scope), context_(context) {}
    Tn_VerilogNode* node_;
    Tn_VerilogScope* scope_;
    Tn_VpiContext context_;
};

// A node the design owns.
class Tn_VpiNonOwnedNodeHandle : public Tn_VpiNodeHandle {
public:
    Tn_VpiNonOwnedNodeHandle(Tn_VerilogNode* node, Tn_VerilogScope* scope, const Tn_VpiContext& context = Tn_VpiContext())
        : Tn_VpiNodeHandle(node, scope, context) {}
    bool put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap& map, const Options& o, Error& e) override;
    Tn_Vpi::s_data* get_data(Tn_VpiUserDataMap& map, const Options& o, Error& e) override;
};

// A node made for this handle alone (an index that the design keeps as a
// number, for example): it lives in the handle's own node table and dies
// with it. Caller data cannot be attached to it.
class Tn_VpiOwnedNodeHandle : public Tn_VpiNodeHandle {
public:
    // make builds the node through the factory it is given.
    template <class Make>
    Tn_VpiOwnedNodeHandle(Tn_VerilogScope* scope, Make make) : Tn_VpiNodeHandle(nullptr, scope, Tn_VpiContext()) {
        Tn_VerilogNodeFactory factory(nodes_);
        node_ = make(factory);
    }
    ~Tn_VpiOwnedNodeHandle() override;
    bool put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap& map, const Options& o, Error& e) override;
    Tn_Vpi::s_data* get_data(Tn_VpiUserDataMap& map, const Options& o, Error& e) override;

private:
    Tn_NodeTable nodes_;
};

// One source file of the run.
class Tn_VpiFileHandle : public Tn_VpiHandle {
public:
    Tn_VpiFileHandle(const Port_String& name, const Tn_VerilogFileList& files) : name_(name), files_(files) {}
    Tn_VpiHandlePtr handle(int32_t type, const Options& o, Error& e) override;
    Tn_VpiHandlePtr handle_by_name(const Port_String& name, const Options& o, Error& e) override;
    Tn_VpiHandlePtr handle_by_index(int32_t index, const Options& o, Error& e) override;
    Tn_VpiIteratorPtr iterate(int32_t type, const Options& o, Error& e) override;
    int32_t get_int(int32_t property, const Options& o, Error& e) override;
    Port_String get_str(int32_t property, const Options& o, Error& e) override;
    void get_value(p_vpi_value value, const Options& o, Error& e) override;
    void get_sd_value(p_vpi_value value, const Options& o, Error& e) override;
    bool put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap& map, const Options& o, Error& e) override;
    Tn_Vpi::s_data* get_data(Tn_VpiUserDataMap& map, const Options& o, Error& e) override;
    const Port_String& name() const { return name_; }

private:
    Port_String name_;
    const Tn_VerilogFileList& files_;
};

// Writes value into the caller's record in the format it asks for; false
// (with the error set) when the format is not supported. `op` names the
// operation in messages ("get_value").
bool tnVpiWriteValue(const Tn_VerilogValuePtr& value, p_vpi_value record, Tn_VpiErrorRecord& error, const char* op);

#endif
