#pragma once

namespace tarvel {

// The desktop's start-up sound, or the bell where it has none; never waits
// for the sound and ignores every failure.
void playWarningSound();

}  // namespace tarvel
