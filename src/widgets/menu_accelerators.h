#pragma once
#include <QStringList>

namespace tarvel {

// Makes the accelerator letters of one submenu unique: each item keeps its
// "&" letter while that is free; an item that lost it, or never had one, takes
// the first free letter or digit of its caption.
QStringList settleAccelerators(const QStringList& captions);

}  // namespace tarvel
