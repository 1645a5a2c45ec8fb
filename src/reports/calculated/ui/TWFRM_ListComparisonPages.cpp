#include "reports/calculated/ui/TWFRM_ListComparisonPages.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesPrograms.h"
#include "reports/calculated/TW_ListComparison.h"

#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMListComparisonPagesDetail {

constexpr uint16_t ChangeReport = 203;
constexpr uint16_t TextAllParameters = 6367;
constexpr uint16_t TextDataTypes = 2380;
constexpr uint16_t TextDataSource = 3141;
constexpr uint16_t TextGroundwaterChemistry = 3551;
constexpr uint16_t TextParameter = 3050;
constexpr uint16_t TextAvailable = 3718;
constexpr uint16_t TextNotAvailable = 3719;
constexpr uint16_t TextChooseBaseFirst = 3368;
constexpr uint16_t TextListComparison = 6186;
constexpr int32_t DataTypeImage = 122;

constexpr TLayerPageControl BaseRows[] = {
    {.Kind = lpk_Edit,
     .Name = u"EDTable",
     .Caption = 6420,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB1",
     .Code = ChangeReport,
     .RefreshTree = true},
    {.Kind = lpk_List,
     .Name = u"CBx_GroupList",
     .Caption = 6955,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB2",
     .Code = ChangeReport},
    {.Kind = lpk_List, .Name = u"CBx_List", .Caption = 6954, .CaptionEnd = lpc_Colon, .Label = u"LB3", .Code = ChangeReport},
    {.Kind = lpk_Radio,
     .Name = u"RB_Auto",
     .Caption = 3857,
     .Value = int32_t(pms_Auto),
     .Code = ChangeReport,
     .RefreshTree = true,
     .HelpValue = 1},
    {.Kind = lpk_Radio,
     .Name = u"RB_Manuell",
     .Caption = 7497,
     .Value = int32_t(pms_Manuell),
     .Code = ChangeReport,
     .RefreshTree = true,
     .HelpValue = 0},
    {.Kind = lpk_List,
     .Name = u"Cbx_Messprogramm",
     .Caption = 3700,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB4",
     .Code = ChangeReport},
};

// The idents of the parameter settings, the same in the automatic options and in a parameter.
constexpr uint8_t IdentName = TWClass_ListComparisonParam::PropParameterName;
constexpr uint8_t IdentSensitivity = TWClass_ListComparisonParam::PropSensitivity;
constexpr uint8_t IdentListParam = TWClass_ListComparisonParam::PropViewOptListParam;
constexpr uint8_t IdentNILParam = TWClass_ListComparisonParam::PropViewOptNILParam;
static_assert(IdentSensitivity == TWClass_ListComparisonAutoParams::PropSensitivity &&
              IdentListParam == TWClass_ListComparisonAutoParams::PropViewOptListParam &&
              IdentNILParam == TWClass_ListComparisonAutoParams::PropViewOptNILParam);

#define BORLEX_LIST_COMPARISON_SETTINGS                                                                        \
    {.Kind = lpk_Spin,                                                                                         \
     .Name = u"SpinSens",                                                                                      \
     .Caption = 3710,                                                                                          \
     .CaptionEnd = lpc_Colon,                                                                                  \
     .Label = u"LB2",                                                                                          \
     .Ident = IdentSensitivity,                                                                                \
     .Code = ChangeReport,                                                                                     \
     .Min = 1,                                                                                                 \
     .Max = 100,                                                                                               \
     .HelpValue = 100},                                                                                        \
        {.Kind = lpk_Label, .Name = u"LB3", .Caption = 3704, .CaptionEnd = lpc_Colon},                         \
        {.Kind = lpk_Label, .Name = u"LB4", .Caption = 3714, .CaptionEnd = lpc_Colon},                         \
        {.Kind = lpk_Radio,                                                                                    \
         .Name = u"RB1",                                                                                       \
         .Caption = 3705,                                                                                      \
         .Ident = IdentListParam,                                                                              \
         .Value = int32_t(lcmpExceeding_only),                                                                 \
         .Code = ChangeReport,                                                                                 \
         .HelpValue = 1},                                                                                      \
        {.Kind = lpk_Radio,                                                                                    \
         .Name = u"RB2",                                                                                       \
         .Caption = 3706,                                                                                      \
         .Ident = IdentListParam,                                                                              \
         .Value = int32_t(lcmpAll),                                                                            \
         .Code = ChangeReport,                                                                                 \
         .HelpValue = 0},                                                                                      \
        {.Kind = lpk_Label, .Name = u"LB5", .Caption = 3715, .CaptionEnd = lpc_Colon},                         \
        {.Kind = lpk_Panel, .Name = u"PNNil"},                                                                 \
        {.Kind = lpk_Radio,                                                                                    \
         .Name = u"RB3",                                                                                       \
         .Caption = 3716,                                                                                      \
         .Ident = IdentNILParam,                                                                               \
         .Value = int32_t(lcmpDisplayNILParam),                                                                \
         .Code = ChangeReport,                                                                                 \
         .HelpValue = 0,                                                                                       \
         .Parent = u"PNNil"},                                                                                  \
    {                                                                                                          \
        .Kind = lpk_Radio, .Name = u"RB4", .Caption = 3717, .Ident = IdentNILParam,                            \
        .Value = int32_t(lcmpNoDisplayNILParam), .Code = ChangeReport, .HelpValue = 1, .Parent = u"PNNil"      \
    }

constexpr TLayerPageControl AutoRows[] = {BORLEX_LIST_COMPARISON_SETTINGS};

constexpr TLayerPageControl ParamRows[] = {
    {.Kind = lpk_Edit,
     .Name = u"EDParam",
     .Caption = TextParameter,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB1",
     .Ident = IdentName,
     .Code = ChangeReport},
    {.Kind = lpk_Label, .Name = u"LB6"},
    BORLEX_LIST_COMPARISON_SETTINGS,
};

#undef BORLEX_LIST_COMPARISON_SETTINGS

bool NamedRow(const TLayerPageControl& row, const char16_t* name)
{
    return QStringView(row.Name) == QStringView(name);
}

QString Placeholder()
{
    return u'<' + LocalizedString(TextAllParameters) + u'>';
}

const TWClass_MeasurementDataType* DataTypeOf(const QString& dataType)
{
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    return description && !dataType.isEmpty() ? description->DATATYPE_COMPLEX_FindDataType(dataType) : nullptr;
}

void ShowStatus(TBorlexLabel* label, uint16_t text, Qt::GlobalColor color)
{
    if (!label)
        return;
    label->SetCaption(text == 0 ? QString() : LocalizedString(text));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace TWFRMListComparisonPagesDetail

using namespace TWFRMListComparisonPagesDetail;

// ---- TWFRM_ListComparison

TWFRM_ListComparison::TWFRM_ListComparison(QWidget* owner) : TWFRM_LayerColumnPage(owner, BaseRows, 320)
{
    BuildControls();
    // The legend image stands left of the data-type edit.
    auto* table = ControlAs<TBorlexButtonEdit>(u"EDTable"_s);
    FLeg1 = new TBorlexImage(table->parentWidget());
    FLeg1->setObjectName(u"Leg1"_s);
    FLeg1->setGeometry(table->x(), table->y() + 2, 16, 16);
    table->setGeometry(table->x() + 20, table->y(), table->width() - 20, table->height());
    table->SetButtonGlyph(btglyph_3Dots);
    table->SetButtonHint(LocalizedString(TextDataTypes));
    table->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseDataType(); }); };
    // A typed data type is taken when the field is left: on the way, a text without its closing
    // bracket would clear the data type and with it the chosen group and list.
    disconnect(table, &QLineEdit::textChanged, this, nullptr);
    for (const TLayerPageControl& row : Controls())
        if (NamedRow(row, u"EDTable"))
            connect(table, &QLineEdit::editingFinished, this, [this, at = &row] { ControlChanged(*at); });
    // Group and list may be typed as well as chosen; a typed name is taken when the field is left.
    for (const char16_t* name : {u"CBx_GroupList", u"CBx_List"}) {
        auto* list = ControlAs<TBorlexComboBox>(QString::fromUtf16(name));
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        const TLayerPageControl* at = nullptr;
        for (const TLayerPageControl& row : Controls())
            if (NamedRow(row, name))
                at = &row;
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, [this, at] { ControlChanged(*at); });
    }
}

TWClass_ListComparisonBase* TWFRM_ListComparison::Base() const
{
    const auto* comparison = dynamic_cast<const TWClass_ListComparison*>(GetPropertyClassObject());
    return comparison ? comparison->Base() : nullptr;
}

TWClass_CompListGroup* TWFRM_ListComparison::Group(const QString& name) const
{
    const TWClass_ListComparisonBase* base = Base();
    const TWClass_MeasurementDataType* dataType = base ? DataTypeOf(base->DataType()) : nullptr;
    const TWClass_CompListGroups* groups = dataType ? dataType->CompareLists() : nullptr;
    return groups && !name.isEmpty() ? groups->GROUP_Get(name) : nullptr;
}

void TWFRM_ListComparison::FillGroups()
{
    const TSetupGuard guard(this);
    auto* list = ControlAs<TBorlexComboBox>(u"CBx_GroupList"_s);
    list->clear();
    const TWClass_ListComparisonBase* base = Base();
    const TWClass_MeasurementDataType* dataType = base ? DataTypeOf(base->DataType()) : nullptr;
    if (const TWClass_CompListGroups* groups = dataType ? dataType->CompareLists() : nullptr) {
        TBorlexStringList names;
        groups->GROUPS_GetList(names);
        list->addItems(names.ToQStringList());
    }
    list->setCurrentIndex(base ? list->findText(base->ListGroup()) : -1);
    list->setEditText(base ? base->ListGroup() : QString());
}

void TWFRM_ListComparison::FillLists()
{
    const TSetupGuard guard(this);
    auto* list = ControlAs<TBorlexComboBox>(u"CBx_List"_s);
    list->clear();
    const TWClass_ListComparisonBase* base = Base();
    if (const TWClass_CompListGroup* group = base ? Group(base->ListGroup()) : nullptr) {
        TBorlexStringList names;
        group->COMPLIST_GetListNames(names);
        list->addItems(names.ToQStringList());
    }
    list->setCurrentIndex(base ? list->findText(base->Listname()) : -1);
    list->setEditText(base ? base->Listname() : QString());
}

void TWFRM_ListComparison::RefreshProgrammes()
{
    const TSetupGuard guard(this);
    auto* list = ControlAs<TBorlexComboBox>(u"Cbx_Messprogramm"_s);
    const TWClass_ListComparisonBase* base = Base();
    const bool automatic = base && base->ParameterSourceType() == pms_Auto;
    list->setEnabled(automatic && !HelpMode());
    const TWClass_MeasurementDataType* dataType = base ? DataTypeOf(base->DataType()) : nullptr;
    if (!automatic || !dataType)
        return;
    list->clear();
    QStringList names;
    if (const TWClass_MesPrograms* programmes = dataType->MesPrograms()) {
        TBorlexStringList found;
        programmes->GetNames(found);
        names = found.ToQStringList();
    }
    names.sort(Qt::CaseInsensitive);
    list->addItem(Placeholder());
    list->addItems(names);
    const int index = base->ParameterSource().isEmpty() ? 0 : list->findText(base->ParameterSource());
    list->setCurrentIndex(std::max(index, 0));
}

void TWFRM_ListComparison::FillControl(const TLayerPageControl& row, QWidget* control)
{
    const TWClass_ListComparisonBase* base = Base();
    if (!base)
        return;
    if (NamedRow(row, u"EDTable")) {
        auto* edit = static_cast<TBorlexButtonEdit*>(control);
        SetupTableListEntry(base->DataType(), DataTypeImage, edit, FLeg1, TWClass_ListComparisonBase::PropDataType,
                            {});
        // A data type the report does not offer stands in brackets.
        if (edit->text().isEmpty() && !base->DataType().isEmpty())
            edit->setText(u'[' + base->DataType() + u']');
        edit->setToolTip(edit->text());
    } else if (NamedRow(row, u"CBx_GroupList")) {
        FillGroups();
    } else if (NamedRow(row, u"CBx_List")) {
        FillLists();
    } else if (row.Kind == lpk_Radio) {
        static_cast<TBorlexRadioButton*>(control)->setChecked(int32_t(base->ParameterSourceType()) == row.Value);
    } else if (NamedRow(row, u"Cbx_Messprogramm")) {
        RefreshProgrammes();
    }
}

bool TWFRM_ListComparison::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    TWClass_ListComparisonBase* base = Base();
    if (!base)
        return false;
    if (NamedRow(row, u"EDTable")) {
        const QString dataType = Ext_LastBracketContent(static_cast<TBorlexButtonEdit*>(control)->text(), u'[', u']');
        if (dataType == base->DataType())
            return false;
        base->SetDataType(dataType);
        base->SetListGroup(QString());
        base->SetListname(QString());
        return true;
    }
    if (NamedRow(row, u"CBx_GroupList")) {
        const QString group = static_cast<TBorlexComboBox*>(control)->currentText();
        if (group == base->ListGroup())
            return false;
        base->SetListGroup(group);
        // The group's first list, or none.
        base->SetListname(QString());
        FillLists();
        auto* lists = ControlAs<TBorlexComboBox>(u"CBx_List"_s);
        {
            const TSetupGuard guard(this);
            lists->setCurrentIndex(lists->count() > 0 ? 0 : -1);
            if (lists->count() == 0)
                lists->setEditText(QString());
        }
        base->SetListname(lists->currentText());
        return true;
    }
    if (NamedRow(row, u"CBx_List")) {
        const QString name = static_cast<TBorlexComboBox*>(control)->currentText();
        if (name == base->Listname())
            return false;
        base->SetListname(name);
        return true;
    }
    if (row.Kind == lpk_Radio) {
        const auto type = TParameterSourceType(row.Value);
        if (type == base->ParameterSourceType())
            return false;
        base->SetParameterSourceType(type);
        return true;
    }
    if (NamedRow(row, u"Cbx_Messprogramm")) {
        auto* list = static_cast<TBorlexComboBox*>(control);
        const int index = list->currentIndex();
        if (index < 0)
            return false;
        const QString programme = list->itemText(index) == Placeholder() ? QString() : list->itemText(index);
        if (programme == base->ParameterSource())
            return false;
        base->SetParameterSource(programme);
        return true;
    }
    return false;
}

void TWFRM_ListComparison::AfterStore(const TLayerPageControl& row)
{
    if (NamedRow(row, u"EDTable")) {
        FillGroups();
        FillLists();
        RefreshProgrammes();
    } else if (row.Kind == lpk_Radio) {
        RefreshProgrammes();
    }
}

void TWFRM_ListComparison::SetupHelpPage()
{
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDTable"_s);
    edit->setText(LocalizedString(TextGroundwaterChemistry) + u" [WAS]"_s);
    RefreshProgrammes();
}

void TWFRM_ListComparison::ChooseDataType()
{
    auto* comparison = GetPropertyClassObject();
    const TWClass_ListComparisonBase* base = Base();
    if (!comparison || !base || InSetup() || HelpMode())
        return;
    QString entry = base->DataType();
    if (!SelectTableDialog(comparison, TWClass_ListComparisonBase::PropDataType, DataTypeImage, GetCenterPos(), entry,
                           LocalizedString(TextDataTypes), LocalizedString(TextDataSource), {}))
        return;
    // The edit shows the entry, and its data type is stored as if typed.
    SetTableListEntry(entry, ControlAs<TBorlexButtonEdit>(u"EDTable"_s), FLeg1);
    ControlChanged(BaseRows[0]);
}

// ---- TWFRM_ListComparisonAutoParams

TWFRM_ListComparisonAutoParams::TWFRM_ListComparisonAutoParams(QWidget* owner)
    : TWFRM_ListComparisonAutoParams(owner, AutoRows)
{
}

TWFRM_ListComparisonAutoParams::TWFRM_ListComparisonAutoParams(QWidget* owner,
                                                               std::span<const TLayerPageControl> controls)
    : TWFRM_LayerColumnPage(owner, controls, 300)
{
    BuildControls();
    AddPercentLabel();
}

void TWFRM_ListComparisonAutoParams::AddPercentLabel()
{
    QWidget* spin = ControlNamed(u"SpinSens"_s);
    auto* percent = new TBorlexLabel(spin->parentWidget());
    percent->setObjectName(u"LBPercent"_s);
    percent->SetCaption(u"%"_s);
    percent->setGeometry(spin->x() + spin->width() + 4, spin->y() + 2, 20, spin->height() - 2);
}

// ---- TWFRM_ListComparisonParam

TWFRM_ListComparisonParam::TWFRM_ListComparisonParam(QWidget* owner)
    : TWFRM_ListComparisonAutoParams(owner, ParamRows)
{
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDParam"_s);
    edit->SetButtonGlyph(btglyph_3Dots);
    edit->SetButtonHint(LocalizedString(TextParameter));
    edit->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseParameter(); }); };
    auto* status = ControlAs<TBorlexLabel>(u"LB6"_s);
    status->resize(status->width(), status->height() * 3);
    SetDesignSize(DesignWidth(), NextTop(FindFramePanel()) + 2);
}

void TWFRM_ListComparisonParam::FillControl(const TLayerPageControl& row, QWidget* control)
{
    const auto* param = dynamic_cast<const TWClass_ListComparisonParam*>(GetPropertyClassObject());
    if (param && NamedRow(row, u"EDParam")) {
        static_cast<TBorlexButtonEdit*>(control)->setText(param->ParameterName().isEmpty() ? QString()
                                                                                          : param->GetUIMesParamName());
        return;
    }
    TWFRM_ListComparisonAutoParams::FillControl(row, control);
}

bool TWFRM_ListComparisonParam::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    auto* param = dynamic_cast<TWClass_ListComparisonParam*>(GetPropertyClassObject());
    if (param && NamedRow(row, u"EDParam")) {
        // Only what stands in the last brackets names the parameter.
        const QString name =
            Ext_LastBracketContent(static_cast<TBorlexButtonEdit*>(control)->text(), u'[', u']').trimmed();
        if (name == param->ParameterName())
            return false;
        param->SetParameterName(name);
        return true;
    }
    return TWFRM_ListComparisonAutoParams::StoreControl(row, control);
}

void TWFRM_ListComparisonParam::AfterStore(const TLayerPageControl& row)
{
    if (!NamedRow(row, u"EDParam"))
        return;
    RefreshClassName();
    UpdateStatus();
}

void TWFRM_ListComparisonParam::SetupPage()
{
    UpdateStatus();
}

void TWFRM_ListComparisonParam::SetupHelpPage()
{
    ControlAs<TBorlexButtonEdit>(u"EDParam"_s)->setText(u"Arsen   [WAS:ARS]"_s);
    ShowStatus(ControlAs<TBorlexLabel>(u"LB6"_s), TextAvailable, Qt::blue);
}

void TWFRM_ListComparisonParam::UpdateStatus()
{
    auto* status = ControlAs<TBorlexLabel>(u"LB6"_s);
    const auto* param = dynamic_cast<const TWClass_ListComparisonParam*>(GetPropertyClassObject());
    const TWClass_ListComparison* comparison = param ? param->ParentSupports<TWClass_ListComparison>() : nullptr;
    const TWClass_ListComparisonBase* base = comparison ? comparison->Base() : nullptr;
    if (!base) {
        ShowStatus(status, 0, Qt::black);
        return;
    }
    if (!base->BaseDefined()) {
        ShowStatus(status, TextChooseBaseFirst, Qt::red);
        return;
    }
    if (param->ParameterName().isEmpty()) {
        ShowStatus(status, 0, Qt::black);
        return;
    }
    const QString name = param->ParameterName();
    const qsizetype colon = name.indexOf(u':');
    const QString code = colon < 0 ? name : name.mid(colon + 1);
    const TWClass_MeasurementDataType* dataType = DataTypeOf(base->DataType());
    const TWClass_CompListGroups* groups = dataType ? dataType->CompareLists() : nullptr;
    const TWClass_CompListGroup* group = groups ? groups->GROUP_Get(base->ListGroup()) : nullptr;
    const TWClass_CompList* list = group ? group->COMPLIST_Get(base->Listname()) : nullptr;
    if (list && list->FIELD_Get(code))
        ShowStatus(status, TextAvailable, Qt::blue);
    else
        ShowStatus(status, TextNotAvailable, Qt::red);
}

void TWFRM_ListComparisonParam::ChooseParameter()
{
    auto* param = dynamic_cast<TWClass_ListComparisonParam*>(GetPropertyClassObject());
    if (!param || InSetup() || HelpMode())
        return;
    const TWClass_ListComparison* comparison = param->ParentSupports<TWClass_ListComparison>();
    if (comparison && comparison->Base() && !comparison->Base()->BaseDefined()) {
        const QPoint at = GetCenterPos();
        MessageBoxResAt(TextChooseBaseFirst, TextListComparison, mtInformation, at.x(), at.y());
        return;
    }
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDParam"_s);
    QString text = edit->text();
    if (EditParameterReference(param, IdentName, LocalizedString(TextParameter), GetCenterPos(), text))
        edit->setText(text);
}

void RegisterListComparisonFrameClasses(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_ListComparison, TWFRM_ListComparison>();
    registry.RegisterClass<TWClass_ListComparisonAutoParams, TWFRM_ListComparisonAutoParams>();
    registry.RegisterClass<TWClass_ListComparisonParam, TWFRM_ListComparisonParam>();
}
