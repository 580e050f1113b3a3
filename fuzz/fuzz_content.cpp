// Every content loader on any bytes. The first byte picks the kind of file; the rest
// is written under that kind's name in a scratch content folder and loaded from there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/render/cursors.h"
#include "engine/time/animation_json.h"
#include "engine/ui/theme.h"
#include "game/records/body_layout.h"
#include "game/records/catalogue_loader.h"
#include "game/records/day_loader.h"
#include "game/records/game_tuning_loader.h"
#include "game/screens/main_menu.h"
#include "game/screens/splash_screen.h"

namespace {

namespace fs = std::filesystem;
using engine::ContentPaths;
using engine::FaultLog;

// `file` is the path under the content folder that the input is written to; `load` reads it back
// from there.
struct Kind {
    const char* file;
    std::function<void(const ContentPaths&, FaultLog&)> load;
};

// The shipped catalogue, for the days that refer to it.
const xenopsy::Catalogue& shipped_catalogue() {
    // Loaded on first use and then kept, so the cost is not paid again for each input.
    static const xenopsy::Catalogue catalogue = [] {
        xenopsy::Catalogue loaded;
        FaultLog log(FaultLog::Echo::quiet);
        xenopsy::load_catalogue(ContentPaths(XENOPSY_CONTENT_DIR), loaded, log);
        return loaded;
    }();
    return catalogue;
}

// A fresh catalogue for each input, so nothing carries over from the one before. The same loader
// serves all the catalogue files; the kind decides which of them holds the input.
void load_catalogue(const ContentPaths& paths, FaultLog& log) {
    xenopsy::Catalogue catalogue;
    xenopsy::load_catalogue(paths, catalogue, log);
}

const std::vector<Kind>& kinds() {
    namespace files = xenopsy::catalogue_files;
    // The position in this list is what an input's first byte selects, so inserting or reordering
    // entries sends saved inputs to other loaders.
    static const std::vector<Kind> all = {
        {xenopsy::GAME_TUNING_FILE,
         [](const ContentPaths& p, FaultLog& log) {
             xenopsy::GameTuning tuning;
             xenopsy::load_game_tuning(p, tuning, shipped_catalogue().ITEMS, log);
         }},
        {files::ALIENS, load_catalogue},
        {files::LIMBS, load_catalogue},
        {files::ORGANS, load_catalogue},
        {files::SKINS, load_catalogue},
        {files::DAMAGES, load_catalogue},
        {files::DISEASES, load_catalogue},
        {files::FEATURES, load_catalogue},
        {files::ITEMS, load_catalogue},
        {files::ICONS, load_catalogue},
        {"layouts/bodies/narl.json",
         [](const ContentPaths& p, FaultLog& log) { xenopsy::load_body_layout(p, "layouts/bodies/narl.json", log); }},
        {"days/day_00.json",
         [](const ContentPaths& p, FaultLog& log) {
             // A copy, so that whatever load_days does to its catalogue cannot reach the shared
             // one and change the result of later inputs.
             xenopsy::Catalogue catalogue = shipped_catalogue();
             xenopsy::load_days(p, catalogue, log);
         }},
        {xenopsy::MainMenuLayout::FILE,
         [](const ContentPaths& p, FaultLog& log) { xenopsy::load_main_menu_layout(p, log); }},
        {xenopsy::SplashLayout::FILE,
         [](const ContentPaths& p, FaultLog& log) { xenopsy::load_splash_layout(p, log); }},
        {"layouts/screens/loading_screen.json",
         [](const ContentPaths& p, FaultLog& log) {
             engine::load_animations_file(p.root() / "layouts/screens/loading_screen.json", "loading_screen.json", log);
         }},
        {engine::Theme::FILE,
         [](const ContentPaths& p, FaultLog& log) {
             engine::Theme::load(p.root() / engine::Theme::FILE, engine::Theme::FILE, log);
         }},
        {engine::Cursors::HOTSPOTS,
         [](const ContentPaths& p, FaultLog& log) { engine::Cursors::read_hotspots(p, log); }},
    };
    return all;
}

const fs::path& scratch() {
    static const fs::path root = [] {
        // The process id keeps fuzzers running side by side out of each other's files. The folders
        // are made once for all kinds, since opening a file for writing does not create its
        // folder.
        fs::path made = fs::temp_directory_path() / ("xenopsy_fuzz_content_" + std::to_string(::getpid()));
        for (const Kind& kind : kinds()) fs::create_directories((made / kind.file).parent_path());
        return made;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to pick a kind with.
    if (size == 0) return 0;
    // With the 17 kinds above, a first byte of 20 gives index 3, files::ORGANS.
    const Kind& kind = kinds()[data[0] % kinds().size()];
    const fs::path file = scratch() / kind.file;
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the loader opens it. A one-byte input writes an empty file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    FaultLog log(FaultLog::Echo::quiet);
    kind.load(ContentPaths(scratch()), log);
    // Removed so that the next input, perhaps of another kind, is loaded without this one beside
    // it.
    fs::remove(file);
    return 0;
}

// The kinds by index, for the script that makes the seed corpus: "<index> <file>".
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // When the variable is set, its value is the path the list is written to, and the process ends
    // before any fuzzing.
    if (const char* list = std::getenv("XENOPSY_FUZZ_LIST_KINDS")) {
        {
            // The inner block closes the stream before std::exit, which does not destroy local
            // objects and could leave the list unwritten.
            std::ofstream out(list);
            for (std::size_t i = 0; i < kinds().size(); ++i) out << i << " " << kinds()[i].file << "\n";
        }
        std::exit(0);
    }
    return 0;
}
