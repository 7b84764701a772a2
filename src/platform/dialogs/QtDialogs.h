// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "core/dialogs/Dialogs.h"

// The program's dialogs as Qt shows them: QMessageBox, QFileDialog and QPrintDialog, modal to
// the window the user works in, so that they open over it: the active window, else the parent
// widget (the main window once it exists). Button texts are German once
// installGermanTranslations() has run.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr);

    // The window the dialogs belong to when no window of the program is active; it may be
    // deleted before this object.
    void setParentWidget(QWidget* parent) { m_parent = parent; }

    Answer message(Icon icon, const QString& title, const QString& text, Buttons buttons) override;
    std::optional<QString> saveFileName(const SaveRequest& request) override;

    // The printer choice and its page set-up; the printer is restored exactly when the user
    // cancels, so a half-edited set-up never reaches the next print.
    bool printerSetup(QPrinter& printer) override;

    // "(*.bmp)| *.bmp" style filters (description and pattern pairs split by "|", patterns
    // split by ";") as Qt's name filters, one per pair.
    static QStringList nameFilters(const QString& filter);

private:
    QWidget* owner() const;

    QPointer<QWidget> m_parent;
};
