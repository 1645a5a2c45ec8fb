/*
 * Edits whether sub-layers are drawn and which configuration type applies. The check box is
 * described by its table row alone, while the combo box is filled in SetupPage and stored in
 * ControlChanged, because its entries come from the edited object. AfterWrite then refreshes the
 * tree below that object.
 */
#include "logs/ui/TWFRM_LogSubLayers.h"

#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexComboBox.h"
#include "logs/params/TW_SubLayers.h"

using namespace Qt::StringLiterals;

namespace TWFRMLogSubLayersDetail {

constexpr TPageControl Rows[] = {
    {.Name = "CBDrawSubLayers",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 8,
     .Width = 280,
     .Height = 19,
     .Caption = 3192,
     .Property = TWClass_SubLayers::PropDrawSubLayers,
     .Code = 203,
     .Help = "1"},
    {.Name = "LBConfig",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 36,
     .Width = 280,
     .Height = 68,
     .Caption = 3203},
    {.Name = "CBLocTypes",
     .Kind = pck_ComboList,
     .Left = 8,
     .Top = 108,
     .Width = 280,
     .Height = 24,
     .Property = TWClass_SubLayers::PropConfigType,
     .Custom = true},
};

} // namespace TWFRMLogSubLayersDetail

std::span<const TPageControl> TWFRM_LogSubLayers::Controls()
{
    using namespace TWFRMLogSubLayersDetail;
    return Rows;
}

// The size follows from the table: the combo box ends at 108 + 24 = 132, and a margin of 8 gives
// 140.
TWFRM_LogSubLayers::TWFRM_LogSubLayers(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMLogSubLayersDetail::Rows, 296, 140)
{
}

// Null for an object of another class. The static_casts in SetupPage and ControlChanged depend on
// this check.
TW_Borlex* TWFRM_LogSubLayers::EditedObject() const
{
    using namespace TWFRMLogSubLayersDetail;
    return dynamic_cast<TWClass_SubLayers*>(FPropBorlex);
}

void TWFRM_LogSubLayers::SetupPage()
{
    using namespace TWFRMLogSubLayersDetail;
    auto* sub = static_cast<TWClass_SubLayers*>(EditedObject());
    auto* list = ControlAs<TBorlexComboBox>("CBLocTypes");
    if (!sub || !list)
        return;
    TBorlexStringList entries;
    // The call fills the entries and returns the position to select, so the list must keep their
    // order, and the index is set only once the entries are in.
    const int selected = sub->GetConfigTypeList(entries);
    list->clear();
    for (int i = 0; i < entries.Count(); ++i)
        list->addItem(entries[i]);
    list->setCurrentIndex(selected);
}

bool TWFRM_LogSubLayers::ControlChanged(const TPageControl& row)
{
    using namespace TWFRMLogSubLayersDetail;
    auto* sub = static_cast<TWClass_SubLayers*>(EditedObject());
    auto* list = ControlAs<TBorlexComboBox>(row.Name);
    if (!sub || !list)
        return false;
    const QString text = list->currentText();
    // The empty entry (and any text without brackets) is no family.
    const QString descriptor = text.contains(u'[') ? Ext_LastBracketContent(text, u'[', u']') : QString();
    // An empty descriptor is passed on too, which is how the choice of a family is taken back.
    sub->SetConfigTypeByDesc(descriptor);
    return true;
}

void TWFRM_LogSubLayers::AfterWrite(const TPageControl& /*row*/)
{
    using namespace TWFRMLogSubLayersDetail;
    // Both controls decide which parameter nodes the tree shows.
    if (TW_Borlex* object = EditedObject())
        object->TreeViewUI_RefreshChildNodes(true);
}
