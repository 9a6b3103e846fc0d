// Memories and the words of arrays. A memory is a one-dimensional reg array
// seen as a whole; a word is one element of an array, which the design
// does not hold as a node of its own: its handle keeps the array and the
// element's indices (first dimension first).
#ifndef TARN_TN_VPIMEMORYHANDLE_H
#define TARN_TN_VPIMEMORYHANDLE_H

#include <cstdint>
#include <utility>
#include <vector>

#include "access/tn_vpiiterators.h"
#include "access/tn_vpinodehandle.h"
#include "verilog/model/tn_verilogdeclarations.h"

// The bounds of every dimension of an array, first dimension first; false
// when a bound is not a constant (the array then has no words).
bool tnVpiArrayBounds(const Tn_VerilogArrayVar& array, std::vector<std::pair<int32_t, int32_t>>& bounds);

// A handle on an integer constant made for it (an index the design keeps
// as a number); at gives its place.
Tn_VpiHandlePtr tnVpiOwnedInteger(int32_t value, const Tn_VerilogNode& at, Tn_VerilogScope* scope);

// The left or right end of the bit range of a type definition: the
// expression written, the implicit bounds of integer and time, or null.
Tn_VpiHandlePtr tnVpiBitRangeEnd(const Tn_VerilogTypeDef* t, bool left, Tn_VerilogScope* scope,
                                 const Tn_VpiContext& context);

// Whether n is a memory: a reg array of one dimension.
bool tnVpiIsMemory(const Tn_VerilogNode& n);

class Tn_VpiMemoryHandle : public Tn_VpiNonOwnedNodeHandle {
public:
    Tn_VpiMemoryHandle(Tn_VerilogArrayVar* array, Tn_VerilogScope* scope, const Tn_VpiContext& context)
        : Tn_VpiNonOwnedNodeHandle(array, scope, context) {}
    Tn_VpiHandlePtr handle(int32_t type, const Options& o, Error& e) override;
    Tn_VpiIteratorPtr iterate(int32_t type, const Options& o, Error& e) override;
    int32_t get_int(int32_t property, const Options& o, Error& e) override;
    void get_value(p_vpi_value value, const Options& o, Error& e) override;
    void get_sd_value(p_vpi_value value, const Options& o, Error& e) override;

private:
    Tn_VerilogArrayVar& array() const { return static_cast<Tn_VerilogArrayVar&>(*node()); }
    void evaluate(p_vpi_value value, const Options& o, Error& e, const char* op, const char* failure);
};

// What memory words and array words share: names, sizes, index and range
// relations; no value, no user data.
class Tn_VpiWordHandle : public Tn_VpiHandle {
public:
    Tn_VpiWordHandle(Tn_VerilogArrayVar* array, Tn_VerilogScope* scope, const Tn_VpiContext& context,
                     std::vector<int32_t> indices)
        : array_(array), scope_(scope), context_(context), indices_(std::move(indices)) {}
    Tn_VpiHandlePtr handle(int32_t type, const Options& o, Error& e) override;
    Tn_VpiHandlePtr handle_by_name(const Port_String& name, const Options& o, Error& e) override;
    Tn_VpiHandlePtr handle_by_index(int32_t index, const Options& o, Error& e) override;
    Tn_VpiIteratorPtr iterate(int32_t type, const Options& o, Error& e) override;
    int32_t get_int(int32_t property, const Options& o, Error& e) override;
    Port_String get_str(int32_t property, const Options& o, Error& e) override;

    Tn_VerilogArrayVar* array() const { return array_; }
    const std::vector<int32_t>& indices() const { return indices_; }

protected:
    virtual int32_t type(const Options& o, Error& e) const = 0;
    // Records message at the array's declaration.
    void fail(const char* message, const Options& o, Error& e) const;

private:
    Tn_VerilogArrayVar* array_;
    Tn_VerilogScope* scope_;
    Tn_VpiContext context_;
    std::vector<int32_t> indices_;
};

class Tn_VpiMemoryWordHandle : public Tn_VpiWordHandle {
public:
    using Tn_VpiWordHandle::Tn_VpiWordHandle;
    void get_value(p_vpi_value value, const Options& o, Error& e) override;
    void get_sd_value(p_vpi_value value, const Options& o, Error& e) override;
    bool put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap& map, const Options& o, Error& e) override;
    Tn_Vpi::s_data* get_data(Tn_VpiUserDataMap& map, const Options& o, Error& e) override;

protected:
    int32_t type(const Options&, Error&) const override { return vpiMemoryWord; }
};

class Tn_VpiArrayWordHandle : public Tn_VpiWordHandle {
public:
    using Tn_VpiWordHandle::Tn_VpiWordHandle;
    void get_value(p_vpi_value value, const Options& o, Error& e) override;
    void get_sd_value(p_vpi_value value, const Options& o, Error& e) override;
    bool put_data(Tn_Vpi::s_data* data, Tn_VpiUserDataMap& map, const Options& o, Error& e) override;
    Tn_Vpi::s_data* get_data(Tn_VpiUserDataMap& map, const Options& o, Error& e) override;

protected:
    // The type of an element: what its type definition makes it (reg, net, integer ...).
    int32_t type(const Options& o, Error& e) const override;
};

// The words of an array, every dimension from its left bound to its right
// one, the last dimension fastest. Computed as scanned: an array of 2^31
// words costs nothing until it is walked.
class Tn_VpiWordItr : public Tn_VpiIterator {
public:
    Tn_VpiWordItr(Tn_VerilogArrayVar* array, const Tn_VpiItrOrigin& origin);
    Tn_VpiHandlePtr scan() override;

protected:
    virtual Tn_VpiHandlePtr make(std::vector<int32_t> indices) const = 0;
    Tn_VerilogArrayVar* array_;
    Tn_VpiItrOrigin origin_;

private:
    std::vector<std::pair<int32_t, int32_t>> bounds_;
    std::vector<int32_t> at_;
    bool done_ = false;
};

class Tn_VpiMemoryWordItr : public Tn_VpiWordItr {
public:
    using Tn_VpiWordItr::Tn_VpiWordItr;

protected:
    Tn_VpiHandlePtr make(std::vector<int32_t> indices) const override {
        return Tn_VpiHandlePtr(new Tn_VpiMemoryWordHandle(array_, origin_.scope, origin_.context, std::move(indices)));
    }
};

class Tn_VpiArrayWordItr : public Tn_VpiWordItr {
public:
    using Tn_VpiWordItr::Tn_VpiWordItr;

protected:
    Tn_VpiHandlePtr make(std::vector<int32_t> indices) const override {
        return Tn_VpiHandlePtr(new Tn_VpiArrayWordHandle(array_, origin_.scope, origin_.context, std::move(indices)));
    }
};

// The memories of a by-name map of variables, each a memory handle.
class Tn_VpiMemoryItr : public Tn_VpiFilterItr {
public:
    Tn_VpiMemoryItr(const Tn_NodeMapBase& map, const Tn_VpiItrOrigin& origin)
        : Tn_VpiFilterItr(map, &tnVpiIsMemory, origin, &memory) {}

private:
    static Tn_VpiHandlePtr memory(Tn_VerilogNode* n, const Tn_VpiItrOrigin& origin) {
        return Tn_VpiHandlePtr(
            new Tn_VpiMemoryHandle(static_cast<Tn_VerilogArrayVar*>(n), origin.scope, origin.context));
    }
};

#endif
