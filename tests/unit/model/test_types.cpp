// Types: the kind predicates, directions and marks, what fits where, and the
// system function and task tables built from their signatures.
#include <gtest/gtest.h>

#include <functional>

#include "verilog/check/tn_verilogsystf.h"
#include "verilog/model/tn_verilogtype.h"

namespace {

typedef Tn_VerilogType T;

// Kind pairs a label with a factory, and the tests read expectations from the label text itself:
// the substrings "scalar" and "vector", the prefixes "signed" and "unsigned", and the exact name
// "real". Renaming an entry therefore changes what is expected of it.
struct Kind {
    const char* name;
    std::function<Tn_VerilogTypePtr()> make;
};

// The table is a function-local static built on the first call. Each test calls make() to run the
// factory again rather than sharing one object. The two vectors give their bounds in opposite
// orders (7,0 and 0,7), and the array covers 0..3, so both orders are exercised.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"error", T::createError},
        {"unknown", T::createUnknown},
        {"void", T::createVoid},
        {"event", T::createEvent},
        {"ellipses", T::createEllipses},
        {"array", [] { return T::createArray(T::createScalar(false), 0, 3); }},
        {"function", [] { return T::createFunction(T::createReal(), {}); }},
        {"task", [] { return T::createTask({}); }},
        {"block", T::createBlock},
        {"real", T::createReal},
        {"signed scalar", [] { return T::createScalar(true); }},
        {"unsigned scalar", [] { return T::createScalar(false); }},
        {"signed vector", [] { return T::createVector(true, 7, 0); }},
        {"unsigned vector", [] { return T::createVector(false, 0, 7); }},
    };
    return k;
}

}  // namespace

// The ten predicates split the types into kinds; real, scalars and vectors all fall under the
// single isValueType kind, so every label should light up exactly one flag.
TEST(Types, EachTypeIsExactlyOneKind) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        Tn_VerilogTypePtr t = k.make();
        const bool kindOf[] = {t->isError(), t->isUnknown(),  t->isVoid(), t->isEvent(), t->isEllipses(),
                               t->isArray(), t->isFunction(), t->isTask(), t->isBlock(), t->isValueType()};
        int count = 0;
        for (bool b : kindOf) count += b;
        EXPECT_EQ(count, 1);
        const std::string name = k.name;
        // For example, "signed vector" contains "vector" and so is integral, while "real" contains
        // neither substring and is not.
        const bool integral = name.find("scalar") != std::string::npos || name.find("vector") != std::string::npos;
        EXPECT_EQ(t->isIntegral(), integral);
        EXPECT_EQ(t->isValueType(), integral || name == "real");
        EXPECT_EQ(t->isRealType(), name == "real");
        EXPECT_EQ(t->isScalar(), name.find("scalar") != std::string::npos);
        EXPECT_EQ(t->isVector(), name.find("vector") != std::string::npos);
        // compare(0, 6, ...) tests a prefix, so "unsigned vector" gives false here because it
        // starts with 'u'; a substring search would match "signed" inside both labels.
        EXPECT_EQ(t->isSignedType(), integral && name.compare(0, 6, "signed") == 0);
        EXPECT_EQ(t->isUnsignedType(), integral && name.compare(0, 8, "unsigned") == 0);
        // New types have no direction and no marks.
        EXPECT_FALSE(t->isInput() || t->isInout() || t->isOutput());
        EXPECT_FALSE(t->isOptional() || t->acceptsAny());
    }
}

// Bounds are reported as given and not reordered: a vector made with 3 and 10 keeps msb 3 and lsb
// 10.
TEST(Types, BoundsElementsResultsAndParameters) {
    EXPECT_EQ(T::createScalar(true)->msb(), 0);
    EXPECT_EQ(T::createScalar(true)->lsb(), 0);
    Tn_VerilogTypePtr v = T::createVector(false, 3, 10);
    EXPECT_EQ(v->msb(), 3);
    EXPECT_EQ(v->lsb(), 10);
    Tn_VerilogTypePtr a = T::createArray(v, 255, 0);
    EXPECT_EQ(a->msb(), 255);
    // The array refers to the very element object it was given, checked by pointer identity, while
    // a non-array reports no element type.
    EXPECT_EQ(a->elementType().get(), v.get());
    EXPECT_FALSE(v->elementType());
    Tn_VerilogTypePtr f = T::createFunction(T::createReal(), {T::asInput(T::createScalar(true)), T::asOutput(T::createReal())});
    EXPECT_TRUE(f->returnType()->isRealType());
    ASSERT_EQ(f->parameterTypes().size(), 2u);
    EXPECT_TRUE(f->parameterType(0)->isInput());
    EXPECT_TRUE(f->parameterType(1)->isOutput());
    // Asking for an index past the end, here 2 of 2 parameters, yields an empty pointer that tests
    // false.
    EXPECT_FALSE(f->parameterType(2));
    EXPECT_TRUE(T::createTask({})->parameterTypes().empty());
    EXPECT_TRUE(T::createReal()->parameterTypes().empty());
    EXPECT_FALSE(T::createTask({})->returnType());
    // Text prints each parameter's direction before its type, then the return type after the
    // closing parenthesis.
    EXPECT_EQ(f->text(), "function (input signed scalar, output real) real");
}

// asInout marks the type in place and returns the same pointer, so t itself changes. After
// setOutput, the text shows only "output", meaning the new direction replaced inout. The "opt"
// mark is printed, but acceptsAny adds nothing to the text.
TEST(Types, DirectionsAndMarks) {
    Tn_VerilogTypePtr t = T::createScalar(false);
    EXPECT_EQ(T::asInout(t).get(), t.get());
    EXPECT_TRUE(t->isInout());
    EXPECT_FALSE(t->isInput() || t->isOutput());
    t->setOutput();
    EXPECT_TRUE(t->isOutput());
    EXPECT_STREQ(t->directionText(), "output");
    t->setOptional();
    t->setAcceptsAny();
    EXPECT_TRUE(t->isOptional() && t->acceptsAny());
    EXPECT_EQ(t->text(), "output unsigned scalar opt");
}

TEST(Types, ValuesFitValuesAndKindsFitTheirOwnKind) {
    const Tn_VerilogTypePtr err = T::createError(), unknown = T::createUnknown();
    for (const Kind& k : kinds()) {
        Tn_VerilogTypePtr t = k.make();
        SCOPED_TRACE(k.name);
        // Void is the one kind that does not fit the error type; it still fits another void.
        if (t->isVoid()) {
            // Void fits only void.
            EXPECT_FALSE(t->matches(*err));
            EXPECT_TRUE(t->matches(*T::createVoid()));
            continue;
        }
        // The error and unknown types fit everywhere: nothing is reported twice.
        EXPECT_TRUE(t->matches(*err));
        EXPECT_TRUE(t->matches(*unknown));
        for (const Kind& o : kinds()) {
            Tn_VerilogTypePtr other = o.make();
            // Error and unknown as the other side were covered above, so the inner loop skips
            // them.
            if (other->isError() || other->isUnknown()) continue;
            // Error, unknown and ellipses fit anything. Value types fit any value type, so real
            // fits a signed vector. Every other kind fits only the entry with the same label, so
            // an event never fits a task.
            bool expected = t->isError() || t->isUnknown() || t->isEllipses() ||
                            (t->isValueType() ? other->isValueType()
                                              : std::string(k.name) == o.name);
            EXPECT_EQ(t->matches(*other), expected) << "with " << o.name;
        }
    }
    // Arrays fit arrays of fitting elements.
    EXPECT_TRUE(T::createArray(T::createScalar(false), 0, 3)->matches(*T::createArray(T::createReal(), 7, 0)));
    EXPECT_FALSE(T::createArray(T::createEvent(), 0, 3)->matches(*T::createArray(T::createReal(), 7, 0)));
}

// Judging by these strings, a signature is a parenthesised comma list of "type direction [opt]
// [any]" entries followed by an optional return type, and with no return type it becomes a task.
// Here u reads back as unsigned scalar, s as signed scalar and ... as ellipses; "any" sets
// acceptsAny without appearing in the text.
TEST(SystemFunctionTables, SignaturesReadBackAsWritten) {
    EXPECT_EQ(Tn_VerilogSysTf::signature("(u in, u in opt) u")->text(),
              "function (input unsigned scalar, input unsigned scalar opt) unsigned scalar");
    EXPECT_EQ(Tn_VerilogSysTf::signature("(s inout opt) s")->text(), "function (inout signed scalar opt) signed scalar");
    EXPECT_EQ(Tn_VerilogSysTf::signature("(u out, ... in opt any)")->text(), "task (output unsigned scalar, input ... opt)");
    EXPECT_TRUE(Tn_VerilogSysTf::signature("(u out, ... in opt any)")->parameterType(1)->acceptsAny());
    EXPECT_EQ(Tn_VerilogSysTf::signature("()")->text(), "task ()");
    EXPECT_EQ(Tn_VerilogSysTf::signature("() real")->text(), "function () real");
    // Rejected forms include empty text, missing or unclosed parentheses, an entry with no
    // direction, an unrecognised type or direction word, two return types and a trailing comma;
    // each yields an empty pointer.
    for (const char* bad : {"", "u", "(u", "(u in", "(w in) u", "(u sideways) u", "() u u", "(u in,) u"})
        EXPECT_FALSE(Tn_VerilogSysTf::signature(bad)) << bad;
}

// $sformat appears among both the 2001 functions and the 2001 tasks, so one name can sit in both
// tables.
TEST(SystemFunctionTables, EveryNameIsInTheTablesOfItsLanguage) {
    const char* functions1995[] = {"$fopen", "$realtime", "$stime", "$time", "$bitstoreal", "$realtobits", "$itor",
                                   "$rtoi", "$dist_chi_square", "$dist_erlang", "$dist_exponential", "$dist_normal",
                                   "$dist_poisson", "$dist_t", "$dist_uniform", "$random", "$test$plusargs"};
    const char* functions2001[] = {"$fgetc", "$ungetc", "$ferror", "$fgets", "$rewind", "$fread", "$fscanf",
                                   "$fseek", "$ftell", "$sformat", "$sscanf", "$signed", "$unsigned",
                                   "$value$plusargs"};
    const char* tasks1995[] = {"$display", "$displayb", "$displayh", "$displayo", "$monitor", "$monitorb",
                               "$monitorh", "$monitoro", "$monitoroff", "$monitoron", "$strobe", "$strobeb",
                               "$strobeh", "$strobeo", "$write", "$writeb", "$writeh", "$writeo", "$fclose",
                               "$fdisplay", "$fdisplayb", "$fdisplayh", "$fdisplayo", "$fmonitor", "$fmonitorb",
                               "$fmonitorh", "$fmonitoro", "$fstrobe", "$fstrobeb", "$fstrobeh", "$fstrobeo",
                               "$fwrite", "$fwriteb", "$fwriteh", "$fwriteo", "$readmemb", "$readmemh",
                               "$sdf_annotate", "$printtimescale", "$timeformat", "$finish", "$stop", "$dumpall",
                               "$dumpfile", "$dumpflush", "$dumplimit", "$dumpoff", "$dumpon", "$dumpvars"};
    const char* tasks2001[] = {"$fflush", "$swrite", "$swriteb", "$swriteh", "$swriteo", "$sformat", "$dumpports",
                               "$dumpportsoff", "$dumpportson", "$dumpportsall", "$dumpportslimit", "$dumpportsflush"};
    for (const char* n : functions1995) {
        // The lookup is repeated inside the && so that isFunction is reached only when the first
        // lookup is non-empty.
        EXPECT_TRUE(Tn_VerilogSysTf::function(n, Tn_VerilogSysTf::V1995) && Tn_VerilogSysTf::function(n, Tn_VerilogSysTf::V1995)->isFunction()) << n;
        // A 1995 function must not also be registered as a task in the 2001 tables.
        EXPECT_FALSE(Tn_VerilogSysTf::task(n, Tn_VerilogSysTf::V2001)) << n;
    }
    for (const char* n : functions2001) {
        EXPECT_FALSE(Tn_VerilogSysTf::function(n, Tn_VerilogSysTf::V1995)) << n;
        EXPECT_TRUE(Tn_VerilogSysTf::function(n, Tn_VerilogSysTf::V2001)) << n;
    }
    for (const char* n : tasks1995) EXPECT_TRUE(Tn_VerilogSysTf::task(n, Tn_VerilogSysTf::V1995) && Tn_VerilogSysTf::task(n, Tn_VerilogSysTf::V1995)->isTask()) << n;
    for (const char* n : tasks2001) {
        EXPECT_FALSE(Tn_VerilogSysTf::task(n, Tn_VerilogSysTf::V1995)) << n;
        EXPECT_TRUE(Tn_VerilogSysTf::task(n, Tn_VerilogSysTf::V2001)) << n;
    }
    // $display exists only as a task, and an unregistered name such as $foo gives an empty
    // pointer.
    EXPECT_FALSE(Tn_VerilogSysTf::function("$display", Tn_VerilogSysTf::V2001));
    EXPECT_FALSE(Tn_VerilogSysTf::function("$foo", Tn_VerilogSysTf::V2001));
    // A few signatures as IEEE 1364 gives them.
    EXPECT_EQ(Tn_VerilogSysTf::function("$random", Tn_VerilogSysTf::V2001)->text(), "function (inout signed scalar opt) signed scalar");
    EXPECT_EQ(Tn_VerilogSysTf::function("$fscanf", Tn_VerilogSysTf::V2001)->text(),
              "function (input unsigned scalar, input unsigned scalar, output ...) unsigned scalar");
    // Only the parameter counts of these two tasks are checked here, not the kinds of their
    // parameters.
    EXPECT_EQ(Tn_VerilogSysTf::task("$timeformat", Tn_VerilogSysTf::V2001)->parameterTypes().size(), 4u);
    EXPECT_EQ(Tn_VerilogSysTf::task("$sdf_annotate", Tn_VerilogSysTf::V2001)->parameterTypes().size(), 7u);
}
