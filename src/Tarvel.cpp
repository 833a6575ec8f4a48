// Tarvel: renames the photos of one folder with a common name and a running number.

#include "tarvela.h"
#include "widgets/fonts.h"
#include "widgets/german_qt_texts.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

bool hasDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;  // the user chose one
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "Tarvel braucht einen Bildschirm (kein DISPLAY gesetzt); ohne einen: xvfb-run %s\n", argv[0]);
        return 1;
    }
    QApplication application(argc, argv);
    application.setProperty("helpFile", "tarvelhelp");
    QApplication::setApplicationName("Tarvel");

    QTranslator qtTexts;
    tarvel::installGermanQtTexts(qtTexts);
    tarvel::installFontSubstitutes();

    tarvel::QtDesktop desktop;
    TForm1 form(desktop);
    form.show();
    application.exec();
    return 0;
}
