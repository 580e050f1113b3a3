#pragma once
// What the bench asks of the day's computer: the display files every finding in the
// computer's diagnostic list, and a drag of a record starts from the computer's
// screen so that its panels can take the drop. The computer offers it; a test offers
// its own.

#include <any>
#include <memory>
#include <string>

namespace engine {
class Control;
class Node;
}  // namespace engine

namespace xenopsy {

struct Damaged;

class ComputerLink {
public:
    // The computer of the level screen of `from`'s tree; null while there is none.
    static ComputerLink* of(const engine::Node* from);

    // One finding record on `object`, or (with `data` null) an object examined without
    // findings; `damage` is the row's text, `preposition` the display's connecting word.
    virtual void add_analyzed_data(engine::Node* object, const std::string& preposition, const std::string& damage,
                                   const Damaged* data) = 0;
    // Starts a drag of `data` at once, `preview` following the pointer.
    virtual void start_drag(std::any data, std::unique_ptr<engine::Control> preview) = 0;

protected:
    ComputerLink() = default;
    ~ComputerLink() = default;
};

}  // namespace xenopsy
