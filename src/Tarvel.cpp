// Tarvel: renames the photos of one folder with a common name and a running number.

#include "command_line.h"
#include "renaming/memory_reuse.h"
#include "tarvela.h"
#include "widgets/fonts.h"
#include "widgets/no_saved_settings.h"
#include "widgets/german_qt_texts.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <vector>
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

const char* programName = "tarvel";
QtMessageHandler qtHandler = nullptr;

void tellNoDisplay()
{
    std::fprintf(stderr, "Tarvel braucht einen Bildschirm (kein DISPLAY gesetzt); ohne einen: xvfb-run %s\n", programName);
}

struct HeldMessage {
    QtMsgType type;
    QString message;
};
std::vector<HeldMessage> heldMessages;

// A display that is named but does not answer ends Qt's start with a fatal
// message and an abort; the user gets the same German line as without one,
// and none of Qt's English ones.
void onStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        tellNoDisplay();
        std::_Exit(1);
    }
    heldMessages.push_back({type, message});
}

}  // namespace

int main(int argc, char** argv)
{
    programName = argv[0];
    const tarvel::CommandLine commandLine = tarvel::readCommandLine({argv + 1, argv + argc});
    switch (commandLine.action) {
    case tarvel::CommandLine::Action::Help: std::fputs(tarvel::helpText().c_str(), stdout); return 0;
    case tarvel::CommandLine::Action::Version: std::fputs(tarvel::versionText().c_str(), stdout); return 0;
    case tarvel::CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s\n", commandLine.refusal.c_str());
        return tarvel::kExitWrongCommandLine;
    case tarvel::CommandLine::Action::Start: break;
    }
    if (commandLine.folder) {
        const std::string refusal = tarvel::enterStartFolder(*commandLine.folder);
        if (!refusal.empty()) {
            std::fprintf(stderr, "%s\n", refusal.c_str());
            return tarvel::kExitWrongCommandLine;
        }
    }
    tarvel::reuseFreedMemory();
    if (!hasDisplay()) {
        tellNoDisplay();
        return 1;
    }
    qtHandler = qInstallMessageHandler(onStartMessage);
    // Qt sees only the program's name: a folder called "-style" is a folder.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& held : heldMessages) qtHandler(held.type, QMessageLogContext(), held.message);
    heldMessages.clear();
    application.setProperty("helpFile", "tarvelhelp");
    QApplication::setApplicationName("Tarvel");
    // Lets Wayland desktops match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(TARVEL_APP_ID);

    QTranslator qtTexts;
    tarvel::installGermanQtTexts(qtTexts);
    tarvel::installFontSubstitutes();
    tarvel::keepNoSettings();

    tarvel::QtDesktop desktop;
    TForm1 form(desktop);
    form.show();
    application.exec();
    return 0;
}
