// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <optional>

class QPrinter;

// The modal dialogs the program asks the user through: message boxes, the file-save
// dialog and the printer set-up. The real implementation shows Qt dialogs; tests inject a
// scripted fake. All calls block until the user answers and run on the GUI thread.
class Dialogs {
public:
    enum class Icon { Information, Question, Warning, Error };
    enum class Buttons { Ok, YesNo };
    // The numbers are the answer codes the program's callers compare against.
    enum class Answer { Ok = 1, Yes = 6, No = 7 };

    struct SaveRequest {
        QString title;
        QString filter; // e.g. "(*.bmp)| *.bmp": description and pattern after "|"
        int filterIndex = 1;
        int flags = 0; // kept for callers; Qt decides the dialog's look
        bool cancelRaisesError = false;
    };

    virtual ~Dialogs() = default;

    virtual Answer message(Icon icon, const QString& title, const QString& text, Buttons buttons) = 0;

    // The chosen path; std::nullopt when the user cancelled.
    virtual std::optional<QString> saveFileName(const SaveRequest& request) = 0;

    // Shows the printer set-up for the program's printer. Returns false on cancel, in which
    // case the printer is left as it was.
    virtual bool printerSetup(QPrinter& printer) = 0;
};
