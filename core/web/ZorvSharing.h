#pragma once

#include <string>

namespace vd {

// Shares a text through the system: the desktop's launcher stands in for the phone's share
// sheet. Failures are logged and swallowed.
class ZorvSharing {
public:
    static void Share(const std::string& handline, const std::string& subject,
                      const std::string& text);
};

}  // namespace vd
