/*
 * Runs the base init first, then reads row and col from m_root if it is not null.
 */
#include "AppConfig.h"

#include "JsonFile.h"

int AppConfig::init() {
    kbConfig::init();
    if (!m_root.isNull()) {
        m_row = JsonFile::readInt(m_root, "row", kConfigFile);
        m_col = JsonFile::readInt(m_root, "col", kConfigFile);
    }
    return 0;
}
