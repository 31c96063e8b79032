#pragma once
// A scratch asset root for one test: files written here are found by resource
// name, and the log lines of the test are captured instead of echoed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

class TempAssetRoot {
  public:
    void setUpRoot() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gbwidgets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        gb::FileUtils::instance().reset();
        gb::FileUtils::instance().addRoot(m_root);
        gb::LogCapture::setEchoToStderr(false);
        gb::LogCapture::take();
    }

    void tearDownRoot() {
        gb::LogCapture::setEchoToStderr(true);
        gb::FileUtils::instance().reset();
        if (!m_root.empty()) std::filesystem::remove_all(m_root);
    }

    std::string write(const std::string& name, const std::string& content) {
        std::filesystem::path path = std::filesystem::path(m_root) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return name;
    }

    std::string pathOf(const std::string& name) const { return m_root + "/" + name; }

    std::vector<std::string> logLines() { return gb::LogCapture::take(); }

    // The one line a rejected file must leave: it names the file and the fault.
    void expectOneFaultLine(const std::string& file, const std::string& fault) {
        std::vector<std::string> lines = logLines();
        ASSERT_EQ(lines.size(), 1u) << file;
        EXPECT_NE(lines[0].find(file), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(fault), std::string::npos) << lines[0];
    }

    std::string m_root;
};

class DataFixture : public ::testing::Test, public TempAssetRoot {
  protected:
    void SetUp() override { setUpRoot(); }
    void TearDown() override { tearDownRoot(); }
};
