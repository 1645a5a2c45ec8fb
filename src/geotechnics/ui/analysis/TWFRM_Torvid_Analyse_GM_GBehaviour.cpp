#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_GM_GBehaviour.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexSpinEdit.h"

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;
using namespace TorvidFrameControls;

TWFRM_Torvid_Analyse_GM_GBehaviour::TWFRM_Torvid_Analyse_GM_GBehaviour(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    AddLabel(panel, u"LBName"_s, LocalizedStringColon(2051), Left, 10, LabelWidth);
    FCBGroundBehaviour = new TBorlexCBDropDownList(panel);
    FCBGroundBehaviour->setObjectName(u"CB_GroundBehaviour"_s);
    FCBGroundBehaviour->setGeometry(Left + LabelWidth + 4, 8, EditWidth, 22);
    AddLabel(panel, u"LBOrder"_s, LocalizedStringColon(4600), Left, 38, LabelWidth);
    FEDOrder = new TBorlexSpinEdit(panel);
    FEDOrder->setObjectName(u"EDOrder"_s);
    FEDOrder->SetSpinValueType(vtInteger);
    FEDOrder->SetMinValue(std::numeric_limits<int16_t>::min());
    FEDOrder->SetMaxValue(std::numeric_limits<int16_t>::max());
    FEDOrder->SetIncrement(1);
    FEDOrder->setGeometry(Left + LabelWidth + 4, 36, 90, 21);
    SetDesignSize(PageWidth, 70);
    connect(FCBGroundBehaviour, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([this, index] {
            TWClass_Torvid_Analyse_GM_GBehaviour* edited = Edited();
            if (!edited || InSetup())
                return;
            // An entry without its code clears the behaviour.
            const auto* code = static_cast<const TWClass_DictionaryCode*>(FCBGroundBehaviour->itemData(index).value<void*>());
            edited->SetGBehaviourCode(code ? code->Code() : QString());
            RefreshClassName();
        });
    });
    // The number is taken when the edit is left; one the edit refuses keeps the stored one.
    BindIntegerSpin(
        this, FEDOrder, [this](int64_t value) { Edited()->SetDisplayOrder(static_cast<int16_t>(value)); },
        [this]() -> std::optional<int64_t> {
            const TWClass_Torvid_Analyse_GM_GBehaviour* edited = Edited();
            return edited ? std::optional<int64_t>(edited->DisplayOrder()) : std::nullopt;
        });
}

TWClass_Torvid_Analyse_GM_GBehaviour* TWFRM_Torvid_Analyse_GM_GBehaviour::Edited() const
{
    return dynamic_cast<TWClass_Torvid_Analyse_GM_GBehaviour*>(GetPropertyClassObject());
}

void TWFRM_Torvid_Analyse_GM_GBehaviour::SetupEdits()
{
    const TWClass_Torvid_Analyse_GM_GBehaviour* edited = Edited();
    if (!edited)
        return;
    TSetupGuard guard(this);
    FCBGroundBehaviour->clear();
    const TWClass_Torvid_Config* configuration = TorvidConfigOf(edited);
    const TWClass_Dictionary* behaviours = configuration ? configuration->DictionaryGroundBehaviour() : nullptr;
    const TWClass_DictionaryCodes* codes = behaviours ? behaviours->Codes() : nullptr;
    int shown = -1;
    for (qsizetype i = 0; codes && i < codes->Count(); ++i) {
        TWClass_DictionaryCode* code = codes->CodeAt(i);
        if (!code)
            continue;
        if (code->Code() == edited->GBehaviourCode())
            shown = FCBGroundBehaviour->count();
        FCBGroundBehaviour->addItem(code->DefaultLong(), QVariant::fromValue(static_cast<void*>(code)));
    }
    FCBGroundBehaviour->setCurrentIndex(shown);
    FEDOrder->SetValue(edited->DisplayOrder());
}
