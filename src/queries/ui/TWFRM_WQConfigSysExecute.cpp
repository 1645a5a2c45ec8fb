#include "queries/ui/TWFRM_WQConfigSysExecute.h"

#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQConfigSysExecute.h"

using namespace Qt::StringLiterals;

namespace TWFRMWQConfigSysExecuteDetail {

constexpr uint16_t WQConfigSysExecuteChangeCode = 305;
constexpr uint16_t NodeTypeTexts[6] = {2324, 3481, 2084, 3482, 2385, 6681};

QString WQConfigSysExecuteLinesOf(const TWClass_StringList* list)
{
    QStringList lines;
    for (qsizetype i = 0; list && i < list->Count(); ++i)
        lines.append(list->GetString(i));
    return lines.join(u'\n');
}

} // namespace TWFRMWQConfigSysExecuteDetail

using namespace TWFRMWQConfigSysExecuteDetail;

TWFRM_WQConfigSysExecute::TWFRM_WQConfigSysExecute(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 360);
    QWidget* panel = FindFramePanel();
    auto* group = PlaceQueryGroup(panel, u"GBNodeType"_s, LocalizedStringColon(3479), 8, 8, 412, 170);
    for (int i = 0; i < 6; ++i) {
        TBorlexRadioButton* radio = PlaceQueryRadio(group, u"RB"_s + QString::number(i + 1),
                                                    LocalizedString(NodeTypeTexts[i]), 10, 22 + i * 24, 390);
        FNodeTypes[static_cast<size_t>(i)] = radio;
        connect(radio, &QRadioButton::toggled, this, [this, i](bool on) {
            auto* config = dynamic_cast<TWClass_WQConfigSysExecute*>(GetPropertyClassObject());
            if (!on || InSetup() || !config)
                return;
            config->SetParentNodeType(static_cast<TWQ_QueryParentNodeType>(i));
            PropertyChange(WQConfigSysExecuteChangeCode);
        });
    }
    PlaceQueryLabel(panel, u"LBCondition"_s, LocalizedStringColon(3480), 8, 186);
    FEDCondition = PlaceQueryMemo(panel, u"EDCondition"_s, 8, 206, 412, 80);
    connect(FEDCondition, &QPlainTextEdit::textChanged, this, [this] {
        auto* config = dynamic_cast<TWClass_WQConfigSysExecute*>(GetPropertyClassObject());
        if (InSetup() || !config || !config->NodeConditions())
            return;
        config->NodeConditions()->SetText(FEDCondition->toPlainText());
        PropertyChange(WQConfigSysExecuteChangeCode);
    });
    FCBResE = PlaceQueryCheckBox(panel, u"CBResE"_s, QString(), 8, 294, 20);
    PlaceQueryText(panel, u"LBE"_s, LocalizedString(3504), 32, 294, 390, 20);
    BindCheckBox(this, FCBResE, 3, WQConfigSysExecuteChangeCode);
    PlaceQueryLabel(panel, u"LBSortOrder"_s, LocalizedStringColon(3506), 8, 327);
    FEDSortOrder = new TBorlexSpinEdit(panel);
    FEDSortOrder->setObjectName(u"EDSortOrder"_s);
    FEDSortOrder->SetSpinValueType(vtInteger);
    FEDSortOrder->setGeometry(320, 324, 100, 22);
    BindNumber(this, FEDSortOrder, 4, WQConfigSysExecuteChangeCode);
}

void TWFRM_WQConfigSysExecute::SetupEdits()
{
    const auto* config = dynamic_cast<const TWClass_WQConfigSysExecute*>(GetPropertyClassObject());
    if (!config)
        return;
    const int type = static_cast<int>(config->ParentNodeType());
    if (type >= 0 && type < 6)
        FNodeTypes[static_cast<size_t>(type)]->setChecked(true);
    FEDCondition->setPlainText(WQConfigSysExecuteLinesOf(config->NodeConditions()));
    const auto* other = ComparedQueryObject<TWClass_WQConfigSysExecute>(*this);
    const int otherType = other ? static_cast<int>(other->ParentNodeType()) : type;
    for (int i = 0; i < 6; ++i)
        MarkQueryDifference(FNodeTypes[static_cast<size_t>(i)],
                            otherType != type && (i == type || i == otherType));
}
