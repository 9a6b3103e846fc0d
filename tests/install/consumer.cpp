// A caller of libtarn that sees only the installed headers and links only
// libtarn.so: compiles the command line it is given and prints what a caller
// learns (each message's identifier, place and text, then the error count).
#include <cstdio>

#include <tarn/port_msgmandata.h>
#include <tarn/tn_vci.h>
#include <tarn/tn_version.h>

namespace {

class Sink : public Port_MsgSink {
public:
    void receive(const Port_MsgRecord& m) override {
        if (m.level == PORT_MSG_STATUS) return;
        std::printf("%s %s:%d:%d %s", m.identifier, m.location.file, m.location.line, m.location.column, m.body);
    }
};

}  // namespace

int main(int argc, char** argv) {
    Sink sink;
    Port_MsgManData::setSink(&sink);
    std::printf("libtarn %s\n", Tn_Version::library());
    Tn_VciPtr compiler = Tn_Vci::create_compiler();
    Tn_VpiPtr root = compiler->compile(argc, argv);
    std::printf("errors %d\n", static_cast<int>(root->error_count()));
    Port_MsgManData::setSink(nullptr);
    return 0;
}
