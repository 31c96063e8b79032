/*
 * Formats integers as decimal text for the shop, so 50 becomes "50" or "50%".
 */
#include "ShopTexts.h"

std::string ShopTexts::number(int value) {
    return std::to_string(value);
}

std::string ShopTexts::percent(int value) {
    return std::to_string(value) + "%";
}
