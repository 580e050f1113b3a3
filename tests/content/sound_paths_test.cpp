// The sounds code names are registered where they are declared, and the content
// check names the declaration of one whose file is gone.
#include "game/records/sound_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/content_check.h"
#include "game/singletons/sound_manager.h"
#include "planted_content.h"

using namespace xenopsy;
namespace fs = std::filesystem;

namespace {

struct PlantedSounds : PlantedContent {
    void SetUp() override { copy_in({"audio"}); }

    // Removes every file that could serve `path` (a recipe, a recording).
    void remove_sound(const std::string& path) {
        const fs::path wanted = root / path;
        for (const auto& entry : fs::directory_iterator(wanted.parent_path()))
            if (entry.path().stem() == wanted.stem()) fs::remove(entry.path());
    }
};

}  // namespace

TEST(CodeSounds, TheInterfaceSoundsAreRegistered) {
    const auto& all = code_sound_paths();
    for (const SoundPath* sound : {&SoundManager::CLICK_SOUND, &SoundManager::REFUSAL_SOUND, &SoundManager::TRACKS[0]})
        EXPECT_NE(std::find(all.begin(), all.end(), sound), all.end()) << sound->value();
    EXPECT_EQ(SoundManager::CLICK_SOUND.declared_at().rfind("game/singletons/sound_manager.h:", 0), 0u);
}

TEST_F(PlantedSounds, AMissingSoundIsNamedWithWhereCodeDeclaresIt) {
    ASSERT_FALSE(code_sound_paths().empty());
    for (const SoundPath* sound : code_sound_paths()) {
        SetUp();
        remove_sound(sound->value());
        const engine::FaultLog log = run_content_check(engine::ContentPaths(root));
        EXPECT_TRUE(has_fault(log, sound->declared_at(), "SoundPath", "\"" + sound->value() + "\" not found"))
            << "removed " << sound->value() << "; got:\n"
            << describe(log);
    }
}
