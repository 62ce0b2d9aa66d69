// Letter case of the 8-bit (Windows-1252) texts the announcer works on: the accented
// letters have capitals too (platform/text/text_encoding.h).
#pragma once

#include "platform/text/text_encoding.h"
