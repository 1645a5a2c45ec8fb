#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ListComparison.h"

#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/quickview/TW_QVC_ListComparison.h"
#include "gui/TBorlexComboBox.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMQVCListComparisonDetail {

constexpr uint16_t TextListGroup = 6955;
constexpr uint16_t TextList = 6954;

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_List,
     .Name = u"CBx_GroupList",
     .Caption = TextListGroup,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB2",
     .Ident = TWClass_QVC_ListComparison::PropListGroup,
     .Code = 203},
    {.Kind = lpk_List,
     .Name = u"CBx_List",
     .Caption = TextList,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB3",
     .Ident = TWClass_QVC_ListComparison::PropListname,
     .Code = 203},
};

} // namespace TWFRMQVCListComparisonDetail

TWFRM_QVC_ListComparison::TWFRM_QVC_ListComparison(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMQVCListComparisonDetail::Controls, 260)
{
    BuildControls();
    // Both names may be typed as well as chosen; a typed name is taken when the field is left.
    for (const TLayerPageControl& row : Controls()) {
        auto* list = ControlAs<TBorlexComboBox>(QString::fromUtf16(row.Name));
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        const TLayerPageControl* at = &row;
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, [this, at] { ControlChanged(*at); });
    }
}

TWClass_QVC_ListComparison* TWFRM_QVC_ListComparison::Setting() const
{
    return dynamic_cast<TWClass_QVC_ListComparison*>(FPropBorlex);
}

TWClass_CompListGroup* TWFRM_QVC_ListComparison::Group(const QString& name) const
{
    const TWClass_QVC_ListComparison* setting = Setting();
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* dataType =
        setting && description ? description->DATATYPE_COMPLEX_FindDataType(setting->DataType) : nullptr;
    const TWClass_CompListGroups* groups = dataType ? dataType->CompareLists() : nullptr;
    return groups ? groups->GROUP_Get(name) : nullptr;
}

void TWFRM_QVC_ListComparison::FillLists()
{
    auto* lists = ControlAs<TBorlexComboBox>(u"CBx_List"_s);
    lists->clear();
    const TWClass_QVC_ListComparison* setting = Setting();
    const TWClass_CompListGroup* group = setting ? Group(setting->ListGroup()) : nullptr;
    const TWClass_CompLists* items = group ? group->CompLists() : nullptr;
    for (qsizetype i = 0; items && i < items->Count(); ++i)
        if (const TWClass_CompList* list = items->List(i))
            lists->addItem(list->ListName());
}

void TWFRM_QVC_ListComparison::FillControl(const TLayerPageControl& row, QWidget* control)
{
    auto* list = static_cast<TBorlexComboBox*>(control);
    const TWClass_QVC_ListComparison* setting = Setting();
    if (!setting)
        return;
    if (row.Ident == TWClass_QVC_ListComparison::PropListGroup) {
        list->clear();
        const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
        const TWClass_MeasurementDataType* dataType =
            description ? description->DATATYPE_COMPLEX_FindDataType(setting->DataType) : nullptr;
        if (const TWClass_CompListGroups* groups = dataType ? dataType->CompareLists() : nullptr) {
            TBorlexStringList names;
            groups->GROUPS_GetList(names);
            list->addItems(names.ToQStringList());
        }
        list->setCurrentIndex(list->findText(setting->ListGroup()));
        list->setEditText(setting->ListGroup());
        return;
    }
    FillLists();
    list->setCurrentIndex(list->findText(setting->Listname()));
    list->setEditText(setting->Listname());
}

bool TWFRM_QVC_ListComparison::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    TWClass_QVC_ListComparison* setting = Setting();
    if (!setting)
        return false;
    const QString text = static_cast<TBorlexComboBox*>(control)->currentText();
    if (row.Ident == TWClass_QVC_ListComparison::PropListname) {
        if (text == setting->Listname())
            return false;
        setting->SetListname(text);
        return true;
    }
    if (text == setting->ListGroup())
        return false;
    setting->SetListGroup(text);
    // The group's first list, or none.
    const TSetupGuard guard(this);
    FillLists();
    auto* lists = ControlAs<TBorlexComboBox>(u"CBx_List"_s);
    lists->setCurrentIndex(lists->count() > 0 ? 0 : -1);
    if (lists->count() == 0)
        lists->setEditText(QString());
    setting->SetListname(lists->currentText());
    return true;
}

void TWFRM_QVC_ListComparison::SetupHelpPage()
{
    using namespace TWFRMQVCListComparisonDetail;
    ShowHelpListEntry(u"CBx_GroupList"_s, TextListGroup);
    ShowHelpListEntry(u"CBx_List"_s, TextList);
}
