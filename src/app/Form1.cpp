#include "Form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "Form2.h"
#include "FormatRules.h"
#include "PictureBox.h"
#include "PrintFormat.h"
#include "SettingsRecord.h"

namespace {

constexpr double kDesignWidth = 7035;
// At the minimum height of 7185 the frame "Funktionen" is too low to show "Bild um 90°
// drehen", and the user cannot resize the window; so a first start opens at the height the
// program gives every window that is too low.
constexpr double kFirstStartHeight = MainWindowLayout::kHeightWhenTooLow;
const QColor kLightGrey(0xC0, 0xC0, 0xC0); // the 16-colour palette's light grey

QString joinProgramPath(const QString& folder, const QString& fileName)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + fileName : folder + QLatin1Char('/') + fileName;
}

} // namespace

Form1::Form1(Services services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
{
    // Load
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kaleoform V2.1.1"));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    m_controls = Form1Controls::create(*this, *central);

    m_picture1Widget = new QFrame(m_controls.Frame1);
    m_picture1Widget->setObjectName(QStringLiteral("Picture1"));
    m_picture1Widget->setFrameShape(QFrame::Box);
    m_picture1Widget->setAutoFillBackground(true);
    QPalette white = m_picture1Widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_picture1Widget->setPalette(white);

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setSingleShot(true);
    m_timer1.setInterval(50);

    aktuellesbild = 1;
    m_settingsPath = m_services.programFolder;
    connectHandlers();

    const QSize designPixels = TwipsRect{0, 0, kDesignWidth, kFirstStartHeight}.toPixels().size();
    setFixedSize(designPixels);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(designPixels.width() / 2, designPixels.height() / 2));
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
    connect(c.Check1, &QCheckBox::stateChanged, this, [this] { Check1_Click(); });
    connect(c.Check2, &QCheckBox::stateChanged, this, [this] { Check2_Click(); });
    connect(c.Check3, &QCheckBox::stateChanged, this, [this] { Check3_Click(); });
    connect(c.Command3, &QAbstractButton::clicked, this, [this] { Command3_Click(); });
    connect(c.Command5, &QAbstractButton::clicked, this, [this] { Command5_Click(); });
    connect(c.Command6, &QAbstractButton::clicked, this, [this] { Command6_Click(); });
    connect(&m_timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(c.programm_Beenden, &QAction::triggered, this, [this] { close(); });
}

// ---- Window events -------------------------------------------------------------------

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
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

void Form1::closeEvent(QCloseEvent* event)
{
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

TwipsRect Form1::windowTwips() const
{
    return TwipsRect::fromPixels(geometry());
}

void Form1::resizeWindowTwips(MainWindowLayout::WindowSize size)
{
    setFixedSize(TwipsRect{0, 0, size.width, size.height}.toPixels().size());
}

void Form1::Form_Resize()
{
    if (isMinimized())
        return;
    const TwipsRect window = windowTwips();
    const MainWindowLayout::WindowSize current{window.width, window.height};
    const MainWindowLayout::WindowSize size = MainWindowLayout::enforceMinimumSize(current);
    if (size != current)
        resizeWindowTwips(size);

    m_frames = MainWindowLayout::layoutFrames(size);
    m_controls.Frame2->setGeometry(m_frames.frame2.toPixels());
    m_controls.Frame1->setGeometry(m_frames.frame1.toPixels());
    LayoutDataPanel();
    FitPagePreview();
    SyncCurrentSlot();
}

void Form1::Form_QueryUnload()
{
    if (isMinimized() || isMaximized())
        showNormal();
    // Before the first activation no settings were read, so there is nothing to keep.
    if (!m_firstActivation)
        writeSettings();
    if (m_form2)
        m_form2->close();
}

// ---- Layout --------------------------------------------------------------------------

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
    m_picture1 = MainWindowLayout::fitPagePreview(m_frames.frame1.width, m_frames.frame1.height);
    m_picture1Widget->setGeometry(m_picture1.toPixels());
}

void Form1::DrawCurrentPreview()
{
    if (!currentSlot().isFilled())
        m_controls.Picture2->fillBox(kLightGrey);
}

void Form1::ArrangePage()
{
    ++m_arrangementCount;
    setCursor(Qt::WaitCursor);
    DrawPagePreview();
}

void Form1::DrawPagePreview()
{
    unsetCursor();
}

void Form1::Timer1_Timer()
{
    m_timer1.stop();
    DrawCurrentPreview();
    Command3_Click();
}

void Form1::Command3_Click()
{
    ArrangePage();
}

// ---- The current slot ----------------------------------------------------------------

int Form1::checkValue(const QCheckBox& box)
{
    switch (box.checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

void Form1::setCheckValue(QCheckBox& box, int value)
{
    // Any value other than 0 and 2 switches the box on.
    box.setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
}

int Form1::chosenOption() const
{
    for (int i = 0; i < PrintFormat::kCount; ++i)
        if (m_controls.options[std::size_t(i)]->isChecked())
            return i + 1;
    return 0;
}

void Form1::SyncCurrentSlot()
{
    const Form1Controls& c = m_controls;
    ImageSlot& slot = currentSlot();
    c.Text1->setText(slot.source);
    for (int i = 0; i < PrintFormat::kCount; ++i)
        slot.formats[std::size_t(i)] = c.options[std::size_t(i)]->isChecked() ? ImageSlot::kChosen : 0;
    slot.keepAspect = std::uint8_t(checkValue(*c.Check1));
    slot.cutMarks = std::uint8_t(checkValue(*c.Check2));
    slot.rotate = std::uint8_t(checkValue(*c.Check3));

    c.Label1->setText(QStringLiteral("Bild Nr. %1").arg(aktuellesbild));
    c.Command5->setEnabled(aktuellesbild > 1);
    c.Command5->setText(aktuellesbild > 1 ? QStringLiteral("Zurück zu Bild Nr. %1").arg(aktuellesbild - 1)
                                          : QStringLiteral("Zurück nicht möglich"));
    if (aktuellesbild < kSlotCount) {
        c.Command6->setText(QStringLiteral("Vor zu Bild Nr. %1").arg(aktuellesbild + 1));
    } else {
        c.Command6->setEnabled(false);
        c.Command6->setText(QStringLiteral("Letztes Bild erreicht"));
    }
    ApplyFormatRules();

    const bool hasPicture = !c.Text1->text().isEmpty();
    for (QAction* item : {c.ganzseitendruck, c.speichern_unter, c.passbilddruck})
        item->setEnabled(hasPicture);
    const bool canGoOn = hasPicture && chosenOption() != 0;
    c.Command6->setEnabled(canGoOn && aktuellesbild < kSlotCount);
    c.Command8->setEnabled(canGoOn);
}

void Form1::ApplyFormatRules()
{
    const FormatRules::Outcome outcome = FormatRules::apply(aktuellesbild, slots[1].chosenFormat(),
                                                            slots[2].chosenFormat(), slots[3].chosenFormat());
    for (int i = 0; i < PrintFormat::kCount; ++i) {
        QRadioButton* option = m_controls.options[std::size_t(i)];
        option->setEnabled(outcome.enabled[std::size_t(i)]);
        if (outcome.unchoose[std::size_t(i)])
            option->setChecked(false);
    }
    if (outcome.choose != 0)
        m_controls.options[std::size_t(outcome.choose - 1)]->setChecked(true);
    if (outcome.refuse)
        refuseSlot();
}

void Form1::refuseSlot()
{
    fehler = 1;
    setEnabled(false);
    form2().show();
    form2().raise();
}

Form2& Form1::form2()
{
    if (!m_form2)
        m_form2 = std::make_unique<Form2>(*this);
    return *m_form2;
}

void Form1::fillControlsFromSlot(const ImageSlot& slot)
{
    const Form1Controls& c = m_controls;
    c.Text1->setText(slot.source);
    setCheckValue(*c.Check1, slot.keepAspect);
    setCheckValue(*c.Check2, slot.cutMarks);
    setCheckValue(*c.Check3, slot.rotate);
    for (int i = 0; i < PrintFormat::kCount; ++i)
        c.options[std::size_t(i)]->setChecked(slot.formats[std::size_t(i)] == ImageSlot::kChosen);
}

void Form1::ShowCurrentSlot()
{
    fillControlsFromSlot(currentSlot());
    SyncCurrentSlot();
}

void Form1::moveToSlot(int slot)
{
    aktuellesbild = slot;
    m_slotLoading = kSlotLoading;
    fillControlsFromSlot(currentSlot());
    m_slotLoading = 0;
    SyncCurrentSlot();
    DrawCurrentPreview();
}

void Form1::Command5_Click()
{
    moveToSlot(aktuellesbild - 1);
}

void Form1::Command6_Click()
{
    moveToSlot(aktuellesbild + 1);
}

void Form1::Option_Click(int number)
{
    for (int i = 0; i < PrintFormat::kCount; ++i)
        if (i + 1 != number)
            m_controls.options[std::size_t(i)]->setChecked(false);
    if (m_slotLoading == 0) {
        LayoutDataPanel();
        SyncCurrentSlot();
    }
}

void Form1::Check1_Click()
{
    if (m_slotLoading == 0) {
        SyncCurrentSlot();
        Command3_Click();
    }
    DrawCurrentPreview();
}

void Form1::Check3_Click()
{
    Check1_Click();
}

void Form1::Check2_Click()
{
    if (m_slotLoading == 0)
        SyncCurrentSlot();
}

// ---- Settings file -------------------------------------------------------------------

void Form1::readOrCreateSettings()
{
    m_settingsPath = joinProgramPath(m_settingsPath, QStringLiteral("Kaleoform V2.1.ini"));
    QFile file(m_settingsPath);
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly))
            applySettings(SettingsCodec::read(file));
        else
            qWarning("Die Einstellungsdatei %s kann nicht gelesen werden.", qPrintable(m_settingsPath));
        return;
    }
    writeSettings();
}

void Form1::applySettings(const SettingsReadResult& settings)
{
    const SettingsRecord& record = settings.record;
    if (settings.placeUsable) {
        const MainWindowLayout::WindowSize windowSize =
            MainWindowLayout::enforceMinimumSize({record.width, record.height});
        const QRect pixels = TwipsRect{record.left, record.top, windowSize.width, windowSize.height}.toPixels();
        resizeWindowTwips(windowSize);
        // A place no screen shows would leave the window unreachable: keep the centred one.
        const QScreen* screen = QGuiApplication::screenAt(pixels.center());
        if (screen && screen->availableGeometry().intersects(pixels))
            setGeometry(pixels); // the place without decorations, as it is stored
        Form_Resize();
    }
    const Form1Controls& c = m_controls;
    QCheckBox* checks[] = {c.Check1, c.Check2, c.Check3};
    const std::uint8_t values[] = {record.keepAspect, record.cutMarks, record.rotate};
    for (int i = 0; i < 3 && i < settings.optionBytesRead; ++i)
        setCheckValue(*checks[i], values[i]);
    for (int i = 0; i < PrintFormat::kCount && 3 + i < settings.optionBytesRead; ++i)
        c.options[std::size_t(i)]->setChecked(record.formats[std::size_t(i)] != 0);
}

void Form1::writeSettings()
{
    const TwipsRect window = windowTwips();
    SettingsRecord record;
    record.top = window.top;
    record.left = window.left;
    record.height = window.height;
    record.width = window.width;
    record.keepAspect = std::uint8_t(checkValue(*m_controls.Check1));
    record.cutMarks = std::uint8_t(checkValue(*m_controls.Check2));
    record.rotate = std::uint8_t(checkValue(*m_controls.Check3));
    for (int i = 0; i < PrintFormat::kCount; ++i)
        record.formats[std::size_t(i)] = m_controls.options[std::size_t(i)]->isChecked() ? ImageSlot::kChosen : 0;

    // The record is written over the start of the file; anything after it stays.
    QFile file(m_settingsPath);
    if (!file.open(QIODevice::ReadWrite) || !SettingsCodec::write(file, record))
        qWarning("Die Einstellungsdatei %s kann nicht geschrieben werden.", qPrintable(m_settingsPath));
}
