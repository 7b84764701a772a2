// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Form1.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include "app/SettingsStorage.h"
#include "app/WindowPlacement.h"
#include "core/dialogs/Dialogs.h"
#include "core/layout/PrintFormat.h"
#include "core/settings/ProgramOptions.h"
#include "core/settings/SettingsRecord.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/FileSystemNames.h"
#include "platform/base/GermanQuotes.h"
#include "platform/base/PathInFolder.h"
#include "platform/widgets/CheckBox.h"

// Runs readOptions first, so the options file is applied whatever state the settings file is in. A
// readable settings file is decoded and applied. An unusable one only gets a warning; it is
// neither applied nor overwritten here, so the controls keep their current state. A missing one is
// created at once from the current state.
void Form1::readOrCreateSettings()
{
    readOptions();
    // From here on m_settingsPath names the settings file itself rather than its folder;
    // writeSettings and the warnings use this value.
    m_settingsPath = pathInFolder(m_settingsPath, ProgramFolders::kSettingsFileName);
    const SettingsStorage::Contents contents = SettingsStorage::read(m_settingsPath);
    switch (contents.state) {
    case SettingsStorage::State::Read:
        applySettings(SettingsCodec::decode(contents.bytes));
        break;
    case SettingsStorage::State::Unusable:
        qWarning("Die Einstellungsdatei %s kann nicht gelesen werden.", qPrintable(m_settingsPath));
        break;
    case SettingsStorage::State::Missing:
        writeSettings();
        break;
    }
}

// Restores the window's place and size only when the record says they are usable. The check boxes
// and format options are restored only as far as the record's option bytes reach.
void Form1::applySettings(const SettingsReadResult& settings)
{
    const SettingsRecord& record = settings.record;
    if (settings.placeUsable) {
        // A width below the minimum is raised to it, while a height below the minimum is replaced
        // by kHeightWhenTooLow.
        const MainWindowLayout::WindowSize windowSize
            = MainWindowLayout::enforceMinimumSize({record.width, record.height});
        const QRect stored = TwipsRect{record.left, record.top, windowSize.width, windowSize.height}.toPixels();
        // The window's frame, which the window system draws around it, must fit on the screen too.
        const QRect frame = frameGeometry();
        // The decorations are the differences between the outer frame and the inner geometry on
        // each side. For example, a frame left of 100 and an inner left of 108 give a left margin
        // of 8.
        const QRect inside = geometry();
        const QMargins decorations(inside.left() - frame.left(), inside.top() - frame.top(),
                                   frame.right() - inside.right(), frame.bottom() - inside.bottom());
        // Each screen's available area is shrunk by the decorations, so an inner rectangle fitted
        // into it still leaves room for the frame.
        QList<QRect> screenAreas;
        for (const QScreen* each : QGuiApplication::screens())
            screenAreas.append(each->availableGeometry().marginsRemoved(decorations));
        const QRect placed = WindowPlacement::fitOnScreen(stored, screenAreas,
                                                          screen()->availableGeometry().marginsRemoved(decorations));
        const TwipsRect placedTwips = TwipsRect::fromPixels(placed);
        // When fitting kept the pixel size, the twips size from the record is used as it is, which
        // avoids a twips-pixel round trip. Otherwise the fitted size is converted back to twips.
        resizeWindowTwips(placed.size() == stored.size()
                              ? windowSize
                              : MainWindowLayout::WindowSize{placedTwips.width, placedTwips.height});
        setGeometry(placed); // the place without decorations, as it is stored
        Form_Resize();
    }
    const Form1Controls& c = m_controls;
    CheckBox* checks[] = {c.Check1, c.Check2, c.Check3};
    const std::uint8_t values[] = {record.keepAspect, record.cutMarks, record.rotate};
    // Each option byte that was read sets one control; later ones are left untouched. For example,
    // optionBytesRead 2 sets Check1 and Check2 but not Check3 or any format.
    for (int i = 0; i < 3 && i < settings.optionBytesRead; ++i)
        checks[i]->setValue(values[i]);
    // The format options follow the three check box bytes, so option i uses byte 3 + i. Any
    // nonzero byte checks the option.
    for (int i = 0; i < PrintFormat::kCount && 3 + i < settings.optionBytesRead; ++i)
        c.options[std::size_t(i)]->setChecked(record.formats[std::size_t(i)] != 0);
}

// Builds a record from the window's normal geometry, the first three check boxes and the format
// options, then writes it. Check4 is not part of the record.
void Form1::writeSettings()
{
    const TwipsRect window = normalWindowTwips();
    SettingsRecord record;
    record.top = window.top;
    record.left = window.left;
    record.height = window.height;
    record.width = window.width;
    record.keepAspect = std::uint8_t(m_controls.Check1->value());
    record.cutMarks = std::uint8_t(m_controls.Check2->value());
    record.rotate = std::uint8_t(m_controls.Check3->value());
    for (int i = 0; i < PrintFormat::kCount; ++i)
        record.formats[std::size_t(i)] = m_controls.options[std::size_t(i)]->isChecked() ? ImageSlot::kChosen : 0;

    // The user's configuration folder may not exist yet at an installed program's first start.
    QDir().mkpath(QFileInfo(m_settingsPath).absolutePath());
    const QString problem = SettingsStorage::write(m_settingsPath, record);
    // SettingsStorage::write returns an empty text on success; anything else is a reason shown to
    // the user.
    if (problem.isEmpty())
        return;
    qWarning("Die Einstellungsdatei %s kann nicht geschrieben werden.", qPrintable(m_settingsPath));
    // Told once: the program tries again at every start and end.
    if (m_settingsProblemTold)
        return;
    // The flag is set before the dialog, so the user sees the dialog at most once per run while
    // the warning is logged on every failure.
    m_settingsProblemTold = true;
    m_services.dialogs.message(Dialogs::Icon::Warning, QStringLiteral("Einstellungen"),
                               QStringLiteral("Die Einstellungen können nicht in der Datei %1 gespeichert werden. %2")
                                   .arg(inGermanQuotes(FileSystemNames::displayed(m_settingsPath)), problem),
                               Dialogs::Buttons::Ok);
}

// The options file lies in the services' settings folder, independent of m_settingsPath.
QString Form1::optionsPath() const
{
    return pathInFolder(m_services.folders.settingsFolder, ProgramFolders::kOptionsFileName);
}

void Form1::readOptions()
{
    // Any state other than Read, including a missing file, yields default options.
    const SettingsStorage::Contents contents = SettingsStorage::read(optionsPath());
    const ProgramOptions options
        = contents.state == SettingsStorage::State::Read ? ProgramOptions::fromText(contents.bytes) : ProgramOptions{};
    m_page.setTurnsPicturesByShape(options.turnPicturesByShape);
    // Signals of the menu item are blocked while its check is set, so no handler connected to it
    // runs while the options are being read.
    const QSignalBlocker quiet(m_controls.Bilder_automatisch_drehen);
    m_controls.Bilder_automatisch_drehen->setChecked(options.turnPicturesByShape);
}

// Unlike writeSettings, there is no once-only flag here: every failed write shows the dialog.
void Form1::writeOptions()
{
    ProgramOptions options;
    options.turnPicturesByShape = m_page.turnsPicturesByShape();
    const QString path = optionsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString problem = AtomicFile::write(path, options.toText());
    if (problem.isEmpty())
        return;
    qWarning("Die Optionsdatei %s kann nicht geschrieben werden.", qPrintable(path));
    m_services.dialogs.message(Dialogs::Icon::Warning, QStringLiteral("Einstellungen"),
                               QStringLiteral("Die Optionen können nicht in der Datei %1 gespeichert werden. %2")
                                   .arg(inGermanQuotes(FileSystemNames::displayed(path)), problem),
                               Dialogs::Buttons::Ok);
}

void Form1::Bilder_automatisch_drehen_Click()
{
    // The page takes the new setting before it is written, so the page keeps it even when the
    // options file cannot be written.
    m_page.setTurnsPicturesByShape(m_controls.Bilder_automatisch_drehen->isChecked());
    writeOptions();
}
