/*
 * Keeps a library list and a sign box in step with the symbol registry. Symbol numbers are turned
 * into box positions on the way in and back into numbers by PickedNumber, and a missing registry
 * or a negative result counts as 0.
 */
#include "graphics/elements/symbols/ui/SymbolLibraryChoice.h"

#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "gui/TSignBox.h"

#include <QComboBox>

#include <algorithm>

namespace SymbolLibraryChoice {

namespace {
int32_t IndexOf(const TSGN_SymReg* registry, const QString& library, int32_t number)
{
    return registry ? std::max(0, registry->GetSymbolIndexByNumber(library, number)) : 0;
}
} // namespace

void Show(QComboBox& libraries, TSignBox& box, const QString& library, int32_t number)
{
    const TSGN_SymReg* registry = SymbolRegistry();
    libraries.clear();
    if (registry)
        libraries.addItems(registry->SYM_List());
    // The search ignores case; an unknown library gives -1, which leaves the list without a
    // selection.
    libraries.setCurrentIndex(libraries.findText(library, Qt::MatchFixedString));
    box.SetSymbTable(library);
    box.SetSgnIndex(IndexOf(registry, library, number));
}

void LoadChosen(QComboBox& libraries, TSignBox& box, const QString& old)
{
    TSGN_SymReg* registry = SymbolRegistry();
    const QString chosen = libraries.currentText();
    try {
        if (registry)
            registry->LoadSymbolLib(chosen, false);
    } catch (...) {
        // The box has not been touched yet at this point, so resetting the list is enough to make
        // the two agree again.
        libraries.setCurrentIndex(libraries.findText(old, Qt::MatchFixedString));
        throw;
    }
    box.SetSymbTable(chosen);
    box.SetSgnIndex(IndexOf(registry, chosen, 1));
}

int32_t PickedNumber(const TSignBox& box, const QString& library)
{
    const TSGN_SymReg* registry = SymbolRegistry();
    return registry ? std::max(0, registry->GetSymbolNumberByIndex(library, box.SgnIndex())) : 0;
}

} // namespace SymbolLibraryChoice
