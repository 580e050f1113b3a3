/*
 * Builds a body from its case record as it enters the tree: limbs from the species layout, then
 * features, limb damages, insides with organs and items, dirt, loose limbs in the tray, a job tag
 * and a wind effect. The order matters, because later steps ask whether a limb is severed and the
 * tag needs the insides to exist. Features, dirt and the occupation come from the record or, where
 * it has none, from random draws that begin on a day the game manager sets. Many parts compete for
 * free spots, so a part that finds none is left out.
 */
#include "game/body/body.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/render/materials/make_material.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "game/body/damage_mark.h"
#include "game/body/hologram.h"
#include "game/body/insides.h"
#include "game/body/item.h"
#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/records/body_content.h"
#include "game/records/case_params.h"
#include "game/singletons/body_level.h"
#include "game/singletons/data.h"
#include "game/singletons/free_spot.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"

namespace xenopsy {

namespace {

using engine::Sprite2D;

// The last byte is the alpha: 0x64 is 100 of 255, so tattoos and barcodes show at about 39 %.
constexpr engine::Color TATTOO_TINT = engine::Color::rgba8(0x2b, 0x2b, 0x2b, 0x64);
constexpr engine::Color JOB_ICON_TINT = engine::Color::rgba8(0x70, 0xe5, 0xe8);
constexpr engine::Vec2 JOB_ICON_OFFSET{0, -4};
constexpr float JOB_ICON_ROTATION = -11.7f;
constexpr float JOB_ICON_SCALE = 0.7f;
constexpr float JOB_ICON_SKEW = -46.0f;
constexpr int SOUL_DAYS[] = {21, 22};

// 3 chances in 6.
bool even_chance(engine::Random& random) {
    static const std::vector<int> draws{0, 0, 0, 1, 1, 1};
    return draws[static_cast<size_t>(random.pick_index(draws))] == 1;
}

// Features, damage marks and dirt are all placed under this one holder, the limb's picture.
engine::Node* spot_holder(Limb& limb) { return limb.get_image(); }

}  // namespace

Body::Body() : engine::Node2D(NODE_NAME) {}

// Collected afresh from the scene node's children, and empty before that node is made. The copies
// laid in the tray hang under its markers, so they are not listed here.
std::vector<Limb*> Body::get_limbs() const {
    std::vector<Limb*> found;
    if (!drop_parent) return found;
    for (const auto& child : drop_parent->get_children())
        if (auto* limb = dynamic_cast<Limb*>(child.get())) found.push_back(limb);
    return found;
}

void Body::enter_tree() {
    // A body that leaves the tree and enters again is not built twice. Without a record the flag
    // stays unset, so a later entry can still build it.
    if (assembled_ || !body_resource) return;
    assembled_ = true;
    data_ = &Data::of(*this);
    manager_ = &GameManager::of(*this);
    random_ = &get_tree()->random();
    resources_ = get_tree()->find_service<engine::Resources>();
    content_ = &BodyContent::of(*get_tree());
    assemble();
}

void Body::assemble() {
    // The species scene.
    auto species = data_->ALIENS.find(body_resource->alien);
    // An unknown species leaves the body without limbs. The steps below count on this return: they
    // look the species up again and use the result unchecked.
    if (species == data_->ALIENS.end()) return;
    const BodyLayout& layout = content_->layout(species->second.scene);
    drop_parent = make_child<engine::Node2D>("Scene");
    for (const LimbLayout& entry : layout.limbs) drop_parent->make_child<Limb>(entry, layout.shadow_offset, resources_);

    // Features go on before the damages, because a severed limb also turns the feature it already
    // carries into a hologram.
    add_features();
    add_limb_damages();
    add_insides();
    // Every view lists every limb, so the buttons wait for the last view.
    for (Limb* limb : get_limbs())
        if (Insides* view = limb->get_insides()) view->show_insides_btn();
    add_dirt();
    add_loose_limbs();
    add_job_tag();
    add_soul_wind();
}

// --- features

void Body::add_feature(Limb& limb, FeatureParams::TYPES kind) {
    auto feature = data_->FEATURES.find(kind);
    if (feature == data_->FEATURES.end()) return;
    auto sprite = std::make_unique<Sprite2D>("Feature");
    if (resources_) sprite->set_texture(resources_->load_texture(feature->second.shader));
    if (kind == FeatureParams::TYPES::TATTOO || kind == FeatureParams::TYPES::BARCODE)
        sprite->set_modulate(TATTOO_TINT);
    // A null result means the sprite was not placed, so the group is joined only afterwards.
    if (auto* placed = place_in_free_spot(*random_, *spot_holder(limb), std::move(sprite), spot_rules::has_any_child,
                                          NO_SPACE_FEATURE))
        placed->add_to_group("features");
}

void Body::add_features() {
    const auto& authored = body_resource->features;
    // Authored features rule out the random one: no number is drawn, and r_feature and r_limb stay
    // untouched.
    if (!authored.empty()) {
        for (Limb* limb : get_limbs()) {
            auto entry = authored.find(limb->limb);
            if (entry != authored.end()) add_feature(*limb, entry->second);
        }
        return;
    }
    // The day is tested first, so before feature_from_day the random sequence is not advanced.
    if (manager_->CURRENT_DAY < manager_->feature_from_day || !even_chance(*random_)) return;
    std::vector<FeatureParams::TYPES> kinds;
    for (const auto& [kind, _] : data_->FEATURES) kinds.push_back(kind);
    const std::vector<Limb*> all = get_limbs();
    if (kinds.empty() || all.empty()) return;
    // The drawn kind and limb are kept in r_feature and r_limb even if the sprite then finds no
    // spot.
    r_feature = kinds[static_cast<size_t>(random_->pick_index(kinds))];
    Limb* limb = all[static_cast<size_t>(random_->pick_index(all))];
    r_limb = limb->limb;
    add_feature(*limb, r_feature);
}

// --- damages on limbs

void Body::add_limb_damages() {
    const engine::Color species_tint = [&] {
        auto species = data_->ALIENS.find(body_resource->alien);
        auto colour = data_->COLORS.find(species->second.color);
        return colour == data_->COLORS.end() ? engine::WHITE : colour->second;
    }();
    for (Limb* limb : get_limbs()) {
        for (const auto& record : body_resource->damaged_limbs) {
            if (record->limb != limb->limb) continue;
            const DamageTypes::TYPES kind = record->damage;
            // Noted before a mark is placed, so the damage counts even when the limb has no room
            // to show it. A limb with two records gets both kinds.
            limb->damage.push_back(kind);
            // A missing limb gets no mark: its picture and any feature on it become holograms, and
            // its shadow goes.
            if (kind == DamageTypes::TYPES::SEVERED) {
                give_hologram(*limb->get_image(), content_->look);
                limb->get_shadow()->hide();
                if (auto* feature = limb->get_image()->find_child_as<Sprite2D>("Feature"))
                    give_hologram(*feature, content_->look);
                continue;
            }
            auto mark = std::make_unique<DamageMark>(damage_display_name(kind, data_->tr));
            auto catalogued = data_->DAMAGES.find(kind);
            if (resources_ && catalogued != data_->DAMAGES.end())
                mark->set_texture(resources_->load_texture(catalogued->second.shader));
            // Only these three kinds take the species' colour, or white when the species has none
            // catalogued; other marks keep the colours of their picture.
            if (kind == DamageTypes::TYPES::IMPACTED || kind == DamageTypes::TYPES::METAL_SHOT ||
                kind == DamageTypes::TYPES::METAL_STABBED)
                mark->set_modulate(species_tint);
            mark->add_to_group("damages");
            place_in_free_spot(*random_, *spot_holder(*limb), std::move(mark), spot_rules::holds_mark_of("damages", 2),
                               NO_SPACE_DAMAGE);
        }
    }
}

// --- insides

Insides* Body::make_insides(Limb& limb) {
    auto record = data_->LIMB_RECORDS.find(limb.limb);
    const LimbParams::TYPES kind = record == data_->LIMB_RECORDS.end() ? LimbParams::TYPES::NONE : record->second.type;
    auto view = std::make_unique<Insides>(limb.limb, kind, limb.get_picture(), content_->insides);
    view->add_to_group(Insides::GROUP);
    // Each view starts hidden; severed limbs get one as well, with its picture turned into a
    // hologram.
    view->set_visible(false);
    Insides* made = limb.add_child(std::move(view));
    if (limb.is_severed()) give_hologram(*made->get_image(), content_->look);
    return made;
}

void Body::add_organs(Limb& limb, Insides& view) {
    auto species = data_->ALIENS.find(body_resource->alien);
    for (const OrganSet& set : species->second.organs) {
        if (set.limb != limb.limb) continue;
        for (OrganParams::TYPES type : set.organs) {
            // The type is pushed before it is counted, so numbers start at 1 and run on across the
            // limbs: two organs of a type in one limb and a third in a later limb get 1, 2 and 3.
            // An organ that is not catalogued or not placed still uses up its number, so the later
            // ones keep theirs.
            seen_organs_.push_back(type);
            auto catalogued = data_->ORGANS.find(type);
            if (catalogued == data_->ORGANS.end()) continue;
            auto made = std::make_unique<Organ>(catalogued->second);
            made->number = static_cast<int>(std::count(seen_organs_.begin(), seen_organs_.end(), type));
            Organ* organ = place_in_free_spot(*random_, *view.get_organs(), std::move(made), spot_rules::has_any_child,
                                              NO_SPACE_ORGAN);
            if (!organ) continue;
            for (const auto& record : body_resource->damaged_organs) {
                // A record names its organ by type and by that running number, not by limb.
                if (record->organ != type || record->number != organ->number) continue;
                // Records are compared by address, so each is applied to one organ at most.
                if (std::find(consumed_.begin(), consumed_.end(), record.get()) != consumed_.end()) continue;
                // A record may carry a disease alone; it then adds neither a mark nor a damage.
                if (record->damage != DamageTypes::TYPES::NONE) {
                    organ->damage.push_back(record->damage);
                    if (record->damage == DamageTypes::TYPES::SEVERED) {
                        give_hologram(*organ->get_image(), content_->look);
                        organ->get_shadow()->hide();
                        // A missing organ leaves the group, while one with a mark stays in it.
                        organ->remove_from_group("draggable");
                    } else {
                        auto* mark =
                            organ->get_image()->make_child<DamageMark>(damage_display_name(record->damage, data_->tr));
                        auto damage = data_->DAMAGES.find(record->damage);
                        if (resources_ && damage != data_->DAMAGES.end())
                            mark->set_texture(resources_->load_texture(damage->second.shader));
                        mark->set_scale({ORGAN_MARK_SCALE, ORGAN_MARK_SCALE});
                    }
                }
                if (record->disease != DiseaseTypes::TYPES::NONE) organ->disease.push_back(record->disease);
                consumed_.push_back(record.get());
            }
            // Either list is enough: an organ with a disease and no visible mark is DAMAGED too.
            organ->condition = organ->damage.empty() && organ->disease.empty() ? OrganParams::CONDITIONS::HEALTHY
                                                                               : OrganParams::CONDITIONS::DAMAGED;
        }
    }
}

void Body::add_insides() {
    for (Limb* limb : get_limbs()) {
        Insides* view = make_insides(*limb);
        // The organs are spread at random first; the limb's item then takes a slot they left
        // empty.
        add_organs(*limb, *view);
        auto inside = body_resource->items_inside.find(limb->limb);
        if (inside == body_resource->items_inside.end() || !inside->second) continue;
        // The first free slot in slot order; none free leaves it out without a word.
        for (const auto& slot : view->get_organs()->get_children()) {
            if (slot->get_child_count() > 0) continue;
            slot->add_child(std::make_unique<Item>(inside->second.get()));
            break;
        }
    }
}

// --- dirt

void Body::add_dirt_mark(Limb& limb) {
    auto mark = std::make_unique<DamageMark>(DamageMark::DIRT_NAME);
    const auto choice = static_cast<size_t>(random_->range_int(0, std::size(DIRT_IMAGES) - 1));
    if (resources_) mark->set_texture(resources_->load_texture(DIRT_IMAGES[choice]));
    mark->add_to_group("cleanable");
    place_in_free_spot(*random_, *spot_holder(limb), std::move(mark), spot_rules::holds_mark_of("cleanable", 3),
                       NO_SPACE_DIRT);
}

void Body::add_dirt() {
    const auto& authored = body_resource->dirt;
    if (!authored.empty()) {
        for (Limb* limb : get_limbs()) {
            if (limb->is_severed()) continue;
            // An entry listed twice asks for two marks on that limb; severed limbs were passed
            // over above.
            for (LimbParams::LIMBS entry : authored)
                if (entry == limb->limb) add_dirt_mark(*limb);
        }
        return;
    }
    if (manager_->CURRENT_DAY < manager_->dirt_from_day) return;
    const std::vector<Limb*> all = get_limbs();
    const int64_t count = random_->range_int(0, 3);
    for (int64_t i = 0; i < count && !all.empty(); ++i) {
        // The limb is drawn anew each round, so one limb can collect several marks.
        Limb* limb = all[static_cast<size_t>(random_->pick_index(all))];
        // A draw that hits a missing limb is lost.
        if (!limb->is_severed()) add_dirt_mark(*limb);
    }
}

// --- loose limbs in the tray

// A long limb that would overhang its slot is laid smaller.
float Body::loose_limb_scale(const Limb& limb, engine::Vec2 slot) {
    const auto& picture = limb.get_image()->get_texture();
    // Covers a missing picture, which could not be measured, and a slot without a size, which
    // would give a scale of zero or less.
    if (!picture || slot.x <= 0 || slot.y <= 0) return LOOSE_LIMB_SCALE;
    const engine::Vec2 size = picture->size();
    // The smallest value fits both sides and keeps the proportions: a picture of 400 by 100 in a
    // slot of 100 by 50 gives 0.25 and 0.5, so 0.25 is used unless LOOSE_LIMB_SCALE is smaller
    // still.
    return std::min({LOOSE_LIMB_SCALE, slot.x / size.x, slot.y / size.y});
}

void Body::take_loose_limbs() {
    for (const engine::NodeRef<Limb>& ref : loose_limbs_) {
        Limb* limb = ref.get();
        // A limb may have been freed since it was laid out; its reference then gives null.
        if (!limb) continue;
        // Read before the parent changes and turned into this body's space afterwards, so the limb
        // stays where it lay.
        const engine::Vec2 at = limb->get_global_position();
        limb->reparent(this);
        limb->set_position(to_local(at));
    }
    loose_limbs_.clear();
}

void Body::add_loose_limbs() {
    auto* level = BodyLevel::of(this);
    engine::Node2D* tray = level ? level->get_item_tray() : nullptr;
    if (body_resource->limbs.empty() || !tray) return;
    // They leave the tray with the body, before the next body lays its own there.
    Global::of(*this).level_finished.connect(
        this, [this] { take_loose_limbs(); }, engine::ConnectFlags::OneShot);
    auto species = data_->ALIENS.find(body_resource->alien);
    const BodyLayout& layout = content_->layout(species->second.scene);
    for (Limb* limb : get_limbs()) {
        if (!limb->is_severed()) continue;
        const LimbLayout* entry = layout.find(limb->limb);
        // A limb is laid out only if it is both severed on the body and listed in the record;
        // listing it twice lays two copies.
        for (LimbParams::LIMBS wanted : body_resource->limbs) {
            if (wanted != limb->limb || !entry) continue;
            // The first marker without a child is taken. The copy hung there fills it, so the next
            // search moves on to the next marker.
            engine::Node* marker = nullptr;
            for (const auto& child : tray->get_children())
                if (child->get_child_count() == 0 && dynamic_cast<engine::Node2D*>(child.get())) {
                    marker = child.get();
                    break;
                }
            if (!marker) break;
            // A new limb is built from the layout, and the one on the body stays in place as a
            // hologram.
            auto copy = std::make_unique<Limb>(*entry, layout.shadow_offset, resources_);
            copy->set_position({0, 0});
            const float scale = loose_limb_scale(*copy, level->get_item_slot_size());
            copy->set_scale({scale, scale});
            Limb* loose = marker->add_child(std::move(copy));
            loose_limbs_.push_back(loose->ref<Limb>());
            loose->get_image()->show();
            loose->get_shadow()->show();
            Insides* view = make_insides(*loose);
            // Healthy organs, numbered 0, each in the slot of its place in the set.
            for (const OrganSet& set : species->second.organs) {
                if (set.limb != limb->limb) continue;
                // Organ j goes into slot j and the shorter list sets the end: four organs and
                // three slots leave the fourth out. An organ that is not catalogued leaves its
                // slot empty.
                for (size_t j = 0; j < set.organs.size() && j < view->get_organs()->get_child_count(); ++j) {
                    auto catalogued = data_->ORGANS.find(set.organs[j]);
                    if (catalogued == data_->ORGANS.end()) continue;
                    view->get_organs()->get_child(j)->add_child(std::make_unique<Organ>(catalogued->second));
                }
            }
        }
    }
}

// --- occupation and job tag

void Body::add_job_tag() {
    using O = CaseParams::OCCUPATIONS;
    O choice = O::NONE;
    bool chance = false;
    // An authored occupation is certain to be used, whatever the day; a drawn one still has to win
    // an even chance. Before occupation_from_day the choice stays NONE.
    if (body_resource->occupation != O::NONE) {
        choice = body_resource->occupation;
        chance = true;
    } else if (manager_->CURRENT_DAY >= manager_->occupation_from_day) {
        std::vector<O> working;
        for (O occupation : enum_members<O>())
            if (occupation != O::NONE && occupation != O::UNEMPLOYED) working.push_back(occupation);
        choice = working[static_cast<size_t>(random_->pick_index(working))];
        chance = even_chance(*random_);
    }
    const ItemParams* tag_record = data_->job_tag();
    if (!chance || choice == O::UNEMPLOYED || choice == O::NONE || !tag_record) {
        // Without a tag to lay, the body counts as UNEMPLOYED, even if an occupation was drawn
        // above.
        r_occup = O::UNEMPLOYED;
        return;
    }
    // Set before the tag is placed, so the occupation holds even when no slot is free for it.
    r_occup = choice;
    std::vector<Insides*> views;
    // The group is searched over the whole tree, so the insides of the copies in the tray can be
    // drawn as well. This is why the loose limbs are laid out first.
    for (engine::Node* node : get_tree()->get_nodes_in_group(Insides::GROUP))
        if (auto* view = dynamic_cast<Insides*>(node)) views.push_back(view);
    if (views.empty()) return;
    Insides* view = views[static_cast<size_t>(random_->pick_index(views))];
    auto* limb = dynamic_cast<Limb*>(view->get_parent());
    Item* tag = place_in_free_spot(*random_, *view->get_organs(), std::make_unique<Item>(tag_record),
                                   spot_rules::has_any_child, NO_SPACE_JOB_TAG);
    if (!tag) return;
    auto* icon = tag->get_image()->make_child<Sprite2D>("OccupationIcon");
    auto icon_path = data_->OCCUPATION_ICONS.find(r_occup);
    if (resources_ && icon_path != data_->OCCUPATION_ICONS.end())
        icon->set_texture(resources_->load_texture(icon_path->second));
    icon->set_modulate(JOB_ICON_TINT);
    icon->set_offset(JOB_ICON_OFFSET);
    icon->set_rotation_degrees(JOB_ICON_ROTATION);
    icon->set_scale({JOB_ICON_SCALE, JOB_ICON_SCALE});
    // The skew is given in radians, unlike the rotation above: -46 degrees become about -0.80.
    icon->set_skew(float(JOB_ICON_SKEW * engine::PI / 180.0));
    tag->item_desc = data_->get_occupation(r_occup);
    // Inside a missing limb the tag is missing too: it shows as a hologram without a shadow and
    // leaves the draggable group.
    if (limb && limb->is_severed()) {
        give_hologram(*tag->get_image(), content_->look);
        tag->get_shadow()->hide();
        tag->remove_from_group("draggable");
        tag->is_severed = true;
    }
}

// --- the wind on a "Soul" case

void Body::add_soul_wind() {
    const int day = manager_->CURRENT_DAY;
    if (std::find(std::begin(SOUL_DAYS), std::end(SOUL_DAYS), day) == std::end(SOUL_DAYS)) return;
    auto* level = BodyLevel::of(this);
    const CaseParams* case_ = level ? level->get_level_case() : nullptr;
    // The search heeds upper and lower case and finds "Soul" anywhere in the name; only the
    // picture of TORSO_1 then gets the wind material.
    if (!case_ || case_->name.find("Soul") == std::string::npos) return;
    for (Limb* limb : get_limbs())
        if (limb->limb == LimbParams::LIMBS::TORSO_1) limb->get_image()->material = engine::make_material("wind");
}

}  // namespace xenopsy
