// Runs the tests inside one application object, headless unless told otherwise.

#include "widgets/fonts.h"
#include "widgets/no_saved_settings.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A fresh home, so that no sound or settings cache carries over between runs.
    char home[] = "/tmp/tarvel-home-XXXXXX";
    if (::mkdtemp(home)) ::setenv("HOME", home, 1);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tarvel");
    tarvel::installFontSubstitutes();
    tarvel::keepNoSettings();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
