/*
 * Registers three font family names with substitute faces, which Qt uses whenever a named face is
 * missing.
 */
#include "widgets/fonts.h"

#include <QFont>

namespace tarvel {

void installFontSubstitutes()
{
    QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

}  // namespace tarvel
