// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form5.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ProgramIcon.h"
#include "core/units/TwipsRect.h"
#include "platform/base/ProgramVersion.h"
#include "platform/widgets/SmallWindow.h"

// A tool window with a title but without a close box, owned by no parent.
Form5::Form5(QWidget& mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_main(mainWindow)
    , m_text1(new QPlainTextEdit(this))
    , m_image1(new QLabel(this))
    , m_command1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Über Kaleoform"));
    // A fixed 4920 by 3240 twips.
    setFixedSize(TwipsRect{0, 0, 4920, 3240}.toPixels().size());

    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(TwipsRect{120, 120, 4095, 2415}.toPixels());
    m_text1->setReadOnly(true);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The notice is set once here; nothing changes it afterwards.
    m_text1->setPlainText(notice());

    m_image1->setObjectName(QStringLiteral("Image1"));
    // The icon box is 480 by 480 twips, and the pixmap is requested at the box's pixel width, so
    // it fills the square.
    const QRect iconRect = TwipsRect{4320, 120, 480, 480}.toPixels();
    m_image1->setGeometry(iconRect);
    m_image1->setPixmap(ProgramIcon::pixmap(iconRect.width()));

    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(TwipsRect{1440, 2760, 1815, 375}.toPixels());
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    SmallWindow::closeWithKeys(*this, *m_command1);
}

// Also shows the main window, in case it was hidden while the about window was open.
void Form5::Command1_Click()
{
    hide();
    m_main.setEnabled(true);
    m_main.show();
    m_main.activateWindow();
}

// KALEOFORM_VERSION must expand to a string literal: it is joined with the neighbouring literals
// at compile time, which QStringLiteral requires.
QString Form5::notice()
{
    return QStringLiteral("Kaleoform V" KALEOFORM_VERSION "\n"
                          "\n"
                          "Druckt bis zu vier Bilder in neun Standardformaten gemeinsam auf ein A4-Blatt, "
                          "außerdem ganzseitige Bilder und Passbildbögen.\n"
                          "\n"
                          "Copyright © 2026 die Entwickler von Kaleoform\n"
                          "\n"
                          "Lizenz: Kaleoform ist freie Software. Sie dürfen es unter den Bedingungen der GNU General "
                          "Public License, Version 2 oder (nach Ihrer Wahl) jeder späteren Version "
                          "(GPL-2.0-or-later), weitergeben und verändern.\n"
                          "\n"
                          "Haftungsausschluss: Das Programm wird OHNE JEDE GEWÄHRLEISTUNG verbreitet, auch ohne die "
                          "stillschweigende Gewährleistung der Marktreife oder der Eignung für einen bestimmten "
                          "Zweck. Für Schäden, die aus seiner Benutzung entstehen, insbesondere für verlorene Daten "
                          "und verbrauchtes Papier oder verbrauchte Tinte, wird keine Haftung übernommen, "
                          "soweit das Gesetz dies zulässt.\n"
                          "\n"
                          "Den vollständigen Text der Lizenz finden Sie in der Datei COPYING bei den Quellen des "
                          "Programms und auf Debian-Systemen in /usr/share/common-licenses/GPL-2; die Lizenzen "
                          "aller Teile des Pakets nennt /usr/share/doc/kaleoform/copyright.\n"
                          "\n"
                          "Kaleoform verwendet Qt 6 (GNU LGPL, Version 3), CUPS, SANE und libheif; "
                          "deren Lizenzen liegen den Paketen Ihres Systems bei.\n"
                          "\n"
                          "Probleme melden: Beschreiben Sie bitte, was Sie getan haben, was geschehen ist und was Sie "
                          "erwartet hätten, nennen Sie die Version (Kaleoform V" KALEOFORM_VERSION ") und wenden Sie "
                          "sich damit an die Stelle, von der Sie das Programm erhalten haben.");
}

void Form5::showEvent(QShowEvent* event)
{
    SmallWindow::stayAbove(*this, &m_main);
    // Centred only on first showing; later showings keep the last place.
    if (!m_placed) {
        SmallWindow::centreOnScreen(*this);
        m_placed = true;
    }
    QWidget::showEvent(event);
    // The focus goes to "OK" after the base show, so Return confirms it at once.
    SmallWindow::takeFocus(*this, *m_command1);
}

void Form5::closeEvent(QCloseEvent* event)
{
    // Unlike Form2, "OK" runs whether or not the window is visible.
    event->ignore();
    Command1_Click();
}
