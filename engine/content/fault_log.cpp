/*
 * Keeps faults in the order they were added and, unless the log is quiet, prints each one as it
 * arrives.
 */
#include "engine/content/fault_log.h"

#include <cstdio>

namespace engine {

std::string ContentFault::line() const {
    std::string text = "CONTENT FAULT: " + file;
    if (!field.empty()) text += ": " + field;
    return text + ": " + problem;
}

void FaultLog::add(std::string file, std::string field, std::string problem) {
    faults_.push_back({std::move(file), std::move(field), std::move(problem)});
    // Prints from the stored fault, as the arguments have been moved away.
    if (echo_ == Echo::stderr_line) std::fprintf(stderr, "%s\n", faults_.back().line().c_str());
}

}  // namespace engine
