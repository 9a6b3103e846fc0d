// compile: one compiler call.
#include "tarn/tn_vci.h"
#include "tools/tarn_commands.h"

namespace {

typedef Tn_VpiPtr (Tn_Vci::*VciOperation)(const Tn_Vci::ArgList&);

int runOperation(Tn_VciPtr compiler, VciOperation op, const TarnArgs& args) {
    Tn_VpiPtr root = ((*compiler).*op)(args);
    return (!root || root->error_count() > 0) ? 1 : 0;
}

}  // namespace

int tarnCompile(const TarnArgs& args) { return runOperation(Tn_Vci::create_compiler(), &Tn_Vci::compile, args); }
