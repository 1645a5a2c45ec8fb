/*
 * Exercises how a layout's quick-view selectors are offered, made live, fed from portal request
 * lines and passed on to the graphic, and how the layout's thumbnail is drawn, stored and
 * reloaded. Class numbers are offered through QVClasses, QView_RefreshClasses turns those that
 * something handles into live selectors, and values then flow from a selector to the graphic or
 * its elements. The parsing tests skip preparation and put selectors straight into
 * QVLiveSelectors. The preparation tests read a journal that the test element writes, and clear it
 * after the refresh where only later calls count. Expected captions are built with
 * LocalizedString, so no language is written into them.
 */
#include "TTestPageElement.h"
#include "TTestQVElement.h"
#include "TW_FakeDictionaries.h"
#include "TW_ImageCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_QVC_Coordinates.h"
#include "graphics/documents/quickview/TW_QVC_Layers.h"
#include "graphics/documents/quickview/TW_QVC_PrintPageStartNumber.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsHorScale.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "querymodel/TW_Selector.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuickViewSelectorsTestDetail {

// A layout whose live selectors are made directly (as preparation would make them).
struct TLiveLayout
{
    TLiveLayout() { Graphic->SetIsLayout(true); }
    // Bypasses QView_RefreshClasses, so the selector exists even though nothing in this layout
    // handles it.
    template <class T> T* Add() { return Graphic->QVLiveSelectors()->AddClassToCollection<T>(); }
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
};

// A layout with a top-level frame holding one element of the quick-view tests.
struct TFrameLayout
{
    TFrameLayout()
    {
        Graphic->SetIsLayout(true);
        auto* frame = Graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
        // In type the object remains a plain TWClass_GraphicGroup; only its identifier says
        // multi-object frame, so a cast to TWClass_MObjectFrame would find nothing here.
        frame->Basic()->SetIdent(WLOT_MObjectFrame);
        auto element = TW_Borlex::CreateRoot<TTestQVElement>();
        // The element writes to this fixture's own member through its address, so a TFrameLayout
        // has to stay where it was constructed.
        element->Journal = &Journal;
        // The raw pointer is taken before the move below, which leaves the unique_ptr empty; from
        // then on the frame holds the element.
        Element = element.get();
        frame->AddElement(std::move(element));
    }
    // Only lists the class number. A live selector appears after QView_RefreshClasses or
    // CALC_Initialization, and only if something handles the class.
    void Offer(uint16_t classNumber) { Graphic->QVClasses()->AddQVClass(classNumber); }
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TTestQVElement* Element = nullptr;
    QStringList Journal;
};

// The list belongs to the graphic's extension configuration, so the pointer is usable only as long
// as the graphic lives.
TWClass_StringList* QuickViewExtParameters(TWClass_Graphic& graphic)
{
    auto* config = graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
    return dynamic_cast<TWClass_StringList*>(config->GraphicExtParameters());
}

// The soil dictionary of the macro tests: the norm text and the long text of a code differ.
class TQuickViewSoilDictionary : public TW_FakeDictionary
{
public:
    TQuickViewSoilDictionary() : TW_FakeDictionary(u"DINBODEN"_s) {}
    QString TRANSLATE_Content(const QString& content, int32_t translateLanguage, int32_t sepDefWB,
                              bool useTheSEP, TSVO_TransOpts options, TWB_WhatText what) const override
    {
        // Recorded before the content is looked at, so a test can also see a request whose content
        // comes back unchanged. For "fS" the DIN kind gives the norm text and any other kind gives
        // "Feinsand".
        LastTranslate = {translateLanguage, sepDefWB, useTheSEP, options, what};
        if (content != u"fS"_s)
            return content;
        return what == TWB_WhatText::DIN ? u"fS (DIN)"_s : u"Feinsand"_s;
    }
};

class TQuickViewSoilRegistration : public IBorlexDictionaryRegistration
{
public:
    explicit TQuickViewSoilRegistration(TQuickViewSoilDictionary& soil) : FSoil(soil) {}
    IBorlexDictionary* GetDictionaryByDescriptor(const QString& descriptor) const override
    {
        // Any other descriptor gives null, so only a selector naming this dictionary, in upper or
        // lower case, can be translated.
        return descriptor.compare(u"DINBODEN"_s, Qt::CaseInsensitive) == 0 ? &FSoil : nullptr;
    }

private:
    // Held by reference: the dictionary has to outlive the registration.
    TQuickViewSoilDictionary& FSoil;
};

} // namespace QuickViewSelectorsTestDetail

using namespace QuickViewSelectorsTestDetail;

// Values count by position. In " 1080 ~ X = 9 ~~ Y=10 " the empty part between the tildes is
// dropped, so 10 is still the second value and becomes Y. "500" does keep its place as an empty
// value, so in "1080~500~Y=11" the 11 reaches Y as well. The comma in "1,5" is read as a decimal
// point, and 1e400, beyond the range of a double, is passed over like text.
TEST(QuickViewSelectors, QLConfigLinesReachTheSelectorByNumberOrPortalName)
{
    struct TCase
    {
        QString Line;
        double X;
        double Y;
    };
    // X and Y start at 7 and 8; the names before "=" do not matter.
    const TCase cases[] = {
        {u"1080~X=1,5~Y=2"_s, 1.5, 2},
        {u"coordinates~X=3~Y=4"_s, 3, 4},
        {u"COORDINATES+A=5+B=6"_s, 5, 6},
        {u" 1080 ~ X = 9 ~~ Y=10 "_s, 9, 10},
        // A name alone is ignored.
        {u"Coordinates"_s, 7, 8},
        {u"Coordinates~"_s, 7, 8},
        // "500" carries no "=": an empty value, which is no number and leaves X.
        {u"1080~500~Y=11"_s, 7, 11},
        // Values that are no numbers are passed over.
        {u"1080~X=abc~Y=1e400"_s, 7, 8},
        // A class number of another selector, and a name nobody has.
        {u"467~X=1~Y=1"_s, 7, 8},
        {u"Koordinaten~X=1~Y=1"_s, 7, 8},
        {u"~~~"_s, 7, 8},
    };
    for (const TCase& c : cases) {
        // A new layout for each line, so that values set by one case cannot pass for the untouched
        // 7 and 8 of the next.
        TLiveLayout layout;
        auto* coordinates = layout.Add<TWClass_QVC_Coordinates>();
        coordinates->SetX(7);
        coordinates->SetY(8);
        // Called on the offered classes, yet it changes the live selector, even though 1080 was
        // never offered in this layout.
        layout.Graphic->QVClasses()->SetPortalParams({c.Line});
        EXPECT_DOUBLE_EQ(coordinates->X(), c.X) << c.Line.toStdString();
        EXPECT_DOUBLE_EQ(coordinates->Y(), c.Y) << c.Line.toStdString();
    }
}

TEST(QuickViewSelectors, SplitKeepsEmptyValuesAndDropsEmptyParts)
{
    QString selector;
    QStringList values;
    // Four parts follow the selector and three values remain: "X=1=2" is cut at its first "=" only
    // and gives "1=2", "500" and "Y=" give empty strings, and the part between the two tildes
    // disappears.
    ASSERT_TRUE(TWClass_GraphicQVClasses::SplitPortalParamLine(u"1080~X=1=2~500~~Y="_s, selector, values));
    EXPECT_EQ(selector, u"1080"_s);
    EXPECT_EQ(values, (QStringList{u"1=2"_s, QString(), QString()}));
    EXPECT_FALSE(TWClass_GraphicQVClasses::SplitPortalParamLine(u"Coordinates"_s, selector, values));
    // Without "~" the line is split at "+".
    ASSERT_TRUE(TWClass_GraphicQVClasses::SplitPortalParamLine(u"467+S=200"_s, selector, values));
    // The same list served the calls above, so the single entry also shows that nothing of the
    // first line is left in it.
    EXPECT_EQ(values, QStringList{u"200"_s});
}

TEST(QuickViewSelectors, HorizontalScaleTakesAnIntegerAndEndsTheRequestOnAnythingElse)
{
    TLiveLayout layout;
    auto* scale = layout.Add<TWClass_QVC_ScaleParamsHorScale>();
    EXPECT_EQ(scale->Scale(), 100u);
    layout.Graphic->QVClasses()->SetPortalParams({u"467~Scale=250"_s});
    EXPECT_EQ(scale->Scale(), 250u);
    // The portal name is the caption in the user's language.
    layout.Graphic->QVClasses()->SetPortalParams({LocalizedString(3239) + u"~S=500"_s});
    EXPECT_EQ(scale->Scale(), 500u);
    // Stricter than the coordinates, which pass over a value that is no number: here a fraction,
    // text, an empty value, a negative number and one above the unsigned 32-bit range (99999999999
    // > 4294967295) all raise the error.
    for (const QString& bad :
         {u"467~S=12.5"_s, u"467~S=abc"_s, u"467~S="_s, u"467~S=-1"_s, u"467~S=99999999999"_s}) {
        EXPECT_THROW(layout.Graphic->QVClasses()->SetPortalParams({bad}), EBorlexError) << bad.toStdString();
        // The refused value never reaches the selector, which keeps the 500 of the last good line.
        EXPECT_EQ(scale->Scale(), 500u);
    }
}

TEST(QuickViewSelectors, PortalParameterInfoOfTheSelectorClasses)
{
    QString caption;
    int32_t image = 0;
    QStringList list;
    // The result is the number of portal parameters, here X and Y, and the list receives one
    // caption with its unit for each.
    EXPECT_EQ(TWClass_GraphicQVClasses::QVCElementInfo(1080, caption, image, &list), 2);
    EXPECT_EQ(caption, LocalizedString(2753));
    EXPECT_EQ(image, 350);
    EXPECT_EQ(list, (QStringList{LocalizedString(3849) + u" ("_s + LocalizedString(3444) + u')',
                                 LocalizedString(3850) + u" ("_s + LocalizedString(3444) + u')'}));
    // The list is optional; with null the count, caption and image are still delivered.
    EXPECT_EQ(TWClass_GraphicQVClasses::QVCElementInfo(467, caption, image, nullptr), 1);
    // -1 alone does not mean an unknown class: 500 still gets its own caption, while the numbers
    // in the loop below get the fallback caption and image -1.
    EXPECT_EQ(TWClass_GraphicQVClasses::QVCElementInfo(500, caption, image, nullptr), -1);
    EXPECT_EQ(caption, LocalizedString(3663));
    // A class that is no selector, and a number nobody registered.
    for (uint16_t number : {uint16_t(446), uint16_t(65000)}) {
        EXPECT_EQ(TWClass_GraphicQVClasses::QVCElementInfo(number, caption, image, nullptr), -1);
        EXPECT_EQ(caption, LocalizedString(2893));
        EXPECT_EQ(image, -1);
    }
}

TEST(QuickViewSelectors, OfferedClassesShowTheirSelectorAndAreFoundByName)
{
    TLiveLayout layout;
    TWClass_GraphicQVClasses* classes = layout.Graphic->QVClasses();
    classes->AddQVClass(491);
    // Offering does not check the number. 65000 is kept and shown with the fallback caption; it is
    // preparation that drops it.
    classes->AddQVClass(65000);
    EXPECT_EQ(classes->QVClass(0)->GetUserClassName(), LocalizedString(3615));
    EXPECT_EQ(classes->QVClass(0)->ClassImageIndex(), 58);
    EXPECT_EQ(classes->QVClass(1)->GetUserClassName(), LocalizedString(2893));
    uint16_t number = 0;
    // The class name is matched without regard to case. The number is set even when the class is
    // registered but not offered, as with 1080 below, where the result is null; only a name that
    // no registered class has raises the error.
    EXPECT_EQ(classes->FindQVClass(u"twclass_qvc_printpagestartnumber"_s, number), classes->QVClass(0));
    EXPECT_EQ(number, 491);
    EXPECT_EQ(classes->FindQVClass(u"TWClass_QVC_Coordinates"_s, number), nullptr);
    EXPECT_EQ(number, 1080);
    EXPECT_THROW(classes->FindQVClass(u"TWClass_NoSuchSelector"_s, number), EBorlexError);
}

TEST(QuickViewSelectors, CommentParamsAreNameValueLines)
{
    TLiveLayout layout;
    TWClass_GraphicQVConfig* config = layout.Graphic->QVConfig();
    // The lines mix both kinds of line end. Blanks around a name are ignored, so "scale " is found
    // as "Scale", but the value keeps its leading blank. An empty value and a missing name both
    // read as an empty string, so a caller cannot tell them apart.
    config->SetComments(u"Title=Well log\r\nscale = 1:100\nEmpty=\n=x"_s);
    EXPECT_EQ(config->GetCommentParam(u"title"_s), u"Well log"_s);
    EXPECT_EQ(config->GetCommentParam(u"Scale"_s), u" 1:100"_s);
    EXPECT_EQ(config->GetCommentParam(u"Empty"_s), QString());
    EXPECT_EQ(config->GetCommentParam(u"Missing"_s), QString());
}

// --- Preparation -----------------------------------------------------------------------------------

TEST(QuickViewPreparation, AClassWithoutHandlerIsDropped)
{
    TFrameLayout layout;
    // The element accepts selectors by class name, whereas they are offered by number; 491 is the
    // number of this class.
    layout.Element->Handles = {u"TWClass_QVC_PrintPageStartNumber"_s};
    layout.Offer(491);
    layout.Offer(467);   // no element handles the horizontal scale
    layout.Offer(1080);  // coordinates need the geothermal special function
    layout.Offer(1054);  // layers need quick-view layers
    layout.Offer(65000); // unknown to the registry
    layout.Graphic->QView_RefreshClasses();
    TWClass_QVConfigs* live = layout.Graphic->QVLiveSelectors();
    // Has to stop the test on failure, because Selector(0) is used right after it.
    ASSERT_EQ(live->Count(), 1);
    EXPECT_NE(dynamic_cast<TWClass_QVC_PrintPageStartNumber*>(live->Selector(0)), nullptr);
    EXPECT_EQ(live->Selector(0)->HelpClassID(), 3666);
    EXPECT_EQ(live->Selector(0)->GetFrameInfoHandler(), layout.Element);
    // Comparing the whole journal shows that the element was asked to prepare the one surviving
    // selector, once, and none of the four dropped ones.
    EXPECT_EQ(layout.Journal, QStringList{u"prepare TWClass_QVC_PrintPageStartNumber"_s});
}

TEST(QuickViewPreparation, TheFirstCalculationMakesTheLiveSelectorsAgain)
{
    TFrameLayout layout;
    layout.Element->Handles = {u"TWClass_QVC_PrintPageStartNumber"_s};
    layout.Offer(491);
    layout.Offer(467);
    // A selector left from before the load or undo goes.
    layout.Graphic->QVLiveSelectors()->AddClassToCollection<TWClass_QVC_ScaleParamsHorScale>();
    // The selector added by hand is of class 467, which is offered but handled by nothing, so a
    // rebuild has to drop it and make 491 instead.
    layout.Graphic->CALC_Initialization();
    TWClass_QVConfigs* live = layout.Graphic->QVLiveSelectors();
    ASSERT_EQ(live->Count(), 1);
    // The count alone would prove nothing, since an untouched collection would also hold exactly
    // one selector; the type tells the two apart.
    EXPECT_NE(dynamic_cast<TWClass_QVC_PrintPageStartNumber*>(live->Selector(0)), nullptr);
    // Looks for the entry rather than comparing the whole journal, which leaves room for other
    // entries written during the calculation.
    EXPECT_TRUE(layout.Journal.contains(u"prepare TWClass_QVC_PrintPageStartNumber"_s)) << layout.Journal.join(u", "_s).toStdString();
}

TEST(QuickViewPreparation, GeothermalLayoutHandlesTheCoordinatesItself)
{
    TFrameLayout layout;
    TWClass_StringList* parameters = QuickViewExtParameters(*layout.Graphic);
    // This setting makes the graphic itself the handler of the coordinates; without it, class 1080
    // is dropped as in the first preparation test.
    parameters->SetValue(u"SpecialFunction"_s, u"peskGeothermie"_s);
    parameters->SetValue(u"SearchX"_s, u"3500123.5"_s);
    parameters->SetValue(u"SearchY"_s, u"5800000"_s);
    EXPECT_TRUE(layout.Graphic->AdHocSpecialFunctionPESKGeothermic());
    layout.Offer(1080);
    layout.Graphic->QView_RefreshClasses();
    auto* coordinates =
        dynamic_cast<TWClass_QVC_Coordinates*>(layout.Graphic->QVLiveSelectors()->Selector(0));
    ASSERT_NE(coordinates, nullptr);
    EXPECT_EQ(coordinates->GetFrameInfoHandler(), layout.Graphic.get());
    // Preparation has filled the selector from SearchX and SearchY.
    EXPECT_DOUBLE_EQ(coordinates->X(), 3500123.5);
    EXPECT_DOUBLE_EQ(coordinates->Y(), 5800000);
    // A portal request moves the search point into the extension parameters.
    layout.Graphic->QVClasses()->SetPortalParams({u"Coordinates~X=3500200,25~Y=5800100"_s});
    // Carries the selectors' values back to the graphic, so it has to follow SetPortalParams. The
    // decimal comma of the request arrives in the parameter as a point.
    layout.Graphic->QView_AllParamsToGraphic();
    EXPECT_EQ(parameters->GetValue(u"SearchX"_s), u"3500200.25"_s);
    EXPECT_EQ(parameters->GetValue(u"SearchY"_s), u"5800100"_s);
    // The element handles nothing here, and with the graphic as handler neither preparing nor
    // applying reached it.
    EXPECT_TRUE(layout.Journal.isEmpty());
}

TEST(QuickViewPreparation, ChangeCode263MakesANewPageAndReachesNoElement)
{
    TFrameLayout layout;
    layout.Element->Handles = {u"TWClass_QVC_PrintPageStartNumber"_s};
    layout.Offer(491);
    layout.Graphic->QView_RefreshClasses();
    // The refresh has just written its "prepare" entry, which would spoil the check for an empty
    // journal below.
    layout.Journal.clear();
    TWClass_QVC_Elementar* selector = layout.Graphic->QVLiveSelectors()->Selector(0);
    // Set beforehand, so that finding it false afterwards shows the effect of code 263.
    layout.Graphic->IsBadGraph = true;
    layout.Graphic->QView_DoPropChange(*selector, 263);
    EXPECT_FALSE(layout.Graphic->IsBadGraph);
    EXPECT_TRUE(layout.Journal.isEmpty());
    // Any other code goes to the handling elements.
    layout.Graphic->QView_DoPropChange(*selector, 202);
    EXPECT_EQ(layout.Journal, QStringList{u"change TWClass_QVC_PrintPageStartNumber 202"_s});
}

TEST(QuickViewPreparation, SelectionParameterReachesTheFrameElements)
{
    TFrameLayout layout;
    layout.Element->Handles = {u"TWClass_QVC_SelectionSelElement"_s};
    layout.Element->AddSelector(u"Soil"_s, u"S"_s, QString());
    layout.Offer(500);
    layout.Graphic->QView_RefreshClasses();
    auto* selection =
        dynamic_cast<TWClass_QVC_SelectionSelElement*>(layout.Graphic->QVLiveSelectors()->Selector(0));
    ASSERT_NE(selection, nullptr);
    // Written in lower case on purpose: the element's selector is "Soil", and the lookup has to
    // ignore case. The journal shows that the name is handed on as typed.
    selection->SetSelectorName(u"soil"_s);
    selection->SetParam(u"G"_s);
    layout.Journal.clear();
    layout.Graphic->QView_DoPropChange(*selection, 203);
    EXPECT_EQ(layout.Journal, QStringList{u"param soil=G"_s});
    TBorlexStringList names;
    layout.Graphic->QView_GetQVSelectorNames(selection, names);
    ASSERT_EQ(names.Count(), 1);
    // The names come in the element's spelling, not in that of the selection.
    EXPECT_EQ(names[0], u"Soil"_s);
    // Compares addresses: the selection and the search by name both lead to the element's own
    // selector object, not to a copy.
    EXPECT_EQ(selection->SelectorInstance, layout.Element->Selectors.front().get());
    EXPECT_EQ(layout.Graphic->QView_FindSelectorObject(u"SOIL"_s), layout.Element->Selectors.front().get());
}

TEST(QuickViewPreparation, SelectorMacrosInsertRawOrTranslatedParameters)
{
    TQuickViewSoilDictionary soil;
    TQuickViewSoilRegistration dictionaries(soil);
    // Declared after the dictionary and its registration, so it is destroyed before them and the
    // registration in force never refers to a dead object.
    const TBorlexDictionaryRegistrationScope scope(dictionaries);

    TFrameLayout layout;
    layout.Element->Handles = {u"TWClass_QVC_SelectionSelElement"_s};
    layout.Element->AddSelector(u"Soil"_s, u"fS"_s, u"DINBODEN"_s);
    // No content and no dictionary: for this selector the macro inserts the expression text "DEPTH
    // > 2".
    layout.Element->AddSelector(u"Plain"_s, QString(), QString())->SetExpressionMacro(u"DEPTH > 2"_s);
    // Macros are replaced only while a selection selector is live, so this class has to be offered
    // and prepared first.
    layout.Offer(500);
    layout.Graphic->QView_RefreshClasses();

    struct TCase
    {
        QString Text;
        QString Expected;
        bool Changed;
        // The kind expected in the last dictionary request; UserDef marks the cases without a
        // translation.
        TWB_WhatText Kind;
    };
    const TCase cases[] = {
        {u"Soil: $%SELECTORCONTENT:Soil@C$."_s, u"Soil: fS."_s, true, TWB_WhatText::UserDef},
        {u"$%selectorcontent:soil@R$"_s, u"fS (DIN)"_s, true, TWB_WhatText::DIN},
        {u"$%SELECTORCONTENT:Soil@rough$"_s, u"fS (DIN)"_s, true, TWB_WhatText::DIN},
        {u"[$%SELECTORCONTENT:Soil$]"_s, u"[Feinsand]"_s, true, TWB_WhatText::Klartext},
        {u"[$%SELECTORCONTENT:Soil@x$]"_s, u"[Feinsand]"_s, true, TWB_WhatText::Klartext},
        {u"$%SELECTORCONTENT:Plain$ and $%SELECTORCONTENT:Soil@c$"_s, u"DEPTH > 2 and fS"_s, true,
         TWB_WhatText::UserDef},
        // An unknown first name keeps all macros; an unclosed macro stays as well.
        {u"$%SELECTORCONTENT:Rock$ $%SELECTORCONTENT:Soil$"_s,
         u"$%SELECTORCONTENT:Rock$ $%SELECTORCONTENT:Soil$"_s, false, TWB_WhatText::UserDef},
        {u"$%SELECTORCONTENT:Soil"_s, u"$%SELECTORCONTENT:Soil"_s, false, TWB_WhatText::UserDef},
    };
    // The letter after "@" picks the text in either case: C inserts the raw content "fS", R or a
    // word beginning with it asks for the norm text, and no suffix or an unknown one such as "x"
    // gives the long text.
    for (const TCase& c : cases) {
        // Without the reset, a case that asks for no translation would still see the kind left by
        // the case before it.
        soil.LastTranslate = {};
        QString result;
        bool changed = false;
        layout.Graphic->QView_ReplaceSelectorContent(c.Text, false, result, changed);
        EXPECT_EQ(result, c.Expected) << c.Text.toStdString();
        EXPECT_EQ(changed, c.Changed) << c.Text.toStdString();
        EXPECT_EQ(soil.LastTranslate.What, c.Kind) << c.Text.toStdString();
        if (c.Kind != TWB_WhatText::UserDef) {
            // Checked only where a translation was expected, since otherwise the record holds
            // nothing but its reset state.
            EXPECT_EQ(soil.LastTranslate.TranslateLanguage, 0);
        }
    }
    // In an RTF text the macro is found in its document text and replaced there.
    TBorlexRTF rtf;
    rtf.SetPlainText(u"Soil: $%SELECTORCONTENT:Soil$ here"_s);
    QString rtfResult;
    bool rtfChanged = false;
    // The flag says that the text is RTF. The result is RTF again, so it is turned into plain text
    // before it is compared.
    layout.Graphic->QView_ReplaceSelectorContent(rtf.RTFString(), true, rtfResult, rtfChanged);
    EXPECT_TRUE(rtfChanged);
    EXPECT_EQ(RTFToPlainText(rtfResult, false).trimmed(), u"Soil: Feinsand here"_s);
    // Without a live selection selector nothing is replaced.
    auto other = TW_Borlex::CreateRoot<TWClass_Graphic>();
    QString result;
    // Starts as true, so that false can only come from the call.
    bool changed = true;
    other->QView_ReplaceSelectorContent(u"$%SELECTORCONTENT:Soil$"_s, false, result, changed);
    EXPECT_FALSE(changed);
}

// --- Thumbnails ------------------------------------------------------------------------------------

namespace QuickViewSelectorsTestDetail {

// A page of the size with the page element of the output tests on it.
std::unique_ptr<TWClass_Graphic> ThumbLayout(int32_t width, int32_t height, QStringList* journal)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->Page()->GetPageParams()->SetPageSizeX(width);
    graphic->Page()->GetPageParams()->SetPageSizeY(height);
    auto* element = graphic->GraphicObjects()->AddClassToCollection<TTestPageElement>();
    // May be null, as in the size test; the element then draws without leaving a record.
    element->Journal = journal;
    element->Basic()->SetXPos(300);
    element->Basic()->SetYPos(300);
    element->Basic()->SetXWide(1200);
    element->Basic()->SetYWide(800);
    graphic->SetGRLPagesC();
    return graphic;
}

} // namespace QuickViewSelectorsTestDetail

TEST(QuickViewThumbnails, PageFitsTheBoxPlusTheMargin)
{
    struct TCase
    {
        int32_t Width;
        int32_t Height;
    };
    // A4 upright and across, A3 across, and a long strip.
    const TCase cases[] = {{2100, 2970}, {2970, 2100}, {4200, 2970}, {500, 9000}};
    for (const TCase& c : cases) {
        auto graphic = ThumbLayout(c.Width, c.Height, nullptr);
        // The box is 230 x 195, and the margin of 10 makes 240 x 205 at most. An upright A4 page
        // is limited by its height: 2100 * 195 / 2970 is about 138, so the thumbnail is about 148
        // x 205. Lying across, the width limits it instead, giving 240 and about 173.
        const TWRect fitted = graphic->GetFittedGraphicRect(5, 5, 235, 200);
        const QImage& thumb = graphic->QView_ThumbNeeded();
        EXPECT_EQ(thumb.width(), fitted.Right - fitted.Left + 10) << c.Width;
        EXPECT_EQ(thumb.height(), fitted.Bottom - fitted.Top + 10) << c.Width;
        EXPECT_TRUE(thumb.width() <= 240 && thumb.height() <= 205);
        // At least one side has to use the full box, so a thumbnail that is merely small enough
        // does not pass.
        EXPECT_TRUE(thumb.width() == 240 || thumb.height() == 205);
        EXPECT_EQ(thumb.format(), QImage::Format_RGB888);
    }
    auto a4 = ThumbLayout(2100, 2970, nullptr);
    const QImage& thumb = a4->QView_ThumbNeeded();
    EXPECT_EQ(thumb.height(), 205);
    EXPECT_TRUE(ImageMatchesReference(thumb, u"quickview_thumbnail_a4"_s));
}

TEST(QuickViewThumbnails, AStoredThumbnailShowsWithoutDrawing)
{
    QStringList journal;
    auto graphic = ThumbLayout(2100, 2970, &journal);
    EXPECT_FALSE(graphic->QView_HasStoredThumbNeeded());
    graphic->QView_MakeStoredThumb();
    EXPECT_TRUE(graphic->QView_HasStoredThumbNeeded());
    // A copy, because the graphic's own bitmap is cleared in the next step.
    const QImage drawn = *graphic->ThumbBitmap();
    // Drops the current thumbnail but leaves the stored one, from which the next request is
    // answered.
    graphic->QView_ClearThumb();
    // Making the stored thumbnail drew the page and left entries; only drawing from here on is to
    // count.
    journal.clear();
    const QImage& shown = graphic->QView_ThumbNeeded();
    EXPECT_TRUE(journal.isEmpty()) << journal.join(u", "_s).toStdString();
    EXPECT_EQ(shown, drawn);
    // Clearing it fully draws again.
    graphic->QView_ClearThumbFull();
    EXPECT_FALSE(graphic->QView_HasStoredThumbNeeded());
    // Called only for its effect: with the stored thumbnail gone as well, the page element has to
    // be drawn and writes to the journal.
    graphic->QView_ThumbNeeded();
    EXPECT_FALSE(journal.isEmpty());
}

TEST(QuickViewThumbnails, StoredThumbnailAndOfferedClassesSurviveSaveAndLoad)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"Thumb.WLO"_s);
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->QVClasses()->AddQVClass(1080);
    graphic->QVClasses()->AddQVClass(467);
    graphic->QVConfig()->SetComments(u"Title=Log"_s);
    graphic->QVConfig()->SetSaveQVWriteProtect(true);
    graphic->QView_MakeStoredThumb();
    const QImage drawn = *graphic->ThumbBitmap();
    graphic->SaveToFile(fileName);

    auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    loaded->LoadFromFileExt(fileName, nullptr);
    ASSERT_EQ(loaded->QVClasses()->Count(), 2);
    EXPECT_EQ(loaded->QVClasses()->QVClass(0)->QVClassID(), 1080);
    EXPECT_EQ(loaded->QVClasses()->QVClass(1)->QVClassID(), 467);
    EXPECT_EQ(loaded->QVConfig()->GetCommentParam(u"title"_s), u"Log"_s);
    EXPECT_TRUE(loaded->QVConfig()->SaveQVWriteProtect());
    ASSERT_TRUE(loaded->QView_HasStoredThumbNeeded());
    // Compares the pixels, so the thumbnail has to pass through the file without loss.
    EXPECT_EQ(loaded->QView_ThumbNeeded(), drawn);
    // Preparing makes no live selector that nothing handles, and marks the quick layout.
    loaded->QView_PrepareGraphic();
    // The two offered classes were loaded, but this graphic has neither the geothermal setting for
    // 1080 nor an element that handles 467.
    EXPECT_EQ(loaded->QVLiveSelectors()->Count(), 0);
    EXPECT_TRUE(loaded->IsQuickLayout());
}

TEST(QuickViewSelectors, LinkEditorListsTheSelectorsOfAnotherLayoutThatTakePortalParameters)
{
    QTemporaryDir folder;
    auto other = TW_Borlex::CreateRoot<TWClass_Graphic>();
    other->SetIsLayout(true);
    for (uint16_t number : {uint16_t(1080), uint16_t(491), uint16_t(467), uint16_t(65000)})
        other->QVClasses()->AddQVClass(number);
    other->SaveToFile(folder.filePath(u"Other.WLO"_s));
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Main.WLO is never written; only its path matters, as it gives the folder in which "Other" is
    // looked up.
    graphic->SetClassFileName(folder.filePath(u"Main.WLO"_s));
    QStringList items;
    QList<int32_t> images;
    graphic->QView_AddLayoutQVClassItems(u"Other"_s, items, images);
    // Of the four offered classes 491 and 65000 are left out; the other two keep their order, and
    // the number in brackets is the one a portal line may start with.
    EXPECT_EQ(items,
              (QStringList{LocalizedString(2753) + u" [1080]"_s, LocalizedString(3239) + u" [467]"_s}));
    // Runs parallel to the items: the same index belongs to the same selector.
    EXPECT_EQ(images, (QList<int32_t>{350, 80}));
    // The file exists under its plain name, but a path in place of the name is refused with an
    // error.
    EXPECT_THROW(graphic->QView_AddLayoutQVClassItems(u"../Other"_s, items, images), EBorlexError);
}

TEST(QuickViewPreparation, LayersSelectorIsHandledByALayerListWithQuickLayers)
{
    TFrameLayout layout;
    layout.Offer(1054);
    layout.Graphic->QView_RefreshClasses();
    EXPECT_EQ(layout.Graphic->QVLiveSelectors()->Count(), 0);
    TWClass_Layer* layer = layout.Graphic->Layers()->AddNewLayer(u"Quick"_s);
    layer->SetQuickSetting(true);
    // Handlers are looked for anew at each refresh, so a class dropped by the first one becomes
    // live once a layer with the quick setting exists.
    layout.Graphic->QView_RefreshClasses();
    ASSERT_EQ(layout.Graphic->QVLiveSelectors()->Count(), 1);
    TWClass_QVC_Elementar* selector = layout.Graphic->QVLiveSelectors()->Selector(0);
    EXPECT_NE(dynamic_cast<TWClass_QVC_Layers*>(selector), nullptr);
    // The handler is the layer list itself, neither the graphic nor an element of a frame.
    EXPECT_EQ(selector->GetFrameInfoHandler(), layout.Graphic->Layers());
    EXPECT_EQ(selector->HelpClassID(), 8775);
}
