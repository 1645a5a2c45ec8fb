/*
 * Edits the expiration time and the renew flag of a page cache object. SetupEdits copies the
 * object into the controls; their signals lead to handlers that write one value back and report
 * the change. The handlers return early while InSetup() holds, so values the frame itself fills in
 * are not taken for user input. The renew caption quotes the minutes and is rebuilt when they are
 * filled in or accepted.
 */
#include "graphics/elements/portal/ui/TWFRM_WLGraphicWebCacheConfig.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/portal/TW_WLGraphicWebCacheConfig.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

#include <limits>

using namespace Qt::StringLiterals;

namespace TWFRMWLGraphicWebCacheConfigDetail {

// 4294967295, which a double holds exactly. It bounds the spin edit and is checked again before
// the minutes are narrowed to uint32_t.
constexpr double MaxMinutes = std::numeric_limits<uint32_t>::max();
// The cache settings have no change code of their own: a plain change of the layout.
constexpr uint16_t ChangeCache = 0;

} // namespace TWFRMWLGraphicWebCacheConfigDetail

TWFRM_WLGraphicWebCacheConfig::TWFRM_WLGraphicWebCacheConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWLGraphicWebCacheConfigDetail;
    SetDesignSize(300, 70);
    QWidget* panel = FindFramePanel();
    FLBExpirationTime = new TBorlexLabel(panel);
    FLBExpirationTime->setObjectName(u"LB_ExpirationTime"_s);
    FLBExpirationTime->move(8, 10);
    FLBExpirationTime->SetCaption(LocalizedStringColon(10182));
    FEditExpirationTime = new TBorlexSpinEdit(panel);
    FEditExpirationTime->setObjectName(u"Edit_ExpirationTime"_s);
    FEditExpirationTime->setGeometry(180, 6, 100, 21);
    FEditExpirationTime->SetSpinValueType(vtInteger);
    FEditExpirationTime->SetMinValue(0);
    FEditExpirationTime->SetMaxValue(MaxMinutes);
    SetControlIdent(FEditExpirationTime, TWClass_WLGraphicWebCacheConfig::PropExpirationTime);
    FCheckRenewExpiration = new TBorlexCheckBox(panel);
    FCheckRenewExpiration->setObjectName(u"Check_RenewExpiration"_s);
    FCheckRenewExpiration->move(8, 38);
    FCheckRenewExpiration->adjustSize();
    SetControlIdent(FCheckRenewExpiration, TWClass_WLGraphicWebCacheConfig::PropRenewExpirationTime);
    // The check box has no text of its own; this label beside it carries the wording, because that
    // changes with the minutes.
    FLBRefreshExpiration = new TBorlexLabel(panel);
    FLBRefreshExpiration->setObjectName(u"LB_RefreshExpiration"_s);
    FLBRefreshExpiration->move(30, 40);
    // Typed text arrives when editing ends, a step through OnScaleValueChanged. If both report the
    // same number, the second call finds it stored already.
    connect(FEditExpirationTime->Editor(), &QLineEdit::editingFinished, this,
            [this] { ExpirationTimeChanged(); });
    FEditExpirationTime->OnScaleValueChanged = [this] { ExpirationTimeChanged(); };
    connect(FCheckRenewExpiration, &QCheckBox::toggled, this, [this] { RenewChanged(); });
}

void TWFRM_WLGraphicWebCacheConfig::SetupEdits()
{
    auto* cache = dynamic_cast<TWClass_WLGraphicWebCacheConfig*>(FPropBorlex);
    if (!cache)
        return;
    FEditExpirationTime->SetValue(cache->ExpirationTime());
    FCheckRenewExpiration->setChecked(cache->RenewExpirationTime());
    // Has to follow SetValue, since the caption is built from the edit's text.
    RefreshRenewText();
}

void TWFRM_WLGraphicWebCacheConfig::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // setChecked emits toggled when the state changes; under the guard the sample values below
    // stay out of the object.
    const TSetupGuard guard(this);
    FEditExpirationTime->SetValue(60);
    FCheckRenewExpiration->setChecked(false);
    RefreshRenewText();
}

void TWFRM_WLGraphicWebCacheConfig::RefreshRenewText()
{
    FLBRefreshExpiration->SetCaption(LocalizedStringFmt(10183, {FEditExpirationTime->Text().trimmed()}));
    FLBRefreshExpiration->adjustSize();
}

void TWFRM_WLGraphicWebCacheConfig::ExpirationTimeChanged()
{
    using namespace TWFRMWLGraphicWebCacheConfigDetail;
    auto* cache = dynamic_cast<TWClass_WLGraphicWebCacheConfig*>(FPropBorlex);
    if (InSetup() || !cache)
        return;
    // A refused text (no whole number, negative, too large) shows the old value again.
    bool whole = false;
    // The 64-bit parse lets 4294967296 fail the range test instead of wrapping to 0. Empty text
    // leaves whole false.
    const qlonglong minutes = FEditExpirationTime->Text().trimmed().toLongLong(&whole);
    if (!whole || minutes < 0 || minutes > static_cast<qlonglong>(MaxMinutes))
        return;
    // Done before the comparison, so the caption follows the text even if nothing is stored.
    RefreshRenewText();
    if (static_cast<uint32_t>(minutes) == cache->ExpirationTime())
        return;
    cache->SetExpirationTime(static_cast<uint32_t>(minutes));
    PropertyChange(ChangeCache);
}

void TWFRM_WLGraphicWebCacheConfig::RenewChanged()
{
    auto* cache = dynamic_cast<TWClass_WLGraphicWebCacheConfig*>(FPropBorlex);
    if (InSetup() || !cache)
        return;
    cache->SetRenewExpirationTime(FCheckRenewExpiration->isChecked());
    PropertyChange(TWFRMWLGraphicWebCacheConfigDetail::ChangeCache);
}
