#pragma once
#include <cstdint>

// The result codes the player and recorder controls answer: 0 (or a count) for success,
// a negative code for a failure. The application turns them into words; the layer only
// answers them.
namespace vl::audio::code {

inline constexpr int32_t Ok = 0;
inline constexpr int32_t InvalidPlayer = -1;    // no such player, or the system is not started
inline constexpr int32_t OutOfRange = -3;       // a position or value outside what the sound allows
inline constexpr int32_t InvalidSoundFile = -6; // empty, damaged or not a sound at all
inline constexpr int32_t AlreadyInitialized = -14;
inline constexpr int32_t NoSoundLoaded = -20;
inline constexpr int32_t NotForThisFormat = -21;
inline constexpr int32_t NoValidDriver = -22; // the output or input device cannot be opened
inline constexpr int32_t CannotLoad = -23;    // a sound format the players do not read: convert it
inline constexpr int32_t TriggerExists = -33;
inline constexpr int32_t TriggerMissing = -34;
inline constexpr int32_t NotInitialized = -49;
inline constexpr int32_t InvalidInputDevice = -50;
inline constexpr int32_t InvalidInputFormat = -53;
inline constexpr int32_t RecorderBusy = -64;
inline constexpr int32_t NoTakeInMemory = -73;
inline constexpr int32_t NothingToStop = -100;
inline constexpr int32_t FileNotFound = -113;
inline constexpr int32_t PlayerBusy = -114;
inline constexpr int32_t IncoherentSession = -118;

} // namespace vl::audio::code
