#pragma once

#include <string>
#include <vector>

namespace engine::testkit {

// Runs a program in a process of its own and waits for it, for tests that compare separate
// runs. argv[0] is the program's path; no shell is involved. Standard input is /dev/null.
class ChildProgram {
public:
    // The exit code, or -1 when the program could not be started or did not exit normally.
    static int Run(const std::vector<std::string>& argv);
};

}  // namespace engine::testkit
