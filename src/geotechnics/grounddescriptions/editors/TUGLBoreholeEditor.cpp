/*
 * Works out which standards or description types a borehole description can be bound to and writes
 * the chosen binding into it. Choices builds the rows, SelectedIndex finds the current binding in
 * those same rows, and Choose passes one row on to Apply after any question. The binding lives in
 * the borehole, as a standard GUID or a description type macro, so the editor holds no state of
 * its own beyond the pointer. Rows should be built anew after a change, because their content and
 * order depend on the binding.
 */
#include "geotechnics/grounddescriptions/editors/TUGLBoreholeEditor.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"

using namespace Qt::StringLiterals;

namespace TUGLBoreholeEditorDetail {

constexpr uint16_t TextLayersGo = 5838;
constexpr uint16_t TextProceed = 5839;
constexpr uint16_t TextConfirmation = 1732;

bool HoldsLayersOrSamples(const TWClass_UGL_Borehole& borehole)
{
    return borehole.LayerData()->LayerCount() > 0 || borehole.SampleData()->UGL_Samples()->Count() > 0;
}

} // namespace TUGLBoreholeEditorDetail

// The borehole is not owned. It must be non-null and outlive the editor, because the methods read
// it without a check.
TUGLBoreholeEditor::TUGLBoreholeEditor(TWClass_UGL_Borehole* borehole) : FBorehole(borehole) {}

bool TUGLBoreholeEditor::DescriptionTypeMode() const
{
    const TWClass_UGL_Conf* configuration = FBorehole->UGL_Config();
    return !configuration || configuration->HasDescriptionTypes();
}

QList<TUGLBoreholeChoice> TUGLBoreholeEditor::Choices() const
{
    QList<TUGLBoreholeChoice> choices;
    const TWClass_UGL_Conf* configuration = FBorehole->UGL_Config();
    if (!configuration)
        return choices;
    const TWClass_UGL_Conf_Standards* standards = configuration->UGL_Conf_Standards();
    if (!DescriptionTypeMode()) {
        for (qsizetype i = 0; i < standards->Count(); ++i)
            choices.append({standards->Item(i)->Name(), standards->Item(i), nullptr});
        return choices;
    }
    // In this mode a non-zero GUID means that a standard is still bound directly. Its row carries
    // neither pointer, so Choose refuses it, and it has to stay first because SelectedIndex
    // answers 0 for it without looking at the text.
    if (FBorehole->StandardGUID() != 0) {
        const TWClass_UGL_Conf_Standard* kept = FBorehole->UGL_Config_Standard();
        choices.append({kept ? kept->Name() : QString(), nullptr, nullptr});
    }
    // The full names the other descriptions of the object already use.
    QStringList used;
    if (const auto* siblings = dynamic_cast<const TWClass_UGL_Boreholes*>(FBorehole->ParentBorlex())) {
        for (qsizetype i = 0; i < siblings->Count(); ++i) {
            const TWClass_UGL_Borehole* other = siblings->Item(i);
            // The description's own type must stay in the list, otherwise SelectedIndex could not
            // find the current binding.
            if (other == FBorehole)
                continue;
            if (const TWClass_UGL_Conf_DescriptionType* type = other->UGL_Config_DescriptionType())
                used.append(type->DescriptionTypeFullName());
        }
    }
    for (qsizetype s = 0; s < standards->Count(); ++s) {
        const TWClass_UGL_Conf_DescriptionTypes* types = standards->Item(s)->UGL_Conf_DescriptionTypes();
        for (qsizetype t = 0; t < types->Count(); ++t) {
            // Use is judged by full name, so types of different standards that share a full name
            // are left out together.
            const QString name = types->Item(t)->DescriptionTypeFullName();
            if (!used.contains(name))
                choices.append({name, standards->Item(s), types->Item(t)});
        }
    }
    return choices;
}

int TUGLBoreholeEditor::SelectedIndex(const QList<TUGLBoreholeChoice>& choices) const
{
    if (!DescriptionTypeMode()) {
        const TWClass_UGL_Conf_Standard* current = FBorehole->UGL_Config_Standard();
        if (!current)
            return -1;
        for (qsizetype i = 0; i < choices.size(); ++i)
            if (choices[i].Text == current->Name())
                return static_cast<int>(i);
        return -1;
    }
    // Relies on the row of the kept standard being the first one that Choices added.
    if (FBorehole->StandardGUID() != 0)
        return choices.isEmpty() ? -1 : 0;
    const QString macro = FBorehole->DescriptionTypeMacro();
    if (macro.isEmpty())
        return -1;
    // Searched from the end, so the last row wins when several types share a macro: with matches
    // in rows 1 and 3 the answer is 3. The check for a type skips rows that carry none.
    for (qsizetype i = choices.size() - 1; i >= 0; --i)
        if (choices[i].DescriptionType &&
            choices[i].DescriptionType->DescriptionTypeDataSourceMacro().compare(macro, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

bool TUGLBoreholeEditor::Choose(const TUGLBoreholeChoice& choice)
{
    using namespace TUGLBoreholeEditorDetail;
    if (!choice.Standard && !choice.DescriptionType)
        return false;
    const TWClass_BorlexConfigSystem* system = BorlexConfig() ? BorlexConfig()->ConfigSystem() : nullptr;
    // With this option the binding changes without a question and the layers are not cleared.
    if (system && system->ChangeUGLGUID()) {
        Apply(choice);
        return true;
    }
    if (HoldsLayersOrSamples(*FBorehole)) {
        const QString question = LocalizedString(TextLayersGo) + u' ' + LocalizedString(TextProceed);
        if (MessageDialogText(question, LocalizedString(TextConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                              mtConfirmation) != mrYes)
            return false;
    }
    // Reached after a yes, or without a question when there are neither layers nor samples. A
    // decline has returned before the binding is touched.
    Apply(choice);
    FBorehole->ClearAllDescriptionsAfterStandardChange();
    return true;
}

void TUGLBoreholeEditor::Apply(const TUGLBoreholeChoice& choice)
{
    // The GUID is set to 0 along with the new macro because a non-zero one takes precedence:
    // Choices and SelectedIndex would go on showing the old standard.
    if (DescriptionTypeMode() && choice.DescriptionType) {
        FBorehole->SetDescriptionTypeMacro(choice.DescriptionType->DescriptionTypeDataSourceMacro());
        FBorehole->SetStandardGUID(0);
    } else if (choice.Standard) {
        FBorehole->SetStandardGUID(choice.Standard->GUID());
    }
}

bool TUGLBoreholeEditor::IsValid() const
{
    // A standard still bound from before satisfies the check as well as a macro does, so such a
    // description can be left without choosing a type.
    const TWClass_UGL_Conf* configuration = FBorehole->UGL_Config();
    return !configuration || !configuration->HasDescriptionTypes() || !FBorehole->DescriptionTypeMacro().isEmpty() ||
           FBorehole->StandardGUID() != 0;
}
