/*
 * Binds a drop-down of data versions and a numeric index to the options object being edited. Page
 * setup fills the list, from the graphic element if there is one and otherwise from the stored
 * version alone, then selects the current entry. A new choice is turned back from display text
 * into a bare name and stored, and the change handler returns true only then. Reading back relies
 * on entry 0 being the automatic choice, so the order of the list matters.
 */
#include "logs/ui/TWFRM_WellDataSource.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_WellSourceOptions.h"

using namespace Qt::StringLiterals;

namespace TWFRMWellDataSourceDetail {

using TSource = TWClass_WellSourceOptions;

// The names are lookup keys: the methods below find the list by "CBSources", so a renamed row must
// be renamed there too.
constexpr TPageControl Rows[] = {
    {.Name = "LBTab", .Kind = pck_Label, .Left = 8, .Top = 6, .Caption = 2806, .Form = pcf_Colon},
    {.Name = "CBSources",
     .Kind = pck_ComboList,
     .Left = 8,
     .Top = 24,
     .Width = 284,
     .Height = 22,
     .Property = TSource::PropVersion,
     .Code = 203,
     .Custom = true,
     .Help = "@1038"},
    {.Name = "GBMultiFrame",
     .Kind = pck_Group,
     .Left = 8,
     .Top = 56,
     .Width = 284,
     .Height = 54,
     .Caption = 2998},
    {.Name = "LBIndex",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 26,
     .Caption = 3374,
     .Form = pcf_Colon,
     .Group = "GBMultiFrame"},
    {.Name = "EDIndex",
     .Kind = pck_Spin,
     .Left = 150,
     .Top = 22,
     .Width = 90,
     .Height = 22,
     .Property = TSource::PropMFrameObjIndex,
     .Code = 203,
     .Group = "GBMultiFrame",
     .Min = 1,
     .Max = 65000},
};

} // namespace TWFRMWellDataSourceDetail

std::span<const TPageControl> TWFRM_WellDataSource::Table()
{
    return TWFRMWellDataSourceDetail::Rows;
}

TWFRM_WellDataSource::TWFRM_WellDataSource(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWellDataSourceDetail::Rows, 300, 118)
{
}

void TWFRM_WellDataSource::SetupPage()
{
    const auto* source = dynamic_cast<const TWFRMWellDataSourceDetail::TSource*>(EditedObject());
    auto* versions = ControlAs<TBorlexComboBox>("CBSources");
    if (!source || !versions)
        return;
    TWClass_GraphicElementar::TDataTableList list;
    if (Element()) {
        Element()->SetWellDataTabName(list, source->Version());
    } else {
        list.Items = QStringList{u'(' + LocalizedString(1038) + u')'};
        if (!source->Version().isEmpty())
            list.Items.append(source->Version());
        // Selects the last entry: an empty version leaves one entry and index 0, a stored "A"
        // makes two and index 1.
        list.ItemIndex = list.Items.size() - 1;
    }
    // Adding items appends, so entries of an earlier setup would remain without this.
    versions->clear();
    versions->addItems(list.Items);
    versions->setCurrentIndex(int(list.ItemIndex));
}

void TWFRM_WellDataSource::RefreshStates()
{
    const auto* source = dynamic_cast<const TWFRMWellDataSourceDetail::TSource*>(EditedObject());
    RefreshMultiFrameIndex(source ? source->MFrameObjIndex() : 0);
}

bool TWFRM_WellDataSource::ControlChanged(const TPageControl& row)
{
    auto* source = dynamic_cast<TWFRMWellDataSourceDetail::TSource*>(EditedObject());
    const auto* versions = ControlAs<TBorlexComboBox>("CBSources");
    if (!source || QLatin1StringView(row.Name) != u"CBSources"_s)
        return false;
    const QString text = versions->currentText();
    // The automatic entry stores empty; a version "name [id]" its name; an entry without an id
    // is a stored name the object does not list, kept as it is.
    const qsizetype bracket = text.lastIndexOf(u'[');
    const bool listed = bracket >= 0 && !Ext_LastBracketContent(text, u'[', u']').isEmpty();
    // "Plan [7]" has its last bracket at 5, which leaves "Plan " and, once trimmed, "Plan".
    // Searching from the end keeps earlier brackets: "A [x] [7]" becomes "A [x]". Index -1, no
    // selection, also counts as automatic.
    QString version = versions->currentIndex() <= 0 ? QString() : listed ? text.left(bracket) : text;
    while (!version.isEmpty() && version.back().isSpace())
        version.chop(1);
    if (version == source->Version())
        return false;
    source->SetVersion(version);
    return true;
}
