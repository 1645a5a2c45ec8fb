#include "automationserver/bridge/TAutomationRequestScope.h"

#include "foundation/errors/EBorlexError.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

TAutomationRequestScope::TAutomationRequestScope(TKind kind)
{
    TAutomationState& state = AutomationState();
    state.ClearError();
    FQuietBefore = state.AutomationQuietMode;
    if (kind != ars_Command)
        state.AutomationQuietMode = true;
    if (kind == ars_Picture) {
        state.AutomationPageCount = 0;
        state.AutomationImageWidth = 0;
        state.AutomationImageHeight = 0;
    }
}

TAutomationRequestScope::~TAutomationRequestScope()
{
    AutomationState().AutomationQuietMode = FQuietBefore;
}

QString TAutomationRequestScope::MaskSecrets(const QString& text)
{
    static const QRegularExpression secret(u"\\b(Password|PWD)(\\s*=)[^;\\r\\n]*"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(secret, u"\\1\\2***"_s);
    return masked;
}

void TAutomationRequestScope::KeepFailure(const std::exception& e)
{
    TAutomationState& state = AutomationState();
    state.AutomationErrorText = MaskSecrets(GetErrorMessageText(e, true));
    if (state.AutomationErrorValue == 0)
        state.AutomationErrorValue = 1;
}
