/*
 * Lets a described ground type be switched to another configured type of its borehole's standard.
 * Choices and SelectedIndex feed the list, and Choose asks when filled values would be lost, then
 * adjusts the properties and stores the new GUID. Choose does not touch the layer text;
 * CheckCalcDescription is the separate step that does.
 */
#include "geotechnics/grounddescriptions/editors/TUGLGroundTypeEditor.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "geotechnics/grounddescriptions/editors/TUGLLayerEditor.h"

using namespace Qt::StringLiterals;

namespace TUGLGroundTypeEditorDetail {

constexpr uint16_t TextLooseProperties = 3961;
constexpr uint16_t TextConfirmation = 1732;

} // namespace TUGLGroundTypeEditorDetail

// The ground type is not owned and must be non-null while the editor is used.
TUGLGroundTypeEditor::TUGLGroundTypeEditor(TWClass_UGL_GroundType* groundType) : FGroundType(groundType) {}

QList<TWClass_UGL_Conf_GroundType*> TUGLGroundTypeEditor::Choices() const
{
    QList<TWClass_UGL_Conf_GroundType*> choices;
    const auto* borehole = UGL_FindParent<TWClass_UGL_Borehole>(FGroundType);
    const TWClass_UGL_Conf_Standard* standard = borehole ? borehole->UGL_Config_Standard() : nullptr;
    // Outside a borehole, or in one without a standard, there is nothing to choose from and the
    // list is empty.
    if (!standard)
        return choices;
    const TWClass_UGL_Conf_GroundTypes* types = standard->UGL_Conf_GroundTypes();
    for (qsizetype i = 0; i < types->Count(); ++i)
        choices.append(types->Item(i));
    return choices;
}

int TUGLGroundTypeEditor::SelectedIndex(const QList<TWClass_UGL_Conf_GroundType*>& choices) const
{
    // Matched by GUID, not by position; -1 means that the stored GUID belongs to none of the
    // offered types.
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (choices[i]->GUID() == FGroundType->GroundTypeGUID())
            return static_cast<int>(i);
    return -1;
}

bool TUGLGroundTypeEditor::Choose(const TWClass_UGL_Conf_GroundType& chosen)
{
    using namespace TUGLGroundTypeEditorDetail;
    // Choosing the current type again returns before the question and before any property is
    // touched.
    if (chosen.GUID() == FGroundType->GroundTypeGUID())
        return false;
    QString names;
    // The names collected here are set into the question on lines of their own, in place of its
    // "%s".
    if (FGroundType->CheckLooseProperties(chosen.GUID(), names)) {
        const QString question =
            LocalizedString(TextLooseProperties).replace(u"%s"_s, u"\r\n\r\n"_s + names + u"\r\n"_s);
        if (MessageDialogText(question, LocalizedString(TextConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                              mtConfirmation) != mrYes)
            return false;
    }
    // Both changes come after the question, so a decline reaches neither. The GUID is passed in
    // because the ground type still holds the old one at this point.
    FGroundType->PrepareNeededProperties(chosen.GUID(), true);
    FGroundType->SetGroundTypeGUID(chosen.GUID());
    return true;
}

void TUGLGroundTypeEditor::CheckCalcDescription()
{
    // The nearest of the two: a ground type of a sub-layer belongs to that sub-layer's text.
    if (auto* subLayer = UGL_FindParent<TWClass_UGL_SubLayer>(FGroundType))
        TUGLLayerEditor::CheckAutoCalcDescription(*subLayer);
    else if (auto* layer = UGL_FindParent<TWClass_UGL_Layer>(FGroundType))
        TUGLLayerEditor::CheckAutoCalcDescription(*layer);
}
