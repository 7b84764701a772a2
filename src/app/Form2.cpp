// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form2.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

#include "core/layout/ComposedPage.h"
#include "core/units/TwipsRect.h"
#include "core/units/WindowCodes.h"
#include "platform/widgets/SmallWindow.h"

// A top-level dialog without a parent. The customize hint without title hints leaves it without a
// close box.
Form2::Form2(ComposedPage& page, QWidget& mainWindow)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint)
    , m_page(page)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    // A fixed 4680 by 3195 twips, converted to pixels.
    setFixedSize(TwipsRect{0, 0, 4680, 3195}.toPixels().size());

    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFrameShape(QFrame::NoFrame);
    m_frame1->setGeometry(TwipsRect{120, 0, 4455, 2295}.toPixels());

    m_text1 = new QTextEdit(m_frame1);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    m_text1->setFrameShape(QFrame::NoFrame);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setGeometry(TwipsRect{120, 240, 4215, 1935}.toPixels());
    // The text area takes the window's button colour as its base, so it blends with the window
    // around it.
    QPalette scrollBarColour = m_text1->palette();
    scrollBarColour.setColor(QPalette::Base, palette().color(QPalette::Button));
    m_text1->setPalette(scrollBarColour);

    m_command1 = new QPushButton(QStringLiteral("OK"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(TwipsRect{1200, 2640, 2295, 375}.toPixels());
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    SmallWindow::closeWithKeys(*this, *m_command1);
}

// The window is put above the main window before it appears and centred after it does. Its text is
// chosen by the current message code, and the focus goes to "OK".
void Form2::showEvent(QShowEvent* event)
{
    // Kept above the main window without being its child, which would disable it along with
    // the main window.
    SmallWindow::stayAbove(*this, &m_main);
    QWidget::showEvent(event);
    SmallWindow::centreOnScreen(*this);
    Form_Activate();
    SmallWindow::takeFocus(*this, *m_command1);
}

void Form2::closeEvent(QCloseEvent* event)
{
    // The window never closes itself; only "OK" hides it, and only while it is visible.
    event->ignore();
    if (isVisible())
        Command1_Click();
}

void Form2::Form_Activate()
{
    // Codes other than these two leave the previous text in place.
    switch (m_page.message()) {
    case MessageCode::PageFull:
        m_text1->setPlainText(
            QStringLiteral("Der Platz der zu bedruckenden Seite reicht nicht mehr für ein weiteres Bild aus."));
        break;
    case MessageCode::NoClipboardPicture:
        m_text1->setPlainText(QStringLiteral("Es befindet sich kein Bild in der Zwischenablage."));
        break;
    default:
        break;
    }
    // The alignment is set after the text, so it applies to the new paragraph.
    m_text1->setAlignment(Qt::AlignCenter);
}

void Form2::Command1_Click()
{
    hide();
    // As "Zurück" would: back to the slot before the one the page has no room for.
    if (m_page.message() == MessageCode::PageFull)
        m_page.moveTo(m_page.currentSlot() - 1);
    m_main.setEnabled(true);
    m_main.activateWindow();
    m_page.setMessage(MessageCode::None);
}
