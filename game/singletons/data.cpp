/*
 * Makes the catalogue a node of the scene tree, found through of(), and binds its text lookup `tr`
 * to the translation service when the node enters the tree.
 */
#include "game/singletons/data.h"

#include "engine/core/scene_tree.h"
#include "engine/text/translation.h"
#include "game/singletons/singleton.h"

namespace xenopsy {

Data& Data::of(const engine::Node& from) { return singleton_of<Data>(from.get_tree()); }
Data& Data::of(const engine::SceneTree& tree) { return singleton_of<Data>(&tree); }

Data::Data(Catalogue catalogue) : engine::Node(NODE_NAME), Catalogue(std::move(catalogue)) {}

// Without a translation service, `tr` stays as the catalogue brought it.
void Data::enter_tree() {
    // The service outlives every node, so the catalogue may keep it.
    if (const engine::Translation* translation = get_tree()->find_service<engine::Translation>())
        tr = [translation](std::string_view key) { return translation->tr(key); };
}

}  // namespace xenopsy
