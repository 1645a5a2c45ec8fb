#include "../ProjectDatabaseTestSupport.h"
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "RegisteredDatabaseTestSupport.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUserRestriction.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "database/ui/DatabaseFrameRegistration.h"
#include "database/ui/TWFRM_BorlexUser.h"
#include "database/ui/TWFRM_BorlexUserRestriction.h"
#include "database/ui/TWFRM_BorlexUserZIROConfig.h"
#include "database/ui/TWFRM_BorlexUsersConfig.h"
#include "database/ui/TWfrm_UnitSystem.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWFRM_Collection.h"
#include "measurements/model/TWFrame_MeasurementDataTypeDB.h"
#include "measurements/model/TWFrame_MeasurementParameterGroupsDB.h"
#include "measurements/model/TWFrame_MeasurementDataTypesDB.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TWFRM_ObjectTypeVersionOptionSet.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace DatabaseFramesTestDetail {

// A frame of the registry on the object, filled as the framework fills it.
template <class TFrame> struct TFrameOn
{
    QWidget Owner;
    TFrame* Frame;

    explicit TFrameOn(TW_Borlex* object)
    {
        Owner.resize(400, 300);
        Frame = static_cast<TFrame*>(FrameClassOf<TFrame>().Create(&Owner));
        Owner.show();
        Frame->SetPropertyClassObject(object, nullptr);
        Frame->RunSetupEdits();
    }
};

// The users configuration with two users, as the configuration file holds it.
std::unique_ptr<TWClass_BorlexUsersConfig> UsersConfig()
{
    auto config = TW_Borlex::CreateRoot<TWClass_BorlexUsersConfig>();
    TWClass_BorlexUsers* users = config->BorlexUsers();
    auto* anna = users->AddClassToCollection<TWClass_BorlexUser>();
    anna->SetUserDisplayName(u"Anna"_s);
    anna->SetDBLoginName(u"ANNA_DB"_s);
    anna->SetSYSLoginName(u"anna"_s);
    auto* ben = users->AddClassToCollection<TWClass_BorlexUser>();
    ben->SetUserDisplayName(u"Ben"_s);
    return config;
}

} // namespace DatabaseFramesTestDetail

using namespace DatabaseFramesTestDetail;

namespace DatabaseFramesTestDetail {

// Fresh objects of every class this layer's frames edit, inside the lists they live in (users
// below a configuration, a user-defined unit system in the holder), so that the frames see their
// real surroundings.
struct TFreshObjects
{
    std::unique_ptr<TWClass_BorlexUsersConfig> Config = UsersConfig();
    std::unique_ptr<TWClass_UnitSystemsHolder> Holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();

    TFreshObjects()
    {
        Holder->InitPreDefinedUnitSystems();
        auto* unitSystem = Holder->UnitSystems()->AddClassToCollection<TWClass_UnitSystem>();
        unitSystem->Name()->SetString(gstr_english, u"Site"_s);
        unitSystem->SetCreatedBy(u"Surveyor"_s);
    }

    TW_Borlex* Of(const TW_MetaClass& cls) const
    {
        TWClass_BorlexUser* user = Config->BorlexUsers()->User(0);
        for (TW_Borlex* candidate : std::initializer_list<TW_Borlex*>{
                 Config.get(), Config->BorlexUsers(), user, user->ZIROConfig(), user->LayoutConfig(),
                 Holder->UnitSystems(), Holder->UnitSystems()->UnitSystem(3)}) {
            if (&candidate->ClassType() == &cls)
                return candidate;
        }
        return nullptr;
    }
};

// A frame of the row on the object, filled as the framework fills it.
struct TRegisteredFrame
{
    QWidget Owner;
    TW3PropertyFrame* Frame;

    TRegisteredFrame(const TBorlexFrameClass& row, TW_Borlex* object)
    {
        Owner.resize(420, 320);
        Frame = row.TheFrame->Create(&Owner);
        Owner.show();
        Frame->SetPropertyClassObject(object, nullptr);
        Frame->RunSetupEdits();
        QApplication::processEvents();
    }

    // The enabled input controls tied to a property ident, in creation order.
    QList<QWidget*> IdentControls() const
    {
        QList<QWidget*> controls;
        for (QWidget* child : Frame->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(child) || qobject_cast<QCheckBox*>(child) ||
                               qobject_cast<QPlainTextEdit*>(child);
            if (input && child->isEnabled() && TW3PropertyFrame::ControlIdent(child) > 0)
                controls.append(child);
        }
        return controls;
    }
};

// What the user does to a control: another text, the other state.
void ChangeControl(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(edit->text() + u"Zed"_s);
    else if (auto* box = qobject_cast<QCheckBox*>(control))
        box->setChecked(!box->isChecked());
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setPlainText(memo->toPlainText() + u"\nZed=1"_s);
}

} // namespace DatabaseFramesTestDetail

// Every frame this layer registers opens on a fresh object of its class without writing anything,
// and each of its controls writes back its own property and nothing else.
TEST(DatabaseFrames, EveryRegisteredFrameWritesOnlyWhatChanged)
{
    TBorlexFrameClasses registry;
    RegisterDatabaseFrameClasses(registry);
    ASSERT_EQ(registry.Entries().size(), 10u);
    // Allowing layout editing allows the overview too.
    const auto alsoChanged = [](const TW_Borlex& object, int ident) {
        return object.InheritsFrom(TWClass_BorlexUserRestriction::StaticClass()) &&
               ident == TWClass_BorlexUserRestriction::PropEnableGRFMain;
    };
    for (const TBorlexFrameClass& row : registry.Entries()) {
        SCOPED_TRACE(row.TheFrame->Name);
        // The data type manager and the pages of one of its data types and of its parameters edit no
        // object of their own but the database they are opened on; their tests drive them from the
        // command.
        if (row.TheType == &TWFrame_MeasurementDataTypesDB::StaticClass() ||
            row.TheType == &TWFrame_MeasurementDataTypeDB::StaticClass() ||
            row.TheType == &TWFrame_MeasurementParameterGroupsDB::StaticClass())
            continue;
        TFreshObjects objects;
        TW_Borlex* object = objects.Of(*row.TheType);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(registry.FindClass(object, nullptr), row.TheFrame);
        const std::unique_ptr<TW_Borlex> before = object->CreateRootClassCopy();
        TRegisteredFrame frame(row, object);
        EXPECT_TRUE(object->Compare_ClassIdenticalWith(before.get())) << "filling wrote";
        EXPECT_TRUE(frame.Frame->FrameIsValid(false));

        const qsizetype controls = frame.IdentControls().size();
        for (qsizetype i = 0; i < controls; ++i) {
            TFreshObjects fresh;
            TW_Borlex* target = fresh.Of(*row.TheType);
            const std::unique_ptr<TW_Borlex> original = target->CreateRootClassCopy();
            TRegisteredFrame changed(row, target);
            QWidget* control = changed.IdentControls().at(i);
            const int ident = TW3PropertyFrame::ControlIdent(control);
            SCOPED_TRACE(control->objectName().toStdString());
            ChangeControl(control);
            QStringList idents;
            target->Compare_ClassPropertiesDifferent(original.get(), idents);
            idents.removeDuplicates();
            if (target->GetProperty(static_cast<uint8_t>(ident))) {
                // Layout editing may also switch the overview on (when it was off).
                if (alsoChanged(*target, ident) &&
                    !original->GetPVBoolean(TWClass_BorlexUserRestriction::PropEnableGRFWLL))
                    idents.removeAll(QString::number(TWClass_BorlexUserRestriction::PropEnableGRFWLL));
                EXPECT_EQ(idents, QStringList{QString::number(ident)});
            } else {
                // A child (names in languages, parameter lines): the properties stay, the child changed.
                EXPECT_TRUE(idents.isEmpty()) << idents.join(u',').toStdString();
                EXPECT_FALSE(target->Compare_ClassIdenticalWith(original.get()));
            }
        }
    }
}

TEST(DatabaseFrames, RegisteredAtStartUp)
{
    RegisterFrameClasses();
    auto config = UsersConfig();
    EXPECT_EQ(FrameClassRegistry().FindClass(config->BorlexUsers()->User(0), nullptr),
              &FrameClassOf<TWFRM_BorlexUser>());
    EXPECT_EQ(FrameClassRegistry().FindClass(config->BorlexUsers(), nullptr),
              &FrameClassOf<TWFRM_Collection>());
}

namespace DatabaseFramesTestDetail {

// The configuration root over a main INI file of the test (system-edit mode as the text says).
class TConfigurationScope
{
public:
    explicit TConfigurationScope(const QString& iniText)
    {
        EXPECT_TRUE(ConfigureFromMainIni(FDir.path(), iniText));
    }
    ~TConfigurationScope() { FreeConfiguration(); }
    TConfigurationScope(const TConfigurationScope&) = delete;
    TConfigurationScope& operator=(const TConfigurationScope&) = delete;

private:
    QTemporaryDir FDir;
};

} // namespace DatabaseFramesTestDetail

// The switch stores the setting and brings the restriction nodes below the users, or takes them
// away; the label names the login the restrictions look for.
TEST(UsersFrames, ConfigurationSwitchShowsTheRestrictions)
{
    RegisterFrameClasses();
    auto config = UsersConfig();
    TPropertyFrameHost host(QSize(760, 480), 220);
    host.Handler.SetPropertyObject(config.get());
    auto* frame = dynamic_cast<TWFRM_BorlexUsersConfig*>(
        TBorlexFrameHandler::FrameOf(host.Handler.ActivePropertyFrames().at(0)));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->lbl_CurrentWorkstationUser()->text(),
              LocalizedStringColon(8762) + u' ' + GetWindowsUserName());
    EXPECT_EQ(frame->cbx_UseAdditionalUserRights()->text(), LocalizedString(8757));
    EXPECT_FALSE(frame->cbx_UseAdditionalUserRights()->isChecked());
    const QString restrictions = LocalizedString(8758);
    host.Tree->expandAll();
    EXPECT_EQ(host.NodeTexts().count(restrictions), 0);

    frame->cbx_UseAdditionalUserRights()->setChecked(true);
    EXPECT_TRUE(config->UseAdditionalUserRights());
    host.Tree->expandAll();
    EXPECT_EQ(host.NodeTexts().count(restrictions), 2) << host.NodeTexts().join(u", "_s).toStdString();
    frame->cbx_UseAdditionalUserRights()->setChecked(false);
    EXPECT_FALSE(config->UseAdditionalUserRights());
    host.Tree->expandAll();
    EXPECT_EQ(host.NodeTexts().count(restrictions), 0);
}

// Each entry is stored trimmed unless another user of the list has it already (ignoring case):
// then message 1036 and the old value return. An empty login is never a duplicate, an empty
// display name is.
TEST(UsersFrames, UserEntriesAreTrimmedAndRefusedWhenTaken)
{
    struct TCase
    {
        const char* Name;
        TBorlexEdit* (TWFRM_BorlexUser::*Edit)() const;
        uint8_t Ident;
        QString Typed;
        QString Stored;
        bool Refused;
    };
    const TCase cases[] = {
        {"new name", &TWFRM_BorlexUser::EDName, TWClass_BorlexUser::PropUserDisplayName, u"  Cleo "_s,
         u"Cleo"_s, false},
        {"name of another user", &TWFRM_BorlexUser::EDName, TWClass_BorlexUser::PropUserDisplayName,
         u" ANNA"_s, u"Ben"_s, true},
        {"empty name like another", &TWFRM_BorlexUser::EDName, TWClass_BorlexUser::PropUserDisplayName,
         u"  "_s, u"Ben"_s, true},
        {"login of another user", &TWFRM_BorlexUser::EDDBLogin, TWClass_BorlexUser::PropDBLoginName,
         u"anna_db"_s, u"BEN_DB"_s, true},
        {"empty login like another", &TWFRM_BorlexUser::EDDBLogin, TWClass_BorlexUser::PropDBLoginName,
         u" "_s, QString(), false},
        {"workstation of another user", &TWFRM_BorlexUser::EDSysLogin, TWClass_BorlexUser::PropSYSLoginName,
         u"Anna "_s, u"ben"_s, true},
        {"new workstation", &TWFRM_BorlexUser::EDSysLogin, TWClass_BorlexUser::PropSYSLoginName, u" benny "_s,
         u"benny"_s, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto config = UsersConfig();
        TWClass_BorlexUsers* users = config->BorlexUsers();
        TWClass_BorlexUser* ben = users->User(1);
        ben->SetDBLoginName(u"BEN_DB"_s);
        ben->SetSYSLoginName(u"ben"_s);
        users->AddClassToCollection<TWClass_BorlexUser>(); // no name, no logins
        TMessageDialogRecorder dialogs;
        TFrameOn<TWFRM_BorlexUser> f(ben);
        EXPECT_EQ((f.Frame->*c.Edit)()->text(), ben->GetPVString(c.Ident));
        (f.Frame->*c.Edit)()->setText(c.Typed);
        EXPECT_EQ(ben->GetPVString(c.Ident), c.Stored);
        if (c.Refused) {
            ASSERT_EQ(dialogs.Texts().size(), 1);
            EXPECT_EQ(dialogs.Texts()[0], LocalizedStringFmt(1036, {c.Typed.trimmed()}));
            EXPECT_EQ((f.Frame->*c.Edit)()->text(), c.Stored);
        } else {
            EXPECT_TRUE(dialogs.Texts().isEmpty());
        }
        // The other entries are not touched.
        EXPECT_EQ(users->User(0)->UserDisplayName(), u"Anna"_s);
        EXPECT_EQ(users->User(0)->DBLoginName(), u"ANNA_DB"_s);
    }
}

TEST(UsersFrames, UserLabelsAndCaptionFollowTheName)
{
    RegisterFrameClasses();
    auto config = UsersConfig();
    TWClass_BorlexUser* anna = config->BorlexUsers()->User(0);
    TPropertyFrameHost host(QSize(760, 480), 220);
    host.Handler.SetPropertyObject(anna);
    auto* frame = dynamic_cast<TWFRM_BorlexUser*>(
        TBorlexFrameHandler::FrameOf(host.Handler.ActivePropertyFrames().at(0)));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBName()->text(), LocalizedStringColon(2051));
    EXPECT_EQ(frame->LBDBLogin()->text(), LocalizedString(3001) + u' ' + LocalizedStringColon(2324));
    EXPECT_EQ(frame->LBSysLogin()->text(), LocalizedString(3001) + u' ' + LocalizedStringColon(4209) + u" (" +
                                               LocalizedStringColon(4223) + u' ' + GetWindowsUserName() +
                                               u')');
    frame->EDName()->setText(u"Annabel "_s);
    EXPECT_EQ(anna->UserDisplayName(), u"Annabel"_s);
    EXPECT_TRUE(host.NodeTexts().contains(u"Annabel"_s)) << host.NodeTexts().join(u", "_s).toStdString();
}

// The portal password is shown masked and stored only scrambled; the parameter lines are stored
// as lines without the blank ones at the ends.
TEST(UsersFrames, WebPortalPasswordAndParameters)
{
    auto config = UsersConfig();
    TWClass_BorlexUserZIROConfig* portal = config->BorlexUsers()->User(0)->ZIROConfig();
    portal->SetDecodedZIROPassword(u"secret"_s);
    portal->ZIROParams()->SetText(u"Map=1\r\nLayer=roads\r\n"_s);
    const QString storedBefore = portal->ZIROPassword();
    TFrameOn<TWFRM_BorlexUserZIROConfig> f(portal);
    EXPECT_EQ(f.Frame->EDPassword()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.Frame->EDPassword()->text(), u"secret"_s);
    EXPECT_EQ(f.Frame->EDParams()->toPlainText(), u"Map=1\nLayer=roads"_s);
    EXPECT_EQ(portal->ZIROPassword(), storedBefore) << "filling writes nothing";

    f.Frame->EDPassword()->setText(u"  n3w-pass "_s);
    EXPECT_EQ(portal->DecodedZIROPassword(), u"n3w-pass"_s);
    EXPECT_FALSE(portal->ZIROPassword().contains(u"n3w-pass"_s));
    f.Frame->EDParams()->setPlainText(u"\nA=1\nB=two\n\n"_s);
    EXPECT_EQ(portal->ZIROParams()->Text(), u"A=1\r\nB=two\r\n"_s);
    EXPECT_EQ(portal->AssignZIROParams(u"$%webportalpassword$/$%B$"_s), u"n3w-pass/two"_s);
}

// Layout editing allowed allows the overview too; in system-edit mode the overview box is then
// locked.
TEST(UsersFrames, RestrictionLayoutEditingIncludesOverview)
{
    for (const bool systemEdit : {true, false}) {
        SCOPED_TRACE(systemEdit);
        TConfigurationScope configuration(systemEdit ? u"[System]\n"_s : u"[System]\nSysObjChange=0\n"_s);
        auto config = UsersConfig();
        TWClass_BorlexUserRestriction* restriction = config->BorlexUsers()->User(0)->LayoutConfig();
        restriction->SetEnableGRFWLL(false);
        TFrameOn<TWFRM_BorlexUserRestriction> f(restriction);
        EXPECT_EQ(f.Frame->grp_allow()->title(), LocalizedStringColon(8761));
        EXPECT_EQ(f.Frame->cbx_EnableDBConnectionCreate()->text(), LocalizedString(7672));
        EXPECT_FALSE(f.Frame->cbx_EnableGRFMain()->isChecked());
        EXPECT_FALSE(f.Frame->cbx_EnableGRFWLL()->isChecked());
        EXPECT_TRUE(f.Frame->cbx_EnableGRFWLL()->isEnabled());

        f.Frame->cbx_EnableGRFMain()->setChecked(true);
        EXPECT_TRUE(restriction->EnableGRFMain());
        EXPECT_TRUE(restriction->GetPVBoolean(TWClass_BorlexUserRestriction::PropEnableGRFWLL));
        EXPECT_TRUE(f.Frame->cbx_EnableGRFWLL()->isChecked());
        EXPECT_EQ(f.Frame->cbx_EnableGRFWLL()->isEnabled(), !systemEdit);
        EXPECT_FALSE(restriction->EnableDBConnectionCreate());

        f.Frame->cbx_EnableDBConnectionCreate()->setChecked(true);
        EXPECT_TRUE(restriction->EnableDBConnectionCreate());
        f.Frame->cbx_EnableGRFMain()->setChecked(false);
        EXPECT_FALSE(restriction->EnableGRFMain());
        EXPECT_TRUE(f.Frame->cbx_EnableGRFWLL()->isEnabled());
        EXPECT_TRUE(restriction->EnableGRFWLL()) << "the overview stays allowed";
    }
}

namespace DatabaseFramesTestDetail {

// The unit systems as the program holds them, with one user-defined unit system and the system
// object-type definitions, whose one field assigns a unit to the GUIDs listed.
struct TUnitSystemsFixture
{
    std::unique_ptr<TWClass_UnitSystemsHolder> Holder = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>();
    TWClass_UnitSystem* User = nullptr;

    explicit TUnitSystemsFixture(bool userMapped)
    {
        Holder->InitPreDefinedUnitSystems();
        User = Holder->UnitSystems()->AddClassToCollection<TWClass_UnitSystem>();
        User->Name()->SetString(gstr_english, u"Site"_s);
        User->SetCreatedBy(u"Surveyor"_s);
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        TWClass_TableStructure* table = AddTestTable(*definitions, QString(), u"HEAD"_s, 1);
        TWClass_FieldDef* field = table->FieldDefs()->FieldDef(table->FieldDefs()->Count() - 1);
        auto* view = field->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>();
        view->SetUnitSymbol(u"cm"_s);
        view->UnitSystems()->AddString(QString::fromUtf16(MetricUnitSystemGUID));
        if (userMapped)
            view->UnitSystems()->AddString(User->GetGUID());
        SetSystemObjectTypeDefinitions(std::move(definitions));
    }
    ~TUnitSystemsFixture() { FreeSystemObjectTypeDefinitions(); }
    TUnitSystemsFixture(const TUnitSystemsFixture&) = delete;
    TUnitSystemsFixture& operator=(const TUnitSystemsFixture&) = delete;
};

} // namespace DatabaseFramesTestDetail

// The predefined unit systems are shown read-only and without the warning; a user-defined one
// shows the warning only while no field uses it.
TEST(UnitSystemFrame, PredefinedReadOnlyAndWarningOnlyWhenUnmapped)
{
    struct TCase
    {
        const char* Name;
        qsizetype Index;
        bool UserMapped;
        bool Editable;
        bool Warning;
    };
    const TCase cases[] = {
        {"not selected", 0, false, false, false},       {"metric", 1, false, false, false},
        {"US customary", 2, false, false, false},       {"user-defined, unmapped", 3, false, true, true},
        {"user-defined, mapped", 3, true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TUnitSystemsFixture fixture(c.UserMapped);
        TWClass_UnitSystem* unitSystem = fixture.Holder->UnitSystems()->UnitSystem(c.Index);
        ASSERT_NE(unitSystem, nullptr);
        EXPECT_EQ(unitSystem->IsMapped(), c.Index == 1 || c.UserMapped);
        TFrameOn<TWfrm_UnitSystem> f(unitSystem);
        EXPECT_EQ(f.Frame->tbx_Name()->text(), unitSystem->CurrentName());
        EXPECT_EQ(f.Frame->tbx_CreatedBy()->text(), unitSystem->CreatedBy());
        EXPECT_EQ(f.Frame->tbx_Name()->isEnabled(), c.Editable);
        EXPECT_EQ(f.Frame->tbx_Name()->isReadOnly(), !c.Editable);
        EXPECT_EQ(f.Frame->tbx_CreatedBy()->isEnabled(), c.Editable);
        EXPECT_EQ(f.Frame->pan_Top()->isVisibleTo(f.Frame), c.Warning);
        // Without the warning the frame is shorter by the panel's height.
        EXPECT_EQ(f.Frame->DesignHeight(), c.Warning ? 52 + 94 : 94);
        EXPECT_EQ(f.Frame->tbx_Name()->y(), c.Warning ? 52 + 22 : 22);
        if (c.Warning) {
            EXPECT_EQ(f.Frame->lbl_Warning()->text(), LocalizedString(8716) + u' ' + LocalizedString(8717));
        }
    }
}

// One frame shown on a predefined unit system and then on an unmapped user-defined one: the
// warning comes back with the frame's height.
TEST(UnitSystemFrame, WarningFollowsTheObjectShown)
{
    TUnitSystemsFixture fixture(false);
    TFrameOn<TWfrm_UnitSystem> f(fixture.Holder->UnitSystems()->UnitSystem(1));
    EXPECT_FALSE(f.Frame->pan_Top()->isVisibleTo(f.Frame));
    EXPECT_EQ(f.Frame->DesignHeight(), 94);
    f.Frame->SetPropertyClassObject(fixture.User, nullptr);
    f.Frame->RunSetupEdits();
    EXPECT_TRUE(f.Frame->pan_Top()->isVisibleTo(f.Frame));
    EXPECT_EQ(f.Frame->DesignHeight(), 52 + 94);
    EXPECT_EQ(f.Frame->tbx_Name()->y(), 52 + 22);
    EXPECT_TRUE(f.Frame->tbx_Name()->isEnabled());
    EXPECT_EQ(f.Frame->tbx_Name()->text(), u"Site"_s);
}

// The creator's entry is marked: empty with 7993, "Borlex" on a user-defined unit system with 8715
// (and the frame refuses it), anything else accepted. The predefined unit systems keep "Borlex".
TEST(UnitSystemFrame, CreatorEntryIsMarked)
{
    struct TCase
    {
        QString Typed;
        int32_t Image;
        uint16_t Hint;
    };
    const TCase cases[] = {
        {u"Surveyor Ltd"_s, 364, 0}, {u"   "_s, 93, 7993},     {u"BORLEX"_s, 93, 8715},
        {u"borlex"_s, 93, 8715},     {u"Borlex AG"_s, 364, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        TUnitSystemsFixture fixture(false);
        TFrameOn<TWfrm_UnitSystem> f(fixture.User);
        EXPECT_EQ(f.Frame->CreatedByImageIndex(), 364);
        f.Frame->tbx_CreatedBy()->setText(c.Typed);
        EXPECT_EQ(fixture.User->CreatedBy(), c.Typed) << "stored as typed";
        EXPECT_EQ(f.Frame->CreatedByImageIndex(), c.Image);
        EXPECT_EQ(f.Frame->CreatedByHint(), c.Hint ? LocalizedString(c.Hint) : QString());
        TMessageDialogRecorder dialogs;
        EXPECT_EQ(f.Frame->FrameIsValid(true), c.Hint == 0);
        EXPECT_EQ(dialogs.Texts(), c.Hint ? QStringList{LocalizedString(c.Hint)} : QStringList());
    }
    TUnitSystemsFixture fixture(false);
    TFrameOn<TWfrm_UnitSystem> metric(fixture.Holder->UnitSystems()->UnitSystem(1));
    EXPECT_EQ(metric.Frame->tbx_CreatedBy()->text(), u"Borlex"_s);
    EXPECT_EQ(metric.Frame->CreatedByImageIndex(), 364);
    EXPECT_TRUE(metric.Frame->FrameIsValid(false));
}

// Typing sets the name of the user-interface language only; the button opens the translations
// dialog below the edit on every language's name, and is disabled with its hint while the program
// has no such dialog.
TEST(UnitSystemFrame, NameOfTheUserLanguageAndTranslations)
{
    TUnitSystemsFixture fixture(false);
    fixture.User->Name()->SetString(gstr_german, u"Baustelle"_s);
    {
        const TLocalizeStringsDialogHook none = SetLocalizeStringsDialogHook({});
        TFrameOn<TWfrm_UnitSystem> without(fixture.User);
        SetLocalizeStringsDialogHook(none);
        EXPECT_FALSE(without.Frame->tbx_Name()->Button()->isEnabled());
        EXPECT_EQ(without.Frame->tbx_Name()->Button()->toolTip(), LocalizedString(10250));
    }

    QString caption;
    QPoint at;
    TWClass_LocalizeStrings* edited = nullptr;
    const TLocalizeStringsDialogHook old = SetLocalizeStringsDialogHook(
        [&](TWClass_LocalizeStrings* strings, const QString& text, const QPoint& point) {
            caption = text;
            at = point;
            edited = strings;
            strings->SetString(gstr_english, u"Site South"_s);
            return true;
        });
    TFrameOn<TWfrm_UnitSystem> f(fixture.User);
    f.Frame->tbx_Name()->setText(u" Site North "_s);
    EXPECT_EQ(fixture.User->Name()->GetString(gstr_english), u"Site North"_s);
    EXPECT_EQ(fixture.User->Name()->GetString(gstr_german), u"Baustelle"_s);
    ASSERT_TRUE(f.Frame->tbx_Name()->Button()->isEnabled());
    f.Frame->tbx_Name()->Button()->trigger();
    SetLocalizeStringsDialogHook(old);
    EXPECT_EQ(caption, LocalizedString(1880));
    EXPECT_EQ(edited, fixture.User->Name());
    EXPECT_EQ(at, f.Frame->tbx_Name()->mapToGlobal(QPoint(5, f.Frame->tbx_Name()->height() + 5)));
    EXPECT_EQ(f.Frame->tbx_Name()->text(), u"Site South"_s);
    EXPECT_EQ(fixture.User->CreatedBy(), u"Surveyor"_s);
}
