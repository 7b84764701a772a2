// SPDX-License-Identifier: GPL-2.0-or-later
#include "modes/frmPassbild.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

#include "core/modes/SheetChoiceLayout.h"
#include "modes/BiometricPhotoView.h"
#include "modes/BiometricSheetView.h"
#include "modes/ModeWindowLink.h"
#include "modes/StretchedImage.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/PictureDragging.h"
#include "platform/widgets/SmallWindow.h"
#include "print/BiometricPrintJob.h"
#include "print/PassportPrintJob.h"

namespace {

// kNote also starts as Label1's text through the base constructor, and applySheetChoice puts it
// back whenever the bogen option is chosen.
const QString kNote = QStringLiteral("Hinweis: Eine Seite wird komplett mit Passbildern bedruckt.");
// The short hint fills Label1 beside the option buttons, and the full text below becomes its
// tooltip.
const QString kBiometricHint = QStringLiteral("Kopfhöhe 32–36\u00a0mm: Kinn auf die rote Linie, Scheitel ins blaue "
                                              "Band. Gerade blicken, heller, einfarbiger Hintergrund.");
const QString kBiometricHintInFull
    = QStringLiteral("Das Gesicht gerade von vorn, Augen offen, neutraler Ausdruck. Kopf vom Kinn (rote Linie) bis zum "
                     "Scheitel (blaues Band) 32–36 mm hoch, die Augen im grünen Band. Heller, einfarbiger "
                     "Hintergrund ohne Schatten.");
// The zoom slider counts in percent.
constexpr int kPercent = 100;
// One notch of the mouse wheel zooms by a tenth.
constexpr double kZoomPerNotch = 1.1;

// The slider follows a zoom chosen elsewhere without zooming again.
void showZoom(QSlider& slider, double zoom)
{
    // The blocker suppresses valueChanged, so the slider handler does not call zoomBiometricPhoto
    // a second time; for example, zoom 1.234 sets the slider to 123.
    const QSignalBlocker quiet(&slider);
    slider.setValue(int(std::lround(zoom * kPercent)));
}

QLabel* makeCaption(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

// A caption keeps its place but is never cut off: the design widths were measured for a
// narrower dialog font than ours.
void placeCaption(QLabel& label, const TwipsRect& place)
{
    QRect geometry = place.toPixels();
    // Only the width can grow, to the label's size hint; the position and height stay as designed.
    geometry.setWidth(std::max(geometry.width(), label.sizeHint().width()));
    label.setGeometry(geometry);
}

} // namespace

// The constructor builds the two check boxes, the sheet preview with one template photo, the large
// photo preview, the sheet options, the zoom slider and the biometric views, connects them, then
// lays everything out once.
frmPassbild::frmPassbild(Services services)
    : ModeWindow(services, QStringLiteral("frmPassbild"), QStringLiteral("Passbilder drucken"), kNote)
{
    m_chkVerhältnis = addCheckBox("chkVerhältnis", QStringLiteral("Seitenverhältnis beibehalten"),
                                  QStringLiteral("Passbild nicht verzerrt darstellen"), {120, 360, 2175, 375});
    m_chkDrehen = addCheckBox("chkDrehen", QStringLiteral("Bild um 90° drehen"),
                              QStringLiteral("Ausrichtung des Bildes um 90° ändern"), {120, 840, 2175, 375});

    m_lblVorschau = makeCaption(this, "lblVorschau", QStringLiteral("Vorschau ganze Seite"));
    m_picVorschau = makePreviewArea(this, "picVorschau", false);
    m_picSeite = makePaperBox(m_picVorschau, "picSeite", true);
    // Index 0 of m_picPassbildAußen and m_imgVorschau is the template; the other frames and photos
    // exist only between BuildPhotoGrid(1) and BuildPhotoGrid(0).
    m_picPassbildAußen.push_back(makePaperBox(m_picSeite, "picPassbildAußen", false));
    m_imgVorschau.push_back(new StretchedImage(m_picPassbildAußen.front()));
    m_imgVorschau.front()->setObjectName(QStringLiteral("imgVorschau"));

    m_lblVorschau2 = makeCaption(this, "lblVorschau2", QStringLiteral("Vorschau Passbild"));
    m_picVorschau2 = makePreviewArea(this, "picVorschau2", false);
    m_picPassbildGroß = makePaperBox(m_picVorschau2, "picPassbildGroß", true);
    m_imgVorschau2 = new StretchedImage(m_picPassbildGroß);
    m_imgVorschau2->setObjectName(QStringLiteral("imgVorschau2"));

    // The sheet to print; the zoom takes the place of the aspect ratio, which a biometric
    // photo does not offer.
    m_optPassbildbogen = SmallWindow::placed(new QRadioButton(QStringLiteral("Passbildbogen 3,3 × 4,4 cm"), this),
                                             "optPassbildbogen", {2760, 5760, 2700, 307});
    m_optBiometrisch = SmallWindow::placed(new QRadioButton(QStringLiteral("Biometrisch 3,5 × 4,5 cm"), this),
                                           "optBiometrisch", {2760, 6067, 2700, 307});
    m_optPassbildbogen->setToolTip(QStringLiteral("30 Passbilder 3,3 × 4,4 cm, jedes das ganze Bild"));
    m_optBiometrisch->setToolTip(
        QStringLiteral("Passbilder 3,5 × 4,5 cm mit Schneidlinien; das Gesicht wird in der Vorschau platziert"));
    // The option is checked before the connections below are made, so optBogen_Click does not run
    // during construction.
    m_optPassbildbogen->setChecked(true);
    // The zoom label and slider share chkVerhältnis's place in Frame3: 660 + 1635 = 2295 = 120 +
    // 2175. applySheetChoice shows either the check box or the label and slider, never both.
    m_lblZoom = SmallWindow::placed(new QLabel(QStringLiteral("Zoom"), Frame3()), "lblZoom", {120, 360, 540, 375});
    m_sldZoom = SmallWindow::placed(new QSlider(Qt::Horizontal, Frame3()), "sldZoom", {660, 360, 1635, 375});
    // The slider counts in percent, so a zoom of 1.5 is the value 150.
    m_sldZoom->setRange(int(BiometricCrop::kLeastZoom * kPercent), int(BiometricCrop::kMostZoom * kPercent));
    m_sldZoom->setToolTip(QStringLiteral("Bild vergrößern oder verkleinern"));
    m_lblZoom->setBuddy(m_sldZoom);

    m_picBiometrisch = new BiometricPhotoView(m_picVorschau2);
    m_picBiometrisch->setObjectName(QStringLiteral("picBiometrisch"));
    m_picBogenBiometrisch = new BiometricSheetView(m_picSeite);
    m_picBogenBiometrisch->setObjectName(QStringLiteral("picBogenBiometrisch"));

    connect(m_chkVerhältnis, &QCheckBox::stateChanged, this, [this] { chkVerhältnis_Click(); });
    connect(m_chkDrehen, &QCheckBox::stateChanged, this, [this] { chkDrehen_Click(); });
    // Only optBiometrisch is connected: the two radio buttons are exclusive siblings, so choosing
    // either one toggles it, and the handler runs on each switch.
    connect(m_optBiometrisch, &QRadioButton::toggled, this, [this] { optBogen_Click(); });
    connect(m_sldZoom, &QSlider::valueChanged, this,
            [this](int percent) { zoomBiometricPhoto(double(percent) / kPercent); });
    m_picBiometrisch->onDragged([this](QPointF drag) { moveBiometricPhoto(drag); });
    m_picBiometrisch->onWheel(
        [this](double notches) { zoomBiometricPhoto(m_placement.zoom * std::pow(kZoomPerNotch, notches)); });
    connect(&m_picBiometrisch->dragging(), &PictureDragging::centred, this, [this] {
        // Centring keeps the zoom, moves the centre to the middle of the picture, and clamps the
        // result to the picture.
        m_placement = BiometricCrop::clamped(m_picture.himetric, {m_placement.zoom, QPointF(0.5, 0.5)});
        showBiometricPart();
    });

    Form_Resize();
}

bool frmPassbild::biometric() const
{
    return m_optBiometrisch->isChecked();
}

QRectF frmPassbild::biometricPart() const
{
    return BiometricCrop::part(m_picture.himetric, m_placement);
}

void frmPassbild::optBogen_Click()
{
    Form_Resize();
}

void frmPassbild::moveBiometricPhoto(QPointF drag)
{
    // The placement is replaced by what BiometricCrop::dragged returns for the current placement
    // and the drag.
    m_placement = BiometricCrop::dragged(m_picture.himetric, m_placement, drag);
    showBiometricPart();
}

void frmPassbild::zoomBiometricPhoto(double zoom)
{
    m_placement = BiometricCrop::zoomed(m_picture.himetric, m_placement, zoom);
    // The slider shows the zoom that BiometricCrop::zoomed returned, which is not necessarily the
    // zoom that was asked for.
    showZoom(*m_sldZoom, m_placement.zoom);
    showBiometricPart();
}

void frmPassbild::showBiometricPart()
{
    // Both views get the same part, so the large photo and the sheet show the same crop.
    const QRectF part = biometricPart();
    m_picBiometrisch->showPart(m_picture.image, part);
    m_picBogenBiometrisch->showPart(m_picture.image, part);
}

void frmPassbild::applySheetChoice()
{
    const bool chosen = biometric();
    // The sheet-choice layout is derived from m_layout, so Form_Resize must have set m_layout
    // before this runs.
    const SheetChoiceLayout::Layout l = SheetChoiceLayout::layout(m_layout);
    m_optPassbildbogen->setGeometry(l.optPassbildbogen.toPixels());
    m_optBiometrisch->setGeometry(l.optBiometrisch.toPixels());
    Label1()->setGeometry(l.label1.toPixels());
    Label1()->setText(chosen ? kBiometricHint : kNote);
    Label1()->setToolTip(chosen ? kBiometricHintInFull : QString());
    // The hint takes two lines beside the option buttons in a narrower cut of the dialog font.
    QFont font = Label1()->font();
    font.setStretch(chosen ? QFont::SemiCondensed : QFont::AnyStretch);
    Label1()->setFont(font);

    m_chkVerhältnis->setVisible(!chosen);
    m_lblZoom->setVisible(chosen);
    m_sldZoom->setVisible(chosen);
    m_picPassbildGroß->setVisible(!chosen);
    placeInBox(*m_picBiometrisch, l.picBiometrisch);
    m_picBiometrisch->setVisible(chosen);
    // The biometric sheet overlay covers the page's drawing area and is raised above the photo
    // frames, so it is what shows when it is visible.
    m_picBogenBiometrisch->setGeometry(m_picSeite->contentsRect());
    m_picBogenBiometrisch->setVisible(chosen);
    m_picBogenBiometrisch->raise();

    // The placement is clamped again because the picture, and so its himetric size, may have
    // changed with rotation since the last clamp.
    m_placement = BiometricCrop::clamped(m_picture.himetric, m_placement);
    showZoom(*m_sldZoom, m_placement.zoom);
    showBiometricPart();
}

void frmPassbild::Werte_Übernehmen()
{
    // Only rotate and aspect ratio are taken from the current slot; this window has no cut-mark
    // choice and keeps its own placement.
    const CurrentPicture::Options options = services().currentPicture.options();
    m_chkDrehen->setValue(options.rotate);
    m_chkVerhältnis->setValue(options.keepAspect);
}

void frmPassbild::chkVerhältnis_Click()
{
    Form_Resize();
}

void frmPassbild::chkDrehen_Click()
{
    Form_Resize();
}

void frmPassbild::Form_Resize()
{
    // Unlike frmGanzeSeite, a minimized window skips the whole update, including reloading the
    // picture.
    if (isMinimized())
        return;
    const CurrentPicture& current = services().currentPicture;
    // The picture copy is chosen afresh on every resize, which is how a change of chkDrehen
    // reaches the previews.
    m_picture = m_chkDrehen->value() != 0 ? current.turnedPicture() : current.loadedPicture();
    m_imgVorschau.front()->setPicture(m_picture.image);
    m_imgVorschau2->setPicture(m_picture.image);

    // The layout depends on the window size, the picture's himetric size and the aspect choice.
    m_layout = PassportLayout::layout(enforceWindowSize(), m_picture.himetric, m_chkVerhältnis->value() != 0);
    const PassportLayout::Layout& l = m_layout;
    placeCaption(*m_lblVorschau, l.lblVorschau);
    m_picVorschau->setGeometry(l.picVorschau.toPixels());
    placeInBox(*m_picSeite, l.picSeite);
    placeInBox(*m_picPassbildAußen.front(), l.frame0);
    placeCaption(*m_lblVorschau2, l.lblVorschau2);
    m_picVorschau2->setGeometry(l.picVorschau2.toPixels());
    placeInBox(*m_picPassbildGroß, l.picPassbildGroß);
    applyControlRow(l.controls);

    // imgVorschau2 is hidden while it is placed and shown again in its new place.
    m_imgVorschau2->hide();
    placeInBox(*m_imgVorschau2, l.imgVorschau2);
    m_imgVorschau2->show();
    placeInBox(*m_imgVorschau.front(), l.image0);
    // The grid is repositioned before applySheetChoice, which then raises the biometric sheet
    // overlay above the frames.
    RelayoutPhotoGrid();
    applySheetChoice();
}

void frmPassbild::Form_Activate()
{
    // Each activation first deletes the extra frames and then builds them again, so the grid
    // always starts from the single template.
    BuildPhotoGrid(0);
    BuildPhotoGrid(1);
}

void frmPassbild::placePhoto(int k, const TwipsRect& frame)
{
    placeInBox(*m_picPassbildAußen.at(std::size_t(k)), frame);
    m_picPassbildAußen.at(std::size_t(k))->setVisible(true);
    StretchedImage* photo = m_imgVorschau.at(std::size_t(k));
    // Each copy shows the template's picture and sits at image0 within its own frame, so every
    // frame holds the photo at the same offset.
    photo->setPicture(m_imgVorschau.front()->picture());
    placeInBox(*photo, m_layout.image0);
    photo->setVisible(true);
}

void frmPassbild::RelayoutPhotoGrid()
{
    // Before the grid is built only the template exists, and Form_Resize has already placed it.
    if (m_picPassbildAußen.size() == 1)
        return;
    for (StretchedImage* photo : m_imgVorschau)
        photo->hide();
    // The frames come from the page size and frame0; frame 0 is the template, so the loop starts
    // at 1.
    const auto frames
        = PassportLayout::photoFrames(QSizeF(m_layout.picSeite.width, m_layout.picSeite.height), m_layout.frame0);
    for (int k = 1; k < photoCount(); ++k)
        placePhoto(k, frames[std::size_t(k)]);
    for (StretchedImage* photo : m_imgVorschau)
        photo->show();
}

void frmPassbild::BuildPhotoGrid(int mode)
{
    if (mode == 0) {
        // Deleting a frame deletes the photo inside it.
        while (m_picPassbildAußen.size() > 1) {
            delete m_picPassbildAußen.back();
            m_picPassbildAußen.pop_back();
            // Only the pointer is removed here, because the photo was already deleted with its
            // parent frame.
            m_imgVorschau.pop_back();
        }
        return;
    }
    // If the grid has already been built, a second BuildPhotoGrid(1) adds nothing.
    if (m_picPassbildAußen.size() > 1)
        return;
    const auto frames
        = PassportLayout::photoFrames(QSizeF(m_layout.picSeite.width, m_layout.picSeite.height), m_layout.frame0);
    for (int k = 1; k < PassportLayout::kPhotoCount; ++k) {
        QFrame* frame = makePaperBox(m_picSeite, "picPassbildAußen", false);
        m_picPassbildAußen.push_back(frame);
        auto* photo = new StretchedImage(frame);
        photo->setObjectName(QStringLiteral("imgVorschau"));
        m_imgVorschau.push_back(photo);
        placePhoto(k, frames[std::size_t(k)]);
    }
}

void frmPassbild::cmdStart_Click()
{
    if (!askPrintStart())
        return;
    setCursor(Qt::WaitCursor);
    ModeWindowLink& mainWindow = services().mainWindow;
    // The first callback opens the main window's progress window with the count and disables this
    // window until printing ends; the other two move the bar and hide it.
    const PassportPrintJob::Progress progress{[this, &mainWindow](int count) {
                                                  mainWindow.showPassportProgress(count);
                                                  setEnabled(false);
                                              },
                                              [&mainWindow](int done) { mainWindow.setPassportProgress(done); },
                                              [&mainWindow] { mainWindow.hidePassportProgress(); }};
    QString failure;
    bool printed = false;
    // The biometric job receives the crop part from the zoom and drag placement; the bogen job
    // receives the photo places on paper from m_layout.
    if (biometric()) {
        BiometricPrintJob job(
            services().printerSurface,
            {m_picture, services().currentPicture.loadedPicture(), m_chkDrehen->value() != 0, biometricPart()});
        printed = job.print(progress, &failure);
    } else {
        PassportPrintJob job(services().printerSurface, services().dialogs, m_picture,
                             PassportLayout::photosOnPaper(m_layout));
        printed = job.print(progress, &failure);
    }
    unsetCursor();
    // This window is re-enabled and shown again whether the print succeeded or failed.
    setEnabled(true);
    show();
    showPrintFailure(printed ? QString() : failure);
}

void frmPassbild::Form_QueryUnload()
{
    // The template's picture and both biometric views are emptied before the base class hides the
    // window and gives the main window back.
    m_imgVorschau.front()->setPicture(QImage());
    m_picBiometrisch->showPart(QImage(), QRectF());
    m_picBogenBiometrisch->showPart(QImage(), QRectF());
    ModeWindow::Form_QueryUnload();
}
