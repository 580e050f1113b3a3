#pragma once
// The one sink of content faults. A fault names the file, the field and what is wrong;
// loading goes on after it, and the content check counts them.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct ContentFault {
    std::string file;
    std::string field;
    std::string problem;

    // "CONTENT FAULT: <file>: <field>: <problem>"
    std::string line() const;
};

class FaultLog {
public:
    enum class Echo { stderr_line, quiet };
    explicit FaultLog(Echo echo = Echo::stderr_line) : echo_(echo) {}

    // Records the fault and, unless quiet, prints its line to stderr.
    void add(std::string file, std::string field, std::string problem);

    const std::vector<ContentFault>& faults() const { return faults_; }
    bool empty() const { return faults_.empty(); }
    std::size_t size() const { return faults_.size(); }

private:
    Echo echo_;
    std::vector<ContentFault> faults_;
};

}  // namespace engine
