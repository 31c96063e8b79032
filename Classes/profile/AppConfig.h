#pragma once
// Adds the board's grid size to the application configuration.
#include "profile/kbConfig.h"

class AppConfig : public kbConfig {
  public:
    int init() override;

    int getRow() const { return m_row; }
    int getCol() const { return m_col; }

  protected:
    int m_row = 7;  // read and kept; nothing depends on it
    int m_col = 7;  // columns of every level grid and of the board
};
