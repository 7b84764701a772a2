// SPDX-License-Identifier: GPL-2.0-or-later
#include "modes/frmPassbild.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

#include "modes/ModeWindowLink.h"
#include "modes/StretchedImage.h"
#include "platform/widgets/CheckBox.h"
#include "print/PassportPrintJob.h"

namespace {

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
    geometry.setWidth(std::max(geometry.width(), label.sizeHint().width()));
    label.setGeometry(geometry);
}

} // namespace

frmPassbild::frmPassbild(Services services)
    : ModeWindow(services, QStringLiteral("frmPassbild"), QStringLiteral("Passbilder drucken"),
                 QStringLiteral("Hinweis: Eine Seite wird komplett mit Passbildern bedruckt."))
{
    m_chkVerhältnis = addCheckBox("chkVerhältnis", QStringLiteral("Seitenverhältnis beibehalten"),
                                  QStringLiteral("Passbild nicht verzerrt darstellen"), {120, 360, 2175, 375});
    m_chkDrehen = addCheckBox("chkDrehen", QStringLiteral("Bild um 90° drehen"),
                              QStringLiteral("Ausrichtung des Bildes um 90° ändern"), {120, 840, 2175, 375});

    m_lblVorschau = makeCaption(this, "lblVorschau", QStringLiteral("Vorschau ganze Seite"));
    m_picVorschau = makePreviewArea(this, "picVorschau", false);
    m_picSeite = makePaperBox(m_picVorschau, "picSeite", true);
    m_picPassbildAußen.push_back(makePaperBox(m_picSeite, "picPassbildAußen", false));
    m_imgVorschau.push_back(new StretchedImage(m_picPassbildAußen.front()));
    m_imgVorschau.front()->setObjectName(QStringLiteral("imgVorschau"));

    m_lblVorschau2 = makeCaption(this, "lblVorschau2", QStringLiteral("Vorschau Passbild"));
    m_picVorschau2 = makePreviewArea(this, "picVorschau2", false);
    m_picPassbildGroß = makePaperBox(m_picVorschau2, "picPassbildGroß", true);
    m_imgVorschau2 = new StretchedImage(m_picPassbildGroß);
    m_imgVorschau2->setObjectName(QStringLiteral("imgVorschau2"));

    connect(m_chkVerhältnis, &QCheckBox::stateChanged, this, [this] { chkVerhältnis_Click(); });
    connect(m_chkDrehen, &QCheckBox::stateChanged, this, [this] { chkDrehen_Click(); });

    Form_Resize();
}

void frmPassbild::Werte_Übernehmen()
{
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
    if (isMinimized())
        return;
    const CurrentPicture& current = services().currentPicture;
    m_picture = m_chkDrehen->value() != 0 ? current.turnedPicture() : current.loadedPicture();
    m_imgVorschau.front()->setPicture(m_picture.image);
    m_imgVorschau2->setPicture(m_picture.image);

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

    m_imgVorschau2->hide();
    placeInBox(*m_imgVorschau2, l.imgVorschau2);
    m_imgVorschau2->show();
    placeInBox(*m_imgVorschau.front(), l.image0);
    RelayoutPhotoGrid();
}

void frmPassbild::Form_Activate()
{
    BuildPhotoGrid(0);
    BuildPhotoGrid(1);
}

void frmPassbild::placePhoto(int k, const TwipsRect& frame)
{
    placeInBox(*m_picPassbildAußen.at(std::size_t(k)), frame);
    m_picPassbildAußen.at(std::size_t(k))->setVisible(true);
    StretchedImage* photo = m_imgVorschau.at(std::size_t(k));
    photo->setPicture(m_imgVorschau.front()->picture());
    placeInBox(*photo, m_layout.image0);
    photo->setVisible(true);
}

void frmPassbild::RelayoutPhotoGrid()
{
    if (m_picPassbildAußen.size() == 1)
        return;
    for (StretchedImage* photo : m_imgVorschau)
        photo->hide();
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
            m_imgVorschau.pop_back();
        }
        return;
    }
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
    PassportPrintJob job(services().printerSurface, services().dialogs, m_picture,
                         PassportLayout::photosOnPaper(m_layout));
    const PassportPrintJob::Progress progress{[this, &mainWindow](int count) {
                                                  mainWindow.showPassportProgress(count);
                                                  setEnabled(false);
                                              },
                                              [&mainWindow](int done) { mainWindow.setPassportProgress(done); },
                                              [&mainWindow] { mainWindow.hidePassportProgress(); }};
    QString failure;
    const bool printed = job.print(progress, &failure);
    unsetCursor();
    setEnabled(true);
    show();
    showPrintFailure(printed ? QString() : failure);
}

void frmPassbild::Form_QueryUnload()
{
    m_imgVorschau.front()->setPicture(QImage());
    ModeWindow::Form_QueryUnload();
}
