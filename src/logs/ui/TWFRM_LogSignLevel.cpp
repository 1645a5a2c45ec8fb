/*
 * Builds the sign-level page from a control table and keeps its three lists in step with the
 * edited object. The constructor creates the controls and fills the lists; after that SetupPage
 * sets which lists can be used and refreshes their hints. AfterStore runs SetupPage again, so a
 * new level type or a new list choice shows at once.
 */
#include "logs/ui/TWFRM_LogSignLevel.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexComboBox.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"

using namespace Qt::StringLiterals;

namespace TWFRMLogSignLevelDetail {

constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextAutomatic = 1038;
constexpr uint16_t TextLevel = 1515;
constexpr int LevelCount = 3;

// The radio names and the enumerators don't run in parallel: RBMerge stores dlogsl_unique, while
// RBDiff stores dlogsl_merge, the value SetupPage takes as separate lists for colour and fill.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Radio,
     .Name = u"RBMerge",
     .Caption = 3159,
     .Ident = TWClass_LayerSignLevel::PropLevelType,
     .Value = uint8_t(TSignLevelType::dlogsl_unique),
     .Code = ChangePictures,
     .HelpValue = 1},
    {.Kind = lpk_List,
     .Name = u"CBMergeLevel",
     .Ident = TWClass_LayerSignLevel::PropMergedLevel,
     .Code = ChangePictures,
     .HelpValue = 0},
    {.Kind = lpk_Radio,
     .Name = u"RBDiff",
     .Caption = 3160,
     .Ident = TWClass_LayerSignLevel::PropLevelType,
     .Value = uint8_t(TSignLevelType::dlogsl_merge),
     .Code = ChangePictures},
    {.Kind = lpk_List,
     .Name = u"CBBackColor",
     .Caption = 3161,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBBackColor",
     .Ident = TWClass_LayerSignLevel::PropBackColorLevel,
     .Code = ChangePictures,
     .HelpValue = 0},
    {.Kind = lpk_List,
     .Name = u"CBSign",
     .Caption = 1561,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBSign",
     .Ident = TWClass_LayerSignLevel::PropSignLevel,
     .Code = ChangePictures,
     .HelpValue = 0},
};

// Each name must match a list row in Controls, because the constructor and RefreshHints use the
// looked-up list without a null check.
constexpr const char16_t* Lists[] = {u"CBMergeLevel", u"CBBackColor", u"CBSign"};

} // namespace TWFRMLogSignLevelDetail

TWFRM_LogSignLevel::TWFRM_LogSignLevel(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogSignLevelDetail::Controls, 300)
{
    using namespace TWFRMLogSignLevelDetail;
    BuildControls();
    for (const char16_t* name : Lists) {
        auto* list = ControlAs<TBorlexComboBox>(QString::fromUtf16(name));
        list->addItem(LocalizedString(TextAutomatic));
        // The position in the list is the level number: 0 is automatic and 1 to 3 are the levels.
        // RefreshHints relies on this, so no entry may be put in between.
        for (int level = 1; level <= LevelCount; ++level)
            list->addItem(LocalizedString(TextLevel) + u' ' + QString::number(level));
    }
}

void TWFRM_LogSignLevel::SetupPage()
{
    using namespace TWFRMLogSignLevelDetail;
    // An object of another class gives null here and leaves only the common list enabled.
    const auto* levels = dynamic_cast<const TWClass_LayerSignLevel*>(GetPropertyClassObject());
    EnableLists(levels && levels->LevelType() == TSignLevelType::dlogsl_merge);
    RefreshHints();
}

void TWFRM_LogSignLevel::SetupHelpPage()
{
    using namespace TWFRMLogSignLevelDetail;
    EnableLists(false);
}

void TWFRM_LogSignLevel::AfterStore(const TLayerPageControl& /*row*/)
{
    using namespace TWFRMLogSignLevelDetail;
    SetupPage();
}

void TWFRM_LogSignLevel::EnableLists(bool separate)
{
    using namespace TWFRMLogSignLevelDetail;
    ControlNamed(u"CBMergeLevel"_s)->setEnabled(!separate);
    for (const QString& name : {u"CBBackColor"_s, u"LBBackColor"_s, u"CBSign"_s, u"LBSign"_s}) {
        // A name that isn't found as a control is looked up as a child widget of the frame panel,
        // which covers the labels named in the Label fields.
        if (QWidget* control = ControlNamed(name))
            control->setEnabled(separate);
        else if (auto* label = FindFramePanel()->findChild<QWidget*>(name))
            label->setEnabled(separate);
    }
}

void TWFRM_LogSignLevel::RefreshHints()
{
    using namespace TWFRMLogSignLevelDetail;
    const TWClass_DrawLog* log = OwningLog();
    const TWClass_Log* parameters = ParentLog();
    const QString dataSource =
        parameters && parameters->LogDataSource() ? parameters->LogDataSource()->DataSource() : QString();
    for (const char16_t* name : Lists) {
        auto* list = ControlAs<TBorlexComboBox>(QString::fromUtf16(name));
        // Without a selection currentIndex() is -1, which is raised to 0 and so gets the hint for
        // automatic.
        const int level = std::max(list->currentIndex(), 0);
        list->setToolTip(log ? log->GetSignLevelFieldNames(dataSource, uint8_t(level)) : QString());
    }
}
