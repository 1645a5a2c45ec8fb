/*
 * Lets the user choose a description style through an installed hook and stores the choice. The
 * borehole supplies configuration and standard, the standard supplies the entries, and the macro
 * in an entry's brackets is what is compared and kept.
 */
#include "geotechnics/grounddescriptions/UGL_StyleChoice.h"

#include "foundation/hooks/TBorlexHook.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"

using namespace Qt::StringLiterals;

namespace UGLStyleChoiceDetail {

constinit TBorlexFunctionHook<TUGLStyleChoiceHook> ChoiceHook(u"SetUGLStyleChoiceHook");
const TBorlexHookRegistration ChoiceHookRegistered(ChoiceHook);

// The macro in the brackets that end an entry.
QString EntryMacro(const QString& entry)
{
    // "Name [X]" gives "X"; an entry that does not end in a bracketed part is returned whole.
    const qsizetype open = entry.lastIndexOf(u'[');
    return open >= 0 && entry.endsWith(u']') ? entry.mid(open + 1, entry.size() - open - 2) : entry;
}

} // namespace UGLStyleChoiceDetail

TUGLStyleChoiceHook SetUGLStyleChoiceHook(TUGLStyleChoiceHook hook)
{
    return UGLStyleChoiceDetail::ChoiceHook.Install(std::move(hook));
}

bool UGL_DoSelectStyleSheet(TWClass_UGL_Borehole& borehole)
{
    using namespace UGLStyleChoiceDetail;
    TWClass_UGL_Conf* configuration = borehole.UGL_Config();
    const TWClass_UGL_Conf_Standard* standard = borehole.UGL_Config_Standard();
    const TUGLStyleChoiceHook& choose = ChoiceHook.Current();
    if (!configuration || !standard || !choose)
        return false;
    QStringList entries;
    standard->GetTranslationStyleNames(entries);
    QString stored = configuration->UserTranslationStyle(standard->GUID());
    if (stored.isEmpty())
        stored = u"$GEOLDESC$"_s;
    QString description;
    // If several entries carry the stored macro the last one is preselected; if none does, the
    // description goes to the hook empty.
    for (const QString& entry : entries) {
        if (EntryMacro(entry).compare(stored, Qt::CaseInsensitive) == 0)
            description = entry;
    }
    bool changed = false;
    if (!choose(entries, 4672, description, changed))
        return false;
    const QString macro = EntryMacro(description);
    // The macros decide whether anything changed, without regard to case, so picking an entry with
    // the same macro saves nothing.
    if (macro.compare(stored, Qt::CaseInsensitive) == 0)
        return false;
    configuration->SetUserTranslationStyle(standard->GUID(), macro);
    // The configuration in memory is updated even when there is no current TUGLConfigs to save the
    // settings.
    if (TUGLConfigs* configurations = TUGLConfigs::Current())
        configurations->SaveUserSettings(configuration->ConfDescriptor);
    return true;
}
