/*
 * Keeps a list of calculation formulas on top of the generic collection of the base class and
 * moves such lists to and from formula files. Typed access runs through Formula(), which checks
 * index and class, so the searches and DeaktivateAll only have to test for null. Export asks for a
 * file name and then saves this list. Import loads the file into a separate list, which the
 * comparison dialog gets together with this one. The buttons offered for editing depend on the
 * system-edit flag of the global configuration.
 */
#include "schema/tables/TW_CalcFormulas.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_MeasurementHooks.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_CalcFormulas, TW_Borlex)

namespace TWCalcFormulasDetail {

constexpr uint16_t TextFileFilter = 5379;

// A missing configuration, or one without a system part, counts as not editing, so the list then
// shows no buttons.
bool SystemEditing()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
}

} // namespace TWCalcFormulasDetail

const TSTMIdf& TWClass_CalcFormulas::StreamIdentifier()
{
    // Built once, on the first call, and kept until the program ends, which is what makes
    // returning a reference valid.
    static const TSTMIdf identifier = TSTMIdf::Make(u"Borlex-CalcFormulas"_s, 1, 0);
    return identifier;
}

void TWClass_CalcFormulas::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_CalcFormula::StaticClass());
}

void TWClass_CalcFormulas::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8991;
}

QString TWClass_CalcFormulas::GetUserClassName() const
{
    return LocalizedString(5686);
}

TSTMIdf TWClass_CalcFormulas::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return StreamIdentifier();
}

void TWClass_CalcFormulas::AfterExportBorlexClass()
{
    QString fileName;
    // fileName is only used when the dialog returns true, so a cancelled export writes no file.
    if (IBorlexMeasurementDialogs::Current().ExecuteSaveDialog(
            LocalizedString(TWCalcFormulasDetail::TextFileFilter), fileName))
        SaveCalcFormulasFile(*this, fileName);
}

bool TWClass_CalcFormulas::ImportCollectionClass()
{
    IBorlexMeasurementDialogs& dialogs = IBorlexMeasurementDialogs::Current();
    QString fileName;
    if (!dialogs.ExecuteOpenDialog(LocalizedString(TWCalcFormulasDetail::TextFileFilter), fileName))
        return false;
    // The loaded list belongs to this function and is destroyed on every way out, also when the
    // user cancels or an exception passes. Nothing may keep a pointer into it after the return.
    const std::unique_ptr<TWClass_CalcFormulas> loaded = LoadCalcFormulasFile(fileName);
    // The loaded formulas resolve their data type or table structure as the own ones do.
    loaded->SetIdent(Ident());
    loaded->SetParentBorlex(ParentBorlex());
    TCompareClassesDialogTexts texts;
    texts.Caption = LocalizedString(1398);
    texts.Title = LocalizedString(1399);
    texts.HintTitle = LocalizedString(1404) + u' ' + LocalizedString(1411);
    texts.LeftCaption = LocalizedString(1413);
    texts.RightCaption = LocalizedString(1414);
    texts.HelpId = 9029;
    // A cancel leaves here, before the refresh, and the caller sees false just as after a
    // cancelled file dialog.
    if (!dialogs.CompareClassesDialog(texts, *this, *loaded))
        return false;
    // The dialog may have changed the formulas of this list, so the child nodes are refreshed once
    // the user has confirmed.
    TreeViewUI_RefreshChildNodes(false);
    return true;
}

void TWClass_CalcFormulas::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // Called first so that the settings below have the last word over those of the base class.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_CalcFormula::StaticClass();
    options.OrderImportant = false;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
    // The mode is read again on each call, so a changed mode takes effect the next time the
    // options are requested.
    if (TWCalcFormulasDetail::SystemEditing()) {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
        options.CollectionFrameButton =
            TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Insert |
            TCollectionFrameButton::tcfbtn_Duplicate | TCollectionFrameButton::tcfbtn_Delete |
            TCollectionFrameButton::tcfbtn_Up | TCollectionFrameButton::tcfbtn_Down |
            TCollectionFrameButton::tcfbtn_ImportCol | TCollectionFrameButton::tcfbtn_ExportCol;
    } else {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
    }
}

TWClass_CalcFormula* TWClass_CalcFormulas::Formula(qsizetype index) const
{
    // The range test comes before the access: with three formulas, -1 and 3 both give null and
    // never reach CollectionItemClass. The class test below is what makes the static_cast valid.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_CalcFormula::StaticClass())
               ? static_cast<TWClass_CalcFormula*>(item)
               : nullptr;
}

TWClass_CalcFormula* TWClass_CalcFormulas::AddFormula(const QString& name, const QString& formula,
                                                      const QString& destination)
{
    // Sets just the three texts; condition and options stay as the new item has them. An empty or
    // duplicate name is accepted here and is reported by ClassIsValid of the formula.
    auto* added = AddClassToCollection<TWClass_CalcFormula>();
    added->SetName(name);
    added->SetFormel(formula);
    added->SetDestination(destination);
    return added;
}

bool TWClass_CalcFormulas::HasActiveFormulas() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_CalcFormula* formula = Formula(i);
        if (formula && formula->Active())
            return true;
    }
    return false;
}

bool TWClass_CalcFormulas::HasDestinationActive(const QString& fieldName, TUnitType unitType) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_CalcFormula* formula = Formula(i);
        // A formula with units index 0 counts for either system, while one with index 1 (metric)
        // does not answer an imperial query, even if it writes the same field.
        if (formula && formula->Active() && formula->HasUnitType(unitType) &&
            formula->Destination() == fieldName)
            return true;
    }
    return false;
}

// Clears only the active bit. The formulas stay in the list with their other options, and
// HasActiveFormulas returns false afterwards.
void TWClass_CalcFormulas::DeaktivateAll()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_CalcFormula* formula = Formula(i))
            formula->SetActive(false);
    }
}

void SaveCalcFormulasFile(TWClass_CalcFormulas& formulas, const QString& fileName)
{
    formulas.SaveBorlexClassToFile(fileName);
}

std::unique_ptr<TWClass_CalcFormulas> LoadCalcFormulasFile(const QString& fileName)
{
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    // An unreadable file raises here; the unique_ptr then frees the half-loaded list. On success
    // the caller becomes the owner.
    formulas->LoadBorlexClassFromFile(fileName, true);
    return formulas;
}
