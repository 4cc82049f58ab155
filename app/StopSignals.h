#pragma once

namespace app {

/// Catches SIGTERM and SIGINT: instead of dying wherever it stands (perhaps between a save's write
/// and its rename), the game notes the signal and ends after the frame it is in.
void CatchStopSignals();

/// The signal that asked the game to stop, or 0.
int StopSignal();

}  // namespace app
