/*
 * Supplies the static rules behind the configuration editor: listing and saving configurations,
 * and turning typed or stored values into valid entries, list indices and numbers. StyleEntries,
 * StyleIndex and StyleOfEntry belong together, since the latter two depend on the reference
 * standing in square brackets within an entry. No state is kept between calls.
 */
#include "geotechnics/grounddescriptions/editors/TUGLConfigEditor.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace UGLConfigEditorDetail {

// The class number of the list of a standard's extended style-sheet sets.
constexpr uint16_t ExtendedSetsClass = 880;
constexpr qsizetype MacroLength = 8;
constexpr double LargestGUID = 100;

} // namespace UGLConfigEditorDetail

QStringList TUGLConfigEditor::Descriptors()
{
    QStringList descriptors;
    if (const TUGLConfigs* configs = TUGLConfigs::Current())
        for (qsizetype i = 0; i < configs->Count(); ++i)
            descriptors.append(configs->File(i).UGL_Descriptor);
    return descriptors;
}

void TUGLConfigEditor::Save(TWClass_UGL_Conf& configuration, const QString& folder, const QString& descriptor)
{
    // An empty file name ends the method before anything is written, and the registration is then
    // not renewed either.
    const QString fileName = TUGLConfigs::GetUGLFileName(folder, descriptor);
    if (fileName.isEmpty())
        return;
    configuration.SaveConfigFile(fileName);
    // The entries that came from configurations are registered again; the registration file is
    // not written.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        registration->SaveDictionaryRegistration(false, true, registration->SyslibFolder());
}

QStringList TUGLConfigEditor::StyleEntries(const TWClass_UGL_Conf_DescriptionType& type)
{
    QStringList entries;
    // A type outside any standard gives an empty list, for which StyleIndex answers -1.
    if (const auto* standard = UGL_FindParent<TWClass_UGL_Conf_Standard>(&type))
        standard->GetTranslationStyleNames(entries);
    return entries;
}

int TUGLConfigEditor::StyleIndex(const QStringList& entries, const QString& reference)
{
    // The brackets are part of the search so that a reference cannot match the start of a longer
    // one: "AB" is not found in "Clay [ABC]". The comparison is case-sensitive.
    const QString bracketed = u'[' + reference + u']';
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries.at(i).contains(bracketed))
            return int(i);
    return -1;
}

QString TUGLConfigEditor::StyleOfEntry(const QString& entry)
{
    const qsizetype close = entry.lastIndexOf(u']');
    if (close < 0)
        return {};
    // Walks back from the last closing bracket and counts nesting until its partner is reached.
    // For "Sand [A[1]]" the depth goes 1, 2, 1, 0 and the result is "A[1]". Without a partner the
    // result is empty.
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (entry.at(i) == u']')
            ++depth;
        else if (entry.at(i) == u'[' && --depth == 0)
            return entry.mid(i + 1, close - i - 1);
    }
    return {};
}

bool TUGLConfigEditor::IsExtendedSet(const TWClass_UGL_Conf_TransStyleSheets& set)
{
    return set.HasAsDirectParent(UGLConfigEditorDetail::ExtendedSetsClass);
}

QString TUGLConfigEditor::SetMacro(const QString& typed)
{
    // The cut comes last so that surrounding blanks do not use up the 8 characters, and because
    // upper-casing can lengthen a text ("ß" becomes "SS").
    return typed.trimmed().toUpper().left(UGLConfigEditorDetail::MacroLength);
}

bool TUGLConfigEditor::SetIsValid(const TWClass_UGL_Conf_TransStyleSheets& set)
{
    return !IsExtendedSet(set) || (!set.Name().isEmpty() && !set.MacroName().isEmpty());
}

int TUGLConfigEditor::TranslationIndex(const QStringList& entries, int number)
{
    // Entry 0 is the automatic one, so the search starts at 1 and is skipped for number 0. An
    // empty list gives -1 rather than an index that does not exist.
    for (qsizetype i = 1; number != 0 && i < entries.size(); ++i)
        if (TWClass_TranslationTypes::TypeNumberOfName(entries.at(i)) == number)
            return int(i);
    return entries.isEmpty() ? -1 : 0;
}

uint16_t TUGLConfigEditor::MaskHeaderGUID(double typed)
{
    // Clamping before rounding keeps the value within the range of the integer type: -3 gives 0,
    // 12.5 gives 13 and 250 gives 100.
    return uint16_t(std::lround(std::clamp(typed, 0.0, UGLConfigEditorDetail::LargestGUID)));
}
