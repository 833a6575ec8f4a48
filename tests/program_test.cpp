// The program as a user starts it: what it leaves behind and what it says.

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts from the caller's environment, but points HOME and XDG_CONFIG_HOME into the given
// temporary folder so anything a child writes as settings lands there and can be searched, and
// sets the offscreen Qt platform so a window can be made without a display.
QProcessEnvironment environmentWith(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

struct Outcome {
    int code = -1;  // -1: still running after 20 s, -2: crashed
    QString output, errors;
};

// Waits at most 20 seconds and reads both streams as UTF-8 only after the child has ended. A
// timeout returns the untouched Outcome (code -1, empty streams), and a crash becomes -2, so
// neither can be mistaken for a real exit code.
Outcome run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
            const QString& workingFolder = {}, bool asNobody = false)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    // The modifier runs in the child between fork and exec. The group has to be dropped before the
    // user, because an unprivileged user may no longer call setgid; exit code 77 tells the caller
    // that the switch failed.
    if (asNobody)
        process.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
        });
    process.start(program, arguments);
    Outcome outcome;
    if (!process.waitForFinished(20000)) return outcome;
    outcome.output = QString::fromUtf8(process.readAllStandardOutput());
    outcome.errors = QString::fromUtf8(process.readAllStandardError());
    outcome.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    return outcome;
}

// No screen at all: whatever needs none must not ask for one.
QProcessEnvironment withoutScreen(const QTemporaryDir& home)
{
    QProcessEnvironment environment = environmentWith(home);
    // Removing all three leaves Qt with no platform to pick, so a program that asks for a screen
    // here fails.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
    return environment;
}

// Passing an error code makes a folder that cannot be opened yield false instead of throwing;
// symlinks and folders alone do not count.
bool anyFileIn(const QString& folder)
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.toStdString(), ignored))
        if (entry.is_regular_file()) return true;
    return false;
}

}  // namespace

TEST(Program, KeepsNoSettingsBetweenRuns)
{
    // Two separate homes, so the probe's two modes cannot see each other's files.
    QTemporaryDir asQtDoes, ours;
    // Without our care, Qt writes the custom colours when the program ends.
    ASSERT_EQ(run(SETTINGS_PROBE, {"--as-qt-does"}, environmentWith(asQtDoes)).code, 0);
    // Checks the guard itself: if Qt stopped writing these files, the second half would pass
    // without proving anything.
    ASSERT_TRUE(anyFileIn(asQtDoes.path())) << "the probe no longer shows what it guards against";
    ASSERT_EQ(run(SETTINGS_PROBE, {}, environmentWith(ours)).code, 0);
    EXPECT_FALSE(anyFileIn(ours.path()));
}

TEST(Program, ADisplayWithoutServerGetsTheGermanLine)
{
    QTemporaryDir home;
    QProcessEnvironment environment = environmentWith(home);
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    // A display number is set, but no server answers on it.
    environment.insert("DISPLAY", ":77");
    const Outcome outcome = run(TARVEL_PROGRAM, {}, environment);
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.errors, QString("Tarvel braucht einen Bildschirm (kein DISPLAY gesetzt); ohne einen: xvfb-run ") +
                          TARVEL_PROGRAM + "\n");
}

TEST(Program, HelpAndVersionNeedNoScreen)
{
    QTemporaryDir home;
    const Outcome help = run(TARVEL_PROGRAM, {"--help"}, withoutScreen(home));
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.output.startsWith("Aufruf: tarvel [ORDNER]\n")) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains("--version    die Version zeigen und beenden")) << help.output.toStdString();
    EXPECT_EQ(help.errors, "");
    const Outcome version = run(TARVEL_PROGRAM, {"--version"}, withoutScreen(home));
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.output, "Tarvel 3.0\n");
}

// A wrong command line ends with code 2 before any window: without a screen
// the program would otherwise end with 1.
TEST(Program, AWrongCommandLineIsOneGermanLineAndCodeTwo)
{
    QTemporaryDir home, place;
    ASSERT_TRUE(place.isValid());
    const std::string root = place.path().toStdString();
    ::chmod(root.c_str(), 0755);
    std::ofstream(root + "/bild.jpg") << "x";
    std::filesystem::create_directory(root + "/geheim");
    ::chmod((root + "/geheim").c_str(), 0311);  // can be entered, not read
    // Each case pairs a command line with the exact stderr line. asNobody runs that case as an
    // unprivileged user, because root could read the 0311 folder anyway.
    const struct {
        QStringList arguments;
        bool asNobody;
        QString line;
    } cases[] = {
        {{"fehlt"}, false, "tarvel: Den Ordner „fehlt“ gibt es nicht."},
        {{""}, false, "tarvel: Den Ordner „“ gibt es nicht."},
        {{"bild.jpg"}, false, "tarvel: „bild.jpg“ ist kein Ordner."},
        {{"geheim"}, true, "tarvel: Der Ordner „geheim“ kann nicht geöffnet werden: Dateizugriff verweigert."},
        {{".", ".."}, false, "tarvel: Bitte höchstens einen Ordner angeben. Hilfe gibt „tarvel --help“."},
        {{"-platform", "xcb"}, false, "tarvel: Unbekannte Option „-platform“. Hilfe gibt „tarvel --help“."},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(TARVEL_PROGRAM, c.arguments, withoutScreen(home), place.path(), c.asNobody);
        // 77 comes from the modifier in run() and means the user switch failed. GTEST_SKIP leaves
        // the whole test, so the cases after it are not run either.
        if (outcome.code == 77) GTEST_SKIP() << "the user nobody (65534) cannot be taken on";
        EXPECT_EQ(outcome.code, 2) << c.line.toStdString();
        EXPECT_EQ(outcome.errors, c.line + "\n");
        EXPECT_EQ(outcome.output, "");
    }
}

// "Öffnen mit" hands over a folder: the running program is in it.
TEST(Program, StartsInTheFolderGiven)
{
    QTemporaryDir home, place;
    const std::string folder = place.path().toStdString() + "/Urlaub 2026";
    std::filesystem::create_directory(folder);
    std::ofstream(folder + "/IMG_0001.JPG") << "x";
    QProcess process;
    process.setProcessEnvironment(environmentWith(home));
    process.setWorkingDirectory(place.path());
    // The folder is given as a relative name, resolved against the working folder set just above.
    process.start(TARVEL_PROGRAM, {"Urlaub 2026"});
    ASSERT_TRUE(process.waitForStarted());
    // On Linux, /proc/<pid>/cwd is a symlink to the child's current directory.
    const std::string cwd = "/proc/" + std::to_string(process.processId()) + "/cwd";
    std::string seen;
    // Polls every 50 ms for up to 200 rounds (about 10 s) and stops as soon as the child has moved
    // into the folder.
    for (int i = 0; i < 200 && seen != folder; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::error_code ignored;
        seen = std::filesystem::read_symlink(cwd, ignored).string();
    }
    EXPECT_EQ(seen, folder);
    // The child must still be running, so it did not just change folder and then end; on failure
    // its stderr is shown.
    EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    process.terminate();
    process.waitForFinished(5000);
}
