#pragma once
// A content fault names the file, the field and what is wrong, in one line on stderr.
// Loading goes on after a fault; the content check counts them.

#include <string>
#include <vector>

namespace xenopsy {

struct ContentFault {
    std::string file;
    std::string field;
    std::string problem;

    // "CONTENT FAULT: <file>: <field>: <problem>"
    std::string line() const;
};

class FaultLog {
public:
    // Records the fault and prints its line to stderr.
    void add(std::string file, std::string field, std::string problem);

    const std::vector<ContentFault>& faults() const { return faults_; }
    bool empty() const { return faults_.empty(); }

private:
    std::vector<ContentFault> faults_;
};

}  // namespace xenopsy
