// SPDX-License-Identifier: GPL-2.0-or-later
// The real dialogs, driven by a timer that finds the modal dialog and answers it.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "QtPrinting.h"
#include "platform/dialogs/GermanTranslations.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/printing/PrinterSettings.h"

namespace {

// Runs `answer` on the next modal dialog as soon as it shows, looking for it for at most
// five seconds.
void answerNextDialog(std::function<void(QWidget*)> answer)
{
    // The timer is parented to the application so it outlives this function; it has to fire inside
    // the modal event loop that the blocking dialog call runs.
    auto* timer = new QTimer(qApp);
    // The deadline is taken at call time and captured by value, so the five seconds count from
    // when the answer is arranged.
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Every 10 ms tick without a modal widget returns early until the deadline passes.
        if (!dialog && !deadline.hasExpired())
            return;
        // The timer is stopped and deleted before answering, so the answer runs at most once;
        // deleteLater is used because this runs inside the timer's own slot.
        timer->stop();
        timer->deleteLater();
        if (dialog)
            answer(dialog);
        else
            ADD_FAILURE() << "no dialog was shown";
    });
    timer->start(10);
}

QString withoutMnemonic(QString text)
{
    // Qt button texts carry '&' mnemonic markers: "&Ja" becomes "Ja" so it can be compared with
    // the expected texts.
    return text.remove(QLatin1Char('&'));
}

class QtDialogsTest : public ::testing::Test {
protected:
    // Runs once per suite; without the German translations the buttons would not read "Ja" and
    // "Nein".
    static void SetUpTestSuite() { ASSERT_TRUE(installGermanTranslations(*qApp)) << "qt6-translations-l10n missing"; }

    QtDialogs m_dialogs;
};

} // namespace

TEST_F(QtDialogsTest, message_boxes_show_icon_title_text_and_german_buttons_and_return_the_answer)
{
    const struct {
        Dialogs::Icon icon;
        QMessageBox::Icon shownIcon;
        Dialogs::Buttons buttons;
        QMessageBox::StandardButton pressed;
        QStringList buttonTexts;
        Dialogs::Answer answer;
    } cases[] = {
        {Dialogs::Icon::Question,
         QMessageBox::Question,
         Dialogs::Buttons::YesNo,
         QMessageBox::Yes,
         {QStringLiteral("Ja"), QStringLiteral("Nein")},
         Dialogs::Answer::Yes},
        {Dialogs::Icon::Question,
         QMessageBox::Question,
         Dialogs::Buttons::YesNo,
         QMessageBox::No,
         {QStringLiteral("Ja"), QStringLiteral("Nein")},
         Dialogs::Answer::No},
        {Dialogs::Icon::Error,
         QMessageBox::Critical,
         Dialogs::Buttons::Ok,
         QMessageBox::Ok,
         {QStringLiteral("OK")},
         Dialogs::Answer::Ok},
        {Dialogs::Icon::Information,
         QMessageBox::Information,
         Dialogs::Buttons::Ok,
         QMessageBox::Ok,
         {QStringLiteral("OK")},
         Dialogs::Answer::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.pressed));
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttonTexts;
        // The answer runs inside message()'s modal loop, so the box's state is recorded before the
        // click and compared only after message() returns.
        answerNextDialog([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // Buttons are collected in the fixed order Yes, No, Ok, so the list matches the table
            // whatever order the box lays them out in.
            for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok}) {
                if (QAbstractButton* shown = box->button(button))
                    buttonTexts.append(withoutMnemonic(shown->text()));
            }
            box->button(c.pressed)->click();
        });
        EXPECT_EQ(m_dialogs.message(c.icon, QStringLiteral("Überschreiben?"),
                                    QStringLiteral("Datei existiert bereits. Überschreiben?"), c.buttons),
                  c.answer);
        EXPECT_EQ(title, QStringLiteral("Überschreiben?"));
        EXPECT_EQ(text, QStringLiteral("Datei existiert bereits. Überschreiben?"));
        EXPECT_EQ(icon, c.shownIcon);
        EXPECT_EQ(buttonTexts, c.buttonTexts);
    }
}

TEST_F(QtDialogsTest, a_question_closed_without_an_answer_counts_as_no)
{
    // Closing the window presses no button at all.
    answerNextDialog([](QWidget* dialog) { dialog->close(); });
    EXPECT_EQ(m_dialogs.message(Dialogs::Icon::Question, QStringLiteral("Druck starten"),
                                QStringLiteral("Soll der Druck jetzt gestartet werden?"), Dialogs::Buttons::YesNo),
              Dialogs::Answer::No);
}

// A question asked from a mode window opens over that window, not over the main window behind.
TEST_F(QtDialogsTest, a_dialog_belongs_to_the_active_window_else_to_the_main_window)
{
    QWidget mainWindow;
    QWidget modeWindow;
    mainWindow.show();
    modeWindow.show();
    // The main window is the fallback owner when no window is active.
    m_dialogs.setParentWidget(&mainWindow);
    const struct {
        const char* what;
        QWidget* active;
        QWidget* owner;
    } cases[] = {
        {"the mode window is active", &modeWindow, &modeWindow},
        {"no window is active", nullptr, &mainWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Passing nullptr leaves no active window, the second case.
        QApplication::setActiveWindow(c.active);
        QWidget* owner = nullptr;
        answerNextDialog([&](QWidget* dialog) {
            // The parent is read inside the modal loop, before the dialog is closed.
            owner = dialog->parentWidget();
            dialog->close();
        });
        m_dialogs.message(Dialogs::Icon::Information, QStringLiteral("Fehler"), QStringLiteral("Kein Drucker."),
                          Dialogs::Buttons::Ok);
        EXPECT_EQ(owner, c.owner);
    }
}

TEST(QtDialogsFilter, program_filters_become_qt_name_filters)
{
    // Filters are description|pattern pairs joined by '|' with patterns split by ';':
    // "Bilder|*.bmp;*.jpg|Alle Dateien|*.*" gives two name filters. A description already in
    // parentheses is kept alone, an empty one leaves just "(pattern)", and text without a pattern
    // gives nothing.
    const struct {
        QString filter;
        QStringList nameFilters;
    } cases[] = {
        {QStringLiteral("(*.bmp)| *.bmp"), {QStringLiteral("(*.bmp)")}},
        {QStringLiteral("Bitmap| *.bmp"), {QStringLiteral("Bitmap (*.bmp)")}},
        {QStringLiteral("Bilder|*.bmp;*.jpg|Alle Dateien|*.*"),
         {QStringLiteral("Bilder (*.bmp *.jpg)"), QStringLiteral("Alle Dateien (*.*)")}},
        {QStringLiteral("|*.gif"), {QStringLiteral("(*.gif)")}},
        {QString(), {}},
        {QStringLiteral("Nur eine Beschreibung"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtDialogs::nameFilters(c.filter), c.nameFilters) << c.filter.toStdString();
}

TEST_F(QtDialogsTest, save_dialog_offers_the_filter_leaves_overwriting_to_the_caller_and_returns_the_path)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("bild.bmp"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Dialogs::SaveRequest request{QStringLiteral("Bild speichern unter"), QStringLiteral("(*.bmp)| *.bmp"), 1,
                                       0x280000, true};

    QStringList filters;
    bool asksAboutOverwriting = true;
    answerNextDialog([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        filters = files->nameFilters();
        // Reads the option from the dialog itself; the expectation requires the dialog not to
        // confirm, so an existing file comes back unquestioned.
        asksAboutOverwriting = !files->testOption(QFileDialog::DontConfirmOverwrite);
        EXPECT_EQ(files->windowTitle(), QStringLiteral("Bild speichern unter"));
        files->selectFile(existing);
        // Calling through QDialog reaches the virtual accept, so the file dialog's own accept runs
        // and takes the selected file.
        static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(m_dialogs.saveFileName(request), std::optional<QString>(existing));
    EXPECT_EQ(filters, QStringList{QStringLiteral("(*.bmp)")});
    EXPECT_FALSE(asksAboutOverwriting);

    // Rejecting must give no path at all.
    answerNextDialog([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(m_dialogs.saveFileName(request), std::nullopt);
}

TEST_F(QtDialogsTest, cancelling_the_printer_setup_puts_the_printer_back_as_it_was)
{
    QTemporaryDir folder;
    const QString chosenFile = folder.filePath(QStringLiteral("seite.pdf"));
    // A known starting state against which every property is compared after the cancel.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(chosenFile);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCopyCount(1);

    QString okText;
    answerNextDialog([&](QWidget* dialog) {
        auto* setup = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_NE(setup, nullptr);
        if (auto* box = setup->findChild<QDialogButtonBox*>())
            okText = box->button(QDialogButtonBox::Ok)->text();
        // What a user's edits before cancelling may leave on the printer.
        QPrinter* edited = setup->printer();
        edited->setPageOrientation(QPageLayout::Landscape);
        edited->setPageSize(QPageSize(QPageSize::Letter));
        edited->setOutputFileName(folder.filePath(QStringLiteral("anders.pdf")));
        edited->setCopyCount(3);
        edited->setColorMode(QPrinter::GrayScale);
        setup->reject();
    });
    // Cancelling returns false, and every edit made in the dialog must be gone, including the
    // colour mode, which was never set and is expected back as Color.
    EXPECT_FALSE(m_dialogs.printerSetup(printer));

    // Also checks that the dialog's own OK button uses the translated text.
    EXPECT_EQ(okText, QStringLiteral("OK"));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), chosenFile);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.copyCount(), 1);
    EXPECT_EQ(printer.colorMode(), QPrinter::Color);
}

TEST_F(QtDialogsTest, accepting_the_printer_setup_keeps_what_the_dialog_chose)
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("seite.pdf")));
    printer.setPageOrientation(QPageLayout::Portrait);

    // The dialog writes its choice on acceptance; nothing may undo it afterwards.
    PrinterSettings chosen;
    answerNextDialog([&](QWidget* dialog) {
        auto* setup = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_NE(setup, nullptr);
        setup->printer()->setPageOrientation(QPageLayout::Landscape);
        // A snapshot of the printer is taken at the moment of acceptance; comparing it after
        // printerSetup returns shows that nothing changed those fields afterwards, and the
        // landscape orientation set in the dialog must survive.
        QObject::connect(setup, &QDialog::accepted, [&] { chosen = PrinterSettings::of(printer); });
        setup->accept();
    });
    EXPECT_TRUE(m_dialogs.printerSetup(printer));

    EXPECT_EQ(printer.outputFormat(), chosen.outputFormat);
    EXPECT_EQ(printer.printerName(), chosen.printerName);
    EXPECT_EQ(printer.outputFileName(), chosen.outputFileName);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(QtDialogsTest, cancelling_the_printer_setup_after_switching_to_a_file_keeps_the_printer_queue)
{
    const QString queue = qEnvironmentVariable("KALEOFORM_TEST_CUPS_QUEUE");
    if (queue.isEmpty())
        GTEST_SKIP() << "no CUPS test queue: run eval \"$(scripts/cups-test-queue start)\" first";
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    // A named queue prints in the native format; giving a ".pdf" output file name switches Qt's
    // printer to PDF, which the cancel must undo along with the orientation.
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    printer.setPageOrientation(QPageLayout::Landscape);

    answerNextDialog([&](QWidget* dialog) {
        auto* setup = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_NE(setup, nullptr);
        setup->printer()->setOutputFileName(folder.filePath(QStringLiteral("seite.pdf")));
        setup->printer()->setPageOrientation(QPageLayout::Portrait);
        setup->reject();
    });
    EXPECT_FALSE(m_dialogs.printerSetup(printer));

    // After the cancel the queue, native format, empty file name and landscape orientation all
    // have to be back as before.
    EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(printer.printerName(), queue);
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}
