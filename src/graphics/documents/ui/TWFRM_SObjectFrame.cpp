#include "graphics/documents/ui/TWFRM_SObjectFrame.h"

#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMSObjectFrameDetail {

constexpr uint16_t TextShown = 2386;
constexpr uint16_t TextLink = 1316;
constexpr uint16_t TextEmbed = 1315;
constexpr uint16_t TextChoice = 3027;
constexpr uint16_t TextLayoutListShows = 3163;
constexpr uint16_t TextSelectInManager = 2388;
constexpr uint16_t TextDragOntoFrame = 3149;
constexpr uint16_t TextEmbedded = 3162;
constexpr uint16_t TextProject = 2084;

constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeObject = 275;

// Items of the object list carry their query-result object.
constexpr int RoleObject = Qt::UserRole + 1;

// The location number of an object's ident; -1 for an ident without one.
int32_t LocationOf(const QString& ident)
{
    try {
        return TWClass_WQResultObject::LocationIDOf(ident);
    } catch (const EBorlexError&) {
        return -1;
    }
}

constinit TBorlexFunctionHook<TSObjectFrameObjectsHook> Hook(u"SObjectFrameObjectsHook");
const TBorlexHookRegistration HookRegistered(Hook);

TBorlexLabel* ValueLabel(QWidget* panel, const QString& name, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    label->setGeometry(24, top, 268, 18);
    return label;
}

} // namespace TWFRMSObjectFrameDetail

void SetSObjectFrameObjectsHook(TSObjectFrameObjectsHook hook)
{
    TWFRMSObjectFrameDetail::Hook.Install(std::move(hook));
}

const TSObjectFrameObjectsHook& SObjectFrameObjectsHook()
{
    return TWFRMSObjectFrameDetail::Hook.Current();
}

TWFRM_SObjectFrame::TWFRM_SObjectFrame(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSObjectFrameDetail;
    SetDesignSize(300, 330);
    QWidget* panel = FindFramePanel();
    auto* shown = new TBorlexLabel(panel);
    shown->setObjectName(u"LBShow"_s);
    shown->move(8, 6);
    shown->SetCaption(LocalizedString(TextShown));
    FLBDBName = ValueLabel(panel, u"LBDBName"_s, 24);
    FLBPRJName = ValueLabel(panel, u"LBPRJName"_s, 42);
    FLBLocName = ValueLabel(panel, u"LBLocName"_s, 60);
    FGBCT = new TBorlexGroupBox(panel);
    FGBCT->setObjectName(u"GBCT"_s);
    FGBCT->setGeometry(8, 84, 284, 66);
    FRBLink = new TBorlexRadioButton(FGBCT);
    FRBLink->setObjectName(u"RBLink"_s);
    FRBLink->setText(LocalizedString(TextLink));
    FRBLink->setGeometry(10, 16, 264, 20);
    FRBData = new TBorlexRadioButton(FGBCT);
    FRBData->setObjectName(u"RBData"_s);
    FRBData->setText(LocalizedString(TextEmbed));
    FRBData->setGeometry(10, 40, 264, 20);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(FRBLink, 1);
    kinds->addButton(FRBData, 0);

    FPNHint = new TBorlexPanel(panel);
    FPNHint->setObjectName(u"PNHint"_s);
    FPNHint->setGeometry(0, 156, 300, 170);
    FPNHintLB = new TBorlexLabel(FPNHint);
    FPNHintLB->setObjectName(u"PNHintLB"_s);
    FPNHintLB->setWordWrap(true);
    FPNHintLB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FPNHintLB->setGeometry(8, 4, 284, 160);
    FPNSelect = new TBorlexPanel(panel);
    FPNSelect->setObjectName(u"PNSelect"_s);
    FPNSelect->setGeometry(0, 156, 300, 170);
    FLBSelect = new TBorlexLabel(FPNSelect);
    FLBSelect->setObjectName(u"LBSelect"_s);
    FLBSelect->move(8, 2);
    FLBSelect->SetCaption(LocalizedStringColon(TextChoice));
    FLocList = new TBorlexListBox(FPNSelect);
    FLocList->setObjectName(u"LocList"_s);
    FLocList->setGeometry(8, 20, 284, 146);
    FPNSelect->hide();

    connect(kinds, &QButtonGroup::idClicked, this, [this](int id) { KindChosen(id == 1); });
    connect(FLocList, &QListWidget::itemClicked, this, [this] { ObjectChosen(); });
    connect(FLocList, &QListWidget::currentRowChanged, this, [this] { ObjectChosen(); });
}

TWClass_SObjectFrameParams* TWFRM_SObjectFrame::Params() const
{
    return dynamic_cast<TWClass_SObjectFrameParams*>(FPropBorlex);
}

void TWFRM_SObjectFrame::ShowHint(const QString& text)
{
    FPNHintLB->SetCaption(text);
    FPNHint->show();
    FPNSelect->hide();
}

void TWFRM_SObjectFrame::ShowLabels()
{
    const TWClass_SObjectFrameParams* params = Params();
    const TWL_SFrameConType type = params ? params->ConnectionType() : WLSCon_Empty;
    const TWClass_ProjectParams* project = params ? params->ProjectParams() : nullptr;
    if (type == WLSCon_Empty || !project) {
        FLBDBName->SetCaption(u"-"_s);
        FLBPRJName->SetCaption(u"-"_s);
        FLBLocName->SetCaption(u"-"_s);
    } else {
        FLBDBName->SetCaption(project->PrjDatabaseName());
        FLBPRJName->SetCaption(project->PrjName());
        const bool wholeProject = type == WLSCon_Project || type == WLSCon_Database;
        FLBLocName->SetCaption(wholeProject ? QString() : FObjectLabel);
    }
    // A frame bound to a whole project or database has no single object to choose.
    const bool single = type != WLSCon_Project && type != WLSCon_Database && !ShowDisabled();
    for (QWidget* control : std::initializer_list<QWidget*>{FGBCT, FRBLink, FRBData, FLBSelect, FLocList})
        control->setEnabled(single);
}

void TWFRM_SObjectFrame::SetupEdits()
{
    using namespace TWFRMSObjectFrameDetail;
    const TWClass_SObjectFrameParams* params = Params();
    if (!params)
        return;
    const auto* frame = dynamic_cast<const TWClass_SObjectFrame*>(params->GetParentClass(TWClass_SObjectFrame::StaticClass()));
    const bool inLayoutList = params->HasAsParent(TWClass_LayoutList::StaticClass());
    TWClass_LoadedBorlexObject* first = nullptr;
    try {
        first = frame ? frame->DATA_FirstObject() : nullptr;
    } catch (const EBorlexError&) {
        // An object that cannot be loaded is shown as unknown.
        first = nullptr;
    }
    TWClass_BorlexObject* object = first ? first->LoadedObject() : nullptr;
    FObjectLabel = object ? object->GENDATA_GetLongName() : u"?"_s;
    const TWL_SFrameConType type = params->ConnectionType();
    FRBData->setChecked(type == WLSCon_Data);
    FRBLink->setChecked(type != WLSCon_Data);
    ShowLabels();
    const QString drag = LocalizedString(TextDragOntoFrame);
    if (frame && inLayoutList)
        ShowHint(LocalizedString(TextLayoutListShows) + u"\n\n"_s + LocalizedString(TextSelectInManager));
    else if (type == WLSCon_Empty)
        ShowHint(drag);
    else if (type == WLSCon_Data) {
        if (!frame || !object)
            ShowHint(drag);
        else if (!FillObjectList())
            ShowHint(LocalizedString(TextEmbedded) + u"\n\n"_s + drag);
    } else if (type == WLSCon_Link) {
        if (!FillObjectList())
            ShowHint(drag);
    }
}

bool TWFRM_SObjectFrame::FillObjectList()
{
    using namespace TWFRMSObjectFrameDetail;
    const TWClass_SObjectFrameParams* params = Params();
    const TWClass_ProjectParams* project = params ? params->ProjectParams() : nullptr;
    FTheQuery = nullptr;
    FLocList->clear();
    if (!project || !SObjectFrameObjectsHook())
        return false;
    FTheQuery = SObjectFrameObjectsHook()(project->PrjID(), project->PrjDatabaseName());
    if (!FTheQuery || !FTheQuery->Objects())
        return false;
    const TWClass_WQResultObjects* objects = FTheQuery->Objects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_WQResultObject* item = objects->Item(i);
        if (!item || item->PRJID().compare(project->PrjID(), Qt::CaseInsensitive) != 0)
            continue;
        auto* row = new QListWidgetItem(item->VisName(), FLocList);
        row->setData(RoleObject, QVariant::fromValue(static_cast<void*>(item)));
        if (LocationOf(item->ObjectIdent()) == params->LocationID())
            FLocList->setCurrentItem(row);
    }
    FPNSelect->show();
    FPNHint->hide();
    return true;
}

void TWFRM_SObjectFrame::ObjectChosen()
{
    using namespace TWFRMSObjectFrameDetail;
    TWClass_SObjectFrameParams* params = Params();
    if (InSetup() || !params || ShowDisabled())
        return;
    QListWidgetItem* row = FLocList->currentItem();
    auto* object = row && row->isSelected() ? static_cast<TWClass_WQResultObject*>(row->data(RoleObject).value<void*>())
                                            : nullptr;
    if (!object) {
        if (params->LocationID() == 0 && FObjectLabel == u"?"_s)
            return;
        params->SetLocationID(0);
        FObjectLabel = u"?"_s;
    } else {
        // An ident without a location number names no object of a project.
        const int32_t location = LocationOf(object->ObjectIdent());
        if (location < 0)
            return;
        const TWL_SFrameConType type = FRBLink->isChecked() ? WLSCon_Link : WLSCon_Data;
        if (location == params->LocationID() && type == params->ConnectionType() && FObjectLabel == object->VisName())
            return;
        FObjectLabel = object->VisName();
        if (const TW_Borlex* project = FTheQuery ? FTheQuery->FindProject(object->PRJID()) : nullptr)
            params->ProjectParams()->AssignClass(project);
        params->SetLocationID(static_cast<int16_t>(location));
        params->SetConnectionType(type);
    }
    ShowLabels();
    PropertyChange(ChangeObject);
}

void TWFRM_SObjectFrame::KindChosen(bool link)
{
    TWClass_SObjectFrameParams* params = Params();
    if (InSetup() || !params || ShowDisabled())
        return;
    const TWL_SFrameConType type = link ? WLSCon_Link : WLSCon_Data;
    if (type == params->ConnectionType())
        return;
    params->SetConnectionType(type);
    PropertyChange(TWFRMSObjectFrameDetail::ChangeRedraw);
}

void TWFRM_SObjectFrame::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMSObjectFrameDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FLBDBName->SetCaption(u"Borlex-Database"_s);
    FLBPRJName->SetCaption(LocalizedString(TextProject) + u" 1"_s);
    FLocList->clear();
    for (int i = 1; i <= 4; ++i)
        FLocList->addItem(u"B 0"_s + QString::number(i));
    FLocList->setCurrentRow(0);
    FLBLocName->SetCaption(u"B 01"_s);
    FRBLink->setChecked(true);
    FPNSelect->show();
    FPNHint->hide();
}
