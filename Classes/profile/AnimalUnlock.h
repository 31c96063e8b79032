#pragma once
// How the lion and the cat are freed: by rewarded videos. The video that finds
// the count of videos watched at an animal's mark frees that animal.
#include "profile/GlobalData.h"

namespace AnimalUnlock {
constexpr const char* kShownAdsKey = "SHOWN_AD_TIMES";
constexpr int kLionAdMark = 9;
constexpr int kCatAdMark = 19;

// The count at which a video frees the animal; -1 for the penguin, owned from the start.
constexpr int adMark(ANIMAL_KINDS animal) {
    return animal == ANIMAL_LION ? kLionAdMark : animal == ANIMAL_CAT ? kCatAdMark : -1;
}
// Videos still to watch to free the animal; 0 when no video frees it any more.
constexpr int videosToFree(ANIMAL_KINDS animal, int shownAds) {
    return adMark(animal) >= shownAds ? adMark(animal) - shownAds + 1 : 0;
}
}  // namespace AnimalUnlock
