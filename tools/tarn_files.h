// The files a run read: -f files, then the source and include files in
// reading order, each once (what -M lists).
#ifndef TARN_TOOLS_TARN_FILES_H
#define TARN_TOOLS_TARN_FILES_H

#include <vector>

#include "tarn/port_stringbase.h"

class Tn_VerilogCompiler;

std::vector<Port_String> tarnFilesRead(const Tn_VerilogCompiler& driver);

#endif
