#pragma once

#include "core/FileUtils.h"
#include "core/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

// A fresh folder per test, set as the writable folder, with the file utilities and log sinks restored afterwards.
// It also collects asset faults so that a test can ask for exactly one line about a broken file.
class Scratch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / (std::string("tazmel-") + info->test_suite_name() + "-" +
                                                          info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        auto& files = engine::FileUtils::shared();
        savedPaths_ = files.getSearchPaths();
        savedRoot_ = files.getAssetRoot();
        files.setSearchPaths({});
        files.setAssetRoot(root_.string());
        files.setWritablePath(root_.string() + "/save");
        engine::setLogSink([this](const std::string& line) { logs.push_back(line); });
        engine::setProblemSink([this](engine::Problem kind, const std::string& text) {
            if (kind == engine::Problem::MissingAsset)
                faults.push_back(text);
        });
    }

    void TearDown() override
    {
        engine::setLogSink(nullptr);
        engine::setProblemSink(nullptr);
        auto& files = engine::FileUtils::shared();
        files.setSearchPaths(savedPaths_);
        files.setAssetRoot(savedRoot_);
        files.setWritablePath({});
        std::filesystem::remove_all(root_);
    }

    // Writes a file under the scratch folder, making its folders; returns its full path.
    std::string put(const std::string& relative, const std::string& content)
    {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    std::string root() const { return root_.string(); }

    std::vector<std::string> logs;
    std::vector<std::string> faults;

private:
    std::filesystem::path root_;
    std::vector<std::string> savedPaths_;
    std::string savedRoot_;
};
