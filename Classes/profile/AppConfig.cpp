#include "profile/AppConfig.h"

#include "common/JsonFile.h"

namespace {

// Far beyond any board; larger values are typos that would only waste memory.
constexpr int kMaxGridSide = 1000;

}  // namespace

int AppConfig::init() {
    kbConfig::init();
    if (!m_root.isNull()) {
        m_row = JsonFile::readInt(m_root, "row", kConfigFile, 1, kMaxGridSide, m_row);
        m_col = JsonFile::readInt(m_root, "col", kConfigFile, 1, kMaxGridSide, m_col);
    }
    return 0;
}
