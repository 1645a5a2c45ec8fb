/*
 * Edits two stored settings of a project: whether objects or the project decide the display units,
 * and which unit system the project uses. AcceptWOMClass remembers the project ID and checks the
 * radio buttons from the stored values. UpdateUnitChoice greys the unit system while each object
 * decides for itself, and ExecuteModalOK writes both values back under the same ID. The static
 * Place methods use no state of this form, so other forms can lay out the same parts.
 */
#include "shell/ui/commands/TMeth_ProjectProperties.h"

#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/ui/QueriesUiControls.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TMethProjectPropertiesDetail {

const QString RegistryKey = u"Projects\\"_s;
// The note below the choice of the project's unit system.
constexpr uint16_t TextUnitsNote = 10402;

} // namespace TMethProjectPropertiesDetail

using namespace TMethProjectPropertiesDetail;

TMeth_ProjectProperties::TMeth_ProjectProperties(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(440, 330);
    PlaceQueryLabel(this, u"LabProject"_s, LocalizedString(2830), 8, 8);
    FLabProjectName = PlaceBoldName(this, u"LabProjectName"_s);
    PlaceQueryLabel(this, u"LabShown"_s, LocalizedString(2831), 8, 52);
    FRBIndividual = PlaceQueryRadio(this, u"RBIndividual"_s, LocalizedString(2832), 20, 76, 400);
    FRBProject = PlaceQueryRadio(this, u"RBProject"_s, LocalizedString(2833), 20, 100, 400);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(FRBIndividual);
    kinds->addButton(FRBProject);
    TBorlexGroupBox* units = PlaceQueryGroup(this, u"GBUnits"_s, QString(), 40, 126, 392, 70);
    PlaceUnitSystemChoice(units, 10, 14, 370, FRBMetric, FRBImperial);
    PlaceQueryText(this, u"LabNote"_s, LocalizedString(TextUnitsNote), 8, 204, 424, 80);
    PlaceOKCancel(this, 292, FBtnOK, FBtnCancel);
    connect(FRBIndividual, &QRadioButton::toggled, this, [this] { UpdateUnitChoice(); });
    connect(FRBProject, &QRadioButton::toggled, this, [this] { UpdateUnitChoice(); });
    // OK just accepts; the values are written in ExecuteModalOK, not in this handler.
    connect(FBtnOK, &QPushButton::clicked, this, [this] { accept(); });
}

TBorlexLabel* TMeth_ProjectProperties::PlaceBoldName(QWidget* parent, const QString& name)
{
    TBorlexLabel* label = PlaceQueryText(parent, name, QString(), 8, 28, 424, 20);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Sets the caller's two pointers and checks neither button, so the caller has to check one. With y
// 14 the buttons stand at 14 and 40, counted from the top of the parent.
void TMeth_ProjectProperties::PlaceUnitSystemChoice(QWidget* parent, int x, int y, int width,
                                                    TBorlexRadioButton*& metric,
                                                    TBorlexRadioButton*& imperial)
{
    metric = PlaceQueryRadio(parent, u"RBMetric"_s, LocalizedString(2822), x, y, width);
    imperial = PlaceQueryRadio(parent, u"RBImperial"_s, LocalizedString(2823), x, y + 26, width);
    // A group of its own keeps the pair exclusive even if the parent holds further radio buttons.
    auto* systems = new QButtonGroup(parent);
    systems->addButton(metric);
    systems->addButton(imperial);
}

void TMeth_ProjectProperties::PlaceOKCancel(TBorlexMethodForm* form, int y, TBorlexButton*& ok,
                                            TBorlexButton*& cancel)
{
    // The x positions are fixed: OK spans 236 to 332 and Cancel 338 to 434, so a form has to be at
    // least 434 wide.
    ok = PlaceQueryButton(form, u"BtnOK"_s, 1651, GlyphI_OK, 2417, 236, y, 96);
    cancel = PlaceQueryButton(form, u"BtnCancel"_s, 1652, GlyphI_CancelWork, 1652, 338, y, 96);
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->reject(); });
}

void TMeth_ProjectProperties::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2417));
}

int32_t TMeth_ProjectProperties::ObjectUnitsType(const QString& projectID)
{
    return ExtReg_ReadInteger(RegistryKey, projectID, u"ObjectUnitsType"_s, 0);
}

int32_t TMeth_ProjectProperties::ObjectUnits(const QString& projectID)
{
    return ExtReg_ReadInteger(RegistryKey, projectID, u"ObjectUnits"_s, 0);
}

// Stored values other than 1 are treated like 0: each object's own units, and the metric system.
bool TMeth_ProjectProperties::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMDB_Project*>(WOMClass());
    if (!node || !node->ProjectParams())
        return false;
    FProjectID = node->ProjectParams()->PrjID();
    FLabProjectName->SetCaption(node->ProjectParams()->PrjName());
    (ObjectUnitsType(FProjectID) == 1 ? FRBProject : FRBIndividual)->setChecked(true);
    (ObjectUnits(FProjectID) == 1 ? FRBImperial : FRBMetric)->setChecked(true);
    // setChecked emits toggled only on a change; this call sets the enabled state even when the
    // right button was checked before.
    UpdateUnitChoice();
    return true;
}

void TMeth_ProjectProperties::UpdateUnitChoice()
{
    // Disabling keeps the checked button, so the unit system survives a switch to individual units
    // and back.
    const bool projectUnits = FRBProject->isChecked();
    FRBMetric->setEnabled(projectUnits);
    FRBImperial->setEnabled(projectUnits);
}

void TMeth_ProjectProperties::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    // Without an accepted project there is no ID to write under. treeFocus is set before this
    // test, so the caller gets it in both cases.
    if (FProjectID.isEmpty())
        return;
    // Both are written, also the unit system chosen while each object shows its own.
    ExtReg_WriteInteger(RegistryKey, FProjectID, u"ObjectUnitsType"_s, FRBProject->isChecked() ? 1 : 0);
    ExtReg_WriteInteger(RegistryKey, FProjectID, u"ObjectUnits"_s, FRBImperial->isChecked() ? 1 : 0);
}
