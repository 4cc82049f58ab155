/*
 * Sets the engine's shared frame rate target once, at start-up.
 */
#include "level/Fps.h"

#include "platform/core/Engine.h"

void Fps::Started() { engine().time().targetFrameRate = 60; }
