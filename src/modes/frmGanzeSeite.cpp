// SPDX-License-Identifier: GPL-2.0-or-later
#include "modes/frmGanzeSeite.h"

#include <QFrame>
#include <QGroupBox>

#include "modes/CutMarksOverlay.h"
#include "modes/StretchedImage.h"
#include "platform/widgets/CheckBox.h"
#include "print/WholePagePrintJob.h"

// The three check boxes go in Frame3. The preview is nested as area, page, printable box and
// image, and the cut-mark overlay lies on the page.
frmGanzeSeite::frmGanzeSeite(Services services)
    : ModeWindow(services, QStringLiteral("frmGanzeSeite"), QStringLiteral("Bild auf ganzer Seite drucken"),
                 QStringLiteral("Hinweis: Es wird auf der Seite ein Rand von 1,5 cm gelassen. Das Bild wird "
                                "zentriert gedruckt, wie hier zu sehen."))
{
    m_chkVerhältnis = addCheckBox("chkVerhältnis", QStringLiteral("Seitenverhältnis beibehalten"),
                                  QStringLiteral("Bild nicht verzerrt darstellen"), {120, 240, 2175, 375});
    m_chkSchneidmarken
        = addCheckBox("chkSchneidmarken", QStringLiteral("Schneidmarken drucken"),
                      QStringLiteral("Schneidmarken drucken, wenn das Bild weiße Ränder hat"), {120, 600, 2175, 375});
    m_chkDrehen = addCheckBox("chkDrehen", QStringLiteral("Bild um 90° drehen"),
                              QStringLiteral("Ausrichtung des Bildes um 90° ändern"), {120, 960, 2175, 375});

    m_picVorschau = makePreviewArea(this, "picVorschau", true);
    // The page is a bordered white box inside the grey area, and the printable box is a borderless
    // white box inside the page, so the margin shows only as white space.
    m_picVorschauInnen = makePaperBox(m_picVorschau, "picVorschauInnen", true);
    m_picVorschauMitRand = makePaperBox(m_picVorschauInnen, "picVorschauMitRand", false);
    m_imgVorschau = new StretchedImage(m_picVorschauMitRand);
    m_imgVorschau->setObjectName(QStringLiteral("imgVorschau"));
    // Over the whole page, above the printable box: marks lie outside the picture.
    m_cutMarks = new CutMarksOverlay(m_picVorschauInnen);
    m_cutMarks->setObjectName(QStringLiteral("cutMarks"));

    connect(m_chkVerhältnis, &QCheckBox::stateChanged, this, [this] { chkVerhältnis_Click(); });
    connect(m_chkDrehen, &QCheckBox::stateChanged, this, [this] { chkDrehen_Click(); });
    connect(m_chkSchneidmarken, &QCheckBox::stateChanged, this, [this] { showCutMarks(); });

    // This first layout fills m_layout before anything reads it; m_shown is still empty here, so
    // the preview is fitted around no picture until Werte_Übernehmen.
    Form_Resize();
}

void frmGanzeSeite::Werte_Übernehmen()
{
    const CurrentPicture::Options options = services().currentPicture.options();
    // m_part must be set before chkDrehen_Click, because that call builds m_shown through
    // partOfCopy, which reads m_part.
    m_part = services().currentPicture.shownPart();
    m_chkDrehen->setValue(options.rotate);
    // The explicit call reloads the copy and m_shown even when setting the value leaves the box's
    // state as it was.
    chkDrehen_Click();
    // A slot that fills its frame hands over the part it shows, in the frame's proportions.
    m_chkVerhältnis->setValue(m_part == CropToFill::kWholePicture ? options.keepAspect : 1);
    chkVerhältnis_Click();
    // The cut-mark choice needs no separate call here, since its state change calls showCutMarks
    // through the constructor's connection.
    m_chkSchneidmarken->setValue(options.cutMarks);
}

void frmGanzeSeite::Form_Resize()
{
    // While minimized, the layout keeps its last values, and FitPreview below still runs against
    // them.
    if (!isMinimized()) {
        m_layout = WholePageLayout::layout(enforceWindowSize());
        m_picVorschau->setGeometry(m_layout.picVorschau.toPixels());
        placeInBox(*m_picVorschauInnen, m_layout.picVorschauInnen);
        placeInBox(*m_picVorschauMitRand, m_layout.picVorschauMitRand);
        // The overlay covers the page's drawing area and is raised above the printable box, so
        // marks outside the picture are not hidden by it.
        m_cutMarks->setGeometry(m_picVorschauInnen->contentsRect());
        m_cutMarks->raise();
        applyControlRow(m_layout.controls);
    }
    FitPreview();
}

void frmGanzeSeite::Form_Activate()
{
    FitPreview();
}

void frmGanzeSeite::FitPreview()
{
    // imgVorschau is hidden while it is moved and resized, and is shown again only once it is in
    // its new place.
    m_imgVorschau->hide();
    const TwipsRect& box = m_layout.picVorschauMitRand;
    // The fit uses the picture's himetric size and the printable box's twips size; with
    // chkVerhältnis off the picture is stretched over the box.
    m_imagePlace = ModeWindowLayout::placePicture(m_shown.himetric, QSizeF(box.width, box.height),
                                                  m_chkVerhältnis->value() != 0);
    placeInBox(*m_imgVorschau, m_imagePlace);
    m_imgVorschau->show();
    showCutMarks();
}

void frmGanzeSeite::showCutMarks()
{
    std::vector<QLineF> marks;
    // When cut marks are off, the empty vector clears any marks the overlay showed before.
    if (m_chkSchneidmarken->value() != 0) {
        const auto printed = WholePageLayout::cutMarksInPreview(m_layout, m_imagePlace);
        marks.assign(printed.begin(), printed.end());
    }
    m_cutMarks->setMarks(std::move(marks));
}

void frmGanzeSeite::chkVerhältnis_Click()
{
    FitPreview();
}

void frmGanzeSeite::chkDrehen_Click()
{
    const CurrentPicture& current = services().currentPicture;
    const bool turned = m_chkDrehen->value() != 0;
    m_picture = turned ? current.turnedPicture() : current.loadedPicture();
    // partOfCopy maps the slot's part onto the turned copy when rotation is on, so the same region
    // of the picture is shown either way.
    m_shown = CropToFill::partOf(m_picture, partOfCopy());
    m_imgVorschau->setPicture(m_shown.image);
    FitPreview();
}

void frmGanzeSeite::cmdStart_Click()
{
    if (!askPrintStart())
        return;
    setCursor(Qt::WaitCursor);
    // The job gets the chosen copy, the loaded picture, the rotate flag and part, the picture's
    // place on paper worked out from the preview boxes, and the cut-mark flag.
    WholePagePrintJob job(
        services().printerSurface, services().dialogs,
        {{m_picture, services().currentPicture.loadedPicture(), m_chkDrehen->value() != 0, partOfCopy()},
         WholePageLayout::pictureOnPaper(m_layout.picVorschauInnen, m_layout.picVorschauMitRand, m_imagePlace),
         m_chkSchneidmarken->value() != 0});
    QString failure;
    const bool printed = job.print(&failure);
    unsetCursor();
    // A successful print passes an empty message, for which showPrintFailure shows nothing.
    showPrintFailure(printed ? QString() : failure);
}

QRectF frmGanzeSeite::partOfCopy() const
{
    return m_chkDrehen->value() != 0 ? CropToFill::partOnTurned(m_part) : m_part;
}

void frmGanzeSeite::Form_QueryUnload()
{
    // The pictures are released before the base class hides the window and gives the main window
    // back.
    m_picture = Picture::empty();
    m_shown = Picture::empty();
    m_imgVorschau->setPicture(QImage());
    ModeWindow::Form_QueryUnload();
}
