#include "import/legacy/convert/TLegacyMaskConverter.h"

#include "editor/masks/TW_InputMaskList.h"
#include "editor/masks/TW_InputMaskLists.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskRegistrationItems.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Bevel.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "editor/masks/TW_MaskItem_EditValidFormat.h"
#include "editor/masks/TW_MaskItem_EditValidLookup.h"
#include "editor/masks/TW_MaskItem_EditValidRange.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyRead.h"

#include <algorithm>

namespace TLegacyMaskConverterDetail {

// Bit 8 of the old options: a sub-layer mask for layer data, the primary mask of its kind else.
constexpr int32_t LegacySubOrPrimaryBit = 1 << 8;

TBorlexMaskType MaskTypeOfOptions(int32_t options, bool& primary)
{
    // The old kinds were numbered in another order than the current ones.
    TBorlexMaskType type = gmaskt_GeneralData;
    switch (options & ~LegacySubOrPrimaryBit) {
    case 2:
        type = gmaskt_LayerData;
        break;
    case 3:
        type = gmaskt_FilterData;
        break;
    case 4:
        type = gmaskt_GeneralDataWellDesign;
        break;
    case 5:
        type = gmaskt_GeneralDataLayerData;
        break;
    case 6:
        type = gmaskt_GridData;
        break;
    case 7:
        type = gmaskt_GraphicAttributes;
        break;
    case 8:
        type = gmaskt_Documents;
        break;
    case 9:
        type = gmaskt_GeneralDataDataSequence;
        break;
    case 10:
        type = gmaskt_GeneralDataPumpTest;
        break;
    default:
        break;
    }
    primary = false;
    if (options & LegacySubOrPrimaryBit) {
        if (type == gmaskt_LayerData)
            type = gmaskt_SubLayerData;
        else
            primary = true;
    }
    return type;
}

} // namespace TLegacyMaskConverterDetail

void ConvertLegacyInputMaskRegistration(TSObject& root, TW_Borlex& target)
{
    auto* registry = LegacyCastOrBad<TLTO_MaskReg>(root);
    auto* registration = LegacyCastOrBad<TWClass_InputMaskRegistration>(target);
    registration->RegistrationItems()->FreeAll();
    registration->MaskLists()->FreeAll();
    for (int i = 0; registry->LTP_MaskTypes && i < registry->LTP_MaskTypes->Count(); ++i) {
        const auto* mask = registry->LTP_MaskTypes->AtAs<TLTO_GenericDes>(i);
        if (!mask || mask->Descriptor.isEmpty() ||
            registration->GetRegistrationItemByDescriptor(mask->Descriptor))
            continue;
        bool primary = false;
        const TBorlexMaskType type = TLegacyMaskConverterDetail::MaskTypeOfOptions(mask->LT_Options, primary);
        registration->AddRegistrationItem(mask->Descriptor, mask->DisplayName, type, primary);
    }
    for (int i = 0; registry->LTP_MaskList && i < registry->LTP_MaskList->Count(); ++i) {
        const auto* list = registry->LTP_MaskList->AtAs<TLTO_MaskList>(i);
        if (!list || list->Gen_Desc.isEmpty())
            continue;
        TWClass_InputMaskList* target = registration->FindMaskList(list->Gen_Desc);
        if (!target)
            target = registration->MaskLists()->AddList(list->Gen_Desc);
        for (const QString& descriptor : list->Masken)
            target->MaskDescriptors()->AddString(descriptor);
    }
}

namespace TLegacyMaskConverterDetail {

void SetText(TWClass_LocalizeStrings* strings, TResourceLanguage language, const QString& text)
{
    if (strings && !text.isEmpty())
        strings->SetString(language, text);
}

// The old alignment (left, right, centre) as the device alignment flags of the labels.
uint32_t TextAlign(uint8_t align)
{
    switch (align) {
    case 1:
        return 2;
    case 2:
        return 6;
    default:
        return 0;
    }
}

void SetValidation(TWClass_MaskItem_Edit& edit, const TMEntryParams& params)
{
    const auto type = static_cast<TVAL_VType>(params.VType <= VUserBtn ? params.VType : static_cast<int>(VNoV));
    edit.SetValidationType(type);
    if (const auto* picture = dynamic_cast<const TVAL_PictureValid*>(params.VObj.get())) {
        edit.EditValidFormat()->SetFormat(picture->Picture);
    } else if (const auto* range = dynamic_cast<const TVAL_RangeValid*>(params.VObj.get())) {
        edit.EditValidRange()->SetMin(range->Min);
        edit.EditValidRange()->SetMax(range->Max);
    } else if (const auto* lookup = dynamic_cast<const TVAL_LookUpValid*>(params.VObj.get())) {
        for (const QString& value : lookup->LookUpStr)
            edit.EditValidLookup()->Strings()->AddString(value);
    } else if (const auto* real = dynamic_cast<const TVAL_RealValid*>(params.VObj.get())) {
        TWClass_MaskItem_EditValidFloat* target = edit.EditValidFloat();
        target->SetMinPreDecimals(real->VorMin);
        target->SetMaxPreDecimals(real->VorMax);
        target->SetMinDecimals(real->NachMin);
        target->SetMaxDecimals(real->NachMax);
        target->SetSigned(real->Signed);
    } else if (const auto* dict = dynamic_cast<const TVAL_DictValid*>(params.VObj.get())) {
        edit.EditValidDictionary()->SetDictionaryInputType(
            static_cast<TVAL_InpFldType>(dict->GetDictionaryInputType()));
    }
}

void AddItem(const TMEntry& entry, TWClass_MaskItems& items, TResourceLanguage language)
{
    const TMEntryParams& p = entry.Params;
    TWClass_MaskItem_Basic* item = nullptr;
    switch (p.EType) {
    case METext:
    case MEStatic:
    case MEVarText: {
        auto* label = items.AddClassToCollection<TWClass_MaskItem_Label>();
        SetText(label->LabelLocalizeStrings(), language, p.EText);
        if (p.EType == MEVarText)
            label->SetField_Name(p.DataFld);
        label->SetBorder(entry.Border);
        label->Font()->SetTextAlign(TextAlign(entry.Align));
        item = label;
        break;
    }
    case MEFrame:
        item = items.AddClassToCollection<TWClass_MaskItem_Bevel>();
        break;
    case MEEdit: {
        auto* edit = items.AddClassToCollection<TWClass_MaskItem_Edit>();
        edit->SetFieldName(p.DataFld);
        edit->SetRequired(p.Pflicht);
        edit->SetEnabled(!p.Disabled);
        edit->SetMultiline(p.AsMemo);
        edit->SetJoinFields(p.JoinFields);
        // The old order was normal, upper, lower.
        edit->SetCharCase(p.CharCase == 1   ? miechc_Uppercase
                          : p.CharCase == 2 ? miechc_Lowercase
                                            : miechc_Normal);
        SetValidation(*edit, p);
        SetText(edit->ShortHelpLocalizeStrings(), language, p.ShortHlp);
        SetText(edit->LongHelpLocalizeStrings(), language, p.LongHlp);
        item = edit;
        break;
    }
    case MERadio: {
        auto* radio = items.AddClassToCollection<TWClass_MaskItem_Radio>();
        SetText(radio->LabelLocalizeStrings(), language, p.EText);
        item = radio;
        break;
    }
    case MEButton: {
        auto* button = items.AddClassToCollection<TWClass_MaskItem_Button>();
        SetText(button->LabelLocalizeStrings(), language, p.EText);
        item = button;
        break;
    }
    default:
        return;
    }
    item->Position()->SetBounds(entry.Left, entry.Top, entry.Width, entry.Height);
}

} // namespace TLegacyMaskConverterDetail

void ConvertLegacyMask(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacyMaskConverterDetail;
    auto* legacy = LegacyCastOrBad<TMasken>(root);
    auto* mask = LegacyCastOrBad<TWClass_Mask>(target);
    const TResourceLanguage language = legacy->CodePage1251 ? gstr_russian : UserLanguage();
    mask->MaskPages()->FreeAll();
    mask->SetDescriptor(legacy->Descriptor);
    mask->SetName(legacy->DisplayName);
    SetText(mask->CaptionLocalizeStrings(), language, legacy->Caption);
    mask->SetWidth(static_cast<int16_t>(std::clamp(legacy->Width, 0, 32767)));
    mask->SetHeight(static_cast<int16_t>(std::clamp(legacy->Height, 0, 32767)));
    for (int i = 0; legacy->MaskPages && i < legacy->MaskPages->Count(); ++i) {
        const auto* old = legacy->MaskPages->AtAs<TMaske>(i);
        if (!old)
            continue;
        TWClass_MaskPage* page = mask->MaskPages()->AddPage();
        SetText(page->CaptionLocalizeStrings(), language, old->Name);
        for (int e = 0; old->MaskItems && e < old->MaskItems->Count(); ++e) {
            if (const auto* entry = old->MaskItems->AtAs<TMEntry>(e))
                AddItem(*entry, *page->MaskItems(), language);
        }
    }
}
