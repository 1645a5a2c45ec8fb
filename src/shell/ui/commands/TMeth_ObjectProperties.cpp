/*
 * Switches one object between metric and imperial display. AcceptWOMClass reads the object's
 * registry entry, keeps its keys and present setting, and puts the controls into one of three
 * states: fixed by the object type, fixed by the project, or free to choose. OKClick works from
 * those kept values alone, so it needs a successful AcceptWOMClass before it. FShownImperial is
 * the yardstick for whether there is anything to write.
 */
#include "shell/ui/commands/TMeth_ObjectProperties.h"

#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectRegistry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/commands/TWQ_ObjectCommands.h"
#include "queries/ui/QueriesUiControls.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/ui/commands/TMeth_ProjectProperties.h"

using namespace Qt::StringLiterals;

namespace TMethObjectPropertiesDetail {

// "The values of this object are shown in:"
constexpr uint16_t TextChoose = 10403;
// How a project-wide unit system is changed for a single object.
constexpr uint16_t TextProjectUnits = 10404;

} // namespace TMethObjectPropertiesDetail

using namespace TMethObjectPropertiesDetail;

TMeth_ObjectProperties::TMeth_ObjectProperties(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(440, 290);
    PlaceQueryLabel(this, u"LabObject"_s, LocalizedString(2825), 8, 8);
    FLabObjectName = TMeth_ProjectProperties::PlaceBoldName(this, u"LabObjectName"_s);
    FLabCreated = PlaceQueryText(this, u"LabCreated"_s, QString(), 8, 52, 424, 36);
    FLabInfo = PlaceQueryText(this, u"LabInfo"_s, QString(), 8, 94, 424, 80);
    // The helper fills in both radio button pointers, which AcceptWOMClass uses without a null
    // check; the same holds for the OK button placed next.
    TMeth_ProjectProperties::PlaceUnitSystemChoice(this, 20, 180, 400, FRBMetric, FRBImperial);
    TMeth_ProjectProperties::PlaceOKCancel(this, 252, FBtnOK, FBtnCancel);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { OKClick(); }); });
}

void TMeth_ObjectProperties::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2417));
}

bool TMeth_ObjectProperties::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMDB_Object*>(WOMClass());
    TWClass_Database* database = node ? node->GetDatabase() : nullptr;
    if (!database || !database->WDODatabase())
        return false;
    // Required by the call; the method it may name is not used here, only the yes or no counts.
    TMethodIdent refusing = CWT_Unknown;
    if (!BorlexMethods().CanChangeNode(true, refusing))
        return false;
    // Without a registry entry there are no unit flags to show or change.
    const TObjectLOCRegistryItem* item = node->ObjectRegistryItem();
    if (!item)
        return false;
    // Members and controls are touched only after all checks have passed, so a refused node
    // changes nothing.
    FObject = node;
    FProjectID = node->PRJ_ID();
    FObjectID = node->LOC_ID();
    FShownImperial = item->OldFlag_ShowImperialUnit();
    FLabObjectName->SetCaption(node->GetUserClassName());
    // Two flags that are easily mixed up: OldFlag_ImperialUnit only picks the text of this label,
    // OldFlag_ShowImperialUnit the selected button. An object with the first set and the second
    // clear gets text 2823 here, yet metric is preselected.
    FLabCreated->SetCaption(
        LocalizedStringFmt(2828, {LocalizedString(item->OldFlag_ImperialUnit() ? 2823 : 2822)}));
    const TWClass_ObjectTypeDefinitions* definitions = node->GetNodeDatabaseOTD();
    // Missing definitions count as a type without a choice.
    const bool dynamicUnits = definitions && definitions->ObjectTypeHasDynamicUnits(item->ObjectType);
    // Metric is ticked whatever FShownImperial holds; with OK disabled, the difference cannot be
    // written.
    if (!dynamicUnits) {
        FRBMetric->setChecked(true);
        FRBMetric->setEnabled(false);
        FRBImperial->setEnabled(false);
        FLabInfo->SetCaption(LocalizedString(2826));
        FBtnOK->setEnabled(false);
    } else if (TMeth_ProjectProperties::ObjectUnitsType(FProjectID) == 1) {
        FRBMetric->hide();
        FRBImperial->hide();
        const uint16_t system = TMeth_ProjectProperties::ObjectUnits(FProjectID) != 0 ? 2823 : 2822;
        FLabInfo->SetCaption(LocalizedStringFmt(2834, {LocalizedString(system)}) + u"\n\n"_s +
                             LocalizedString(TextProjectUnits));
        FBtnOK->setEnabled(false);
    } else {
        // The only state that leaves OK enabled; the button matching the stored setting is
        // preselected.
        FLabInfo->SetCaption(LocalizedString(TextChoose));
        (FShownImperial ? FRBImperial : FRBMetric)->setChecked(true);
    }
    return true;
}

void TMeth_ObjectProperties::OKClick()
{
    TWOMDB_Object* node = FObject;
    TWClass_Database* database = node ? node->GetDatabase() : nullptr;
    if (!database)
        return;
    const bool imperial = FRBImperial->isChecked();
    if (imperial == FShownImperial) {
        reject();
        return;
    }
    // Asked only once there is a real change. A refusal writes nothing and leaves the window open.
    if (!BorlexMethods().CheckAllowChange(false, true))
        return;
    TWQ_ObjectCommands::SetObjectShowUnit(*database, FProjectID, FObjectID, imperial);
    // Updated after the write: if that throws, the old value stays and another click on OK tries
    // again instead of counting as unchanged.
    FShownImperial = imperial;
    BorlexMethods().TreeViewChange(node);
    accept();
}

void TMeth_ObjectProperties::ExecuteModalOK(bool& treeFocus)
{
    // The focus goes back to the tree whether or not the setting was changed.
    treeFocus = true;
}
