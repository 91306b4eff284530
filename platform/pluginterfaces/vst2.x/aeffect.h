#pragma once

// JUCE's wrapper asks for the interface under this name and the one beside it.
#include "../../Vst2.h"
