#pragma once
// The program's manual page (roff, section 6), written from the option tables that --help prints,
// so that the two always list the same options.

#include <string>
#include <vector>

namespace catalogue {

class ManPage {
public:
    // The whole page for this version, listing the given scene names.
    static std::string Text(const std::string& version, const std::vector<std::string>& scenes);
    // Text safe inside a roff line: backslashes and minus signs escaped, and a leading dot or
    // apostrophe kept from being read as a request.
    static std::string Escaped(const std::string& text);
};

}  // namespace catalogue
