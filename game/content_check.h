#pragma once
// The content check behind `xenopsy --check-content`: loads the whole content, prints
// every fault as one line, and fails when there is one. Pictures can be left out while
// the art is still on its way.

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"

namespace xenopsy {

struct ContentCheckOptions {
    // Also require every picture and body layout to resolve.
    bool pictures = true;
};

// Every fault found, each already printed to stderr.
engine::FaultLog run_content_check(const engine::ContentPaths& paths, const ContentCheckOptions& options = {});

// The exit code of the command: 0 when the content is sound, 1 otherwise; prints a summary.
int check_content(const engine::ContentPaths& paths, const ContentCheckOptions& options = {});

}  // namespace xenopsy
