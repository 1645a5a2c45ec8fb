/*
 * Builds a drawn borehole log with a well column and a sample column, and drives its property
 * pages through real key events. Constructing TColumns installs a recording sign library, builds
 * graphic, frame, optional borehole and both columns in that order; the destructor unbinds the
 * host and puts the former library back. Tests open a page for one parameter object, type into its
 * fields with TypeInto and read the reported change codes with Codes. Both of these rely on the Qt
 * event loop being run before results are read, which Open and TypeInto do themselves.
 */
#include "WellSamplePagesFixture.h"

#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "foundation/errors/EBorlexError.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/ui/TWFRM_WellSamplePage.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace WellSamplePagesFixture {

void TQuietLibraries::LoadSignLib(const QString& name, bool /*ignoreException*/)
{
    // The name is recorded before the throw, so Loaded also lists libraries whose loading failed.
    Loaded.push_back(name);
    if (Fail)
        throw EBorlexError::CreateStr(u"The sign library "_s + name + u" cannot be read."_s);
}

QString SampleKindField()
{
    return u"SAMPLETYPE"_s;
}

// A borehole with samples (BHSAMPLE, the sample kind its primary sign field), pipes and two
// versions of its well construction, "Rebuilt" [2] and "Original" [1].
std::unique_ptr<TWClass_BorlexObject> WellAndSamples()
{
    auto object = TestBorehole();
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"WVTITLE"_s, 26, u"ASBVTI"_s, QString());
    definitions.CheckObjectTypeStructures();
    TWClass_FieldDefs* fields = object->TABLES_FindStructure(u"BHSAMPLE"_s)->FieldDefs();
    TWClass_FieldDef* kind = fields->FieldDef(fields->FindFieldIndex(SampleKindField()));
    // Option bit 2: the field gives the primary sign.
    kind->SetField_Opt(kind->Field_Opt() | (1u << 2));
    TWClass_Table& titles = *object->TABLES_TableNeeded(u"WVTITLE"_s);
    AddTestRecord(titles, {QString(), QString(), u"2"_s, u"Rebuilt"_s});
    AddTestRecord(titles, {QString(), QString(), u"1"_s, u"Original"_s});
    object->RUNTIME_PrepareTempTables();
    return object;
}

TColumns::TColumns(bool withObject)
{
    RegisterFrameClasses();
    // The former library is kept because the installed one is a member of this object and must not
    // stay installed after it dies.
    PreviousLibraries = IBorlexSignLibraries::Install(&Libraries);
    Graphic = TW_FakeGraphic::Create();
    Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    Frame->Scale()->SetAutoScale(false);
    Frame->Scale()->SetScale(100);
    if (withObject) {
        Frame->ObjectCount = 1;
        auto object = WellAndSamples();
        // The plain pointer is taken here because release() further down leaves the local owner
        // empty.
        Object = object.get();
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(object.release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
    }
    Well = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawWell>());
    Well->SetElementPosition(100, 100, 300, 1200);
    Samples = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSamples>());
    Samples->SetElementPosition(400, 100, 300, 1200);
}

TColumns::~TColumns()
{
    // The page is unbound while the columns still exist; members are destroyed only after this
    // body has run.
    Host.Handler.SetPropertyObject(nullptr);
    IBorlexSignLibraries::Install(PreviousLibraries);
}

TWFRM_WellSamplePage* TColumns::Open(TW_Borlex* object)
{
    Host.Handler.SetPropertyObject(object);
    QApplication::processEvents();
    return dynamic_cast<TWFRM_WellSamplePage*>(Host.Frame(0));
}

std::vector<uint16_t> TColumns::Codes() const
{
    std::vector<uint16_t> codes;
    // Notes holds other notifications too; only property changes count, in the order they were
    // reported.
    for (const auto& [notification, param, sender] : Host.Notes)
        if (notification == fnt_PropertyChange)
            codes.push_back(param);
    return codes;
}

void TypeInto(QWidget* field, const QString& text)
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (auto* spin = dynamic_cast<TBorlexSpinEdit*>(field))
        edit = spin->Editor();
    // A combo box that is not editable has no line edit, so the function then returns without
    // typing.
    if (auto* combo = qobject_cast<QComboBox*>(field))
        edit = combo->lineEdit();
    if (!edit)
        return;
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text would send no key at all, so Backspace deletes the selected content
    // instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace WellSamplePagesFixture
