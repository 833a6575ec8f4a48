#pragma once

class QTranslator;

namespace tarvel {

// Qt's own buttons and dialogs in German, like the rest of the window.
// Returns whether the translation was found.
bool installGermanQtTexts(QTranslator& translator);

}  // namespace tarvel
