/*
 * Edits which analysis type a result refers to and how many results may be selected, as a minimum
 * and a maximum. The constructor builds the controls and binds them, and SetupEdits fills them
 * from the object. The box lists the analyses by caption and carries their pointers, while only
 * the GUID of the chosen one is stored. Both numbers run through one pair of functions that tell
 * the two edits apart by their pointer.
 */
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_ExeResultType.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

#include <optional>

using namespace Qt::StringLiterals;

TWFRM_Torvid_Analyse_ExeResultType::TWFRM_Torvid_Analyse_ExeResultType(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(460, 130);
    QWidget* panel = FindFramePanel();
    auto* type = new TBorlexLabel(panel);
    type->setObjectName(u"LBAnalysisType"_s);
    type->SetCaption(LocalizedStringColon(2854));
    type->setGeometry(8, 10, 100, 21);
    FCbxAnalysisTypes = new TBorlexCBDropDownList(panel);
    FCbxAnalysisTypes->setObjectName(u"CbxAnalysisTypes"_s);
    FCbxAnalysisTypes->setGeometry(112, 8, 340, 22);
    auto* number = new TBorlexLabel(panel);
    number->setObjectName(u"LBNumber"_s);
    number->SetCaption(LocalizedStringColon(5279));
    number->setGeometry(8, 44, 444, 21);
    int left = 8;
    // Each pass creates a label and a spin edit and writes the edit into the member its tuple
    // points to. The minimum has its label at 8 and its edit at 62, the maximum at 178 and 232.
    // The loop has to run before the binding below, which copies the two pointers.
    for (auto [caption, name, spin] : {std::tuple{uint16_t(5934), u"EDMin"_s, &FEDMin},
                                       std::tuple{uint16_t(4082), u"EDMax"_s, &FEDMax}}) {
        auto* label = new TBorlexLabel(panel);
        label->setObjectName(u"LB"_s + name.mid(2));
        label->SetCaption(LocalizedStringColon(caption));
        label->setGeometry(left, 72, 50, 21);
        *spin = new TBorlexSpinEdit(panel);
        (*spin)->setObjectName(name);
        (*spin)->SetSpinValueType(vtInteger);
        (*spin)->SetMinValue(0);
        (*spin)->SetMaxValue(MaximumResults);
        (*spin)->SetIncrement(1);
        (*spin)->setGeometry(left + 54, 70, 90, 21);
        left += 170;
    }
    // The number is taken when the edit is left; one outside 0 to 10000 is refused by the edit,
    // which keeps the stored one.
    for (TBorlexSpinEdit* spin : {FEDMin, FEDMax})
        TorvidFrameControls::BindIntegerSpin(
            this, spin,
            [this, spin](int64_t value) {
                if (spin == FEDMin)
                    ResultType()->SetMinSelectedResults(static_cast<int32_t>(value));
                else
                    ResultType()->SetMaxSelectedResults(static_cast<int32_t>(value));
            },
            [this, spin]() -> std::optional<int64_t> {
                // Reads the stored number back for the edit; without an object there is none to
                // give.
                const TWClass_Torvid_Analyse_ExeResultType* result = ResultType();
                if (!result)
                    return std::nullopt;
                return spin == FEDMin ? result->MinSelectedResults() : result->MaxSelectedResults();
            });
    connect(FCbxAnalysisTypes, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([this, index] {
            TWClass_Torvid_Analyse_ExeResultType* result = ResultType();
            const auto* chosen = static_cast<const TWClass_Torvid_Analyse*>(FCbxAnalysisTypes->itemData(index).value<void*>());
            // A change without an analysis leaves the type as it is.
            if (!result || InSetup() || !chosen)
                return;
            // The GUID is stored first, so that the refreshed class name can follow the new
            // analysis.
            result->SetResultAnalysisTypeGUID(chosen->GUID());
            RefreshClassName();
        });
    });
}

TWClass_Torvid_Analyse_ExeResultType* TWFRM_Torvid_Analyse_ExeResultType::ResultType() const
{
    return dynamic_cast<TWClass_Torvid_Analyse_ExeResultType*>(GetPropertyClassObject());
}

void TWFRM_Torvid_Analyse_ExeResultType::SetupEdits()
{
    const TWClass_Torvid_Analyse_ExeResultType* result = ResultType();
    if (!result)
        return;
    TSetupGuard guard(this);
    FCbxAnalysisTypes->clear();
    const TWClass_Torvid_Analyses* analyses = TorvidAnalysesOf(result);
    int shown = -1;
    // Without a list of analyses the loop does not run and the box stays empty. The entries keep
    // the order of the list.
    for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
        TWClass_Torvid_Analyse* analysis = analyses->Item(i);
        if (!analysis)
            continue;
        // The position in the box can differ from i, because null items are skipped: if item 0 is
        // null and item 1 matches, the index to show is 0. The count before adding gives that
        // index.
        if (analysis->GUID() == result->ResultAnalysisTypeGUID())
            shown = FCbxAnalysisTypes->count();
        FCbxAnalysisTypes->addItem(analysis->GetUserClassName(), QVariant::fromValue(static_cast<void*>(analysis)));
    }
    // With no match the index is -1 and the box shows nothing; the stored GUID is not touched,
    // since setting the index by code does not send activated.
    FCbxAnalysisTypes->setCurrentIndex(shown);
    FEDMin->SetValue(result->MinSelectedResults());
    FEDMax->SetValue(result->MaxSelectedResults());
}
