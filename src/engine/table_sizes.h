#pragma once
// The sizes of the engine's sub-layer and interface tables.

namespace vaprix {

inline constexpr int kMaxSubLayers = 30;                    // a cut past this stops the run
inline constexpr int kMaxInterfaceSlots = kMaxSubLayers + 1;

} // namespace vaprix
