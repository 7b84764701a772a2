// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/MarginQuestion.h"

#include "core/dialogs/Dialogs.h"

namespace MarginQuestion {

bool printAllTheSame(Dialogs& dialogs, const std::vector<MarginCut>& cuts)
{
    // Nothing cut means nothing to ask, and printing goes ahead as after Yes.
    if (cuts.empty())
        return true;
    // Only Yes gives true; the question text is built by MarginCheck from the parts and their cut
    // millimetres.
    return dialogs.message(Dialogs::Icon::Question, QStringLiteral("Druckbereich"), MarginCheck::question(cuts),
                           Dialogs::Buttons::YesNo)
        == Dialogs::Answer::Yes;
}

} // namespace MarginQuestion
