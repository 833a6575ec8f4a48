#pragma once

namespace tarvel {

// The window's fonts are Windows faces; these Linux faces have the same metrics.
void installFontSubstitutes();

}  // namespace tarvel
