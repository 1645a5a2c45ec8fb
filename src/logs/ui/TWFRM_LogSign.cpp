/*
 * Offers the ways a layer's sign is composed as radio buttons over a single property. While the
 * automatic choice is stored and an object is loaded, the label under it names the merge type that
 * the object's translation type prescribes. That text is worked out on set-up and after every
 * store, and is emptied for an explicit choice.
 */
#include "logs/ui/TWFRM_LogSign.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "logs/params/TW_LayerSign.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace TWFRMLogSignDetail {

constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextCurrent = 3134;
// The radio rows share this property and differ only in Value, which makes them alternatives of
// one setting.
constexpr uint8_t Ident = TWClass_LayerSign::PropSignType;

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Radio,
     .Name = u"RBAuto",
     .Caption = 1038,
     .Ident = Ident,
     .Value = dlogst_auto,
     .Code = ChangePictures,
     .HelpValue = 1},
    {.Kind = lpk_Label, .Name = u"LB1"},
    {.Kind = lpk_Radio,
     .Name = u"RBMerge",
     .Caption = 1156,
     .Ident = Ident,
     .Value = dlogst_merge,
     .Code = ChangePictures},
    {.Kind = lpk_Radio,
     .Name = u"RBProzent",
     .Caption = 1157,
     .Ident = Ident,
     .Value = dlogst_nen,
     .Code = ChangePictures},
    {.Kind = lpk_Radio,
     .Name = u"RBProzentMain",
     .Caption = 1586,
     .Ident = Ident,
     .Value = dlogst_maincols,
     .Code = ChangePictures},
    {.Kind = lpk_Radio,
     .Name = u"RBKopf",
     .Caption = 2989,
     .Ident = Ident,
     .Value = dlogst_firstmainprozent,
     .Code = ChangePictures},
    {.Kind = lpk_Radio,
     .Name = u"RBEcht",
     .Caption = 2990,
     .Ident = Ident,
     .Value = dlogst_mainprozent,
     .Code = ChangePictures},
};

// The caption of a signature merge type of a translation type (1 to 5); 0 for another value.
constexpr uint16_t MergeCaptions[] = {0, 1156, 1157, 1586, 2989, 2990};

QString CurrentText(int32_t mergeType)
{
    // Merge type 3 picks caption 1586, the one RBProzentMain carries. Index 0 is only a filler, so
    // 0, negative numbers and 6 or more give an empty text instead of reading outside the array.
    if (mergeType < 1 || mergeType >= int32_t(std::size(MergeCaptions)))
        return QString();
    return LocalizedString(TextCurrent) + u":  "_s + LocalizedString(MergeCaptions[mergeType]);
}

} // namespace TWFRMLogSignDetail

TWFRM_LogSign::TWFRM_LogSign(QWidget* owner) : TWFRM_LayerColumnPage(owner, TWFRMLogSignDetail::Controls, 320)
{
    using namespace TWFRMLogSignDetail;
    BuildControls();
}

void TWFRM_LogSign::SetupPage()
{
    using namespace TWFRMLogSignDetail;
    RefreshCurrent();
}

void TWFRM_LogSign::SetupHelpPage()
{
    using namespace TWFRMLogSignDetail;
    // The help page shows a fixed example here, without asking an object for its translation type.
    ControlAs<TBorlexLabel>(u"LB1"_s)->setText(CurrentText(dlogst_merge));
}

void TWFRM_LogSign::AfterStore(const TLayerPageControl& /*row*/)
{
    using namespace TWFRMLogSignDetail;
    // The row need not be looked at, since all rows with a value store the same property.
    RefreshCurrent();
}

void TWFRM_LogSign::RefreshCurrent()
{
    using namespace TWFRMLogSignDetail;
    const auto* sign = dynamic_cast<const TWClass_LayerSign*>(GetPropertyClassObject());
    QString text;
    if (sign && sign->SignType() == dlogst_auto && LoadedObject())
        text = CurrentText(TranslationTypes().GetSignMergeType(ObjectTranslationType()));
    ControlAs<TBorlexLabel>(u"LB1"_s)->setText(text);
}
