#include "game/singletons/data.h"

#include "game/singletons/singleton.h"

namespace xenopsy {

Data* Data::of(const engine::Node* from) { return find_singleton<Data>(from); }
Data* Data::of(const engine::SceneTree& tree) { return find_singleton<Data>(&tree); }

Data::Data(Catalogue catalogue) : engine::Node(NODE_NAME), Catalogue(std::move(catalogue)) {}

}  // namespace xenopsy
