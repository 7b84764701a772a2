// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "core/layout/CropToFill.h"
#include "core/modes/WholePageLayout.h"
#include "core/pictures/Picture.h"
#include "modes/ModeWindow.h"

class CutMarksOverlay;
class StretchedImage;

// "Bild auf ganzer Seite drucken": prints the current slot's picture alone on an A4 sheet in
// landscape, centred within a margin of 1.5 cm, with its own choice of rotate, aspect ratio
// and cut marks. The preview of the page (picVorschauInnen) with the printable box
// (picVorschauMitRand) and the picture in it (imgVorschau) is the one record of the print
// layout: printing scales it up to the sheet.
class frmGanzeSeite : public ModeWindow {
public:
    explicit frmGanzeSeite(Services services);

    // Copies the main window's options for the current slot (rotate, aspect ratio, cut
    // marks) and refits the preview.
    void Werte_Übernehmen();

    CheckBox* chkVerhältnis() const { return m_chkVerhältnis; }
    CheckBox* chkSchneidmarken() const { return m_chkSchneidmarken; }
    CheckBox* chkDrehen() const { return m_chkDrehen; }
    QFrame* picVorschau() const { return m_picVorschau; }
    QFrame* picVorschauInnen() const { return m_picVorschauInnen; }
    QFrame* picVorschauMitRand() const { return m_picVorschauMitRand; }
    StretchedImage* imgVorschau() const { return m_imgVorschau; }
    // The cut marks over the preview's page, as the print draws them when chkSchneidmarken is on.
    CutMarksOverlay* cutMarks() const { return m_cutMarks; }

    // The layout model in twips before rounding, and imgVorschau's place in the printable box.
    const WholePageLayout::Layout& layout() const { return m_layout; }
    const TwipsRect& imagePlace() const { return m_imagePlace; }
    // The picture imgVorschau shows and the print draws: the chosen copy, or the part of it
    // the slot's filled frame shows.
    const Picture& shownPicture() const { return m_shown; }

    void Form_Resize() override;
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void cmdStart_Click() override;
    void chkVerhältnis_Click();
    void chkDrehen_Click();

    // Fitting: imgVorschau in the printable box, kept in proportion or stretched over it,
    // and the cut marks around it.
    void FitPreview();

private:
    void showCutMarks();
    // m_part on the copy chkDrehen chooses.
    QRectF partOfCopy() const;

    CheckBox* m_chkVerhältnis = nullptr;
    CheckBox* m_chkSchneidmarken = nullptr;
    CheckBox* m_chkDrehen = nullptr;
    QFrame* m_picVorschau = nullptr;
    QFrame* m_picVorschauInnen = nullptr;
    QFrame* m_picVorschauMitRand = nullptr;
    StretchedImage* m_imgVorschau = nullptr;
    CutMarksOverlay* m_cutMarks = nullptr;

    WholePageLayout::Layout m_layout;
    TwipsRect m_imagePlace;
    Picture m_picture; // the copy chkDrehen chooses
    // The part of the picture as loaded the slot's frame shows, and that part of m_picture.
    QRectF m_part = CropToFill::kWholePicture;
    Picture m_shown;
};
