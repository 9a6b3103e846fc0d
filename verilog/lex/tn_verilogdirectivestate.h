// Compiler-directive state shared by the scanner (which changes it) and the
// parser (which reads the settings in force for each design unit): net type,
// cell define, timescale, unconnected drive, uselib, the conditional stack and
// the macro tables.
#ifndef TARN_TN_VERILOGDIRECTIVESTATE_H
#define TARN_TN_VERILOGDIRECTIVESTATE_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "options/tn_verilogoptions.h"

class Tn_VerilogDirectiveState {
public:
    // One `ifdef ... `endif: the frame is active when all its conditions hold;
    // `elsif and `else negate the last condition (and `elsif appends its own).
    // Only the last condition and how many are false matter, so a frame
    // costs the same however long its `elsif chain.
    struct Frame {
        bool elseSeen = false;
        bool last = true;
        uint32_t falseConditions = 0;
        bool active() const { return falseConditions == 0; }
        // Where it began (`ifndef when negated), for the report of one left open.
        bool negated = false;
        std::string file;
        int line = 0;
        int column = 0;
    };

    // A macro with formal parameters: each formal in the body is replaced by
    // the byte 0x01 and its index in decimal (a raw 0x01 of the source is
    // kept as 0x01 0x01).
    struct ParamMacro {
        int formals = 0;
        Port_String body;
        bool operator==(const ParamMacro& o) const { return formals == o.formals && body == o.body; }
        bool operator!=(const ParamMacro& o) const { return !(*this == o); }
    };
    static const char kFormalMarker = '\x01';

    Tn_VerilogDirectiveState();

    // `resetall: net type wire, no cell define, no timescale, no unconnected
    // drive. Macros, uselib and conditionals stay.
    void resetAll();
    // The driver's opening of a flow: resetAll, then each +define+ entry
    // (NAME or NAME=VALUE, split at the first '=') as a command-line macro.
    void reset(const Tn_StringList& commandLineMacros);

    // Settings.
    const Port_String& defaultNetType() const { return defaultNetType_; }
    void setDefaultNetType(const Port_String& t) { defaultNetType_ = t; }
    bool cellDefine() const { return cellDefine_; }
    void setCellDefine(bool v) { cellDefine_ = v; }
    bool timescaleGiven() const { return timescaleGiven_; }
    int32_t timeUnit() const { return timeUnit_; }
    int32_t timePrecision() const { return timePrecision_; }
    void setTimescale(int32_t unit, int32_t precision);
    const Port_String& unconnectedDrive() const { return unconnectedDrive_; }
    void setUnconnectedDrive(const Port_String& d) { unconnectedDrive_ = d; }
    const Tn_StringList& uselib() const { return uselib_; }
    Tn_StringList& uselib() { return uselib_; }

    // Fixed tables.
    // language: the year of the mode (1995, 2001, 2005).
    static bool isDirectiveName(const Port_String& name, int language);
    static bool is2001DirectiveName(const Port_String& name);
    static bool is2005DirectiveName(const Port_String& name);
    static bool isNetType(const Port_String& name, int language);
    // Exponent of a time literal such as "10ns" (-8); false when it is none.
    static bool timeLiteral(const Port_String& text, int32_t& exponent);

    // Macros.
    bool isDefined(const Port_String& name) const { return plain_.count(name) || param_.count(name); }
    bool isCommandLineMacro(const Port_String& name) const { return commandLine_.count(name) != 0; }
    const Port_String* plainMacro(const Port_String& name) const;
    const ParamMacro* paramMacro(const Port_String& name) const;
    void definePlain(const Port_String& name, const Port_String& body);
    void defineParam(const Port_String& name, const ParamMacro& m);
    void undefine(const Port_String& name);
    // The prepared form of a body with the formals of a parameter list
    // (the text between the parentheses).
    static ParamMacro prepare(const Port_String& parameterList, const Port_String& body);

    // Conditionals. Each directive costs constant time, however deep the
    // nesting: whether every frame is active is kept as a count of the
    // inactive ones.
    const std::vector<Frame>& conditionals() const { return conditionals_; }
    bool conditionalsActive() const { return inactiveFrames_ == 0; }
    // `ifdef/`ifndef: a new frame whose one condition is given.
    Frame& openConditional(bool condition);
    // `elsif (with its own condition) and `else: the last condition is
    // negated; false when there is no open frame or its `else was seen.
    bool elsifBranch(bool condition);
    bool elseBranch();
    // `endif; false when no frame is open.
    bool closeConditional();
    void clearConditionals();

private:
    Port_String defaultNetType_;
    bool cellDefine_;
    bool timescaleGiven_;
    Port_String unconnectedDrive_;
    int32_t timeUnit_;
    int32_t timePrecision_;
    Tn_StringList uselib_;
    std::vector<Frame> conditionals_;
    size_t inactiveFrames_ = 0;
    std::unordered_set<Port_String> commandLine_;
    std::unordered_map<Port_String, Port_String> plain_;
    std::unordered_map<Port_String, ParamMacro> param_;
};

#endif
