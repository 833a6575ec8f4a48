// The program as a user starts it: what it leaves behind and what it says.

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

QProcessEnvironment environmentWith(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

int run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
        QString* errors = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) return -1;
    if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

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
    QTemporaryDir asQtDoes, ours;
    // Without our care, Qt writes the custom colours when the program ends.
    ASSERT_EQ(run(SETTINGS_PROBE, {"--as-qt-does"}, environmentWith(asQtDoes)), 0);
    ASSERT_TRUE(anyFileIn(asQtDoes.path())) << "the probe no longer shows what it guards against";
    ASSERT_EQ(run(SETTINGS_PROBE, {}, environmentWith(ours)), 0);
    EXPECT_FALSE(anyFileIn(ours.path()));
}

TEST(Program, ADisplayWithoutServerGetsTheGermanLine)
{
    QTemporaryDir home;
    QProcessEnvironment environment = environmentWith(home);
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", ":77");
    QString errors;
    EXPECT_EQ(run(TARVEL_PROGRAM, {}, environment, &errors), 1);
    EXPECT_EQ(errors, QString("Tarvel braucht einen Bildschirm (kein DISPLAY gesetzt); ohne einen: xvfb-run ") +
                          TARVEL_PROGRAM + "\n");
}
