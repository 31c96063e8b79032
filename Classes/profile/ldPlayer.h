#pragma once
// One leaderboard neighbour as the host reported it.
#include <string>

struct ldPlayer {
    std::string name;
    std::string picture;  // avatar address; empty when none
    std::string score;    // digits
    std::string extra;    // kept as given
    int isMe = 0;         // above 0: the local player
};
