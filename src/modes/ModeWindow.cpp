// SPDX-License-Identifier: GPL-2.0-or-later
#include "modes/ModeWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/dialogs/Dialogs.h"
#include "modes/ModeWindowLink.h"
#include "platform/dialogs/PrinterSetup.h"
#include "platform/widgets/ButtonIcons.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/SmallWindow.h"

using SmallWindow::placed;

namespace {

// Creates a plain QFrame named for lookup and painted with the given palette role; a bordered box
// gets a 2-pixel sunken panel edge.
QFrame* makeBox(QWidget* parent, const char* name, bool bordered, QPalette::ColorRole colour)
{
    auto* box = new QFrame(parent);
    box->setObjectName(QString::fromUtf8(name));
    if (bordered) {
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setLineWidth(2);
    }
    // Without autoFillBackground the background role would not be painted.
    box->setAutoFillBackground(true);
    box->setBackgroundRole(colour);
    return box;
}

} // namespace

ModeWindow::ModeWindow(Services services, const QString& name, const QString& caption, const QString& note)
    // A dialog to the window system, so that it stays above the main window (only dialogs carry
    // their transient parent to the window manager), yet with the buttons of a full window.
    : QWidget(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_services(services)
{
    setObjectName(name);
    setWindowTitle(caption);
    // The minimum and starting sizes come from twips constants divided by 15 twips per pixel; a
    // width of 9600 twips would become 640 pixels.
    setMinimumSize(
        TwipsRect{0, 0, ModeWindowLayout::kMinimumWidth, ModeWindowLayout::kMinimumHeight}.toPixels().size());
    resize(TwipsRect{0, 0, ModeWindowLayout::kDesignWidth, ModeWindowLayout::kDesignHeight}.toPixels().size());

    // Frame3 is the parent that addCheckBox gives to every check box, so its rectangle is their
    // frame of reference.
    m_frame3 = placed(new QGroupBox(QStringLiteral("Funktionen"), this), "Frame3",
                      {120, 5640, ModeWindowLayout::kFrame3Width, ModeWindowLayout::kFrame3Height});
    // Label1 shows the note text wrapped within its fixed width, starting at the top left.
    m_label1 = placed(new QLabel(note, this), "Label1", {2760, 5760, 6735, ModeWindowLayout::kLabel1Height});
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* einrichten = placed(new PictureButton(this), "cmdEinrichten", {2880, 6480, 2055, 495});
    einrichten->setText(QStringLiteral("Einrichten"));
    einrichten->setIcon(ButtonIcons::icon(ButtonIcons::Kind::PrinterSetup));
    m_cmdEinrichten = einrichten;
    m_cmdStart = placed(new QPushButton(QStringLiteral("Druck starten"), this), "cmdStart", {5040, 6480, 2055, 495});
    m_cmdAbbruch = placed(new QPushButton(QStringLiteral("Abbrechen"), this), "cmdAbbruch", {7200, 6480, 2055, 495});

    // Each button calls its handler through a lambda. Cancel only closes the window, and closing
    // runs through closeEvent.
    connect(m_cmdEinrichten, &QAbstractButton::clicked, this, [this] { cmdEinrichten_Click(); });
    connect(m_cmdStart, &QAbstractButton::clicked, this, [this] { cmdStart_Click(); });
    connect(m_cmdAbbruch, &QAbstractButton::clicked, this, [this] { cmdAbbruch_Click(); });
}

CheckBox* ModeWindow::addCheckBox(const char* name, const QString& caption, const QString& toolTip,
                                  const TwipsRect& place)
{
    // The place given is relative to Frame3, not to the window.
    auto* box = placed(new CheckBox(caption, m_frame3), name, place);
    box->setToolTip(toolTip);
    // The design places were measured for a narrower dialog font than ours.
    QFont font = box->font();
    // The semi-condensed stretch narrows the caption so that it fits the place measured for the
    // design font.
    font.setStretch(QFont::SemiCondensed);
    box->setFont(font);
    return box;
}

QFrame* ModeWindow::makePreviewArea(QWidget* parent, const char* name, bool bordered)
{
    return makeBox(parent, name, bordered, QPalette::Mid);
}

QFrame* ModeWindow::makePaperBox(QWidget* parent, const char* name, bool bordered)
{
    return makeBox(parent, name, bordered, QPalette::Base);
}

// The place in twips counts from inside a framed parent's border, or else from the parent's
// corner. For example, a child of a box made bordered by makeBox is shifted by the 2-pixel frame.
void ModeWindow::placeInBox(QWidget& child, const TwipsRect& place)
{
    QPoint inside;
    if (const auto* box = qobject_cast<const QFrame*>(child.parentWidget()))
        inside = box->contentsRect().topLeft();
    child.setGeometry(place.toPixels().translated(inside));
}

ModeWindowLayout::WindowSize ModeWindow::enforceWindowSize()
{
    // The current size is read back in twips and raised to the layout's minimum. The window is
    // resized only if that changed something, so a window already large enough is left alone. The
    // enforced size is returned for the layout to use.
    const TwipsRect window = TwipsRect::fromPixels(geometry());
    const ModeWindowLayout::WindowSize current{window.width, window.height};
    const ModeWindowLayout::WindowSize size = ModeWindowLayout::enforceMinimumSize(current);
    if (size != current)
        resize(TwipsRect{0, 0, size.width, size.height}.toPixels().size());
    return size;
}

void ModeWindow::applyControlRow(const ModeWindowLayout::ControlRow& row)
{
    // Each control of the bottom row takes its rectangle, in twips relative to the window, from
    // the layout row.
    m_frame3->setGeometry(row.frame3.toPixels());
    m_label1->setGeometry(row.label1.toPixels());
    m_cmdEinrichten->setGeometry(row.cmdEinrichten.toPixels());
    m_cmdStart->setGeometry(row.cmdStart.toPixels());
    m_cmdAbbruch->setGeometry(row.cmdAbbruch.toPixels());
}

bool ModeWindow::askPrintStart()
{
    // Returns true only when the user answers Yes.
    return m_services.dialogs.message(Dialogs::Icon::Question, QStringLiteral("Druck starten"),
                                      QStringLiteral("Druck jetzt starten?"), Dialogs::Buttons::YesNo)
        == Dialogs::Answer::Yes;
}

void ModeWindow::showPrintFailure(const QString& error)
{
    // An empty error means there is nothing to report, so no dialog is shown.
    if (!error.isEmpty())
        m_services.dialogs.message(Dialogs::Icon::Error, QStringLiteral("Fehler"), error, Dialogs::Buttons::Ok);
}

void ModeWindow::cmdEinrichten_Click()
{
    showPrinterSetup(m_services.printer, m_services.dialogs);
}

void ModeWindow::cmdAbbruch_Click()
{
    close();
}

// The window is only hidden, not destroyed, and the main window is enabled and shown again.
void ModeWindow::Form_QueryUnload()
{
    hide();
    m_services.mainWindow.setMainWindowEnabled(true);
    m_services.mainWindow.showMainWindow();
}

void ModeWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Form_Activate runs every time the window becomes active, and m_activated records that it has
    // run at least once.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_activated = true;
        Form_Activate();
    }
}

void ModeWindow::showEvent(QShowEvent* event)
{
    // The window is kept above its owner on every show but centred only the first time, so a place
    // the user moved it to survives hiding and showing.
    SmallWindow::stayAbove(*this, m_services.owner);
    if (!m_placed) {
        SmallWindow::centreOnScreen(*this);
        m_placed = true;
    }
    QWidget::showEvent(event);
    // Without a window manager the window may never be activated; the first show counts.
    if (!m_activated) {
        m_activated = true;
        Form_Activate();
    }
}

void ModeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout is redone after Qt has applied the new size.
    Form_Resize();
}

void ModeWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape does what the window's close button does, wherever the focus is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdAbbruch_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ModeWindow::closeEvent(QCloseEvent* event)
{
    // Every close, whether by the Cancel button, Escape or the title bar, hides the window and
    // returns to the main window, and the event is always accepted.
    Form_QueryUnload();
    event->accept();
}
