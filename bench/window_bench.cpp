// Going to a folder of 100,000 photos in the window: until the file list is
// painted and Label1 shows the count, and the preview until its table is
// painted, each against the engine's listing alone.

#include "renaming/memory_reuse.h"
#include "tarvela.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QDialog>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

// No box may wait for a click here: print what it says instead.
class QuietDesktop : public tarvel::QtDesktop {
public:
    int messageBox(QWidget*, const QString& text, const QString&, tarvel::BoxIcon) override
    {
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return tarvel::IDOK;
    }
    // The preview's window is shown and painted, then closed at once.
    int previewRows = 0;
    void showTable(QWidget* parent, const QString& caption, QAbstractItemModel& model) override
    {
        const auto window = tarvel::tableWindow(parent, caption, model);
        window->show();
        window->repaint();
        previewRows = model.rowCount();
        window->close();
    }
};

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    tarvel::reuseFreedMemory();  // as the program does
    QApplication application(argc, argv);
    tarvel::installFontSubstitutes();

    char pattern[] = "/tmp/tarvel-bench-XXXXXX";
    const std::string parent = ::mkdtemp(pattern);
    const std::string folder = parent + "/Fotos";
    std::filesystem::create_directory(folder);
    for (int i = 0; i < 100000; ++i)
        ::close(::open((folder + "/IMG_" + std::to_string(100000 + (i * 7919) % 100000) + ".JPG").c_str(),
                       O_CREAT | O_WRONLY, 0644));

    std::filesystem::current_path(parent);
    QuietDesktop desktop;
    TForm1 form(desktop);
    form.show();
    QApplication::processEvents();

    double window = 1e9, listing = 1e9, preview = 1e9;
    for (int round = 0; round < 5; ++round) {
        // There and back through the folder list, as a user opens it.
        form.DirectoryListBox1->showDirectory(parent);
        form.FileListBox1->goTo(parent);
        form.DirectoryListBox1->setCurrentRow(form.DirectoryListBox1->count() - 1);
        window = std::min(window, seconds([&] {
            form.DirectoryListBox1->openSelected();
            form.FileListBox1->viewport()->repaint();
            form.Label1->repaint();
        }));
        if (form.Label1->text() != "100000") std::fprintf(stderr, "Label1 shows %s\n", qPrintable(form.Label1->text()));

        tarvel::FolderListing alone;
        alone.goTo(parent);
        listing = std::min(listing, seconds([&] { alone.goTo(folder); }));

        preview = std::min(preview, seconds([&] { form.Vorschau1->trigger(); }));
        if (desktop.previewRows != 100000) std::fprintf(stderr, "the preview shows %d rows\n", desktop.previewRows);
    }
    std::filesystem::current_path("/");
    std::filesystem::remove_all(parent);
    std::printf("100000 files: window open %.3f s, listing %.3f s\n", window, listing);
    std::printf("ratio window-open/listing %.2f\n", window / listing);
    std::printf("100000 files: preview %.3f s\n", preview);
    std::printf("ratio preview/listing %.2f\n", preview / listing);
}
