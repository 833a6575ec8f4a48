#pragma once
// The one window of Tarvel and its event handlers.

#include "ui_tarvela.h"
#include "widgets/desktop.h"

#include <QMainWindow>

#include <cstdint>

// The start number of the last run or change of SpinEdit1, and the number of
// entries at the start of the last run.
extern std::int32_t StartNumber;
extern std::int32_t FileCount;

class TForm1 : public QMainWindow, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(tarvel::Desktop& desktop, QWidget* parent = nullptr);

    void DirectoryListBox1Change(QObject* Sender);
    void DriveComboBox1Change(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpinEdit1Change(QObject* Sender);
    void Ordnerwaehlen1Click(QObject* Sender);

    // Shows an error the way every handler's error is shown.
    void showError(const std::string& message);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Every event enters its handler here: an error ends the handler and
    // every handler it runs inside, and is shown once.
    template <class Handler>
    void guarded(Handler&& handler);

    void bindEvents();
    void applyColours();
    void applyGlyphs();
    void settleMenuAccelerators();
    void placeWindow();

    tarvel::Desktop& desktop_;
    bool shown_ = false;
};
