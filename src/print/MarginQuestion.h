// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <vector>

#include "core/print/MarginCheck.h"

class Dialogs;

namespace MarginQuestion {

// When parts of a print would be cut by the printer's unprintable margins, asks in a Yes/No
// box titled "Druckbereich" whether to print all the same, naming the parts and the
// millimetres. True for Yes, and without a question when nothing would be cut.
bool printAllTheSame(Dialogs& dialogs, const std::vector<MarginCut>& cuts);

} // namespace MarginQuestion
