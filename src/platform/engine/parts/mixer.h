// The sound device. Only the engine's own sources include this.
#pragma once

// The device is slow to open, so that waits for the first sound. Without one the game is silent, which is no error.
void AllowMixer();
void CloseMixer();
