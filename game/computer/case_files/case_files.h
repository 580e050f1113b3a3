#pragma once
// The case-files tab of the computer: for every body that arrives on the table it
// offers the body's own case among decoys, one card each, in random order, and
// remembers the cases chosen for earlier bodies of the day so that none comes again.
// The computer's CASES tab holds it; it lives for one day, like the level screen.
//
// The level screen lets the report tool make the answers before anyone hears that a
// body started, so the list can tell from them whether the level presets the identity.

#include <memory>
#include <vector>

#include "engine/ui/control.h"
#include "game/computer/case_files/case_files_layout.h"
#include "game/records/text_keys.h"

namespace engine {
class Label;
class Resources;
}  // namespace engine

namespace xenopsy {

struct BodyParams;
struct CaseParams;
class NewCaseCard;

class CaseFiles : public engine::Control {
public:
    static constexpr const char* NODE_NAME = "Cases";
    // The line shown before any case is offered.
    static inline const TextKey NO_CASES{"NO_CASES"};

    CaseFiles(const CaseFilesLayout& layout, engine::Resources* resources);

    // --- the pool
    // The cases offered for the body on the table, in display order.
    std::vector<std::shared_ptr<const CaseParams>> lost_array;
    // The cases chosen for earlier bodies of the day; never offered again.
    std::vector<std::shared_ptr<const CaseParams>> found_array;
    // The body's own case; the level's CASE shares it.
    std::shared_ptr<const CaseParams> correct;

    std::vector<NewCaseCard*> get_cards() const;
    engine::Control& get_list() const { return *list_; }
    engine::Label& get_no_data() const { return *no_data_; }

    // --- a body starts and leaves
    void _update_list();
    void _remove_case();
    // The case of `body` (or, without one, a random case of today's species), with what
    // the authored `part_case` sets.
    std::shared_ptr<const CaseParams> correct_case(const BodyParams* body, const CaseParams* part_case) const;

    void ready() override;

private:
    void show_cards();

    CaseFilesLayout layout_;
    engine::Resources* resources_;
    engine::Control* list_;
    engine::Label* no_data_;
};

}  // namespace xenopsy
