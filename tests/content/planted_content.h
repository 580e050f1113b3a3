#pragma once
// A scratch copy of parts of the shipped content, to plant one fault at a time in,
// and the ways to look for the fault the check reports.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "engine/content/fault_log.h"

inline const std::filesystem::path content_root = XENOPSY_CONTENT_DIR;

inline std::string describe(const engine::FaultLog& log) {
    std::string all;
    for (const engine::ContentFault& fault : log.faults()) all += fault.line() + "\n";
    return all;
}

inline bool has_fault(const engine::FaultLog& log, const std::string& file, const std::string& field,
                      const std::string& problem) {
    return std::any_of(log.faults().begin(), log.faults().end(), [&](const engine::ContentFault& fault) {
        return fault.file == file && fault.field == field && fault.problem.find(problem) != std::string::npos;
    });
}

struct PlantedContent : testing::Test {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("xenopsy_planted_" + std::to_string(::getpid()) + "_" +
                                                  testing::UnitTest::GetInstance()->current_test_info()->name());

    // A fresh copy of these files and folders of the shipped content.
    void copy_in(std::initializer_list<const char*> parts) {
        namespace fs = std::filesystem;
        fs::remove_all(root);
        for (const char* part : parts) {
            fs::create_directories((root / part).parent_path());
            fs::copy(content_root / part, root / part, fs::copy_options::recursive);
        }
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Replaces the first `from` in a copied file with `to`.
    void replace(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(root / file);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const auto at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        content.replace(at, from.size(), to);
        std::ofstream(root / file) << content;
    }
};
