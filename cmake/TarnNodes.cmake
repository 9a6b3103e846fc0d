# Script mode (cmake -P): the per-class macros the node class texts expand.
#
#   -DDEF=<verilog/model/tn_verilognodes.def> -DOUT=<tn_verilognodefields.h>
#       writes, for every TN_NODE entry of the list (one line or several),
#         #define TN_NODE_BASE_<Name> <Base>
#         #define TN_NODE_FIELDS_<Name> (KIND, Type, Label, P)...
#       which TN_NODE_BODY(Name) (verilog/model/tn_verilognodedef.h) reads.
#       The file is rewritten only when its text changes, so an edit of the
#       list's comments recompiles nothing.
cmake_minimum_required(VERSION 3.18)

if(NOT DEF OR NOT OUT)
  message(FATAL_ERROR "TarnNodes.cmake: give -DDEF=<node list> -DOUT=<header>")
endif()

file(READ "${DEF}" text)
# Comments go first (they may mention TN_NODE), then the entries are read as
# one line. Neither ";" nor "[" may appear in the list: CMake would split on them.
string(REGEX REPLACE "//[^\n]*" "" text "${text}")
if(text MATCHES "[][;]")
  message(FATAL_ERROR "${DEF}: \";\", \"[\" and \"]\" have no place in the node list")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")

set(name "[A-Za-z_][A-Za-z0-9_]*")
set(field "\\( *${name} *, *${name} *, *${name} *, *[PT_] *\\)")
set(entry "TN_NODE\\( *(${name}) *, *(${name}) *, *(ABSTRACT|CONCRETE) *, *((${field} *)+)\\)")

string(REGEX MATCHALL "TN_NODE\\(" starts "${text}")
string(REGEX MATCHALL "${entry}" entries "${text}")
list(LENGTH starts start_count)
list(LENGTH entries entry_count)
if(NOT start_count EQUAL entry_count)
  # Name the first entry that does not parse.
  string(REGEX REPLACE "${entry}" "" rest "${text}")
  string(REGEX MATCH "TN_NODE\\([^)]*\\)?" bad "${rest}")
  message(FATAL_ERROR "${DEF}: malformed TN_NODE entry near: ${bad}\n"
    "Expected TN_NODE(Name, Base, ABSTRACT|CONCRETE, (KIND, Type, Label, P|T)...).")
endif()

set(out "// Generated from verilog/model/tn_verilognodes.def by cmake/TarnNodes.cmake; do not edit.\n")
string(APPEND out "#ifndef TARN_TN_VERILOGNODEFIELDS_H\n#define TARN_TN_VERILOGNODEFIELDS_H\n")
set(known)
foreach(e IN LISTS entries)
  string(REGEX MATCH "${entry}" e "${e}")
  set(class "${CMAKE_MATCH_1}")
  set(base "${CMAKE_MATCH_2}")
  set(fields "${CMAKE_MATCH_4}")
  # The class tree is listed depth first: a base comes before its classes.
  if(known AND NOT base IN_LIST known)
    message(FATAL_ERROR "${DEF}: the base ${base} of ${class} is not listed before it")
  endif()
  if(class IN_LIST known)
    message(FATAL_ERROR "${DEF}: ${class} is listed twice")
  endif()
  list(APPEND known "${class}")
  string(REGEX REPLACE " *\\) *\\( *" ")(" fields "${fields}")
  string(REGEX REPLACE " *, *" ", " fields "${fields}")
  string(REGEX REPLACE "\\( *" "(" fields "${fields}")
  string(REGEX REPLACE " *\\) *$" ")" fields "${fields}")
  string(APPEND out "\n#define TN_NODE_BASE_${class} ${base}\n#define TN_NODE_FIELDS_${class} ${fields}\n")
endforeach()
string(APPEND out "\n#endif\n")

if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL out)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${out}")
