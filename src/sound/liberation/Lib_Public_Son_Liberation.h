#pragma once

// The release of the sound devices when the program ends.
namespace vl::sound {

// At the main window's unload: stops every player and stream of the five outputs and of the
// editor's output, restarts the DirectX player controls' sound system so that they let go of
// their devices, stops and releases the sound-card pipes, unregisters the program from the
// sound-card driver and frees its library. A failed step is reported and the release goes on.
void CloseSoundRessource();

} // namespace vl::sound
