/*
 * Passes an innings count through the shared clamp with 99.
 */
#include "clamps.h"

long InningsShown(long innings) { return Clamped(innings, 99); }
