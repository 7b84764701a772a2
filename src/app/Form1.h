#pragma once

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

#include "Form1Controls.h"
#include "ImageSlot.h"
#include "MainWindowLayout.h"

class Dialogs;
class Form2;
class QCheckBox;
class QFrame;

// The main window: the frame "Bilddaten" with the controls of the current picture slot and
// the frame "Vorschau" with the page preview. It owns the four slots and everything that
// belongs to them; the other windows reach it through its public members.
class Form1 : public QMainWindow {
public:
    struct Services {
        QString programFolder; // where the settings file lives
        Dialogs* dialogs = nullptr;
    };

    explicit Form1(Services services, QWidget* parent = nullptr);
    ~Form1() override;

    static constexpr int kSlotCount = 4;
    static constexpr std::uint8_t kSlotLoading = 255;

    // State the other windows read and write.
    int aktuellesbild = 1;
    int fehler = 0;
    int Status = 0;
    std::array<ImageSlot, kSlotCount + 1> slots{}; // 1 … 4; element 0 stays empty

    const Form1Controls& controls() const { return m_controls; }

    // Operations on the current slot.
    void SyncCurrentSlot();
    void ShowCurrentSlot();
    void ApplyFormatRules();

    // Layout.
    void LayoutDataPanel();
    void FitPagePreview();
    void DrawCurrentPreview();
    void ArrangePage();
    void DrawPagePreview();

    // Event handlers; calling one is what a click (or the window system) does.
    void Form_Activate();
    void Form_Resize();
    void Form_QueryUnload();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Option_Click(int number);
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Timer1_Timer();

    // The model of the window's geometry, in twips before any rounding to pixels.
    TwipsRect windowTwips() const;
    const MainWindowLayout::Frames& frames() const { return m_frames; }
    const MainWindowLayout::DataPanel& dataPanel() const { return m_panel; }
    const TwipsRect& picture1Twips() const { return m_picture1; }
    QTimer& Timer1() { return m_timer1; }
    Form2& form2();
    const QString& settingsPath() const { return m_settingsPath; }
    // How often the page has been arranged since the window was made.
    int arrangementCount() const { return m_arrangementCount; }

    // Check boxes hold 0 (off), 1 (on) or 2 (greyed).
    static int checkValue(const QCheckBox& box);
    static void setCheckValue(QCheckBox& box, int value);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ImageSlot& currentSlot() { return slots[std::size_t(aktuellesbild)]; }
    int chosenOption() const;
    void connectHandlers();
    void moveToSlot(int slot);
    void fillControlsFromSlot(const ImageSlot& slot);
    void refuseSlot();
    void applyPanelGeometry();
    void resizeWindowTwips(MainWindowLayout::WindowSize size);
    void readOrCreateSettings();
    void applySettings(const struct SettingsReadResult& settings);
    void writeSettings();

    Services m_services;
    Form1Controls m_controls;
    QFrame* m_picture1Widget = nullptr;
    QTimer m_timer1;
    std::unique_ptr<Form2> m_form2;

    MainWindowLayout::Frames m_frames;
    MainWindowLayout::DataPanel m_panel = MainWindowLayout::DataPanel::design();
    TwipsRect m_picture1{120, 600, 2055, 4215};

    bool m_firstActivation = true;
    QString m_settingsPath;
    std::uint8_t m_slotLoading = 0;
    int m_arrangementCount = 0;
};
