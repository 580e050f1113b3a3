#pragma once
// A label that writes its text out character by character at a steady rate, as
// the opening story's screens do.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/label.h"

namespace xenopsy {

class RevealLabel : public engine::Label {
public:
    explicit RevealLabel(std::string name);

    // Starts writing out the text of `key` over `seconds`.
    void reveal(const std::string& key, double seconds);
    // The whole text at once; no `revealed` follows.
    void show_all();
    bool is_revealing() const { return revealing_; }

    // When the last character is out.
    engine::Signal<> revealed;

    void process(double delta) override;

private:
    std::u32string full_;
    double seconds_ = 0;
    double elapsed_ = 0;
    bool revealing_ = false;
};

}  // namespace xenopsy
