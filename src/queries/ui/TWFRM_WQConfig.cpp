#include "queries/ui/TWFRM_WQConfig.h"

#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexMemo.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQConfig.h"

using namespace Qt::StringLiterals;

namespace TWFRMWQConfigDetail {

constexpr uint16_t WQConfigChangeCode = 305;

QString WQConfigLinesOf(const TWClass_StringList* list)
{
    QStringList lines;
    for (qsizetype i = 0; list && i < list->Count(); ++i)
        lines.append(list->GetString(i));
    return lines.join(u'\n');
}

} // namespace TWFRMWQConfigDetail

using namespace TWFRMWQConfigDetail;

TWFRM_WQConfig::TWFRM_WQConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 200);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBLocTypes"_s, LocalizedString(3478) + u" / "_s + LocalizedStringColon(2147), 8,
                    8);
    FEDLocTypes = PlaceQueryMemo(panel, u"EDLocTypes"_s, 8, 28, 412, 160);
    connect(FEDLocTypes, &QPlainTextEdit::textChanged, this, [this] {
        auto* config = dynamic_cast<TWClass_WQConfig*>(GetPropertyClassObject());
        if (InSetup() || !config || !config->QueryConditions())
            return;
        config->QueryConditions()->SetText(FEDLocTypes->toPlainText());
        PropertyChange(WQConfigChangeCode);
    });
}

void TWFRM_WQConfig::SetupEdits()
{
    const auto* config = dynamic_cast<const TWClass_WQConfig*>(GetPropertyClassObject());
    const QString text = config ? WQConfigLinesOf(config->QueryConditions()) : QString();
    FEDLocTypes->setPlainText(text);
    const auto* other = ComparedQueryObject<TWClass_WQConfig>(*this);
    MarkQueryDifference(FEDLocTypes, other && WQConfigLinesOf(other->QueryConditions()) != text);
}

void TWFRM_WQConfig::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDLocTypes->setPlainText(u"LOCTYPE=ENISOBOR"_s);
}
