/*
 * Holds the one shared set of places, built on first use.
 */
#include "editing/EditorPlaces.h"

EditorPlaces& EditorPlaces::current() {
    static EditorPlaces places;
    return places;
}
