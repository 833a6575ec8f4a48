// A program run that sets a custom colour and ends, as a user's would: the
// test looks at what it leaves in the user's configuration.

#include "widgets/no_saved_settings.h"

#include <QApplication>
#include <QColorDialog>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2 || std::strcmp(argv[1], "--as-qt-does") != 0) tarvel::keepNoSettings();
    {
        QColorDialog dialog;
        QColorDialog::setCustomColor(0, QColor(12, 34, 56));
        dialog.accept();
    }
    return 0;
}
