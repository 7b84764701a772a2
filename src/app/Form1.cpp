// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindowStateChangeEvent>

#include "app/Form2.h"
#include "app/Form4.h"
#include "app/Form5.h"
#include "core/dialogs/Dialogs.h"
#include "core/layout/PrintFormat.h"
#include "layout/PagePreview.h"
#include "modes/frmGanzeSeite.h"
#include "modes/frmPassbild.h"
#include "platform/base/ProgramVersion.h"
#include "platform/dialogs/HelpLauncher.h"
#include "platform/dialogs/PrinterSetup.h"
#include "platform/widgets/AccessibleRoles.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureDragging.h"
#include "platform/widgets/SmallWindow.h"
#include "sources/Form6.h"
#include "sources/frmtwain.h"

namespace {

constexpr double kDesignWidth = 7035;
// At the minimum height of 7185 the frame "Funktionen" is too low to show "Bild um 90°
// drehen", and the user cannot resize the window; so a first start opens at the height the
// program gives every window that is too low.
constexpr double kFirstStartHeight = MainWindowLayout::kHeightWhenTooLow;

} // namespace

Form1::Form1(Services services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
{
    // Load
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kaleoform V" KALEOFORM_VERSION));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    m_controls = Form1Controls::create(*this, *central);
    m_cropDragging = new PictureDragging(*m_controls.Picture2);

    m_picture1 = new PagePreview(m_controls.Frame1);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    AccessibleRoles::markAsPicture(*m_picture1);
    m_picture1->setAccessibleName(QStringLiteral("Seitenvorschau"));

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setSingleShot(true);
    m_timer1.setInterval(50);

    m_settingsPath = m_services.folders.settingsFolder;
    setAcceptDrops(true);
    connectHandlers();

    // The user cannot drag the window smaller than the layout's minimum; it may be maximised.
    setMinimumSize(
        TwipsRect{0, 0, MainWindowLayout::kMinimumWidth, MainWindowLayout::kMinimumHeight}.toPixels().size());
    resize(TwipsRect{0, 0, kDesignWidth, kFirstStartHeight}.toPixels().size());
    SmallWindow::centreOnScreen(*this);
    Form_Resize();
}

Form1::~Form1() = default;

void Form1::connectHandlers()
{
    const Form1Controls& c = m_controls;
    for (int i = 0; i < PrintFormat::kCount; ++i) {
        connect(c.options[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool chosen) {
            if (chosen)
                Option_Click(i + 1);
        });
    }
    const std::pair<CheckBox*, void (Form1::*)()> checks[] = {{c.Check1, &Form1::Check1_Click},
                                                              {c.Check2, &Form1::Check2_Click},
                                                              {c.Check3, &Form1::Check3_Click},
                                                              {c.Check4, &Form1::Check4_Click}};
    for (const auto& [box, handler] : checks)
        connect(box, &QCheckBox::stateChanged, this, [this, handler = handler] { (this->*handler)(); });

    const std::pair<QAbstractButton*, void (Form1::*)()> buttons[] = {
        {c.Command1, &Form1::Command1_Click}, {c.Command2, &Form1::Command2_Click},
        {c.Command3, &Form1::Command3_Click}, {c.Command4, &Form1::Command4_Click},
        {c.Command5, &Form1::Command5_Click}, {c.Command6, &Form1::Command6_Click},
        {c.Command7, &Form1::Command7_Click}, {c.Command8, &Form1::Command8_Click},
        {c.Command9, &Form1::Command9_Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, [this, handler = handler] { (this->*handler)(); });

    connect(m_cropDragging, &PictureDragging::moved, this, [this](QPointF by) { moveCrop(by); });
    connect(m_cropDragging, &PictureDragging::centred, this, [this] { centreCrop(); });
    connect(&m_page, &ComposedPage::currentSlotChanged, this, [this] { showMovedToSlot(); });
    connect(&m_page, &ComposedPage::slotTurned, this, [this](int k) {
        if (k == aktuellesbild)
            showTurnedTick();
    });
    connect(&m_timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // A menu item and its button always behave alike: the item presses the button.
    connect(c.öffnen, &QAction::triggered, this, [this] { Command1_Click(); });
    connect(c.Einfügen_zwischenablage, &QAction::triggered, this, [this] { Command2_Click(); });
    connect(c.Bild_holen, &QAction::triggered, this, [this] { Command9_Click(); });
    connect(c.programm_Beenden, &QAction::triggered, this, [this] { close(); });
    connect(c.über, &QAction::triggered, this, [this] { über_Click(); });
    connect(c.Index, &QAction::triggered, this, [this] { Index_Click(); });
    connect(c.speichern_unter, &QAction::triggered, this, [this] { speichern_unter_Click(); });
    connect(c.ganzseitendruck, &QAction::triggered, this, [this] { ganzseitendruck_Click(); });
    connect(c.passbilddruck, &QAction::triggered, this, [this] { passbilddruck_Click(); });
    connect(c.Bilder_automatisch_drehen, &QAction::triggered, this, [this] { Bilder_automatisch_drehen_Click(); });
}

// ---- Window events -------------------------------------------------------------------

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    if (event->type() == QEvent::WindowStateChange)
        windowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Without a window manager the window may never be activated; the first show counts.
    if (m_firstActivation)
        Form_Activate();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Form1::windowStateChanged(Qt::WindowStates previous)
{
    // Coming back from the task bar, the window is laid out as after any change of size.
    if ((previous & Qt::WindowMinimized) && !isMinimized())
        Form_Resize();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // While another window works in the main window's place (a picture is being opened or
    // turned, a message waits for its answer), the program does not end half-way.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    Form_QueryUnload();
    event->accept();
}

void Form1::Form_Activate()
{
    if (m_firstActivation) {
        m_firstActivation = false;
        readOrCreateSettings();
    }
    SyncCurrentSlot();
}

void Form1::Form_QueryUnload()
{
    // The window's normal place is stored, also for a maximised or minimised window; the
    // window manager would restore it only after the settings are written.
    // Before the first activation no settings were read, so there is nothing to keep.
    if (!m_firstActivation)
        writeSettings();
    if (m_form6 && m_form6->isVisible())
        m_form6->unload();
    for (QWidget* window : std::initializer_list<QWidget*>{m_form2.get(), m_form4.get(), m_form5.get(), m_form6.get(),
                                                           m_ganzeSeite.get(), m_passbild.get()})
        if (window)
            window->hide();
}

void Form1::endForSystem()
{
    if (isEnabled())
        close();
}

// ---- Layout --------------------------------------------------------------------------

TwipsRect Form1::windowTwips() const
{
    return TwipsRect::fromPixels(geometry());
}

TwipsRect Form1::normalWindowTwips() const
{
    // Qt keeps the last place the window had in its normal state; the window manager would
    // give it back only some time after a request to restore the window.
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    return TwipsRect::fromPixels(normal || !normalGeometry().isValid() ? geometry() : normalGeometry());
}

const TwipsRect& Form1::picture1Twips() const
{
    return m_picture1->twipsGeometry();
}

void Form1::resizeWindowTwips(MainWindowLayout::WindowSize size)
{
    resize(TwipsRect{0, 0, size.width, size.height}.toPixels().size());
}

void Form1::Form_Resize()
{
    if (isMinimized())
        return;
    const TwipsRect window = windowTwips();
    const MainWindowLayout::WindowSize current{window.width, window.height};
    const MainWindowLayout::WindowSize size = MainWindowLayout::enforceMinimumSize(current);
    // A maximised window has the size the screen gives it.
    if (size != current && !isMaximized())
        resizeWindowTwips(size);

    m_frames = MainWindowLayout::layoutFrames(size);
    m_controls.Frame2->setGeometry(m_frames.frame2.toPixels());
    m_controls.Frame1->setGeometry(m_frames.frame1.toPixels());
    LayoutDataPanel();
    FitPagePreview();
    SyncCurrentSlot();
}

void Form1::LayoutDataPanel()
{
    m_panel = MainWindowLayout::layoutDataPanel(m_panel, m_frames.frame2.width, m_frames.frame2.height);
    if (const int format = chosenOption()) {
        const PrintFormat::Info& info = PrintFormat::info(format);
        m_panel.picture2 = MainWindowLayout::fitCurrentPictureBox(m_panel.picture9.width, m_panel.picture9.height,
                                                                  std::max(info.widthCm, info.heightCm),
                                                                  std::min(info.widthCm, info.heightCm));
    }
    applyPanelGeometry();
    if (!m_timer1.isActive())
        m_timer1.start();
}

void Form1::applyPanelGeometry()
{
    const Form1Controls& c = m_controls;
    const MainWindowLayout::DataPanel& p = m_panel;
    const std::pair<QWidget*, const TwipsRect*> places[] = {
        {c.Label1, &p.label1},     {c.Text1, &p.text1},       {c.Command1, &p.command1}, {c.Command2, &p.command2},
        {c.Command9, &p.command9}, {c.Command4, &p.command4}, {c.Frame3, &p.frame3},     {c.Picture9, &p.picture9},
        {c.Picture2, &p.picture2}, {c.Frame4, &p.frame4},     {c.Command5, &p.command5}, {c.Command6, &p.command6},
        {c.Command7, &p.command7}, {c.Command8, &p.command8},
    };
    for (const auto& [widget, place] : places)
        widget->setGeometry(place->toPixels());
}

void Form1::FitPagePreview()
{
    m_picture1->setTwipsGeometry(MainWindowLayout::fitPagePreview(m_frames.frame1.width, m_frames.frame1.height));
}

void Form1::Timer1_Timer()
{
    m_timer1.stop();
    showCurrentPicture();
    Command3_Click();
}

// ---- Small windows -------------------------------------------------------------------

Form2& Form1::form2()
{
    if (!m_form2)
        m_form2 = std::make_unique<Form2>(m_page, *this);
    return *m_form2;
}

Form4& Form1::form4()
{
    if (!m_form4)
        m_form4 = std::make_unique<Form4>(m_page, *this);
    return *m_form4;
}

Form5& Form1::form5()
{
    if (!m_form5)
        m_form5 = std::make_unique<Form5>(*this);
    return *m_form5;
}

void Form1::über_Click()
{
    setEnabled(false);
    form5().show();
}

void Form1::Index_Click()
{
    if (!m_help)
        m_help = std::make_unique<HelpLauncher>(m_services.folders.helpFile, m_services.dialogs);
    m_help->openHelp();
}

void Form1::Command7_Click()
{
    showPrinterSetup(m_services.printer, m_services.dialogs);
}

bool Form1::askYesNo(const QString& title, const QString& text)
{
    return m_services.dialogs.message(Dialogs::Icon::Question, title, text, Dialogs::Buttons::YesNo)
        == Dialogs::Answer::Yes;
}
