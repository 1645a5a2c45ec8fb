/*
 * Edits the excluded intervals in a modal form with one row per interval. EditExcludeDays builds a
 * new form for each call, fills it from the intervals, runs it and writes back on OK. Showing and
 * storing both treat the intervals as a list without gaps: the first one that is not set ends it.
 */
#include "gis/ui/tools/agency/TFrmExcludeDays.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/tools/agency/TExcludeDates.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexDateEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TFrmExcludeDaysDetail {

constexpr uint16_t TextTitle = 12210;    // "Geben Sie hier bis zu 5 Zeitbereiche ein, ..."
constexpr uint16_t TextInterval = 12211; // "Ausschlußintervall"
constexpr uint16_t TextStart = 2367;     // "Start"
constexpr uint16_t TextEnde = 2941;      // "Ende"
constexpr uint16_t TextOKHint = 12212;
constexpr uint16_t TextCancelHint = 12213;

} // namespace TFrmExcludeDaysDetail

TFrmExcludeDays::TFrmExcludeDays(QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TFrmExcludeDaysDetail;
    setObjectName(u"FrmExcludeDays"_s);
    setWindowTitle(LocalizedString(TextTitle));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(LocalizedString(TextInterval), this);
    caption->setObjectName(u"LabCaption"_s);
    layout->addWidget(caption);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(LocalizedString(TextStart), this), 0, 1);
    grid->addWidget(new QLabel(LocalizedString(TextEnde), this), 0, 2);
    // Row 0 of the grid holds the headings, so interval i sits in row i + 1. EdStart and EdEnde
    // have five places each, which TExcludeDates::Count must not exceed.
    for (int i = 0; i < TExcludeDates::Count; ++i) {
        auto* label = new QLabel(QString::number(i + 1) + u". "_s + LocalizedString(TextInterval), this);
        EdStart[i] = new TBorlexDateEdit(this);
        EdStart[i]->setObjectName(u"EdStart%1"_s.arg(i + 1));
        EdEnde[i] = new TBorlexDateEdit(this);
        EdEnde[i]->setObjectName(u"EdEnde%1"_s.arg(i + 1));
        label->setBuddy(EdStart[i]);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(EdStart[i], i + 1, 1);
        grid->addWidget(EdEnde[i], i + 1, 2);
    }
    layout->addLayout(grid);
    // This call supplies both buttons, so their hints and icons can be set only afterwards.
    AddOKCancelButtons(layout, BtOK, BtCancel);
    BtOK->setToolTip(LocalizedString(TextOKHint));
    BtOK->setIcon(GlyphButtonIcon(GlyphI_OK));
    BtCancel->setToolTip(LocalizedString(TextCancelHint));
    BtCancel->setIcon(GlyphButtonIcon(GlyphI_CancelWork));
}

void TFrmExcludeDays::ShowIntervals(const TExcludeDates& exclusions)
{
    // Rows from the first unset interval on are not touched, so old dates would stay in a form
    // that is filled twice.
    for (int i = 0; i < TExcludeDates::Count && exclusions.IsSet(i); ++i) {
        EdStart[i]->SetValue(exclusions.Start(i));
        EdEnde[i]->SetValue(exclusions.Ende(i));
    }
}

void TFrmExcludeDays::StoreIntervals(TExcludeDates& exclusions) const
{
    for (int i = 0; i < TExcludeDates::Count; ++i) {
        if (EdStart[i]->IsNull()) {
            // With starts in rows 1, 2 and 4, the first two intervals are set, the third is unset
            // and row 4 is not read.
            exclusions.UnsetInterval(i);
            return;
        }
        exclusions.SetInterval(i, EdStart[i]->GetValue(), EdEnde[i]->IsNull() ? 0 : EdEnde[i]->GetValue());
    }
}

void EditExcludeDays(QWidget* owner, TExcludeDates& exclusions)
{
    TFrmExcludeDays form(owner);
    form.ShowIntervals(exclusions);
    // The size is settled first, because centring depends on it.
    form.adjustSize();
    form.MoveToParentCenter();
    if (form.exec() == QDialog::Accepted)
        form.StoreIntervals(exclusions);
}
