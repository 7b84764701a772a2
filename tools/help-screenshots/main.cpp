// SPDX-License-Identifier: GPL-2.0-or-later
// Makes the pictures of the German manual (docs/hilfe/bilder) from the program's own windows.
// Run it on a virtual screen through scripts/help-screenshots; it drives the windows the way
// a user does (the open dialog, the format buttons, the navigation) with holiday photos it
// paints itself, and saves each window as a PNG file in the folder it is given.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "SamplePhotos.h"
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form4.h"
#include "app/Form5.h"
#include "app/Module1.h"
#include "app/ProgramIcon.h"
#include "core/layout/PrintFormat.h"
#include "core/settings/SettingsRecord.h"
#include "layout/PagePreview.h"
#include "modes/ModeWindow.h"
#include "modes/frmGanzeSeite.h"
#include "modes/frmPassbild.h"
#include "platform/base/ProgramFolders.h"
#include "platform/dialogs/GermanTranslations.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/pictures/SystemClipboard.h"
#include "platform/printing/QtPrinterSurface.h"
#include "platform/scanning/SaneScanner.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ProgramFont.h"
#include "sources/FileList.h"
#include "sources/Form6.h"

namespace {

using namespace PrintFormat;

// Lets the windows draw for `ms` milliseconds.
void settle(int ms = 300)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The virtual screen has no window manager, so the picture gets a plain title bar of its
// own for a window that has a title.
QImage framed(QWidget& window)
{
    const QImage content = window.grab().toImage();
    const bool titled = !window.windowTitle().isEmpty();
    const int bar = titled ? 26 : 0;
    QImage image(content.width() + 2, content.height() + bar + 2, QImage::Format_RGB32);
    image.fill(QColor(110, 110, 110));
    QPainter p(&image);
    if (titled) {
        p.fillRect(QRect(1, 1, content.width(), bar), QColor(60, 90, 140));
        const QPixmap icon = ProgramIcon::pixmap(18);
        p.drawPixmap(6, 1 + (bar - 18) / 2, icon);
        QFont font = window.font();
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(30, 1, content.width() - 36, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    }
    p.drawImage(1, 1 + bar, content);
    return image;
}

class Shots {
public:
    explicit Shots(QString folder)
        : m_folder(std::move(folder))
    {
    }
    void save(const QImage& image, const QString& name)
    {
        const QString path = QDir(m_folder).filePath(name);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "help_screenshots: cannot write %s\n", qPrintable(path));
            m_failed = true;
        }
    }
    void window(QWidget& window, const QString& name)
    {
        settle();
        save(framed(window), name);
    }
    void widget(QWidget& widget, const QString& name)
    {
        settle();
        save(widget.grab().toImage(), name);
    }
    bool failed() const { return m_failed; }

private:
    QString m_folder;
    bool m_failed = false;
};

// What every main window of the pictures shares: the real dialogs, printer and clipboard,
// and the folder of holiday photos the open dialog starts in.
struct Program {
    QtDialogs dialogs;
    ProgramPrinter printer;
    QtPrinterSurface printerSurface{printer};
    SystemClipboard clipboard;
    SaneScanner scanner;
    QString photoFolder;
    QStringList photos;
};

// A main window with its settings in a folder of its own, optionally opened at a size.
struct Session {
    explicit Session(Program& program, double widthTwips = 0, double heightTwips = 0)
    {
        if (widthTwips > 0) {
            SettingsRecord record;
            record.left = 600;
            record.top = 600;
            record.width = widthTwips;
            record.height = heightTwips;
            QFile file(settings.filePath(ProgramFolders::kSettingsFileName));
            if (file.open(QIODevice::WriteOnly))
                file.write(SettingsCodec::encode(record));
        }
        window = std::make_unique<Form1>(Form1::Services{ProgramFolders::inOneFolder(settings.path()), program.dialogs,
                                                         program.printerSurface, program.clipboard, program.scanner,
                                                         program.photoFolder, &program.printer});
        program.dialogs.setParentWidget(window.get());
        window->show();
        settle();
    }

    // Loads `photo` into the current slot through the open dialog and chooses `format`.
    void load(const QString& photo, int format)
    {
        window->Command1_Click();
        Form6& dialog = window->form6();
        dialog.dateiname = photo;
        dialog.cmdÖffnen_Click();
        const QDeadlineTimer deadline(20000);
        while (!window->isEnabled() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        window->controls().options[std::size_t(format - 1)]->click();
        settle(200);
    }
    void next()
    {
        window->Command6_Click();
        settle(100);
    }

    QTemporaryDir settings;
    std::unique_ptr<Form1> window;
};

void mainWindow(Shots& shots, Program& program)
{
    Session session(program);
    Form1& window = *session.window;
    shots.window(window, QStringLiteral("hauptfenster-leer.png"));

    window.Command1_Click();
    Form6& dialog = window.form6();
    dialog.chkVorschau()->setChecked(true);
    dialog.File1()->setCurrentRow(0);
    shots.window(dialog, QStringLiteral("oeffnen.png"));
    dialog.cmdAbbruch_Click();
    settle(100);

    const int formats[] = {k9x13, k10x10, k7x10, k10x13};
    for (int k = 0; k < 4; ++k) {
        if (k > 0)
            session.next();
        session.load(program.photos[k], formats[k]);
    }
    window.controls().Check1->click();
    settle(300);
    shots.window(window, QStringLiteral("hauptfenster.png"));

    window.page().setProgress(2);
    Form4& progress = window.form4();
    progress.show();
    progress.ProgressBar1()->setMaximum(100);
    progress.ProgressBar1()->setValue(42);
    progress.lblProzent()->setText(QStringLiteral(" 42 % abgeschlossen"));
    shots.window(progress, QStringLiteral("fortschritt.png"));
    progress.hide();

    // The single-picture windows: the beach on a whole page, the lighthouse as passport photos.
    for (int k = window.aktuellesbild; k > 1; --k)
        window.Command5_Click();
    window.ganzseitendruck_Click();
    shots.window(*window.ganzeSeite(), QStringLiteral("ganze-seite.png"));
    window.ganzeSeite()->cmdAbbruch_Click();
    window.Command6_Click();
    window.Command6_Click();
    window.passbilddruck_Click();
    shots.window(*window.passbild(), QStringLiteral("passbilder.png"));
    window.passbild()->cmdAbbruch_Click();
    settle(100);

    window.über_Click();
    shots.window(window.form5(), QStringLiteral("ueber.png"));
    window.form5().hide();
    window.setEnabled(true);

    // The print question: the real message box, answered "Nein" once its picture is taken.
    QTimer::singleShot(500, [&shots] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shots.window(*box, QStringLiteral("frage-druck.png"));
            box->button(QMessageBox::No)->click();
        }
    });
    Module1::ConfirmPrintStart(program.dialogs);
    window.close();
}

// The biometric sheet with a painted portrait placed in the guide: zoomed until the head is
// about 34 mm high, the chin on its line.
void biometricSheet(Shots& shots, Program& program)
{
    QTemporaryDir folder;
    Session session(program);
    session.load(SamplePhotos::writePortrait(folder.path()), k9x13);
    Form1& window = *session.window;
    window.passbilddruck_Click();
    frmPassbild& passbild = *window.passbild();
    passbild.optBiometrisch()->click();
    passbild.zoomBiometricPhoto(1.7);
    passbild.moveBiometricPhoto(QPointF(0, -0.008));
    shots.window(passbild, QStringLiteral("passbilder-biometrisch.png"));
    passbild.cmdAbbruch_Click();
    settle(100);
    window.close();
}

void pageFull(Shots& shots, Program& program)
{
    Session session(program);
    session.load(program.photos[0], k13x18);
    session.next();
    session.load(program.photos[1], k13x18);
    session.next();
    shots.window(session.window->form2(), QStringLiteral("meldung-platz.png"));
    session.window->form2().Command1_Click();
    session.window->close();
}

// Example pages: the page preview of a larger window for a few combinations of formats.
void arrangements(Shots& shots, Program& program)
{
    const struct {
        const char* name;
        std::vector<int> formats;
    } pages[] = {
        {"anordnung-klein.png", {k9x9, k9x13, k9x9, k9x11}},
        {"anordnung-gemischt.png", {k9x11, k10x15, k10x13}},
        {"anordnung-gross.png", {k10x15, k13x18}},
        {"anordnung-quer.png", {k10x15, k10x15, k7x10}},
    };
    for (const auto& page : pages) {
        Session session(program, 15000, 9000);
        for (std::size_t k = 0; k < page.formats.size(); ++k) {
            if (k > 0)
                session.next();
            session.load(program.photos[int(k) % program.photos.size()], page.formats[k]);
        }
        settle(300);
        shots.widget(session.window->Picture1(), QString::fromLatin1(page.name));
        session.window->close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder-for-the-pictures\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kaleoform"));
    QApplication::setWindowIcon(ProgramIcon::icon());
    ProgramFont::install(app);
    installGermanTranslations(app);

    // The holiday photos, in a folder whose name reads well in the pictures. It is made here
    // and removed at the end.
    Program program;
    program.photoFolder = QDir::temp().filePath(QStringLiteral("Urlaubsfotos"));
    if (QFileInfo::exists(program.photoFolder) || !QDir().mkpath(program.photoFolder)) {
        std::fprintf(stderr, "help_screenshots: %s is in the way\n", qPrintable(program.photoFolder));
        return 1;
    }
    program.photos = SamplePhotos::write(program.photoFolder);

    Shots shots(QString::fromLocal8Bit(argv[1]));
    shots.save(ProgramIcon::pixmap(56).toImage(), QStringLiteral("symbol.png"));
    mainWindow(shots, program);
    biometricSheet(shots, program);
    pageFull(shots, program);
    arrangements(shots, program);
    QDir(program.photoFolder).removeRecursively();
    return shots.failed() ? 1 : 0;
}
