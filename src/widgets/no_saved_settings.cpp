#include "widgets/no_saved_settings.h"

#include <QSettings>

namespace tarvel {

void keepNoSettings()
{
    // Below /dev/null no folder can be made: reading finds nothing, writing fails quietly.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, "/dev/null/tarvel");
}

}  // namespace tarvel
