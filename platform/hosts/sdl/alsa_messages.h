#pragma once
// ALSA, which SDL loads to look for a sound device, prints its own lines on standard
// error when there is none. The programs say so in one line of their own instead.

namespace platform {

// Gives ALSA's library, when the system has it, an error handler that prints nothing.
// Call before SDL opens its audio; harmless when ALSA is absent or never used.
void quiet_alsa_messages();

}  // namespace platform
