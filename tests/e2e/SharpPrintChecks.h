// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPrinter>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FakeModeWindowLink.h"
#include "MainWindowOnPrinter.h"
#include "PageCheck.h"
#include "Poppler.h"
#include "app/Form1.h"
#include "modes/frmGanzeSeite.h"
#include "modes/frmPassbild.h"

// What the tests of pictures printed sharper than the slot keeps them share: a main window
// printing into PDF files in a folder of its own, where a red part lands on the printed page,
// and the whole-page and passport windows printing slot 1.
namespace SharpPrintChecks {

inline constexpr int kDotsPerInch = 254; // 10 pixels per millimetre

// The rectangle around the red pixels on the PDF file's first page, in millimetres.
inline QRectF redRectangleMm(const QString& pdf)
{
    QString error;
    const QImage page = Poppler::rasterise(pdf, kDotsPerInch, &error);
    EXPECT_FALSE(page.isNull()) << error.toStdString();
    return PageCheck::toMillimetres(PageCheck::boundingBox(page, PageCheck::isRed), kDotsPerInch);
}

inline void expectNearMm(const QRectF& actual, const QRectF& expected, double toleranceMm = 0.3)
{
    EXPECT_NEAR(actual.left(), expected.left(), toleranceMm) << "left edge";
    EXPECT_NEAR(actual.top(), expected.top(), toleranceMm) << "top edge";
    EXPECT_NEAR(actual.right(), expected.right(), toleranceMm) << "right edge";
    EXPECT_NEAR(actual.bottom(), expected.bottom(), toleranceMm) << "bottom edge";
}

// A main window on an A4 printer writing PDF files, its folders a temporary folder of its own.
class MainWindowPrintingPdf {
public:
    MainWindowPrintingPdf()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }

    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    // Opens the main window in the folder and the picture file `name` there into slot 1.
    void openInSlot1(const QString& name)
    {
        ASSERT_TRUE(m_folder.isValid());
        app.open(m_folder.path());
        app.window->openPictureFile(filePath(name));
    }

    // Prints the page into a new PDF file of that name and returns its path.
    QString printPage(const QString& name)
    {
        const QString pdf = filePath(name);
        printer.setOutputFileName(pdf);
        app.pressPrint();
        EXPECT_EQ(app.dialogs.messages().back().title, "Druck starten") << "no error after the question";
        return pdf;
    }

    QPrinter printer{QPrinter::HighResolution};
    ProgramPrinter programPrinter{printer};
    MainWindowOnPrinter app{programPrinter};

private:
    QTemporaryDir m_folder;
};

// A print-mode window (the whole-page or the passport window) showing slot 1 of `app`'s main
// window with its proportions kept, printing through `printer` into a PDF file.
template <typename Window> class ModeWindowOfSlot1 {
public:
    ModeWindowOfSlot1(MainWindowOnPrinter& app, QPrinter& printer, ProgramPrinter& programPrinter)
        : m_app(app)
        , m_printer(printer)
        , m_window(ModeWindow::Services{m_current, m_current, app.dialogs, app.surface, &programPrinter, nullptr})
    {
        m_current.loaded = app.window->ImageList1.item(1);
        m_current.turned = app.window->ImageList2.item(1);
        m_current.current = {.keepAspect = 1, .cutMarks = 0, .rotate = 0};
        m_window.show();
        m_window.Werte_Übernehmen();
    }

    Window& window() { return m_window; }

    // Prints into the PDF file at `pdf`, answering the question with Yes, and returns its path.
    QString print(const QString& pdf)
    {
        m_printer.setOutputFileName(pdf);
        m_app.dialogs.queueAnswer(Dialogs::Answer::Yes);
        m_window.cmdStart_Click();
        return pdf;
    }

private:
    MainWindowOnPrinter& m_app;
    QPrinter& m_printer;
    FakeMainWindow m_current;
    Window m_window;
};

using WholePageOfSlot1 = ModeWindowOfSlot1<frmGanzeSeite>;

} // namespace SharpPrintChecks
