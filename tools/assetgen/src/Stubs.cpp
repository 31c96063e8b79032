/*
 * Five content steps that currently register nothing with the generator.
 */
#include "Content.h"
namespace assetgen {
void addGameUi(Generator&) {}
void addScreens(Generator&) {}
void addAnimals(Generator&) {}
void addEffects(Generator&) {}
void addFonts(Generator&) {}
}  // namespace assetgen
