#include "BorlexTestSupport.h"
#include "MaskTestSupport.h"

#include "editor/masks/TW_InputMaskList.h"
#include "editor/masks/TW_InputMaskLists.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskRegistrationItem.h"
#include "editor/masks/TW_InputMaskRegistrationItems.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_UserRights.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MaskTestSupport;

namespace MaskRegistrationTest {

QStringList Lines(const TBorlexStringList& list)
{
    QStringList lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.append(list[i]);
    return lines;
}

class Registration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Masks = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
        Masks->SetSyslibFolder(Dir.path());
    }
    QString File(const QString& name) const { return Dir.filePath(name); }
    // Registers the mask and writes its file, with the categories.
    TWClass_InputMaskRegistrationItem* AddMask(const QString& descriptor, TBorlexMaskType type,
                                               bool primary = false, const QString& categories = QString(),
                                               bool withFile = true)
    {
        if (withFile) {
            auto mask = NewMask(u"stored"_s);
            mask->SetName(descriptor + u" name"_s);
            mask->SetMaskCategories(categories);
            mask->SaveBorlexClassToFile(File(descriptor + u".WBM"_s));
        }
        return Masks->AddRegistrationItem(descriptor, descriptor + u" name"_s, type, primary);
    }
    QStringList Listed(const QString& owner) const { return Masks->MaskDescriptors(owner); }

    QTemporaryDir Dir;
    std::unique_ptr<TWClass_InputMaskRegistration> Masks;
};

TEST_F(Registration, FileStartsWithItsHeaderAndLoadsBack)
{
    AddMask(u"M1"_s, gmaskt_GeneralData, true);
    Masks->AddToMaskLists(u"OT1"_s, u"M1"_s);
    Masks->SaveInputMaskRegistration(Dir.path());
    const QByteArray bytes = ReadFileBytes(File(u"MSKREG.SYS"_s));
    EXPECT_TRUE(bytes.startsWith(QByteArray(HexBytes("23 08 0F 00") + QByteArray("Borlex20-MSKREG") +
                                            HexBytes("02 00 01 00 A8 03 02 00 00 00"))));
    auto loaded = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    loaded->LoadRegistrationFile(Dir.path());
    EXPECT_FALSE(loaded->LoadFailed());
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Masks.get()));
    ASSERT_NE(loaded->GetRegistrationItemByDescriptor(u"m1"_s), nullptr);
    EXPECT_TRUE(loaded->GetRegistrationItemByDescriptor(u"m1"_s)->IsPrimaryMask());
    EXPECT_EQ(loaded->FindMaskLink(u"M1"_s), u"OT1"_s);
}

TEST_F(Registration, AnOldOrDamagedFileIsRefusedAndNeverWrittenOver)
{
    Masks->SaveInputMaskRegistration(Dir.path());
    QByteArray old = ReadFileBytes(File(u"MSKREG.SYS"_s));
    old[19] = 1; // version 1.0
    WriteFileBytes(File(u"mskreg.sys"_s), old);
    QFile::remove(File(u"MSKREG.SYS"_s));

    // A header of version 1.0 sends the file to the legacy converter, which finds no legacy tree.
    auto loaded = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    QStringList lines;
    try {
        loaded->LoadRegistrationFile(Dir.path());
    } catch (const EBorlexError& e) {
        lines = e.Errors();
    }
    EXPECT_TRUE(lines.contains(LocalizedStringFmt(9554, {u"Borlex20-MSKREG"_s, 1, 0})))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(loaded->LoadFailed());
    EXPECT_EQ(loaded->RegistrationItems()->Count(), 0);
    EXPECT_EQ(ErrorNumberOf([&] { loaded->SaveInputMaskRegistration(Dir.path()); }), 9602);
    EXPECT_EQ(ReadFileBytes(File(u"mskreg.sys"_s)), old);
    EXPECT_FALSE(QFile::exists(File(u"MSKREG.SYS"_s)));

    // A missing file is no failure of the user's file: the empty registration may be saved.
    QTemporaryDir empty;
    auto fresh = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    EXPECT_EQ(ErrorNumberOf([&] { fresh->LoadRegistrationFile(empty.path()); }), 3692);
    EXPECT_FALSE(fresh->LoadFailed());
    EXPECT_NO_THROW(fresh->SaveInputMaskRegistration(empty.path()));
}

TEST_F(Registration, MaskNamesByKindAndCategory)
{
    AddMask(u"A"_s, gmaskt_GeneralData, false, u"KA4, SEP3"_s);
    AddMask(u"B"_s, gmaskt_GridData);
    AddMask(u"C"_s, gmaskt_GeneralData, false, u"KA4"_s, false); // no file
    AddMask(u"E"_s, gmaskt_GeneralData, false, u"SEP3"_s);
    for (const QString& mask : {u"A"_s, u"B"_s, u"C"_s, u"UNREGISTERED"_s, u"E"_s})
        Masks->AddToMaskLists(u"BOREHOLE"_s, mask);

    TBorlexStringList names;
    Masks->GetMaskNames(u"borehole"_s, gmaskt_GeneralData, names, QString());
    EXPECT_EQ(Lines(names), (QStringList{u"A name [A]"_s, u"C name [C]"_s, u"E name [E]"_s}));
    Masks->GetMaskNames(u"BOREHOLE"_s, gmaskt_GridData, names, QString());
    EXPECT_EQ(Lines(names), QStringList{u"B name [B]"_s});
    // With a category only masks that load are looked at.
    Masks->GetMaskNames(u"BOREHOLE"_s, gmaskt_GeneralData, names, u"ka4"_s);
    EXPECT_EQ(Lines(names), QStringList{u"A name [A]"_s});
    Masks->GetMaskNames(u"OTHER"_s, gmaskt_GeneralData, names, QString());
    EXPECT_TRUE(names.IsEmpty());
}

TEST_F(Registration, ThePrimaryMaskIsTheFirstPrimaryThatLoads)
{
    AddMask(u"P1"_s, gmaskt_GeneralData, true, QString(), false); // its file is missing
    AddMask(u"N1"_s, gmaskt_GeneralData, false);
    TWClass_InputMaskRegistrationItem* primary = AddMask(u"P2"_s, gmaskt_GeneralData, true);
    for (const QString& mask : {u"P1"_s, u"N1"_s, u"P2"_s})
        Masks->AddToMaskLists(u"OT"_s, mask);
    auto mask = NewMask(u"P2"_s);
    mask->SetName(u"Second primary"_s);
    TWClass_MaskItem_Edit* depth = AddEdit(*FirstPage(*mask), u"INVZEND"_s, VRealV);
    depth->EditValidFloat()->SetMaxDecimals(3);
    mask->SaveBorlexClassToFile(File(u"P2.WBM"_s));

    TWClass_Mask* found = Masks->PreparePrimaryMask(u"OT"_s, gmaskt_GeneralData, QString());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Descriptor(), primary->Descriptor());
    EXPECT_EQ(Masks->LastUsedMasks[gmaskt_GeneralData], u"P2"_s);
    EXPECT_EQ(Masks->GetCurrentMaskDisplayName(gmaskt_GeneralData), u"Second primary"_s);
    EXPECT_EQ(Masks->PrimaryMaskFieldDecimals(u"OT"_s, u"invzend"_s), 3);
    EXPECT_EQ(Masks->PrimaryMaskFieldDecimals(u"OT"_s, u"OTHER"_s), 0);
    EXPECT_EQ(Masks->PreparePrimaryMask(u"OT"_s, gmaskt_GridData, QString()), nullptr);
}

TEST_F(Registration, EditorsRememberLayerAndSubLayerMasksApart)
{
    AddMask(u"L1"_s, gmaskt_LayerData);
    AddMask(u"L2"_s, gmaskt_LayerData);
    AddMask(u"S1"_s, gmaskt_SubLayerData);
    for (const QString& mask : {u"L1"_s, u"L2"_s, u"S1"_s})
        Masks->AddToMaskLists(u"LAY"_s, mask);
    Masks->PutIniMask(u"LAY"_s, u"L2"_s, gmaskt_LayerData);

    bool changed = false;
    TWClass_Mask* layer = Masks->LoadBorlexEditMask(u"LAY"_s, gmaskt_LayerData, changed, {});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Descriptor(), u"L2"_s);
    EXPECT_TRUE(changed);
    TWClass_Mask* sublayer = Masks->LoadBorlexEditMask(u"LAY"_s, gmaskt_SubLayerData, changed, {});
    ASSERT_NE(sublayer, nullptr);
    EXPECT_EQ(sublayer->Descriptor(), u"S1"_s);
    EXPECT_EQ(Masks->MaskInitRegistry.Values(u"LAY"_s), u"L2"_s);
    EXPECT_EQ(Masks->MaskInitRegistry.Values(u"LAY_"_s), u"S1"_s);
    // The mask used last comes again, unchanged.
    EXPECT_EQ(Masks->LoadBorlexEditMask(u"LAY"_s, gmaskt_LayerData, changed, {}), layer);
    EXPECT_FALSE(changed);

    // The dialog decides when asked to.
    Masks->OnSelectInputMask = [&](TWClass_InputMaskRegistration*, const TBorlexStringList& list,
                                   TBorlexMaskType, const QString&) {
        EXPECT_EQ(Lines(list), (QStringList{u"L1 name [L1]"_s, u"L2 name [L2]"_s}));
        return Masks->TryLoadBorlexMask(gmaskt_LayerData, u"L1"_s);
    };
    EXPECT_TRUE(Masks->SelectNewBorlexEditMask(u"LAY"_s, gmaskt_LayerData, true, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(Masks->MaskInitRegistry.Values(u"LAY"_s), u"L1"_s);
}

TEST_F(Registration, RemovingTheLastMaskOfAListRemovesTheList)
{
    Masks->AddToMaskLists(u"TAB1"_s, u"M1"_s);
    Masks->AddToMaskLists(u"TAB1"_s, u"m1"_s); // listed once
    Masks->AddToMaskLists(u"TAB1"_s, u"M2"_s);
    EXPECT_EQ(Listed(u"TAB1"_s), (QStringList{u"M1"_s, u"M2"_s}));
    EXPECT_TRUE(Masks->InputMaskListHasItem(u"TAB1"_s, u"m2"_s));
    EXPECT_FALSE(Masks->InputMaskListHasItem(u"tab1"_s, u"M2"_s)); // the owner exactly
    Masks->DeleteFromMaskLists(u"TAB1"_s, u"m1"_s);
    EXPECT_EQ(Listed(u"TAB1"_s), QStringList{u"M2"_s});
    Masks->DeleteFromMaskLists(u"TAB1"_s, u"M2"_s);
    EXPECT_EQ(Masks->FindMaskList(u"TAB1"_s), nullptr);
    EXPECT_EQ(Masks->MaskLists()->Count(), 0);
}

class RightsRegistration : public Registration
{
protected:
    void SetUp() override
    {
        Registration::SetUp();
        AddMask(u"M1"_s, gmaskt_GeneralData);
        AddMask(u"M2"_s, gmaskt_GeneralData);
        Masks->AddToMaskLists(u"OT1"_s, u"M1"_s);
        Masks->AddToMaskLists(u"OT1"_s, u"M2"_s);
        Masks->AddToMaskLists(u"TAB1"_s, u"M1"_s);
        Masks->SaveRegistration();
        Rights = TW_Borlex::CreateRoot<TWClass_UserRights>();
        Rights->AddRight(4, QString(), u"m1=0"_s);
        Rights->AddRight(4, u"Query=Q1"_s, u"M1=1"_s);
        Rights->AddRight(4, QString(), u"M2"_s);   // no number: ignored
        Rights->AddRight(4, QString(), u"M2=x"_s); // no number: ignored
        Rights->AddRight(1, QString(), u"M2=0"_s); // a table right
    }
    std::unique_ptr<TWClass_UserRights> Rights;
};

TEST_F(RightsRegistration, DenyAtDatabaseLevelAllowAtQueryLevel)
{
    Masks->SetUserRights(Rights.get(), QString());
    EXPECT_TRUE(Masks->UserRightsApplied());
    EXPECT_EQ(Masks->GetRegistrationItemByDescriptor(u"M1"_s), nullptr);
    EXPECT_NE(Masks->GetRegistrationItemByDescriptor(u"M2"_s), nullptr);
    EXPECT_EQ(Listed(u"OT1"_s), QStringList{u"M2"_s});
    EXPECT_TRUE(Listed(u"TAB1"_s).isEmpty());

    Masks->SetUserRights(Rights.get(), u"query=q1"_s);
    EXPECT_NE(Masks->GetRegistrationItemByDescriptor(u"M1"_s), nullptr);
    EXPECT_EQ(Listed(u"OT1"_s), (QStringList{u"M2"_s, u"M1"_s}));
    EXPECT_EQ(Listed(u"TAB1"_s), QStringList{u"M1"_s});

    // An empty selector without rights gives the full registration again.
    Masks->SetUserRights(nullptr, QString());
    EXPECT_FALSE(Masks->UserRightsApplied());
    EXPECT_EQ(Listed(u"OT1"_s), (QStringList{u"M1"_s, u"M2"_s}));
    EXPECT_EQ(Masks->RegistrationItems()->Count(), 2);
}

TEST_F(RightsRegistration, ASaveAfterUserRightsWritesTheFullSet)
{
    Masks->SetUserRights(Rights.get(), QString());
    // Changes made while restricted reach the file with the masks the view hides.
    Masks->AddToMaskLists(u"OT2"_s, u"M2"_s);
    Masks->GetRegistrationItemByDescriptor(u"M2"_s)->SetDisplayNameCLDefault(u"Renamed"_s);
    Masks->SaveInputMaskRegistration(Dir.path());
    EXPECT_EQ(Masks->GetRegistrationItemByDescriptor(u"M1"_s), nullptr); // the view stays restricted

    auto loaded = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    loaded->LoadRegistrationFile(Dir.path());
    ASSERT_NE(loaded->GetRegistrationItemByDescriptor(u"M1"_s), nullptr);
    EXPECT_EQ(loaded->GetRegistrationItemByDescriptor(u"M2"_s)->DisplayNameCLDefault(), u"Renamed"_s);
    EXPECT_EQ(loaded->MaskDescriptors(u"OT1"_s), (QStringList{u"M1"_s, u"M2"_s}));
    EXPECT_EQ(loaded->MaskDescriptors(u"TAB1"_s), QStringList{u"M1"_s});
    EXPECT_EQ(loaded->MaskDescriptors(u"OT2"_s), QStringList{u"M2"_s});
    EXPECT_EQ(loaded->RegistrationItems()->Count(), 2);
}

TEST_F(Registration, CopyingAnObjectTypesMasksIntoAnotherLibrary)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(u"OT1"_s);
    objectType->TableNames()->AddString(u"TAB1"_s);
    AddMask(u"HEAD"_s, gmaskt_GeneralData, true);
    AddMask(u"LAYER"_s, gmaskt_LayerData);
    AddMask(u"FOREIGN"_s, gmaskt_LayerData);
    Masks->AddToMaskLists(u"OT1"_s, u"HEAD"_s);
    Masks->AddToMaskLists(u"TAB1"_s, u"LAYER"_s);
    Masks->AddToMaskLists(u"TAB2"_s, u"FOREIGN"_s);

    QTemporaryDir destinationDir;
    auto destination = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    Masks->CopyObjectTypeMasks(*definitions, u"OT1"_s, destinationDir.path(), Dir.path(), *destination);
    EXPECT_TRUE(QFile::exists(destinationDir.filePath(u"HEAD.WBM"_s)));
    EXPECT_TRUE(QFile::exists(destinationDir.filePath(u"LAYER.WBM"_s)));
    EXPECT_FALSE(QFile::exists(destinationDir.filePath(u"FOREIGN.WBM"_s)));
    auto copied = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    copied->LoadRegistrationFile(destinationDir.path());
    ASSERT_NE(copied->GetRegistrationItemByDescriptor(u"HEAD"_s), nullptr);
    EXPECT_TRUE(copied->GetRegistrationItemByDescriptor(u"HEAD"_s)->IsPrimaryMask());
    EXPECT_EQ(copied->GetRegistrationItemByDescriptor(u"LAYER"_s)->MaskType(), gmaskt_LayerData);
    EXPECT_EQ(copied->MaskDescriptors(u"TAB1"_s), QStringList{u"LAYER"_s});
    EXPECT_EQ(copied->MaskDescriptors(u"OT1"_s), QStringList{u"HEAD"_s});
    EXPECT_TRUE(copied->MaskDescriptors(u"TAB2"_s).isEmpty());

    // An unknown object type copies nothing.
    TBorlexStringList list;
    Masks->GetObjectTypeMaskList(*definitions, u"UNKNOWN"_s, nullptr, list);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(Registration, TheHookAnswersForTheObjectTypeDefinitions)
{
    AddMask(u"M1"_s, gmaskt_GeneralData);
    Masks->AddToMaskLists(u"OT1"_s, u"M1"_s);
    Masks->AddToMaskLists(u"OT2"_s, u"M1"_s);
    IBorlexInputMaskRegistration& hook = *Masks;
    EXPECT_EQ(hook.MaskListOwners(), (QStringList{u"OT1"_s, u"OT2"_s}));
    QString name;
    EXPECT_TRUE(hook.GetMaskDisplayName(u"m1"_s, name));
    EXPECT_EQ(name, u"M1 name"_s);
    hook.FreeMaskList(u"OT2"_s);
    hook.RemoveRegistrationItemByDescriptor(u"M1"_s);
    EXPECT_EQ(hook.MaskListOwners(), QStringList{u"OT1"_s});
    EXPECT_FALSE(hook.GetMaskDisplayName(u"M1"_s, name));
    EXPECT_EQ(hook.RegistrationItems(), Masks->RegistrationItems());
}

} // namespace MaskRegistrationTest
