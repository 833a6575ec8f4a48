/*
 * Loads Qt's qtbase catalogue for German (Germany) from Qt's translations folder and installs it,
 * returning false if either step fails.
 */
#include "widgets/german_qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvel {

bool installGermanQtTexts(QTranslator& translator)
{
    // Once installed, the application holds only the translator's address, so the caller's object
    // must stay alive as long as the texts are used.
    if (!translator.load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

}  // namespace tarvel
