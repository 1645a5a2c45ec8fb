// The pages of a coding standard, a property, a ground type and a property link in the
// configuration's tree, offscreen: what is typed key by key is stored by each page's rule, the
// tree node follows a new GUID or name, and the help picture shows the sample values.
#include "BorlexTestSupport.h"
#include "GroundDescriptionTestSupport.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_GroundType.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_Property.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_PropertyLink.h"
#include "geotechnics/ui/TWFRM_UGL_Conf_Standard.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GroundConfigurationFramesTestDetail {

// Swaps the four page classes into the frame-class registry for one test and puts the old registry
// back when it goes out of scope. Declare it before the panel: locals are destroyed in reverse
// order, so the panel is gone before the registry changes back.
class TConfigurationFrames
{
public:
    // The copy is taken in the initializer list, before the body registers a page, so FSaved holds
    // the registry as the test found it.
    TConfigurationFrames() : FSaved(FrameClassRegistry())
    {
        FrameClassRegistry().RegisterClass<TWClass_UGL_Conf_Standard, TWFRM_UGL_Conf_Standard>();
        FrameClassRegistry().RegisterClass<TWClass_UGL_Conf_Property, TWFRM_UGL_Conf_Property>();
        FrameClassRegistry().RegisterClass<TWClass_UGL_Conf_GroundType, TWFRM_UGL_Conf_GroundType>();
        FrameClassRegistry().RegisterClass<TWClass_UGL_Conf_PropertyLink, TWFRM_UGL_Conf_PropertyLink>();
    }
    // Assigns the saved copy back as a whole, which also drops whatever else was registered
    // meanwhile.
    ~TConfigurationFrames() { FrameClassRegistry() = FSaved; }
    // A copy would restore its own snapshot at its own time and could overwrite a newer registry,
    // so copying is off.
    TConfigurationFrames(const TConfigurationFrames&) = delete;
    TConfigurationFrames& operator=(const TConfigurationFrames&) = delete;

private:
    TBorlexFrameClasses FSaved;
};

// The configuration in the panel with the object's node selected; the page it shows.
template <class F> F* ShowNode(TBorlexClassEditPanel& panel, TW_Borlex* root, const TW_Borlex* node)
{
    // Size and show come first because the tests send keys and clicks to laid-out widgets; the
    // click points are worked out from a check box's height.
    panel.resize(700, 500);
    panel.show();
    panel.InitLink({}, false);
    panel.InitClassConnection(root);
    panel.SetEditMode(true);
    // One pass per level, so that children which appear only once their parent is open get opened
    // too. The search below can find only a node that has an item in the tree.
    for (int level = 0; level < 8; ++level)
        panel.PropertyTV()->expandAll();
    // With true the search also selects the node, which brings its page up; NodeCaption passes
    // false to look without moving the selection.
    if (!panel.PropertyTV()->SearchNodeByData(node, true))
        return nullptr;
    // Several frames can be active for one node. The first of type F is returned, and nullptr when
    // there is none, so callers assert before using the page.
    for (TBorlexCaptionPanel* caption : panel.FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(caption)))
            return frame;
    return nullptr;
}

// Sends real keys instead of calling setText, which in Qt does not emit textEdited. The edit is
// emptied first, so the page sees an empty text and then one change per character.
void TypeOver(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Looks the item up afresh at each call. A node without an item gives an empty string, which fails
// the comparison instead of crashing.
QString NodeCaption(TBorlexClassEditPanel& panel, const TW_Borlex* node)
{
    QTreeWidgetItem* item = panel.PropertyTV()->SearchNodeByData(node, false);
    return item ? item->text(0) : QString();
}

} // namespace GroundConfigurationFramesTestDetail

using namespace GroundConfigurationFramesTestDetail;

TEST(GroundConfigurationFrames, AStandardTakesItsNameCodeListsAndLanguage)
{
    TConfigurationFrames frames;
    std::unique_ptr<TWClass_UGL_Conf> configuration = MinimalGroundConfiguration();
    // The page works on this object itself, so the checks read the result straight from it. The
    // configuration owns it.
    TWClass_UGL_Conf_Standard* standard = configuration->UGL_Conf_Standards()->Item(0);
    // A language of no translation type: nothing chosen.
    standard->SetClassLanguage(9999);
    // Declared after the configuration, so the panel is destroyed while the objects it shows still
    // exist.
    TBorlexClassEditPanel panel;
    auto* page = ShowNode<TWFRM_UGL_Conf_Standard>(panel, configuration.get(), standard);
    ASSERT_NE(page, nullptr);
    // QComboBox reports -1 when no entry is current. The count below shows that the list was
    // filled all the same.
    EXPECT_EQ(page->ddl_Language()->currentIndex(), -1);
    EXPECT_GT(page->ddl_Language()->count(), 0);
    EXPECT_EQ(page->EDGUID()->Text(), u"1"_s);

    TypeOver(page->EDName(), u"BS 5930  "_s);
    // The two trailing blanks are not stored. The caption is the GUID in brackets, two blanks and
    // the name.
    EXPECT_EQ(standard->Name(), u"BS 5930"_s);
    EXPECT_EQ(NodeCaption(panel, standard), u"[1]  BS 5930"_s);
    // Code lists in upper case, at most 8 characters.
    TypeOver(page->EDDictIB(), u"brstintb9"_s);
    // Nine characters were typed: the letters turn to upper case and the ninth, the 9, is dropped
    // in the edit as well as in the object.
    EXPECT_EQ(page->EDDictIB()->text(), u"BRSTINTB"_s);
    EXPECT_EQ(standard->InterbeddedDictionary(), u"BRSTINTB"_s);
    TypeOver(page->EDDictUS(), u"units"_s);
    EXPECT_EQ(standard->UnitSymbolDictionary(), u"UNITS"_s);
    // A new GUID renames the node.
    TypeOver(page->EDGUID()->Editor(), u"7"_s);
    // Return finishes the entry of the number; the GUID and the caption are compared only after
    // it.
    QTest::keyClick(page->EDGUID()->Editor(), Qt::Key_Return);
    EXPECT_EQ(standard->GUID(), 7);
    EXPECT_EQ(NodeCaption(panel, standard), u"[7]  BS 5930"_s);
    // The language chosen by its entry.
    page->ddl_Language()->setFocus();
    QTest::keyClick(page->ddl_Language(), Qt::Key_Home);
    const QString first = page->ddl_Language()->itemText(0);
    // The entry's text ends in the language number in brackets. For "Name [12]" the part after the
    // last bracket is "12]", chopped(1) leaves "12" and toInt gives 12.
    EXPECT_EQ(standard->ClassLanguage(), first.mid(first.lastIndexOf(u'[') + 1).chopped(1).toInt());
    EXPECT_NE(standard->ClassLanguage(), 9999);

    // The GUID shows that the samples replaced the page's contents: it goes from 7 back to 1,
    // while the other two samples equal what was typed above.
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(page->EDName()->text(), u"BS 5930"_s);
    EXPECT_EQ(page->EDDictIB()->text(), u"BRSTINTB"_s);
    EXPECT_EQ(page->EDGUID()->Text(), u"1"_s);
}

// The property, the ground type and the link, each by its own rule (a table of the typed texts).
TEST(GroundConfigurationFrames, PropertiesGroundTypesAndLinksStoreWhatIsTyped)
{
    TConfigurationFrames frames;
    std::unique_ptr<TWClass_UGL_Conf> configuration = MinimalGroundConfiguration();
    TWClass_UGL_Conf_Standard* standard = configuration->UGL_Conf_Standards()->Item(0);
    TWClass_UGL_Conf_Property* property = standard->UGL_Conf_Properties()->Item(0);
    TWClass_UGL_Conf_GroundType* groundType = standard->UGL_Conf_GroundTypes()->Item(0);
    TWClass_UGL_Conf_PropertyLink* link = groundType->UGL_Conf_PropertyLinks()->Item(0);
    {
        // The panel lives only in this block, so it is gone before the next one opens on the same
        // configuration.
        TBorlexClassEditPanel panel;
        auto* page = ShowNode<TWFRM_UGL_Conf_Property>(panel, configuration.get(), property);
        ASSERT_NE(page, nullptr);
        // One typed text per row: the edit, the keys, the property's identifier for GetPVString
        // and the string it must then return.
        struct TCase
        {
            QLineEdit* Edit;
            QString Typed;
            uint8_t Ident;
            QString Stored;
        };
        // The rules differ. The name keeps its trailing blank, unlike a standard's; "brstpsty1"
        // loses its ninth character and is put in upper case; the delimiters lose only the outer
        // blanks.
        const TCase cases[] = {
            {page->EDName(), u"Soil type "_s, TWClass_UGL_Conf_Property::PropName, u"Soil type "_s},
            {page->EDDictionary(), u"brstpsty1"_s, TWClass_UGL_Conf_Property::PropDictionary, u"BRSTPSTY"_s},
            {page->EDDelis(), u" ,-()+ "_s, TWClass_UGL_Conf_Property::PropDelimiters, u",-()+"_s},
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Typed.toStdString());
            TypeOver(c.Edit, c.Typed);
            EXPECT_EQ(property->GetPVString(c.Ident), c.Stored);
        }
        // A new GUID does not move the links that name the old one.
        TypeOver(page->EDGUID()->Editor(), u"12"_s);
        QTest::keyClick(page->EDGUID()->Editor(), Qt::Key_Return);
        EXPECT_EQ(property->GUID(), 12);
        EXPECT_EQ(link->GUID(), 1);
        page->SetHelpCtrlClassMode(true);
        EXPECT_EQ(page->EDName()->text(), u"Principal Soil Type"_s);
        EXPECT_EQ(page->EDDelis()->text(), u",-()+"_s);
    }
    {
        TBorlexClassEditPanel panel;
        auto* page = ShowNode<TWFRM_UGL_Conf_GroundType>(panel, configuration.get(), groundType);
        ASSERT_NE(page, nullptr);
        TypeOver(page->EDCode(), u"cm"_s);
        EXPECT_EQ(groundType->Code(), u"cm"_s);
        TypeOver(page->EDMacro(), u" $1$ gr "_s);
        // The edit keeps the outer blanks and only the stored macro is trimmed. Trimming the edit
        // at each key would make the blank between "$1$" and "GR" impossible to type.
        EXPECT_EQ(page->EDMacro()->text(), u" $1$ GR "_s);
        EXPECT_EQ(groundType->GetPVString(TWClass_UGL_Conf_GroundType::PropClassNameDescriptionMacro),
                  u"$1$ GR"_s);
        TypeOver(page->EDName(), u"Clay"_s);
        EXPECT_EQ(groundType->Name(), u"Clay"_s);
        page->SetHelpCtrlClassMode(true);
        EXPECT_EQ(page->EDName()->text(), u"Fine Grained Cohesive Soil"_s);
        EXPECT_EQ(page->EDMacro()->text(), u"$1$"_s);
    }
    {
        TBorlexClassEditPanel panel;
        auto* page = ShowNode<TWFRM_UGL_Conf_PropertyLink>(panel, configuration.get(), link);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->CBSubReq()->text(), LocalizedString(5877) + u" ("_s + LocalizedString(2660) + u')');
        const bool wasRequired = link->SubRequired();
        // The point lies 4 pixels from the left edge at half height, on the box of the check mark.
        // The old state is read first, so the check holds for either starting value.
        QTest::mouseClick(page->CBSubReq(), Qt::LeftButton, {}, QPoint(4, page->CBSubReq()->height() / 2));
        EXPECT_EQ(link->SubRequired(), !wasRequired);
        const bool wasVisible = link->MainVisible();
        QTest::mouseClick(page->CBMainVis(), Qt::LeftButton, {}, QPoint(4, page->CBMainVis()->height() / 2));
        EXPECT_EQ(link->MainVisible(), !wasVisible);
        page->SetHelpCtrlClassMode(true);
        EXPECT_TRUE(page->CBMainVis()->isChecked());
        EXPECT_TRUE(page->CBMainReq()->isChecked());
    }
}
