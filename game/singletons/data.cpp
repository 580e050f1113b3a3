#include "game/singletons/data.h"

#include "engine/core/scene_tree.h"
#include "engine/text/translation.h"
#include "game/singletons/singleton.h"

namespace xenopsy {

Data* Data::of(const engine::Node* from) { return find_singleton<Data>(from); }
Data* Data::of(const engine::SceneTree& tree) { return find_singleton<Data>(&tree); }

Data::Data(Catalogue catalogue) : engine::Node(NODE_NAME), Catalogue(std::move(catalogue)) {}

void Data::enter_tree() {
    // The service outlives every node, so the catalogue may keep it.
    if (const engine::Translation* translation = tree()->service<engine::Translation>())
        tr = [translation](std::string_view key) { return translation->tr(key); };
}

}  // namespace xenopsy
