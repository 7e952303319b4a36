// The sound device. Only the engine's own sources include this.
#pragma once

// Without a device the game is silent, and that is no error.
void OpenMixer();
void CloseMixer();
