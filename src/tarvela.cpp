/*
 * A Qt main window that lists a folder's files and renames them to a name part plus a running
 * number; it also previews, undoes and prints, and finishes runs that were left interrupted. The
 * constructor builds the widgets, routes most signals through bind and guarded so that a
 * std::exception becomes an error box, and starts a one-second timer that refreshes the status
 * bar. The first show fills the drive box and finishes any journalled run the folder still holds.
 * START, preview, undo and recovery each take a fresh FolderOps from makeFolderOps and report
 * progress through RunProgress; lastRun_ keeps the pairs that undo has not reached yet.
 */
#include "tarvela.h"

#include "renaming/errors.h"
#include "renaming/rename_preview.h"
#include "renaming/rename_run.h"
#include "renaming/start_number.h"
#include "printing/printout.h"
#include "widgets/menu_accelerators.h"
#include "widgets/preview_table.h"
#include "widgets/print_system.h"
#include "widgets/status_clock.h"
#include "widgets/system_colors.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <cerrno>
#include <limits>
#include <optional>

// Set by the handlers below: StartNumber on every spin edit change and at START, FileCount at
// START.
std::int32_t StartNumber = 0;
std::int32_t FileCount = 0;

// Draws one printed line, with Left, Top and Step in tenths of a millimetre; line LineIndex lies
// LineIndex steps below Top. For example, at 600 dpi one tenth is about 2.36 pixels.
void PrintLine(QPainter& Canvas, const QString& Text, int LineIndex, int Left, int Top, int Step)
{
    // Tenths of a millimetre to device pixels at the printer's resolution.
    const double perTenth = Canvas.device()->logicalDpiY() / 254.0;
    const double x = Left * perTenth;
    const double top = (Top + LineIndex * Step) * perTenth;
    // The baseline goes one ascent below the line's top, so Top marks the top of the glyphs rather
    // than their baseline.
    Canvas.drawText(QPointF(x, top + QFontMetricsF(Canvas.font(), Canvas.device()).ascent()), Text);
}

using namespace tarvel;

namespace {

// The maker's own words and addresses.
const QString kNotice = "© 2018 Tarvel-Projekt, Musterstadt";
const QString kContact = "tarvel@example.org";
const QString kWebsite = "https://tarvel.example.org";
const QString kWebAddress = "tarvel.example.org";

// All three text roles get the colour, so labels, edits and buttons alike take it; a background
// needs autoFillBackground, or the widget would not paint its Window role.
void paint(QWidget* widget, TColor text, std::optional<TColor> background = std::nullopt)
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
    // Converted to ARGB32 so that every scanline can be read as an array of QRgb and compared with
    // the key colour in one format.
    QImage image = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
    }
    return QIcon(QPixmap::fromImage(image));
}

// "1 Datei trägt", "3 Dateien tragen".
QString filesBearing(int count)
{
    return QString::number(count) + (count == 1 ? " Datei trägt" : " Dateien tragen");
}

// Shows how far a run has got once it lasts; made at the first move, so that
// a run too short to notice shows nothing.
class RunProgress {
public:
    RunProgress(Desktop& desktop, QWidget* parent, QString text) : desktop_(desktop), parent_(parent), text_(std::move(text)) {}

    // The callback captures this, so the RunProgress must outlive the run that uses these options;
    // every caller keeps it on the stack for that span. The first report creates the window with
    // total as its range, later ones only step it, and step's result goes back to the run.
    RunOptions options()
    {
        RunOptions options;
        options.progress = [this](std::size_t done, std::size_t total, const std::string& name) {
            if (!window_) window_ = desktop_.startProgress(parent_, text_, static_cast<int>(total));
            return window_->step(static_cast<int>(done), QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        };
        return options;
    }

private:
    Desktop& desktop_;
    QWidget* parent_;
    QString text_;
    // Empty until the first progress report; the window goes away together with the RunProgress.
    std::unique_ptr<Progress> window_;
};

}  // namespace

// Every run calls makeFolderOps for a fresh FolderOps; by default that is a RealFolderOps.
TForm1::TForm1(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent)
    , makeFolderOps([] { return std::make_unique<RealFolderOps>(); })
    , desktop_(desktop)
{
    // Registers the resource file before applyGlyphs loads its pictures from it.
    Q_INIT_RESOURCE(tarvel);
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Colours, glyphs and accelerators come after setupUi because they change the widgets it
    // creates.
    applyColours();
    applyGlyphs();
    settleMenuAccelerators();

    // The face that stands in for "MS Sans Serif", so that the font dialog
    // opens on what the program shows and prints.
    FontDialog1.Font = QFont(QFontInfo(QFont("MS Sans Serif")).family());
    FontDialog1.Font.setPointSize(8);
    Edit1->setMaxLength(std::numeric_limits<int>::max());  // no limit of its own
    FontDialog1.Color = toQColor(clWindowText, palette());

    // Lets the folder list map a path to one of the drive box's drives.
    DirectoryListBox1->setDriveOf([this](const std::string& path) { return driveOf(DriveComboBox1->drives(), path); });
    DirectoryListBox1->OnChange = [this] { DirectoryListBox1Change(DirectoryListBox1); };
    // A card opened from the folder list is a drive of its own.
    DirectoryListBox1->OnDriveFollow = [this](const std::string& folder) { DriveComboBox1->selectDriveOf(folder); };
    // The file list calls back here to have an interrupted run finished.
    FileListBox1->OnInterruptedRun = [this] { finishInterruptedRun(); };
    bindEvents();

    // The client area is 579 x 798 below the menu bar; the window may grow
    // (maximised), never shrink below that.
    resize(579, 798 + menuBar()->sizeHint().height());
    setMinimumSize(size());
    // Placement needs the final size, so it follows resize and setMinimumSize.
    placeWindow();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // Each tick runs FormCreate, which rewrites the status bar's date and time.
    bind(Timer1, &QTimer::timeout, &TForm1::FormCreate);
    Timer1->start();
    // The direct call fills the status bar at once instead of after the first second, and guarded
    // turns an error into a box rather than an exception leaving the constructor.
    guarded([this] { FormCreate(this); });
}

// Runs a handler and shows any std::exception as an error box, so no such exception leaves a Qt
// slot; other exception types pass through.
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

template <class Sender, class Signal>
void TForm1::bind(Sender* sender, Signal signal, void (TForm1::*handler)(QObject*))
{
    // The slot captures sender and the member pointer by value and passes sender to the handler's
    // QObject* parameter.
    connect(sender, signal, this, [this, sender, handler] { guarded([&] { (this->*handler)(sender); }); });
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
    // The folder list runs DirectoryListBox1Change itself, inside the opening.
    connect(DirectoryListBox1, &DirectoryListBox::openRequested, this,
            [this] { guarded([this] { DirectoryListBox1->openSelected(); }); });
    // SpinEdit1Change parses on every change, so invalid text shows an error box as soon as it is
    // typed.
    bind(SpinEdit1, &SpinEdit::changed, &TForm1::SpinEdit1Change);
    bind(SpeedButton1, &QPushButton::clicked, &TForm1::SpeedButton1Click);
    bind(SpeedButton2, &QPushButton::clicked, &TForm1::SpeedButton2Click);
    bind(BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);

    // Each menu action's triggered signal reaches its handler through bind, and so through
    // guarded.
    const std::pair<QAction*, void (TForm1::*)(QObject*)> commands[] = {
        {Ordnerwaehlen1, &TForm1::Ordnerwaehlen1Click},
        {Vorschau1, &TForm1::Vorschau1Click},
        {Rueckgaengig1, &TForm1::Rueckgaengig1Click},
        {Schriftwaehlen1, &TForm1::Schriftwaehlen1Click},
        {Beenden1, &TForm1::Beenden1Click},
        {Beenden2, &TForm1::Beenden2Click},
        {Warnhinweis1, &TForm1::Warnhinweis1Click},
        {Copyright1, &TForm1::Copyright1Click},
        {Autor1, &TForm1::Autor1Click},
        {Zweck1, &TForm1::Zweck1Click},
        {Zweck2, &TForm1::Zweck2Click},
        {Build1, &TForm1::Build1Click},
        {Website1, &TForm1::Website1Click},
        {Farben1, &TForm1::Farben1Click},
        {Farbwahlausblenden1, &TForm1::Farbwahlausblenden1Click},
    };
    for (const auto& [action, handler] : commands) bind(action, &QAction::triggered, handler);
}

void TForm1::applyColours()
{
    paint(ClientArea, clWindowText, cl3DLight);
    paint(Label1, clWindowText, clSilver);
    paint(Label5, clWindowText, clBtnShadow);
    paint(Label6, clPurple, clGradientActiveCaption);
    paint(Label7, clGray);
    paint(Label8, clGray);
    paint(SpeedButton1, clRed);
    paint(SpeedButton2, clBlue);
    paint(Edit1, clBlack, clWindow);
    paint(StaticText1, clFuchsia);
    paint(StaticText2, clFuchsia);
    paint(StaticText3, clFuchsia, clScrollBar);
    paint(StatusBar1, clBlack, clGradientActiveCaption);
}

void TForm1::applyGlyphs()
{
    SpeedButton1->setIcon(glyph(":/pictures/start.png"));
    SpeedButton2->setIcon(glyph(":/pictures/quit.png"));
    BitBtn1->setIcon(glyph(":/pictures/colours.png"));
}

void TForm1::settleMenuAccelerators()
{
    // Accelerators are settled per menu, so one letter may serve in two menus; the results are
    // written back by position, one caption per action in order.
    for (QMenu* menu : {Datei1, Info1, Anpassung1}) {
        QStringList captions;
        for (QAction* action : menu->actions()) captions << action->text();
        const QStringList settled = settleAccelerators(captions);
        for (qsizetype i = 0; i < settled.size(); ++i) menu->actions()[i]->setText(settled[i]);
    }
}

void TForm1::placeWindow()
{
    // The window's top-left is a fixed point. The screen holding it is used, else the primary one;
    // with no screen at all, the window stays where Qt put it.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(1298, 117));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame is not known before the window is shown; allow for a usual one.
    const QRect frame(QPoint(1298, 117), size() + QSize(8, 32));
    // placeOnScreen gets the rectangle including the estimated frame, so that the frame counts
    // when the window is fitted into the available area.
    move(placeOnScreen(frame, screen->availableGeometry()));
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show sets up the drives; later shows, after a minimise for instance, must
    // neither reselect the drive nor rerun recovery.
    if (shown_) return;
    shown_ = true;
    // Creating the drive box selects the drive of the current folder and
    // reports that as a change.
    guarded([this] {
        // The drives must exist before one is selected, and the folder list must show the folder
        // before DriveComboBox1Change hands it the drive.
        DriveComboBox1->setDrives(selectDrives(desktop_.volumes()));
        DriveComboBox1->selectDriveOf(FileListBox1->folder());
        DirectoryListBox1->showDirectory(FileListBox1->folder());
        DriveComboBox1Change(DriveComboBox1);
        // A journal in the starting folder is finished before the user can start another run
        // there.
        if (FileListBox1->listing().holdsJournal()) finishInterruptedRun();
    });
    // Focus goes to the status bar, so no input widget starts out focused.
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
    // A drive change also hides the colour button and Image2 again.
    DirectoryListBox1->setDrive(DriveComboBox1->drive());
    BitBtn1->hide();
    Image2->hide();
}

void TForm1::DirectoryListBox1Change(QObject*)
{
    // Entering a folder resets the result area: Label6 shows, and the last new name (Label4) and
    // its caption (Label9) are hidden.
    Label6->show();
    Label4->hide();
    Label9->hide();
    Image2->hide();
    DirectoryListBox1->setDrive(DriveComboBox1->drive());
    FileListBox1->goTo(DirectoryListBox1->directory());
    // Label1 shows how many files the new folder holds.
    Label1->setText(QString::number(FileListBox1->count()));
}

void TForm1::Ordnerwaehlen1Click(QObject*)
{
    DirectoryListBox1->openSelected();
    const QPoint first = desktop_.cursorPos();
    const QPoint second = desktop_.cursorPos();
    // Moves the mouse pointer 200 pixels right and 80 down.
    desktop_.setCursorPos(QPoint(second.x() + 200, first.y() + 80));
    // After opening, the file list follows the folder the same way DirectoryListBox1Change does
    // it.
    DirectoryListBox1->setDrive(DriveComboBox1->drive());
    FileListBox1->goTo(DirectoryListBox1->directory());
}

void TForm1::SpinEdit1Change(QObject*)
{
    // Invalid text throws ConvertError before the assignment, so StartNumber keeps its old value
    // and guarded shows the error.
    StartNumber = convertStartNumber(SpinEdit1->text().toStdString());
}

void TForm1::SpeedButton1Click(QObject*)
{
    // Parsed again rather than taking StartNumber, since that keeps its old value whenever the
    // last change failed to parse.
    StartNumber = convertStartNumber(SpinEdit1->text().toStdString());
    const std::string namePart = Edit1->text().toStdString();
    checkNamePart(namePart);  // before anything changes on the window
    const std::unique_ptr<FolderOps> fileSystem = makeFolderOps();
    // Busy means another run holds the folder's journal, so nothing moves and the error goes to
    // guarded.
    switch (journalState(FileListBox1->folder(), *fileSystem)) {
    case JournalState::Busy: throw FolderBusyError();
    case JournalState::Interrupted:
        // The folder changes under the user's eyes: they look again first.
        finishInterruptedRun();
        return;
    case JournalState::None: break;
    }
    Image2->hide();
    // The count before the run, kept in the global.
    FileCount = FileListBox1->count();

    // Lives until the end of the handler, so the callback stays valid for the whole of
    // renameListing.
    RunProgress progress(desktop_, this, "Tarvel benennt die Dateien um …");
    const RenameResult result =
        renameListing(FileListBox1->listing(), namePart, StartNumber, *fileSystem, progress.options());
    // Undo is offered only when something actually moved; a run that moved nothing keeps the
    // earlier lastRun_.
    if (!result.moved.empty()) {
        lastRun_ = LastRun{FileListBox1->folder(), result.moved};
        Rueckgaengig1->setEnabled(true);
    }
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
    // readAgain may throw, so the run's failures are reported first and not lost; the exception
    // then goes on to guarded, which shows a second box.
    try {
        FileListBox1->readAgain();
    } catch (...) {
        reportFailures();
        throw;
    }
    reportFailures();
}

void TForm1::finishInterruptedRun()
{
    const std::unique_ptr<FolderOps> fileSystem = makeFolderOps();
    RunProgress progress(desktop_, this, "Tarvel führt eine unterbrochene Umbenennung zu Ende …");
    const Recovery recovery = tarvel::finishInterruptedRun(FileListBox1->folder(), *fileSystem, progress.options());
    if (recovery.status != Recovery::Status::Finished) return;  // another Tarvel is still at it

    // Tallies by each file's final name: the target means the plan was completed, the fallback
    // means the file is back under its old name, and a file with neither name counts in neither
    // tally.
    int planned = 0, back = 0;
    std::vector<RenameFailure> failures;
    for (std::size_t f = 0; f < recovery.files.size(); ++f) {
        const FileResult& file = recovery.report.files[f];
        if (file.name == recovery.files[f].target) ++planned;
        else if (file.name == recovery.files[f].fallback) ++back;
        // Failed files are reported with the target they were meant to get.
        if (file.outcome == FileOutcome::Failed) failures.push_back({file.name, recovery.files[f].target, file.reason});
    }
    // For example, with planned 3 and back 1 the message reads "3 Dateien tragen den geplanten
    // Namen, 1 Datei trägt wieder den alten."
    QString text = "In diesem Ordner wurde eine Umbenennung unterbrochen:\r\n"
                   + QString::fromStdString(recovery.description) + ".\r\n\r\nTarvel hat sie jetzt zu Ende geführt. "
                   + filesBearing(planned) + " den geplanten Namen";
    if (back > 0) text += ", " + filesBearing(back) + " wieder den alten";
    desktop_.messageBox(this, text + ".", "Tarvel", BoxIcon::Information);
    // The folder changed on disk, so the list is read again before any failures are shown.
    FileListBox1->readAgain();
    if (!failures.empty()) showError(failureReport(failures));
}

// Runs once from the constructor and then each second from Timer1; every call rewrites the status
// bar from a single clock reading.
void TForm1::FormCreate(QObject*)
{
    // One reading serves date and time, so that they never disagree at midnight.
    const QDateTime now = desktop_.now();
    const QString time = timeText(now.time(), desktop_.timeSeparator());

    StatusBar1->setTextColor(toQColor(clGray, palette()));
    StatusBar1->setPanelText(0, kNotice);
    StatusBar1->setPanelText(1, datePanelText(desktop_.shortDateText(now.date())));
    // secondMark decides from the time text whether panel 2 gets a glyph and whether the bar
    // changes colour; when either is absent, that part keeps its previous value.
    const SecondMark mark = secondMark(time);
    if (mark.glyph) StatusBar1->setPanelText(2, *mark.glyph);
    if (mark.barColor) StatusBar1->setColor(toQColor(*mark.barColor, palette()));
    StatusBar1->setPanelText(3, time + " Uhr");
}

void TForm1::BitBtn1Click(QObject*)
{
    desktop_.chooseColor(this, ColorDialog1.Color);  // after Cancel the last colour stands
    const QColor chosen = ColorDialog1.Color;
    QPalette form = ClientArea->palette();
    form.setColor(QPalette::Window, chosen);
    ClientArea->setPalette(form);

    // A style sheet, not a palette: the window's style sheet keeps palettes
    // from reaching the list's drawing area.
    const QColor names = toQColor(contrastColor(fromQColor(chosen)), FileListBox1->palette());
    FileListBox1->setStyleSheet(QString("QListView { background-color: %1; color: %2; }").arg(chosen.name(), names.name()));

    // Once a colour is chosen, these labels switch to purple text.
    for (QWidget* label : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5}) paint(label, clPurple);
}

void TForm1::Farben1Click(QObject*)
{
    BitBtn1->show();
}

void TForm1::Farbwahlausblenden1Click(QObject*)
{
    BitBtn1->hide();
}

void TForm1::Schriftwaehlen1Click(QObject*)
{
    // The colour is asked first and becomes the colour the font dialog opens with; printing later
    // uses it too.
    desktop_.chooseColor(this, ColorDialog1.Color);
    FontDialog1.Color = ColorDialog1.Color;
    desktop_.chooseFont(this, FontDialog1.Font, FontDialog1.Color);
}

void TForm1::SpeedButton2Click(QObject*)
{
    QApplication::quit();  // the loop ends once this handler has returned
}

void TForm1::Beenden2Click(QObject*)
{
    QApplication::quit();
}

// Shows the usage hints; Label6 stays visible after the box closes.
void TForm1::Zweck2Click(QObject*)
{
    Label6->show();
    const QStringList lines = {
        " Das Tool ",
        " +=========+",
        " |     tarvel.exe     |",
        " +=========+",
        " ist zur Umbenennung von Fotos",
        " entwickelt worden.",
        " " + QString(41, u'-'),
        " Empfohlene Vorgehensweise: ",
        " 1. Neues Verzeichnis anlegen.",
        " 2. Bilder in das Verzeichnis ",
        "    verschieben oder kopieren.",
        " 3. Nur die umzubenennenden Bilder",
        "    sollen im Verzeichnis stehen.",
        " 4. tarvel  k a n n  auch im gleichen ",
        "    Verzeichnis sein. Es wird nicht umbenannt",
        " 5. tarvel.exe starten.",
        " " + QString(42, u'-'),
        " Kontakt: " + kContact,
    };
    desktop_.messageBox(this, lines.join("\r\n"), " HINWEIS für den Benutzer", BoxIcon::Information);
}

void TForm1::Copyright1Click(QObject*)
{
    // Label4 is raised for the box and hidden after it, so it ends up hidden whatever it showed
    // before.
    Label4->raise();
    Label6->hide();
    const QString notice = "Tarvel - Fotos umbenennen\r\n"
                           "Copyright © 2018 Tarvel-Projekt, Musterstadt\r\n"
                           "Kontakt: " + kContact;
    desktop_.messageBox(this, notice, "C O P Y R I G H T", BoxIcon::Information);
    Label4->hide();
}

void TForm1::Warnhinweis1Click(QObject*)
{
    desktop_.playWarningSound();
    Label6->show();
    const QStringList lines = {
        " Bitte überprüfen Sie ",
        " das aktuelle Verzeichnis!",
        " Die Operation ",
        " \"Umbenennen\" ",
        " ist  n i c h t  reversibel!",
        " " + QString(28, u'_'),
        QString(28, u' '),
        " Der Autor übernimmt keine  ",
        " Haftung." + QString(19, u' '),
    };
    // Any answer but OK hides Label6 again; OK leaves it shown.
    if (desktop_.messageBox(this, lines.join("\r\n") + "\r\n", " V O R S I C H T", BoxIcon::Warning) != IDOK)
        Label6->hide();
}

void TForm1::Build1Click(QObject*)
{
    desktop_.messageBox(this, "\r\n\r\n18.07.2018\r\n17:17 Uhr\n\r", "B U I L D:", BoxIcon::Warning);
    Label4->hide();
    Image2->hide();
}

void TForm1::Autor1Click(QObject*)
{
    Image2->hide();
    Image1->show();
}

void TForm1::Zweck1Click(QObject*)
{
    Image1->hide();
    Image2->hide();
}

void TForm1::Website1Click(QObject*)
{
    Image2->show();
    Label6->show();
    const QString text = " " + kWebAddress + "\r\n " + QString(28, u'_') + "\r\n" + QString(28, u' ') + "\r\n";
    // OK leaves Image2 and Label6 shown; any other answer hides both.
    if (desktop_.messageBox(this, text, " " + kWebsite, BoxIcon::None) == IDOK) return;
    Label6->hide();
    Image2->hide();
}

// Prints the current folder's file list. The printer is made once and kept, so the choices made in
// the print dialog carry over to the next print; a cancelled dialog prints nothing.
void TForm1::Beenden1Click(QObject*)
{
    if (!Printer) Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!desktop_.choosePrinter(this, *Printer)) return;
    // A font given in pixels has no point size: take it at 96 dpi.
    const QFont& font = FontDialog1.Font;
    // For example, a 16-pixel font prints at 16 × 72 / 96 = 12 points.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    const std::vector<std::string> names = FileListBox1->listing().entries();
    printFileList(*Printer, FileListBox1->folder(), names, {font.family(), points, FontDialog1.Color}, PrintLine);
    // Checked after the job has been handed over; a refusal becomes a SystemError that guarded
    // shows.
    if (const auto refusal = printJobRefusal(*Printer))
        throw SystemError("Das Drucksystem hat den Druckauftrag abgelehnt: " + *refusal);
}

void TForm1::Vorschau1Click(QObject*)
{
    // The same checks as START, but nothing is kept and nothing moves.
    const std::int32_t start = convertStartNumber(SpinEdit1->text().toStdString());
    const std::string namePart = Edit1->text().toStdString();
    checkNamePart(namePart);
    const std::unique_ptr<FolderOps> fileSystem = makeFolderOps();
    // The table is built from the same listing, name part and start number that START would use.
    PreviewTable table(previewRename(FileListBox1->listing(), namePart, start, *fileSystem));
    desktop_.showTable(this, "Vorschau: " + QString::fromStdString(FileListBox1->folder()), table);
}

// Undoes the last run by moving each file from its new name back to its old one.
void TForm1::Rueckgaengig1Click(QObject*)
{
    if (!lastRun_) return;
    // A copy, because lastRun_ is replaced below while run is still being read.
    const LastRun run = *lastRun_;
    std::vector<JournalFile> back;
    back.reserve(run.moved.size());
    // Each entry starts at the new name and targets the old one, with the new name given again as
    // its third field.
    for (const auto& [oldName, newName] : run.moved) back.push_back({newName, oldName, newName});

    const std::unique_ptr<FolderOps> fileSystem = makeFolderOps();
    RunProgress progress(desktop_, this, "Tarvel nimmt die letzte Umbenennung zurück …");
    RunOptions options = progress.options();
    options.description = "Die Umbenennung von " + std::to_string(back.size()) + " Dateien in " + run.folder
                          + " sollte zurückgenommen werden";
    const MoveReport report = runMoves(run.folder, back, *fileSystem, options);

    int restored = 0;
    std::vector<RenameFailure> failures;
    LastRun rest{run.folder, {}};  // what a stopped undo has not reached yet
    for (std::size_t f = 0; f < back.size(); ++f) {
        const FileResult& file = report.files[f];
        // Moved and InPlace count as restored, NotTried keeps its pair for a later undo, and
        // Failed gets a plainer reason for ENOENT and EEXIST.
        switch (file.outcome) {
        case FileOutcome::Moved:
        case FileOutcome::InPlace: ++restored; break;
        case FileOutcome::NotTried: rest.moved.push_back(run.moved[f]); break;
        case FileOutcome::Failed: {
            std::string reason = file.reason;
            if (file.error == ENOENT) reason = "Die Datei wurde seitdem verschoben oder gelöscht";
            if (file.error == EEXIST) reason = "Den alten Namen trägt jetzt eine andere Datei";
            // When no name was reported, the entry's start, which is the new name, is shown
            // instead.
            failures.push_back({file.name.empty() ? back[f].start : file.name, back[f].target, reason});
            break;
        }
        }
    }
    // Undo stays enabled only while some pairs remain untried.
    if (rest.moved.empty()) lastRun_.reset();
    else lastRun_ = rest;
    Rueckgaengig1->setEnabled(lastRun_.has_value());

    StaticText1->setText(QString::number(restored));
    // Everything not restored counts here, whether failed or untried; for example, 10 pairs with 7
    // restored show 3.
    StaticText2->setText(QString::number(back.size() - static_cast<std::size_t>(restored)));
    // The list is reread only when it still shows the undone folder, since the user may have moved
    // on to another one.
    if (run.folder == FileListBox1->folder()) FileListBox1->readAgain();
    const QString folder = QString::fromStdString(run.folder);
    if (!failures.empty()) {
        showError("Rückgängig in " + run.folder + ": " + failureReport(failures, "zurückbenannt"));
        return;
    }
    desktop_.messageBox(this,
                        "Die letzte Umbenennung in " + folder + " ist zurückgenommen: " + filesBearing(restored)
                            + " wieder den alten Namen.",
                        "Tarvel", BoxIcon::Information);
}
