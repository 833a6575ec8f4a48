#include "tarvela.h"

#include "renaming/errors.h"
#include "renaming/rename_run.h"
#include "renaming/start_number.h"
#include "widgets/menu_accelerators.h"
#include "widgets/system_colors.h"
#include "widgets/window_placement.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

std::int32_t StartNumber = 0;
std::int32_t FileCount = 0;

using namespace tarvel;

namespace {

void paint(QWidget* widget, TColor text, const TColor* background = nullptr)
{
    QPalette palette = widget->palette();
    const QColor textColor = toQColor(text, palette);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, textColor);
    if (background) {
        palette.setColor(QPalette::Window, toQColor(*background, palette));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// A glyph is transparent wherever it has the colour of its bottom-left pixel.
QIcon glyph(const QString& resource)
{
    QImage image = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
    }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

TForm1::TForm1(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent)
    , desktop_(desktop)
{
    Q_INIT_RESOURCE(tarvel);
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    applyColours();
    applyGlyphs();
    settleMenuAccelerators();

    DirectoryListBox1->setDriveOf([this](const std::string& path) { return driveOf(DriveComboBox1->drives(), path); });
    DirectoryListBox1->OnChange = [this] { DirectoryListBox1Change(DirectoryListBox1); };
    bindEvents();

    // The client area is 579 x 798 below the menu bar; the window may grow
    // (maximised), never shrink below that.
    resize(579, 798 + menuBar()->sizeHint().height());
    setMinimumSize(size());
    placeWindow();
}

template <class Handler>
void TForm1::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        showError(error.what());
    }
}

void TForm1::showError(const std::string& message)
{
    desktop_.messageBox(this, QString::fromStdString(errorBoxText(message)), "Tarvel", BoxIcon::Error);
}

void TForm1::bindEvents()
{
    connect(DriveComboBox1, &DriveComboBox::chosen, this, [this] {
        guarded([this] {
            // A new drive reports one change for the drive and one for the choice.
            if (DriveComboBox1->takeDriveChange()) DriveComboBox1Change(DriveComboBox1);
            DriveComboBox1Change(DriveComboBox1);
        });
    });
    connect(DirectoryListBox1, &DirectoryListBox::openRequested, this,
            [this] { guarded([this] { DirectoryListBox1->openSelected(); }); });
    connect(Ordnerwaehlen1, &QAction::triggered, this, [this] { guarded([this] { Ordnerwaehlen1Click(Ordnerwaehlen1); }); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { guarded([this] { SpeedButton1Click(SpeedButton1); }); });
    connect(SpinEdit1, &SpinEdit::changed, this, [this] { guarded([this] { SpinEdit1Change(SpinEdit1); }); });
}

void TForm1::applyColours()
{
    const TColor form = cl3DLight, silver = clSilver, shadow = clBtnShadow, caption = clGradientActiveCaption,
                 window = clWindow, scrollBar = clScrollBar;
    paint(ClientArea, clWindowText, &form);
    paint(Label1, clWindowText, &silver);
    paint(Label5, clWindowText, &shadow);
    paint(Label6, clPurple, &caption);
    paint(Label7, clGray);
    paint(Label8, clGray);
    paint(SpeedButton1, clRed);
    paint(SpeedButton2, clBlue);
    paint(Edit1, clBlack, &window);
    paint(StaticText1, clFuchsia);
    paint(StaticText2, clFuchsia);
    paint(StaticText3, clFuchsia, &scrollBar);
    paint(StatusBar1, clBlack, &caption);
}

void TForm1::applyGlyphs()
{
    SpeedButton1->setIcon(glyph(":/pictures/start.png"));
    SpeedButton2->setIcon(glyph(":/pictures/quit.png"));
    BitBtn1->setIcon(glyph(":/pictures/colours.png"));
}

void TForm1::settleMenuAccelerators()
{
    for (QMenu* menu : {Datei1, Info1, Anpassung1}) {
        QStringList captions;
        for (QAction* action : menu->actions()) captions << action->text();
        const QStringList settled = settleAccelerators(captions);
        for (qsizetype i = 0; i < settled.size(); ++i) menu->actions()[i]->setText(settled[i]);
    }
}

void TForm1::placeWindow()
{
    const QScreen* screen = QGuiApplication::screenAt(QPoint(1298, 117));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame is not known before the window is shown; allow for a usual one.
    const QRect frame(QPoint(1298, 117), size() + QSize(8, 32));
    move(placeOnScreen(frame, screen->availableGeometry()));
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // Creating the drive box selects the drive of the current folder and
    // reports that as a change.
    guarded([this] {
        DriveComboBox1->setDrives(selectDrives(desktop_.volumes()));
        DriveComboBox1->selectDriveOf(FileListBox1->folder());
        DirectoryListBox1->showDirectory(FileListBox1->folder());
        DriveComboBox1Change(DriveComboBox1);
    });
    StatusBar1->setFocus();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Only the status bar follows the bottom edge; everything else stays put.
    StatusBar1->setGeometry(0, ClientArea->height() - 17, ClientArea->width(), 17);
}

void TForm1::DriveComboBox1Change(QObject*)
{
    DirectoryListBox1->setDrive(DriveComboBox1->drive());
    BitBtn1->hide();
    Image2->hide();
}

void TForm1::DirectoryListBox1Change(QObject*)
{
    Label6->show();
    Label4->hide();
    Label9->hide();
    Image2->hide();
    DirectoryListBox1->setDrive(DriveComboBox1->drive());
    FileListBox1->goTo(DirectoryListBox1->directory());
    Label1->setText(QString::number(FileListBox1->count()));
}

void TForm1::Ordnerwaehlen1Click(QObject*)
{
    DirectoryListBox1->openSelected();
    const QPoint first = desktop_.cursorPos();
    const QPoint second = desktop_.cursorPos();
    desktop_.setCursorPos(QPoint(second.x() + 200, first.y() + 80));
    DirectoryListBox1->setDrive(DriveComboBox1->drive());
    FileListBox1->goTo(DirectoryListBox1->directory());
}

void TForm1::SpinEdit1Change(QObject*)
{
    StartNumber = convertStartNumber(SpinEdit1->text().toStdString());
}

void TForm1::SpeedButton1Click(QObject*)
{
    StartNumber = convertStartNumber(SpinEdit1->text().toStdString());
    const std::string namePart = Edit1->text().toStdString();
    checkNamePart(namePart);
    Image2->hide();
    FileCount = FileListBox1->count();

    RealFileSystem fileSystem;
    const RenameResult result = renameListing(FileListBox1->listing(), namePart, StartNumber, fileSystem);
    if (result.lastNewFullName) {
        Label4->setText(QString::fromStdString(*result.lastNewFullName));
        Label9->show();
        Label4->show();
    }
    Label6->hide();
    StaticText1->setText(QString::number(result.renamed));
    StaticText2->setText(QString::number(result.notRenamed));

    // The list shows the folder as it is now, also when some moves failed.
    const auto reportFailures = [&] {
        if (!result.failures.empty()) showError(failureReport(result.failures));
    };
    try {
        FileListBox1->readAgain();
    } catch (...) {
        reportFailures();
        throw;
    }
    reportFailures();
}
