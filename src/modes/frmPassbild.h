// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <vector>

#include "core/modes/BiometricCrop.h"
#include "core/modes/PassportLayout.h"
#include "core/pictures/Picture.h"
#include "modes/ModeWindow.h"

class BiometricPhotoView;
class BiometricSheetView;
class QRadioButton;
class QSlider;
class StretchedImage;

// "Passbilder drucken": prints an A4 portrait sheet of 30 passport photos (3.3 cm × 4.4 cm,
// 5 columns by 6 rows) of the current slot's picture, with its own choice of rotate and
// aspect ratio. Two previews: the whole sheet (picSeite with the photo frames
// picPassbildAußen(0 … 29), each holding its photo imgVorschau(k)) and one enlarged photo
// (picPassbildGroß with imgVorschau2). The sheet preview is the one record of the print
// layout: printing scales it up to the sheet. Frames and photos 1 to 29 are made each time
// the window becomes active, from frame 0's place.
//
// Instead of that sheet the user may choose the biometric sheet (optBiometrisch): photos of
// 3.5 cm × 4.5 cm, each a part of the picture the user places under a guide in the enlarged
// preview (picBiometrisch) by dragging and zooming, and the sheet preview picBogenBiometrisch
// over picSeite. The chosen part is kept while the window is open.
class frmPassbild : public ModeWindow {
public:
    explicit frmPassbild(Services services);

    // Copies the main window's rotate and aspect ratio options for the current slot.
    void Werte_Übernehmen();

    CheckBox* chkVerhältnis() const { return m_chkVerhältnis; }
    CheckBox* chkDrehen() const { return m_chkDrehen; }
    QFrame* picSeite() const { return m_picSeite; }
    QFrame* picPassbildGroß() const { return m_picPassbildGroß; }
    StretchedImage* imgVorschau2() const { return m_imgVorschau2; }
    // The photo frames and photos that exist now: only member 0 until the grid is built.
    int photoCount() const { return int(m_picPassbildAußen.size()); }
    QFrame* picPassbildAußen(int k) const { return m_picPassbildAußen.at(std::size_t(k)); }
    StretchedImage* imgVorschau(int k) const { return m_imgVorschau.at(std::size_t(k)); }

    QRadioButton* optPassbildbogen() const { return m_optPassbildbogen; }
    QRadioButton* optBiometrisch() const { return m_optBiometrisch; }
    QSlider* sldZoom() const { return m_sldZoom; }
    BiometricPhotoView* picBiometrisch() const { return m_picBiometrisch; }
    BiometricSheetView* picBogenBiometrisch() const { return m_picBogenBiometrisch; }
    bool biometric() const;
    // Zoom and centre of the biometric photo, and the part of the shown picture it gives.
    const BiometricCrop::Placement& placement() const { return m_placement; }
    QRectF biometricPart() const;

    // The layout model in twips before rounding.
    const PassportLayout::Layout& layout() const { return m_layout; }
    // The picture the photos show and the print draws, 30 times the same.
    const Picture& shownPicture() const { return m_picture; }

    void Form_Resize() override;
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void cmdStart_Click() override;
    void chkVerhältnis_Click();
    void chkDrehen_Click();
    void optBogen_Click();
    // The user's moves of the biometric photo: a drag in fractions of the photo, a zoom.
    void moveBiometricPhoto(QPointF drag);
    void zoomBiometricPhoto(double zoom);

    // 1 makes frames and photos 1 to 29 in their places, 0 removes those that exist.
    void BuildPhotoGrid(int mode);
    void RelayoutPhotoGrid();

private:
    void placePhoto(int k, const TwipsRect& frame);
    void applySheetChoice();
    void showBiometricPart();

    CheckBox* m_chkVerhältnis = nullptr;
    CheckBox* m_chkDrehen = nullptr;
    QLabel* m_lblVorschau = nullptr;
    QFrame* m_picVorschau = nullptr;
    QFrame* m_picSeite = nullptr;
    QLabel* m_lblVorschau2 = nullptr;
    QFrame* m_picVorschau2 = nullptr;
    QFrame* m_picPassbildGroß = nullptr;
    StretchedImage* m_imgVorschau2 = nullptr;
    std::vector<QFrame*> m_picPassbildAußen;
    std::vector<StretchedImage*> m_imgVorschau;
    QRadioButton* m_optPassbildbogen = nullptr;
    QRadioButton* m_optBiometrisch = nullptr;
    QLabel* m_lblZoom = nullptr;
    QSlider* m_sldZoom = nullptr;
    BiometricPhotoView* m_picBiometrisch = nullptr;
    BiometricSheetView* m_picBogenBiometrisch = nullptr;
    BiometricCrop::Placement m_placement;

    PassportLayout::Layout m_layout;
    Picture m_picture;
};
