// What the shared library exports: the classes of these headers, marked
// TARN_EXPORT. Everything else in libtarn is hidden.
#ifndef TARN_TN_EXPORT_H
#define TARN_TN_EXPORT_H

#define TARN_EXPORT __attribute__((visibility("default")))

#endif
