#pragma once
// The one window of Tarvel and its event handlers.

#include "renaming/folder_ops.h"
#include "ui_tarvela.h"
#include "widgets/desktop.h"

#include <QMainWindow>
#include <QPrinter>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The start number of the last run or change of SpinEdit1, and the number of
// entries at the start of the last run.
extern std::int32_t StartNumber;
extern std::int32_t FileCount;

// Draws one line of the printout: the text's upper-left corner at Left,
// Top + LineIndex * Step, in tenths of a millimetre from the top-left corner
// of the printable area, with the canvas's current font.
void PrintLine(QPainter& Canvas, const QString& Text, int LineIndex, int Left, int Top, int Step);

class TForm1 : public QMainWindow, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(tarvel::Desktop& desktop, QWidget* parent = nullptr);

    // Fills the status bar: at creation and at every tick of Timer1.
    void FormCreate(QObject* Sender);
    void DirectoryListBox1Change(QObject* Sender);
    void DriveComboBox1Change(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void Zweck2Click(QObject* Sender);
    void Copyright1Click(QObject* Sender);
    void Warnhinweis1Click(QObject* Sender);
    void SpinEdit1Change(QObject* Sender);
    void Build1Click(QObject* Sender);
    void Beenden2Click(QObject* Sender);
    void Ordnerwaehlen1Click(QObject* Sender);
    void Autor1Click(QObject* Sender);
    void Zweck1Click(QObject* Sender);
    void Farben1Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void Farbwahlausblenden1Click(QObject* Sender);
    void Website1Click(QObject* Sender);
    void Schriftwaehlen1Click(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void Vorschau1Click(QObject* Sender);
    void Rueckgaengig1Click(QObject* Sender);

    QTimer* Timer1;
    tarvel::ColorDialog ColorDialog1;
    tarvel::FontDialog FontDialog1;  // the print font
    std::unique_ptr<QPrinter> Printer;  // made on first use, kept with its settings

    // Shows an error the way every handler's error is shown.
    void showError(const std::string& message);

    // Finishes a run in the listed folder that was cut short, and says so.
    void finishInterruptedRun();

    // The file operations of every run; tests put slow or failing ones here.
    std::function<std::unique_ptr<tarvel::FolderOps>()> makeFolderOps;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Every event enters its handler here: an error ends the handler and
    // every handler it runs inside, and is shown once.
    template <class Handler>
    void guarded(Handler&& handler);

    // Connects an event to its handler through the guard.
    template <class Sender, class Signal>
    void bind(Sender* sender, Signal signal, void (TForm1::*handler)(QObject*));
    void bindEvents();
    void applyColours();
    void applyGlyphs();
    void settleMenuAccelerators();
    void placeWindow();

    tarvel::Desktop& desktop_;
    bool shown_ = false;

    // The last run of this program run, for Rückgängig: its folder and which
    // file got which name (old, new). Nothing of it outlives the program.
    struct LastRun {
        std::string folder;
        std::vector<std::pair<std::string, std::string>> moved;
    };
    std::optional<LastRun> lastRun_;
};
