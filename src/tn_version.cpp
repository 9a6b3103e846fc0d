/*
 * Reports the library version and the versions of its bundled components.
 */
#include "tarn/tn_version.h"

#include <boost/version.hpp>
#include <string>

const char* Tn_Version::library() { return TARN_VERSION_TEXT; }

const char* Tn_Version::components() {
    // BOOST_VERSION packs major*100000 + minor*100 + patch, so these divisions rebuild the dotted
    // form.
    static const std::string text = "Boost.Regex " + std::to_string(BOOST_VERSION / 100000) + "." +
                                    std::to_string(BOOST_VERSION / 100 % 1000) + "." +
                                    std::to_string(BOOST_VERSION % 100) +
                                    "\nANTLR runtime " TARN_ANTLR_VERSION "\nflex " TARN_FLEX_VERSION "\n";
    // The static string lives for the whole process, so this pointer stays valid.
    return text.c_str();
}
