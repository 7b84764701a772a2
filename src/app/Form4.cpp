// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form4.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

#include "core/layout/ComposedPage.h"
#include "core/units/TwipsRect.h"
#include "core/units/WindowCodes.h"
#include "platform/widgets/SmallWindow.h"

// A top-level dialog with a title but without a close box; the page is only read.
Form4::Form4(const ComposedPage& page, QWidget& mainWindow)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_page(page)
    , m_main(mainWindow)
    , m_label1(new QLabel(this))
    , m_lblProzent(new QLabel(this))
    , m_progressBar1(new QProgressBar(this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Fortschritt"));
    // A fixed 4680 by 2415 twips, with the wait cursor over the whole window.
    setFixedSize(TwipsRect{0, 0, 4680, 2415}.toPixels().size());
    setCursor(Qt::WaitCursor);

    // Both captions are 12 pt in the application's own typeface.
    QFont caption = font();
    caption.setPointSize(12);
    QFont bold = caption;
    bold.setBold(true);
    QFont italic = caption;
    italic.setItalic(true);

    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(TwipsRect{120, 360, 4455, 855}.toPixels());
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label1->setWordWrap(true);
    m_label1->setFont(bold);

    m_lblProzent->setObjectName(QStringLiteral("lblProzent"));
    m_lblProzent->setGeometry(TwipsRect{120, 1320, 4455, 375}.toPixels());
    m_lblProzent->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblProzent->setFont(italic);

    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setGeometry(TwipsRect{120, 1800, 4455, 495}.toPixels());
    // The percentage is lblProzent's job.
    m_progressBar1->setTextVisible(false);
}

void Form4::Form_Activate()
{
    // Only the value is reset; the maximum stays as the caller last set it.
    m_progressBar1->setValue(0);
    // Codes other than these two keep the previous title line.
    switch (m_page.progress()) {
    case ProgressTitle::LoadingPicture:
        m_label1->setText(QStringLiteral("Bild wird geladen, bitte warten..."));
        break;
    case ProgressTitle::PassportPhotos:
        m_label1->setText(QStringLiteral("Passbiler werden generiert, bitte warten..."));
        break;
    default:
        break;
    }
}

void Form4::showEvent(QShowEvent* event)
{
    SmallWindow::stayAbove(*this, &m_main);
    // Centred only on first showing; later showings keep the place the window had.
    if (!m_placed) {
        SmallWindow::centreOnScreen(*this);
        m_placed = true;
    }
    // The content is set before the base show event, so the window appears with its new title line
    // and an empty bar.
    Form_Activate();
    QWidget::showEvent(event);
}

void Form4::closeEvent(QCloseEvent* event)
{
    // The close request is refused outright; the callers alone hide the window.
    event->ignore();
}
