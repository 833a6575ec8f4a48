#pragma once
// A CUPS scheduler of the test's own: cupsd with its configuration, spool and
// logs in a temporary folder, reached through a socket there. This process
// and the programs it starts talk to it instead of the system's, until the
// scheduler is stopped again.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class PrintScheduler {
public:
    PrintScheduler()
    {
        if (::geteuid() != 0) {
            whyNot_ = "cupsd runs its backends only when started as root";
            return;
        }
        if (::access("/usr/sbin/cupsd", X_OK) != 0) {
            whyNot_ = "cupsd is not installed";
            return;
        }
        if (!home_.isValid()) {
            whyNot_ = "no temporary folder";
            return;
        }
        // The filters run as the user lp and must reach the spool.
        ::chmod(home_.path().toLocal8Bit().constData(), 0755);
        const QDir home(home_.path());
        for (const char* sub : {"etc", "spool", "cache", "state", "log", "pdf", "pdf-spool"}) home.mkpath(sub);
        socket_ = home.filePath("cups.sock");
        write("etc/cupsd.conf", "Listen " + socket_ +
                                    "\nLogLevel info\nWebInterface No\nBrowsing No\n"
                                    "DefaultAuthType None\nDefaultPolicy open\n"
                                    "<Policy open>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
        write("etc/cups-files.conf", "ServerRoot " + home.filePath("etc") + "\nRequestRoot " +
                                         home.filePath("spool") + "\nCacheDir " + home.filePath("cache") +
                                         "\nStateDir " + home.filePath("state") + "\nErrorLog " +
                                         home.filePath("log/error_log") + "\nAccessLog " +
                                         home.filePath("log/access_log") + "\nPageLog " +
                                         home.filePath("log/page_log") +
                                         "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                         "User lp\nGroup lp\nSystemGroup root\n");
        cupsd_.start("/usr/sbin/cupsd", {"-f", "-c", home.filePath("etc/cupsd.conf"), "-s",
                                         home.filePath("etc/cups-files.conf")});
        if (!cupsd_.waitForStarted()) {
            whyNot_ = "cupsd could not be started";
            return;
        }
        ::setenv("CUPS_SERVER", socket_.toLocal8Bit().constData(), 1);
        cupsSetServer(socket_.toLocal8Bit().constData());
        for (int i = 0; i < 100 && !answers(); ++i) QThread::msleep(100);
        if (!answers()) whyNot_ = "cupsd did not answer: " + log().right(400).toStdString();
    }

    ~PrintScheduler()
    {
        for (const QString& file : configFiles_) QFile::remove(file);
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
        ::unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }

    PrintScheduler(const PrintScheduler&) = delete;
    PrintScheduler& operator=(const PrintScheduler&) = delete;

    // Empty when the scheduler runs; otherwise why it does not.
    const std::string& whyNot() const { return whyNot_; }

    // A queue that writes each job as a PDF file into pdfFolder(), through
    // the CUPS-PDF backend: PDF to PostScript to PDF, as on a real printer.
    // Its PostScript comes from pdftocairo, as Debian advises for this queue:
    // the other renderers keep the glyphs but lose which letters they are.
    std::string addPdfQueue(const QString& name)
    {
        if (::access("/usr/lib/cups/backend/cups-pdf", F_OK) != 0) return "the CUPS-PDF backend is not installed";
        if (confined("/usr/lib/cups/backend/cups-pdf"))
            return "AppArmor keeps the CUPS-PDF backend to its own settings and folders";
        // The backend reads its settings for queue NAME from this place only.
        const QString settings = "/etc/cups/cups-pdf-" + name + ".conf";
        QFile file(settings);
        if (!file.open(QIODevice::WriteOnly)) return "the CUPS-PDF settings cannot be written";
        configFiles_ << settings;
        file.write(("Out " + pdfFolder() + "\nAnonDirName " + pdfFolder() + "\nSpool " + home_.filePath("pdf-spool") +
                    "\nLog " + home_.filePath("log") + "\n")
                       .toLocal8Bit());
        file.close();
        if (!admin("lpadmin", {"-p", name, "-E", "-v", "cups-pdf:/" + name, "-P",
                               "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-o", "pdftops-renderer-default=pdftocairo"}))
            return "the queue could not be set up";
        return {};
    }

    // A queue that refuses every job.
    std::string addRejectingQueue(const QString& name)
    {
        if (!admin("lpadmin", {"-p", name, "-E", "-v", "ipp://127.0.0.1:9/ipp/print"}) || !admin("cupsreject", {name}))
            return "the queue could not be set up";
        return {};
    }

    QString pdfFolder() const { return home_.filePath("pdf"); }

    // Waits until no job is pending or printing; false after a minute.
    bool waitForJobs() const
    {
        for (int i = 0; i < 600; ++i) {
            cups_job_t* jobs = nullptr;
            const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(active, jobs);
            if (active == 0) return true;
            QThread::msleep(100);
        }
        return false;
    }

    QString log() const
    {
        QFile file(home_.filePath("log/error_log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    bool answers() const
    {
        http_t* http = httpConnect2(socket_.toLocal8Bit().constData(), ippPort(), nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr);
        if (!http) return false;
        httpClose(http);
        return true;
    }

    static bool confined(const QString& program)
    {
        QFile profiles("/sys/kernel/security/apparmor/profiles");
        return profiles.open(QIODevice::ReadOnly) && profiles.readAll().contains((program + " (enforce)").toUtf8());
    }

    bool admin(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    void write(const QString& name, const QString& text) const
    {
        QFile file(home_.filePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(text.toLocal8Bit());
    }

    QTemporaryDir home_{QDir::tempPath() + "/tarvel-cups-XXXXXX"};
    QString socket_;
    QProcess cupsd_;
    QStringList configFiles_;
    std::string whyNot_;
};
