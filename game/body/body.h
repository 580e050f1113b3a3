#pragma once
// The body on the examination table, built in one pass from its record the moment it
// enters the scene: the species' limbs, features, damage marks and dirt on them, the
// holograms of missing limbs, an insides view per limb with its organs and items,
// loose copies of severed limbs in the item tray (they go with the body when it leaves),
// and the job tag. Nothing is rebuilt afterwards; the tools and the grading work on
// what is made here.
//
// Random choices come from the tree's one seeded random source (seeded from the clock
// in play, by --seed otherwise), so a seeded run lays out the same bodies again.

#include <memory>
#include <vector>

#include "engine/core/node_ref.h"
#include "engine/scene2d/node2d.h"
#include "game/records/body_params.h"

namespace engine {
class Random;
class Resources;
}  // namespace engine

namespace xenopsy {

class BodyContent;
class Catalogue;
class GameManager;
class Insides;
class Item;
class Limb;
class Organ;

class Body : public engine::Node2D {
public:
    static constexpr const char* NODE_NAME = "Body";
    static constexpr float ORGAN_MARK_SCALE = 1.5f;
    static constexpr float LOOSE_LIMB_SCALE = 0.6f;
    static constexpr const char* DIRT_IMAGES[] = {"images/features/dirt_1.png", "images/features/dirt_2.png",
                                                  "images/features/dirt_3.png"};

    Body();

    std::shared_ptr<const BodyParams> body_resource;
    engine::Node2D* drop_parent = nullptr;
    FeatureParams::TYPES r_feature = FeatureParams::TYPES::NONE;
    LimbParams::LIMBS r_limb = LimbParams::LIMBS::NONE;
    CaseParams::OCCUPATIONS r_occup = CaseParams::OCCUPATIONS::NONE;

    const BodyParams* get_scan_data() const { return body_resource.get(); }
    // The species scene's limbs, in scene order.
    std::vector<Limb*> get_limbs() const;

    void enter_tree() override;

private:
    void assemble();
    void add_features();
    void add_feature(Limb& limb, FeatureParams::TYPES kind);
    void add_limb_damages();
    void add_insides();
    void add_organs(Limb& limb, Insides& view);
    void add_dirt();
    void add_dirt_mark(Limb& limb);
    void add_loose_limbs();
    static float loose_limb_scale(const Limb& limb, engine::Vec2 slot);
    // Moves the loose limbs from the tray onto the body, where they stay in place and go with it.
    void take_loose_limbs();
    void add_job_tag();
    void add_soul_wind();
    Insides* make_insides(Limb& limb);

    const Catalogue* data_ = nullptr;
    GameManager* manager_ = nullptr;
    engine::Random* random_ = nullptr;
    engine::Resources* resources_ = nullptr;
    BodyContent* content_ = nullptr;
    bool assembled_ = false;
    std::vector<OrganParams::TYPES> seen_organs_;
    std::vector<const DamagedOrgans*> consumed_;
    std::vector<engine::NodeRef<Limb>> loose_limbs_;
};

}  // namespace xenopsy
