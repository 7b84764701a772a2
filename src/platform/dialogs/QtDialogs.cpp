// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dialogs/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/printing/PrinterSettings.h"

namespace {

// Each Dialogs icon has its QMessageBox counterpart; NoIcon is reached only for a value outside
// the enum.
QMessageBox::Icon messageIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent)
    : m_parent(parent)
{
}

// The active window is used only while visible. Otherwise the parent is used, which the QPointer
// turns to null once it is deleted, leaving the dialog without an owner.
QWidget* QtDialogs::owner() const
{
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : m_parent.data();
}

Dialogs::Answer QtDialogs::message(Icon icon, const QString& title, const QString& text, Buttons buttons)
{
    const bool yesNo = buttons == Buttons::YesNo;
    QMessageBox box(messageIcon(icon), title, text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    owner());
    // Enter picks Yes for a question and Ok for a plain message.
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    box.exec();
    if (!yesNo)
        return Answer::Ok;
    // Closing the box any other way counts as No.
    return box.standardButton(box.clickedButton()) == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<QString> QtDialogs::saveFileName(const SaveRequest& request)
{
    QFileDialog dialog(owner(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The callers ask about an existing file themselves, in their own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from one: an index of 2 selects filters[1]. Zero, a negative index or
        // one past the end falls back to the first filter.
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An empty selection counts as a cancel, just as a rejected dialog does.
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool QtDialogs::printerSetup(QPrinter& printer)
{
    // The dialog edits the printer in place, so this snapshot is the only way to undo its changes.
    const PrinterSettings before = PrinterSettings::of(printer);
    QPrintDialog dialog(&printer, owner());
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only sets the printer up; printing starts elsewhere, so its button is "OK".
    const auto buttonBoxes = dialog.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly);
    for (QDialogButtonBox* box : buttonBoxes) {
        // A button box without an Ok button is left unchanged.
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    }
    if (dialog.exec() == QDialog::Accepted)
        return true;
    // Only the cancel path restores the printer; accepting keeps every change the dialog made.
    before.applyTo(printer);
    return false;
}

// Example: for "Bilder (*.bmp)|*.bmp|Alle|*.*; *.x" the first pair stays "Bilder (*.bmp)", since
// it already ends with its patterns. The second becomes "Alle (*.* *.x)". A trailing description
// without patterns is dropped by the loop bound.
QStringList QtDialogs::nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        // Trimming turns a pattern of spaces only into an empty string; such entries are removed,
        // and a pair left with none yields no filter.
        patterns.removeAll(QString());
        if (patterns.isEmpty())
            continue;
        const QString wanted = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        const QString description = parts[i].trimmed();
        // A description that already names its patterns, like "(*.bmp)", stays as it is.
        if (description.endsWith(wanted))
            filters.append(description);
        else if (description.isEmpty())
            filters.append(wanted);
        else
            filters.append(description + QLatin1Char(' ') + wanted);
    }
    return filters;
}
