// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>

#include "app/Form1Controls.h"
#include "app/MainWindowLayout.h"
#include "core/layout/Arrangement.h"
#include "core/layout/ComposedPage.h"
#include "core/layout/PagePreviewPlan.h"
#include "core/print/PreviewFrames.h"
#include "modes/CurrentPicture.h"
#include "modes/ModeWindowLink.h"
#include "platform/base/ProgramFolders.h"
#include "sources/MainWindowLink.h"

class Clipboard;
class Dialogs;
class Form2;
class Form4;
class Form5;
class Form6;
class frmGanzeSeite;
class frmPassbild;
class HelpLauncher;
class PagePreview;
class PictureDragging;
class PrinterSurface;
class ProgramPrinter;
class Scanner;
class frmtwain;
struct SettingsReadResult;

// The main window: the frame "Bilddaten" with the controls of the current picture slot and
// the frame "Vorschau" with the page preview. It owns the page being composed and shows it;
// other code reads the page through its public members `slots`, `ImageList1`, `ImageList2`,
// `aktuellesbild`, `fehler` and `Status`; the whole-page and passport windows see the current
// picture through CurrentPicture.
class Form1 : public QMainWindow, public MainWindowLink, public CurrentPicture, public ModeWindowLink {
public:
    // What the window works with; all of it outlives the window.
    struct Services {
        ProgramFolders folders;            // where the settings, scan and help files lie
        Dialogs& dialogs;                  // message boxes, the printer set-up
        PrinterSurface& printerSurface;    // what the print jobs draw on
        Clipboard& clipboard;              // pictures pasted into a slot
        Scanner& scanner;                  // pictures taken from a scanner or camera
        QString startFolder;               // the folder the open dialog shows first
        ProgramPrinter* printer = nullptr; // the program's one printer, for its set-up; none in some tests
    };

    explicit Form1(Services services, QWidget* parent = nullptr);
    ~Form1() override;

    static constexpr int kSlotCount = SlotTable::kSlotCount;

private:
    ComposedPage m_page; // declared before the names below, which refer into it

public:
    // The page being composed, under the names the other windows use; read-only, the page's
    // operations change it.
    const int& aktuellesbild = m_page.currentSlot();
    const int& fehler = m_page.message();                              // a MessageCode
    const int& Status = m_page.progress();                             // a ProgressTitle
    const SlotTable::Records& slots = m_page.slotTable().records();    // 1 … 4; element 0 stays empty
    const ImageList& ImageList1 = m_page.slotTable().loadedPictures(); // item k: slot k's picture as loaded
    const ImageList& ImageList2 = m_page.slotTable().turnedPictures(); // item k: the same picture turned by 90°
    const SlotTable& slotTable() const { return m_page.slotTable(); }
    ComposedPage& page() { return m_page; }

    const Form1Controls& controls() const { return m_controls; }
    PagePreview& Picture1() const { return *m_picture1; }

    // A picture file named from outside the open dialog (on the command line, dropped onto the
    // window) goes into the current slot through the dialog's open step, as a chosen file does:
    // prepared, the replacement question, the dialog's error for a file it cannot read.
    void openPictureFile(const QString& path);

    // Taking a picture from Form6 into the current slot.
    void datei_öffnen() override;
    void Einfügen() override;
    void setMainWindowEnabled(bool enabled) override;
    void showMainWindow() override;

    // The current slot's picture and options for the whole-page and passport windows.
    Picture loadedPicture() const override;
    Picture turnedPicture() const override;
    Options options() const override;
    QRectF shownPart() const override;
    // The progress window while the passport sheet prints.
    void showPassportProgress(int maximum) override;
    void setPassportProgress(int done) override;
    void hidePassportProgress() override;

    // Operations on the current slot.
    void SyncCurrentSlot();
    void ShowCurrentSlot();
    void ApplyFormatRules();

    // Layout and drawing.
    void LayoutDataPanel();
    void FitPagePreview();
    void DrawCurrentPreview();
    void ArrangePage();
    void DrawPagePreview();
    // Prints the page after asking; the whole work of "Druck starten".
    void PrintPage();

    // Event handlers; calling one is what a click (or the window system) does.
    void Form_Activate();
    void Form_Resize();
    void Form_QueryUnload();
    // The system ends the program (shutting down, logging out): closes as "Programm beenden"
    // does when the main window is usable; while another window has it disabled, the
    // settings are not written. The caller then ends the program in either case.
    void endForSystem();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Option_Click(int number);
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    // "Rahmen füllen": the picture fills its frame; excludes "Seitenverhältnis beibehalten".
    void Check4_Click();
    void Timer1_Timer();
    void über_Click();
    void Index_Click();
    void speichern_unter_Click();
    void ganzseitendruck_Click();
    void passbilddruck_Click();
    // "Extras → Bilder automatisch drehen": on or off as the item's tick shows, remembered.
    void Bilder_automatisch_drehen_Click();

    // The model of the window's geometry, in twips before any rounding to pixels.
    TwipsRect windowTwips() const;
    // The window's place and size in its normal state, also while it is maximised or
    // minimised: what closing stores.
    TwipsRect normalWindowTwips() const;
    const MainWindowLayout::Frames& frames() const { return m_frames; }
    const MainWindowLayout::DataPanel& dataPanel() const { return m_panel; }
    const TwipsRect& picture1Twips() const;
    QTimer& Timer1() { return m_timer1; }
    Form2& form2();
    Form4& form4();
    Form5& form5();
    Form6& form6() override;
    frmtwain& frmtwainWindow();
    // The whole-page and passport windows while they are open (or until they are opened again).
    frmGanzeSeite* ganzeSeite() const { return m_ganzeSeite.get(); }
    frmPassbild* passbild() const { return m_passbild.get(); }
    const QString& settingsPath() const { return m_settingsPath; }
    // The arrangement the page preview shows, as the last Command3 made it.
    const Arrangement& arrangement() const { return m_page.arrangement(); }
    // How often the page has been arranged since the window was made.
    int arrangementCount() const { return m_arrangementCount; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const ImageSlot& currentSlot() const { return slots[std::size_t(aktuellesbild)]; }
    // The copy of the current slot's picture the page preview draws, and the slot's frame there.
    PictureCopy currentSlotCopy() const;
    QSizeF currentSlotFrame() const;
    int chosenOption() const;
    void connectHandlers();
    // Shows the slot the page moved to.
    void showMovedToSlot();
    void fillControlsFromSlot(ImageSlot slot);
    void refuseSlot();
    void applyPanelGeometry();
    void resizeWindowTwips(MainWindowLayout::WindowSize size);
    void windowStateChanged(Qt::WindowStates previous);
    void readOrCreateSettings();
    void applySettings(const SettingsReadResult& settings);
    void writeSettings();
    QString optionsPath() const;
    void readOptions();
    void writeOptions();
    // The current slot's rotate tick as the turning rule set it.
    void showTurnedTick();
    void takeIntoCurrentSlot(const QString& source, const Picture& picture);
    Picture turnWithProgress(const Picture& picture);
    // The progress window (Form4) under `title`, from 0 of `maximum` steps; then `done` steps.
    void showProgress(int title, int maximum);
    void stepProgress(int done);
    void showCurrentPicture();
    // The slot's part in a filled frame: moved by the user in Picture2, or back to the middle.
    void moveCrop(QPointF byShareOfShownPart);
    void centreCrop();
    // Picture2 and the current slot's frame in the page preview after the part moved.
    void showCropChange();
    // Picture2 showing the part of the picture the current slot's filled frame shows.
    void drawFilledFramePreview();
    std::array<SlotDrawingInput, kSlotCount> previewInputs() const;
    // The page preview's cut marks as the slots ask for them now; the page stays as arranged.
    void showCutMarks();
    bool askYesNo(const QString& title, const QString& text);
    PreviewFrames previewFrames() const;
    bool confirmDroppingSlots(int format);
    Picture currentListItem(const ImageList& list) const;
    void scanEnded(const QString& reason);

    Services m_services;
    Form1Controls m_controls;
    PagePreview* m_picture1 = nullptr;
    PictureDragging* m_cropDragging = nullptr; // on Picture2, owned by it
    QTimer m_timer1;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form5> m_form5;
    std::unique_ptr<Form6> m_form6;
    std::unique_ptr<frmGanzeSeite> m_ganzeSeite;
    std::unique_ptr<frmPassbild> m_passbild;
    std::unique_ptr<frmtwain> m_frmtwain;
    std::unique_ptr<HelpLauncher> m_help;

    MainWindowLayout::Frames m_frames;
    MainWindowLayout::DataPanel m_panel = MainWindowLayout::DataPanel::design();
    // What the page print reads.
    const SlotTable& m_slotTable = m_page.slotTable();
    const Arrangement& m_arrangement = m_page.arrangement();

    bool m_firstActivation = true;
    bool m_settingsProblemTold = false; // the user heard once that the settings cannot be kept
    QString m_settingsPath;
    bool m_slotLoading = false;     // the controls are being filled from a slot
    bool m_fillingControls = false; // the same, also where the handlers run
    int m_arrangementCount = 0;
    bool m_printing = false; // a print job runs
};
