#pragma once
// Each module registers the files it owns with the generator.
#include "Generator.h"

namespace assetgen {

void addSounds(Generator& gen);
void addBubbleArt(Generator& gen);
void addGameUi(Generator& gen);
void addScreens(Generator& gen);
void addAnimals(Generator& gen);
void addEffects(Generator& gen);
void addFonts(Generator& gen);
void addShop(Generator& gen);

}  // namespace assetgen
