// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindowLayout.h"
#include "core/layout/PrintFormat.h"
#include "core/units/TwipsRect.h"
#include "platform/base/ProgramVersion.h"
#include "platform/widgets/AccessibleRoles.h"
#include "platform/widgets/ButtonIcons.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/FrameBox.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureButton.h"

namespace {

// The data panel's design places are read once here, and the rows below copy its rectangles, so
// the table and the layout arithmetic start from the same twips values.
const MainWindowLayout::DataPanel kDesign = MainWindowLayout::DataPanel::design();

// Kind picks the widget class that makeControl builds for a row. Container is a plain QWidget that
// paints its own background, and Picture9 is such a container holding Picture2.
enum class Kind { Frame, Label, TextBox, PictureButton, Button, CheckBox, Option, Container, PictureBox };

// One row per control. A row's parent is the objectName of a row earlier in the table, because
// create looks parents up by name while it builds. For example, Frame4 must come before Option1.
struct ControlRow {
    const char* name;
    Kind kind;
    const char* parent; // nullptr: the window's client area
    const char* caption;
    const char* toolTip;
    // The place is in twips, relative to the parent. makeControl turns it into pixels with
    // toPixels.
    TwipsRect place;
    // This is read only for Kind::PictureButton rows. Every other kind ignores it and keeps the
    // Open default.
    ButtonIcons::Kind icon = ButtonIcons::Kind::Open; // picture buttons only
};

// Design places in twips; the layout arithmetic moves most of them when the window is sized.
// The data panel's controls take theirs from the layout's own design table.
// The check boxes reach nearly to the right edge of their frame, and the option buttons of a
// column are all as wide as the column, where a dialog font on Linux needs a little more room
// than the original design gave them.
const ControlRow kControls[] = {
    {"Frame2", Kind::Frame, nullptr, "Bilddaten", nullptr, {120, 0, 4455, 7095}},
    {"Label1", Kind::Label, "Frame2", "Bild Nr.", nullptr, kDesign.label1},
    {"Text1", Kind::TextBox, "Frame2", "", nullptr, kDesign.text1},
    {"Command1", Kind::PictureButton, "Frame2", "Öffnen", "Datei von Datenträger öffnen", kDesign.command1,
     ButtonIcons::Kind::Open},
    {"Command2", Kind::PictureButton, "Frame2", "Einfügen", "Bild von Zwischenablage einfügen", kDesign.command2,
     ButtonIcons::Kind::Paste},
    {"Command9", Kind::PictureButton, "Frame2", "Bild einlesen", "Bild von einer externen TWAIN-Quelle einfügen",
     kDesign.command9, ButtonIcons::Kind::Scan},
    {"Command4", Kind::PictureButton, "Frame2", "Bilddaten verwerfen", "Aktuelles Bild verwerfen", kDesign.command4,
     ButtonIcons::Kind::Discard},
    {"Frame3", Kind::Frame, "Frame2", "Funktionen (für aktuelles Bild)", nullptr, kDesign.frame3},
    {"Check1",
     Kind::CheckBox,
     "Frame3",
     "Seitenverhältnis beibehalten",
     "Bild nicht verzerrt darstellen",
     {75, 240, 2310, 375}},
    {"Check2",
     Kind::CheckBox,
     "Frame3",
     "Schneidmarken drucken",
     "Schneidmarken drucken, wenn das Bild weiße Ränder hat",
     {75, 600, 2310, 375}},
    {"Check3",
     Kind::CheckBox,
     "Frame3",
     "Bild um 90° drehen",
     "Bildausrichtung um 90° verändern",
     {75, 960, 2310, 375}},
    {"Picture9", Kind::Container, "Frame2", nullptr, nullptr, kDesign.picture9},
    {"Picture2", Kind::PictureBox, "Picture9", nullptr, nullptr, kDesign.picture2},
    {"Frame4", Kind::Frame, "Frame2", "Bildformat", nullptr, kDesign.frame4},
    {"Option1", Kind::Option, "Frame4", "9cm x 9cm", nullptr, {120, 240, 2175, 255}},
    {"Option2", Kind::Option, "Frame4", "9cm x 11cm", nullptr, {120, 480, 2175, 255}},
    {"Option3", Kind::Option, "Frame4", "9cm x 13cm", nullptr, {120, 720, 2175, 255}},
    {"Option4", Kind::Option, "Frame4", "10cm x10cm", nullptr, {120, 960, 2175, 255}},
    {"Option5", Kind::Option, "Frame4", "10cm x 13cm", nullptr, {120, 1200, 2175, 255}},
    {"Option6", Kind::Option, "Frame4", "10cm x 15cm", nullptr, {120, 1440, 2175, 255}},
    {"Option7", Kind::Option, "Frame4", "13cm x 13cm", nullptr, {2520, 240, 1575, 255}},
    {"Option8", Kind::Option, "Frame4", "13cm x 18cm", nullptr, {2520, 480, 1575, 255}},
    {"Option9", Kind::Option, "Frame4", "7cm x 10cm", nullptr, {2520, 720, 1575, 255}},
    {"Check4",
     Kind::CheckBox,
     "Frame4",
     "Rahmen füllen",
     "Bild füllt den Rahmen ganz aus, Überstehendes wird abgeschnitten. Den Ausschnitt im aktuellen Bild "
     "mit der Maus oder den Pfeiltasten verschieben, Doppelklick zentriert ihn.",
     {2520, 1020, 1575, 255}},
    {"Command3", Kind::Button, "Frame4", "Command3", nullptr, {2520, 1200, 1575, 615}},
    {"Command5", Kind::PictureButton, "Frame2", "Zurück zu Bild Nr.", "Zum vorherigen Bild gehen", kDesign.command5,
     ButtonIcons::Kind::Back},
    {"Command6", Kind::PictureButton, "Frame2", "Vor zu Bild Nr.", "Zum nächsten Bild springen", kDesign.command6,
     ButtonIcons::Kind::Forward},
    {"Command7", Kind::PictureButton, "Frame2", "Drucker Einrichten", nullptr, kDesign.command7,
     ButtonIcons::Kind::PrinterSetup},
    {"Command8", Kind::Button, "Frame2", "Druck starten", nullptr, kDesign.command8},
    {"Frame1", Kind::Frame, nullptr, "Vorschau", nullptr, {4680, 0, 2295, 7095}},
};

// Builds one widget for a row and gives it to parent, so Qt deletes it with the parent. It sets
// the objectName that create later uses to find the widget again, then the tool tip if the row has
// one, then the pixel geometry. A null caption, as on the Container and PictureBox rows, becomes
// an empty string.
QWidget* makeControl(const ControlRow& row, QWidget* parent)
{
    const QString caption = QString::fromUtf8(row.caption ? row.caption : "");
    QWidget* widget = nullptr;
    // Every Kind value has a case here and there is no default. A new Kind needs its own case, or
    // widget stays null for the calls after the switch.
    switch (row.kind) {
    case Kind::Frame:
        widget = new FrameBox(caption, parent);
        break;
    // Labels are centred and set to 13.5 points, larger than the dialog font the other controls
    // keep.
    case Kind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setPointSizeF(13.5);
        label->setFont(font);
        widget = label;
        break;
    }
    case Kind::TextBox: {
        auto* text = new QLineEdit(caption, parent);
        // The field only displays text; the user cannot type in it.
        text->setReadOnly(true);
        widget = text;
        break;
    }
    case Kind::PictureButton: {
        auto* button = new PictureButton(parent);
        button->setText(caption);
        button->setIcon(ButtonIcons::icon(row.icon));
        widget = button;
        break;
    }
    case Kind::Button:
        widget = new QPushButton(caption, parent);
        break;
    case Kind::CheckBox: {
        // Semi-condensed letters keep the long captions within the check boxes' 2310-twip width.
        auto* check = new CheckBox(caption, parent);
        QFont font = check->font();
        font.setStretch(QFont::SemiCondensed);
        check->setFont(font);
        widget = check;
        break;
    }
    case Kind::Option: {
        widget = new OptionButton(caption, parent);
        break;
    }
    // Auto-fill makes the container paint its whole area in the palette's Mid colour rather than
    // letting its parent show through.
    case Kind::Container:
        widget = new QWidget(parent);
        widget->setAutoFillBackground(true);
        widget->setBackgroundRole(QPalette::Mid);
        break;
    case Kind::PictureBox:
        widget = new PictureBox(parent);
        break;
    }
    widget->setObjectName(QString::fromUtf8(row.name));
    if (row.toolTip)
        widget->setToolTip(QString::fromUtf8(row.toolTip));
    // This design place is only where the control starts. The layout code moves most controls when
    // the window is sized.
    widget->setGeometry(row.place.toPixels());
    return widget;
}

// findChild searches all descendants and casts with qobject_cast. It returns nullptr when no
// object has the name or when the found object is not a T. Names in the table are unique, so the
// first match is the right one.
template <typename T> T* child(QWidget& root, const char* name)
{
    return root.findChild<T*>(QString::fromUtf8(name));
}

// menu is matched against the first column of the menus table in create. name becomes the
// QAction's objectName, which create uses to fetch the action back.
struct MenuItemRow {
    const char* menu;
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool checkable = false; // an option of its own, set apart by a line
};

} // namespace

// Works in two passes. The first builds every table row under central, resolving parents by name.
// The second looks each control up by name into a typed member, and each requested type must be a
// base of the class built for that row's Kind, or the member is null. After that, the menus are
// built from the item table and their actions are fetched the same way.
Form1Controls Form1Controls::create(QMainWindow& window, QWidget& central)
{
    AccessibleRoles::install();
    for (const ControlRow& row : kControls) {
        // A row with no parent goes straight onto central. Otherwise the search through central
        // only finds controls made by earlier rows.
        QWidget* parent = row.parent ? child<QWidget>(central, row.parent) : &central;
        makeControl(row, parent);
    }

    // Every member starts as nullptr and is filled by name lookups below.
    Form1Controls c;
    c.Frame2 = child<QGroupBox>(central, "Frame2");
    c.Label1 = child<QLabel>(central, "Label1");
    c.Text1 = child<QLineEdit>(central, "Text1");
    c.Command1 = child<QAbstractButton>(central, "Command1");
    c.Command2 = child<QAbstractButton>(central, "Command2");
    c.Command9 = child<QAbstractButton>(central, "Command9");
    c.Command4 = child<QAbstractButton>(central, "Command4");
    c.Frame3 = child<QGroupBox>(central, "Frame3");
    c.Check1 = child<CheckBox>(central, "Check1");
    c.Check2 = child<CheckBox>(central, "Check2");
    c.Check3 = child<CheckBox>(central, "Check3");
    c.Picture9 = child<QWidget>(central, "Picture9");
    c.Picture2 = child<PictureBox>(central, "Picture2");
    // What only shows a picture or a name gets German words for screen readers.
    AccessibleRoles::markAsPicture(*c.Picture2);
    c.Picture2->setAccessibleName(QStringLiteral("Aktuelles Bild"));
    c.Picture9->setAccessibleName(QStringLiteral("Rahmen des aktuellen Bildes"));
    c.Text1->setAccessibleName(QStringLiteral("Datei des aktuellen Bildes"));
    c.Frame4 = child<QGroupBox>(central, "Frame4");
    c.Check4 = child<CheckBox>(central, "Check4");
    // Option names are 1-based, so i = 0 looks up "Option1". PrintFormat::kCount must not exceed
    // the 9 entries of options.
    for (int i = 0; i < PrintFormat::kCount; ++i)
        c.options[std::size_t(i)] = central.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(i + 1));
    c.Command3 = child<QPushButton>(central, "Command3");
    // The program presses this button itself; nobody sees it. As a window of its own that is
    // never shown it stays out of what screen readers list among the frame's controls.
    c.Command3->setWindowFlag(Qt::Window);
    c.Command3->setVisible(false);
    c.Command5 = child<QAbstractButton>(central, "Command5");
    c.Command6 = child<QAbstractButton>(central, "Command6");
    c.Command7 = child<QAbstractButton>(central, "Command7");
    c.Command8 = child<QAbstractButton>(central, "Command8");
    c.Frame1 = child<QGroupBox>(central, "Frame1");
    // The back and forward buttons start disabled; nothing in this function enables them.
    c.Command5->setEnabled(false);
    c.Command6->setEnabled(false);

    // Each menu and item has a letter to reach it with Alt, beside its shortcut.
    const MenuItemRow menuItems[] = {
        {"Datei", "öffnen", "&Öffnen...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Datei", "speichern_unter", "&Speichern unter...", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Datei", "Einfügen_zwischenablage", "&Einfügen aus Zwischenablage", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"Datei", "programm_Beenden", "Programm &Beenden", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Extras", "Bild_holen", "&Bild von Kamera holen", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"Extras", "ganzseitendruck", "&Ganzseitendruck", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"Extras", "passbilddruck", "&Passbilddruck", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Extras", "Bilder_automatisch_drehen", "Bilder &automatisch drehen", QKeySequence(), true},
        {"hilfe", "Index", "&Index", QKeySequence(Qt::Key_F1)},
        {"hilfe", "über", "Ü&ber Kaleoform V" KALEOFORM_VERSION, QKeySequence()},
    };
    // Each pair is a menu's objectName and its caption, with & marking the Alt letter. The order
    // of the pairs is the order of the menus in the menu bar.
    const std::pair<const char*, const char*> menus[]
        = {{"Datei", "&Datei"}, {"Extras", "&Extras"}, {"hilfe", "&Hilfe"}};
    // For each menu, the whole item table is scanned and only that menu's rows are added, in table
    // order. For example, "Extras" gets four items, and a separator comes before its checkable
    // one.
    for (const auto& [menuName, menuCaption] : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(menuCaption));
        menu->setObjectName(QString::fromUtf8(menuName));
        for (const MenuItemRow& item : menuItems) {
            // qstrcmp compares the text of the two strings, not their pointers; 0 means they are
            // equal.
            if (qstrcmp(item.menu, menuName) != 0)
                continue;
            if (item.checkable)
                menu->addSeparator();
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            // An empty QKeySequence leaves the action without a shortcut.
            action->setShortcut(item.shortcut);
            action->setCheckable(item.checkable);
        }
    }
    // The search covers the window's descendants, including menus made above. An unknown name
    // gives nullptr.
    const auto action = [&window](const char* name) { return window.findChild<QAction*>(QString::fromUtf8(name)); };
    c.öffnen = action("öffnen");
    c.speichern_unter = action("speichern_unter");
    c.Einfügen_zwischenablage = action("Einfügen_zwischenablage");
    c.programm_Beenden = action("programm_Beenden");
    c.Bild_holen = action("Bild_holen");
    c.ganzseitendruck = action("ganzseitendruck");
    c.passbilddruck = action("passbilddruck");
    c.Bilder_automatisch_drehen = action("Bilder_automatisch_drehen");
    c.Index = action("Index");
    c.über = action("über");
    return c;
}
