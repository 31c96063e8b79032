/*
 * Formats one number into a text, cut at 63 characters.
 */
#include "screens/shop/ShopTexts.h"

#include <cstdio>

std::string ShopTexts::withNumber(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
