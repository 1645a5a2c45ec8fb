/*
 * Edits the open and detail switches of a query's object manager settings together with its two
 * command lists. The switches are bound to fields 1 and 2 and store themselves through that
 * binding, while the lists go through code here: SetupEdits writes them out as text joined by
 * commas, and StoreList takes the text back when an edit is finished. Both paths find their list
 * through WQConfigWOMListOf, so the edit and the list it stands for are paired by the same flag.
 */
#include "queries/ui/TWFRM_WQConfigWOM.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQConfigWOM.h"

using namespace Qt::StringLiterals;

namespace TWFRMWQConfigWOMDetail {

constexpr uint16_t WQConfigWOMChangeCode = 305;

// Picks the command list of the query (true) or of its result objects (false). A null config gives
// null, so callers can pass the result of a failed cast straight in.
TWClass_IDList* WQConfigWOMListOf(TWClass_WQConfigWOM* config, bool forQuery)
{
    if (!config)
        return nullptr;
    return forQuery ? config->MethodListQuery() : config->MethodListResultObjects();
}

} // namespace TWFRMWQConfigWOMDetail

using namespace TWFRMWQConfigWOMDetail;

TWFRM_WQConfigWOM::TWFRM_WQConfigWOM(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 190);
    QWidget* panel = FindFramePanel();
    FCBAllowOpenChildNodes = PlaceQueryCheckBox(panel, u"CBAllowOpenChildNodes"_s, QString(), 8, 8, 20);
    PlaceQueryText(panel, u"LBG"_s, LocalizedString(5813), 32, 8, 390, 32);
    BindCheckBox(this, FCBAllowOpenChildNodes, 1, WQConfigWOMChangeCode);
    FCBDetailsForChildsNodes = PlaceQueryCheckBox(panel, u"CBDetailsForChildsNodes"_s, QString(), 8, 44, 20);
    PlaceQueryText(panel, u"LBD"_s, LocalizedString(5815), 32, 44, 390, 32);
    BindCheckBox(this, FCBDetailsForChildsNodes, 2, WQConfigWOMChangeCode);
    auto* group = PlaceQueryGroup(panel, u"GBM"_s, LocalizedString(4877), 8, 84, 412, 96);
    PlaceQueryLabel(group, u"LBListQ"_s, LocalizedStringColon(1062), 10, 27);
    FEDListQ = PlaceQueryEdit(group, u"EDListQ"_s, 190, 24, 210);
    PlaceQueryLabel(group, u"LBListR"_s, LocalizedStringColon(1091), 10, 59);
    FEDListR = PlaceQueryEdit(group, u"EDListR"_s, 190, 56, 210);
    // Storing waits for editingFinished, so a half-typed identifier is not parsed at each
    // keystroke.
    connect(FEDListQ, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { StoreList(FEDListQ, true); }); });
    connect(FEDListR, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { StoreList(FEDListR, false); }); });
}

void TWFRM_WQConfigWOM::SetupEdits()
{
    auto* config = dynamic_cast<TWClass_WQConfigWOM*>(GetPropertyClassObject());
    const TWClass_IDList* query = WQConfigWOMListOf(config, true);
    const TWClass_IDList* results = WQConfigWOMListOf(config, false);
    // Without a list the edit is emptied, so it does not go on showing the identifiers of the
    // object displayed before.
    FEDListQ->setText(query ? query->GetSeparatedIDs(u',') : QString());
    FEDListR->setText(results ? results->GetSeparatedIDs(u',') : QString());
}

void TWFRM_WQConfigWOM::StoreList(TBorlexEdit* edit, bool forQuery)
{
    TWClass_IDList* list =
        WQConfigWOMListOf(dynamic_cast<TWClass_WQConfigWOM*>(GetPropertyClassObject()), forQuery);
    // The change is reported only when StoreQueryIDList returns true; otherwise nothing is
    // announced.
    if (StoreQueryIDList(this, edit, list))
        PropertyChange(WQConfigWOMChangeCode);
}

void TWFRM_WQConfigWOM::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The ticks below are a sample for the help display, so they are set under the setup guard and
    // not as user input.
    TSetupGuard guard(this);
    FCBAllowOpenChildNodes->setChecked(true);
    FCBDetailsForChildsNodes->setChecked(true);
}
