#include "logs/ui/TWFRM_LogSubLayers.h"

#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexComboBox.h"
#include "logs/params/TW_SubLayers.h"

using namespace Qt::StringLiterals;

namespace TWFRMLogSubLayersDetail {

constexpr TLogPageControl Rows[] = {
    {.Name = u"CBDrawSubLayers",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 3192,
     .Ident = TWClass_SubLayers::PropDrawSubLayers,
     .ChangeCode = 203,
     .Help = 1,
     .Top = 8},
    {.Name = u"LBConfig", .Kind = TLogPageControlKind::Label, .Caption = 3203, .Top = 36, .Height = 68},
    {.Name = u"CBLocTypes",
     .Kind = TLogPageControlKind::ComboList,
     .Ident = TWClass_SubLayers::PropConfigType,
     .Top = 108,
     .Height = 24},
};

} // namespace TWFRMLogSubLayersDetail

std::span<const TLogPageControl> TWFRM_LogSubLayers::Controls()
{
    using namespace TWFRMLogSubLayersDetail;
    return Rows;
}

TWFRM_LogSubLayers::TWFRM_LogSubLayers(QWidget* owner)
    : TWFRM_LogControlPage(owner, TWFRMLogSubLayersDetail::Rows, 296, 140)
{
}

TW_Borlex* TWFRM_LogSubLayers::EditedObject() const
{
    using namespace TWFRMLogSubLayersDetail;
    return dynamic_cast<TWClass_SubLayers*>(FPropBorlex);
}

bool TWFRM_LogSubLayers::FillControl(const TLogPageControl& row, TW_Borlex& object)
{
    using namespace TWFRMLogSubLayersDetail;
    if (row.Kind != TLogPageControlKind::ComboList)
        return false;
    auto& sub = static_cast<TWClass_SubLayers&>(object);
    auto* list = ControlAs<TBorlexComboBox>(QString::fromUtf16(row.Name));
    TBorlexStringList entries;
    const int selected = sub.GetConfigTypeList(entries);
    list->clear();
    for (int i = 0; i < entries.Count(); ++i)
        list->addItem(entries[i]);
    list->setCurrentIndex(selected);
    return true;
}

TWFRM_LogControlPage::TWriteResult TWFRM_LogSubLayers::WriteControl(const TLogPageControl& row,
                                                                    TW_Borlex& object)
{
    using namespace TWFRMLogSubLayersDetail;
    if (row.Kind != TLogPageControlKind::ComboList)
        return TWriteResult::Generic;
    auto& sub = static_cast<TWClass_SubLayers&>(object);
    const QString text = ControlAs<TBorlexComboBox>(QString::fromUtf16(row.Name))->currentText();
    // The empty entry (and any text without brackets) is no family.
    const QString descriptor = text.contains(u'[') ? Ext_LastBracketContent(text, u'[', u']') : QString();
    sub.SetConfigTypeByDesc(descriptor);
    return TWriteResult::Written;
}

void TWFRM_LogSubLayers::AfterWrite(const TLogPageControl& /*row*/)
{
    using namespace TWFRMLogSubLayersDetail;
    // Both controls decide which parameter nodes the tree shows.
    if (TW_Borlex* object = EditedObject())
        object->TreeViewUI_RefreshChildNodes(true);
}
