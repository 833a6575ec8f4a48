/*
 * Gives the captions of one submenu unique accelerators in two passes. The first pass keeps each
 * marked letter the first time it appears and strips the '&' from any later caption that repeats
 * it. The second pass gives every caption that is still unmarked the first free letter or digit.
 * Only ASCII letters and digits take part, compared without case. A caption whose marked character
 * is anything else keeps its marker and reserves nothing.
 */
#include "widgets/menu_accelerators.h"

#include <QSet>

namespace tarvel {
namespace {

bool takesPart(QChar c)
{
    // Upper-casing first makes 'a' and 'A' compete for the same key; 'ä' stays outside A–Z and
    // never takes part.
    const QChar upper = c.toUpper();
    return (upper >= u'0' && upper <= u'9') || (upper >= u'A' && upper <= u'Z');
}

// Position of the marked character, or -1; "&&" is a literal ampersand.
qsizetype markerAt(const QString& caption)
{
    // The loop stops before the last character, so a single '&' at the end marks nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

}  // namespace

QStringList settleAccelerators(const QStringList& captions)
{
    QStringList out = captions;
    QSet<QChar> taken;
    QList<qsizetype> needsOne;

    for (qsizetype item = 0; item < out.size(); ++item) {
        const qsizetype marked = markerAt(out[item]);
        if (marked < 0) {
            needsOne.append(item);
            continue;
        }
        const QChar c = out[item][marked].toUpper();
        if (!takesPart(c)) continue;
        if (!taken.contains(c)) {
            taken.insert(c);
        } else {
            // marked - 1 is the '&' itself. With "&Datei" then "&Drucken", the second becomes
            // "Drucken" and later takes 'r' as "D&rucken".
            out[item].remove(marked - 1, 1);
            needsOne.append(item);
        }
    }
    for (qsizetype item : needsOne) {
        QString& caption = out[item];
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar c = caption[i].toUpper();
            if (caption[i] == u'&' || !takesPart(c) || taken.contains(c)) continue;
            taken.insert(c);
            // Putting '&' in front of the chosen character marks it; a caption with no free
            // character stays unmarked.
            caption.insert(i, u'&');
            break;
        }
    }
    return out;
}

}  // namespace tarvel
