/*
 * Declares the two-argument clamp on long that InningsShown calls.
 */
#pragma once

long Clamped(long v, long top);
