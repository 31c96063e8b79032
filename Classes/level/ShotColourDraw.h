#pragma once
// The colour of a new bubble for the cannon, drawn from the colours on the
// board. No colour comes three times running while there is another.
#include <vector>

class ShotColourDraw {
  public:
    using Random = long (*)();

    // `inside`: the distinct plain colours of the bubbles whose homes lie in
    // the play area, in key order; `wholeBoard`: the same for every bubble,
    // asked only when `inside` leaves nothing. `gunCode` (0 for none) is left
    // out while two colours or more remain. An empty board gives colour 1.
    int draw(std::vector<int> inside, const std::vector<int>& wholeBoard, int gunCode,
             Random random);
    // The run of equal colours drawn last (all entries the same colour).
    const std::vector<int>& recentRun() const { return m_recent; }

  private:
    std::vector<int> m_recent;
};
