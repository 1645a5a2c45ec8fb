/*
 * Checks the text that starts the measurement editor. TDataLoader::SetText parses it, the getters
 * return its values or defaults, NamesData tells whether it suffices, and PrepareAdHocProgram
 * turns its parameter list into a measuring programme of the named data type. The parsing tests
 * need just a loader. The programme tests also hold a TOwnRegistry before they prepare anything,
 * since preparing writes to the registry, and a TSystemDescription as the model that is changed.
 */
#include "editor/measurementeditor/TDataLoader.h"
#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"

#include "MesEditTestSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MesEditStartTextTest {

using TOwnRegistry = MesEditTestSupport::TMesEditRegistryScope;

// The switches are the opposite of their defaults (GrpVisible and ParamLongnames are true without
// a value, ParamUnits false), so a value that is not read shows up as a failure. The blanks around
// "=", the comment line, the empty line, the lower-case section name and the padded object line
// must all be tolerated.
const QString FullText = u"[Params]\r\n"
                         u"Database = Site A\r\n"
                         u"Username=meier\r\n"
                         u"Password=s3cret\r\n"
                         u"INVTYPE=BOH\r\n"
                         u"DatType=WAN\r\n"
                         u"GrpVisible=0\r\n"
                         u"ParamLongnames=0\r\n"
                         u"ParamUnits=1\r\n"
                         u"JumpToSMPID=0\r\n"
                         u"; a comment\r\n"
                         u"\r\n"
                         u"[objects]\r\n"
                         u"  0000000100000001  \r\n"
                         u"0000000100000002\r\n"
                         u"[Parameters]\r\n"
                         u"PH\r\n"
                         u"CL\r\n"_s;

TEST(MesEditStartText, EveryValueOfAFullText)
{
    TDataLoader loader;
    // Without a text the number is -1, which keeps a given 0 distinguishable from no value.
    EXPECT_EQ(loader.JumpToSMPID(), -1);
    EXPECT_TRUE(loader.GrpVisible());
    loader.SetText(FullText);
    EXPECT_EQ(loader.DBName(), u"Site A"_s);
    EXPECT_EQ(loader.Username(), u"meier"_s);
    EXPECT_EQ(loader.Password(), u"s3cret"_s);
    EXPECT_EQ(loader.InvTyp(), u"BOH"_s);
    EXPECT_EQ(loader.DatTyp(), u"WAN"_s);
    EXPECT_FALSE(loader.GrpVisible());
    EXPECT_FALSE(loader.ParamLongnames());
    EXPECT_TRUE(loader.ParamUnits());
    EXPECT_EQ(loader.JumpToSMPID(), 0);
    // The padded first line arrives trimmed, and "[objects]" is found although other texts here
    // write "[Objects]".
    EXPECT_EQ(loader.ObjIDs(), (QStringList{u"0000000100000001"_s, u"0000000100000002"_s}));
    EXPECT_EQ(loader.Parameters(), (QStringList{u"PH"_s, u"CL"_s}));
}

TEST(MesEditStartText, ASecondTextReplacesEverything)
{
    TDataLoader loader;
    loader.SetText(FullText);
    // This text ends its lines with a bare line feed and puts the objects before the parameters,
    // so neither the line ending nor the order of sections may matter. Whatever it leaves out must
    // fall back to its default, not keep the value of the first text.
    loader.SetText(u"[Objects]\n0000000200000009\n[Params]\nGrpVisible=x\nJumpToSMPID=abc\n"_s);
    EXPECT_EQ(loader.DBName(), QString());
    EXPECT_EQ(loader.Password(), QString());
    EXPECT_EQ(loader.InvTyp(), QString());
    EXPECT_EQ(loader.DatTyp(), QString());
    EXPECT_TRUE(loader.GrpVisible()); // no integer: the default
    EXPECT_TRUE(loader.ParamLongnames());
    EXPECT_FALSE(loader.ParamUnits());
    EXPECT_EQ(loader.JumpToSMPID(), -1);
    EXPECT_EQ(loader.ObjIDs(), QStringList{u"0000000200000009"_s});
    EXPECT_TRUE(loader.Parameters().isEmpty());
}

TEST(MesEditStartText, BooleansAreIntegers)
{
    // Any integer but 0 reads as true, even -1. "yes" and the empty value are no integers, so they
    // give the default of GrpVisible, which is true as well.
    const struct
    {
        QString Value;
        bool Read;
    } cases[] = {{u"0"_s, false}, {u"1"_s, true},   {u"2"_s, true},
                 {u"-1"_s, true}, {u"yes"_s, true}, {QString(), true}};
    for (const auto& c : cases) {
        TDataLoader loader;
        loader.SetText(u"[Params]\r\nGrpVisible="_s + c.Value + u"\r\n"_s);
        EXPECT_EQ(loader.GrpVisible(), c.Read) << c.Value.toStdString();
    }
}

TEST(MesEditStartText, WhatATextMustName)
{
    // Names counts just where Raises is false. Objects together with INVTYPE and DatType give
    // true; objects with neither, or with INVTYPE alone, give false. Without objects NamesData
    // raises, even when both types are named.
    const struct
    {
        QString Text;
        bool Raises;
        bool Names;
    } cases[] = {
        {FullText, false, true},
        {u"[Objects]\r\n0000000100000001\r\n"_s, false, false},
        {u"[Params]\r\nINVTYPE=BOH\r\n[Objects]\r\n0000000100000001\r\n"_s, false, false},
        {u"[Params]\r\nINVTYPE=BOH\r\nDatType=WAN\r\n"_s, true, false},
        {QString(), true, false},
    };
    for (const auto& c : cases) {
        TDataLoader loader;
        loader.SetText(c.Text);
        if (!c.Raises) {
            EXPECT_EQ(loader.NamesData(), c.Names) << c.Text.toStdString();
            continue;
        }
        try {
            loader.NamesData();
            // Reached when NamesData returned normally. ADD_FAILURE records the failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.Text.toStdString();
        } catch (const EBorlexError& error) {
            EXPECT_EQ(error.WDError(), 7880);
            EXPECT_EQ(error.Message(), u"The transferred object list may not be empty!"_s);
        }
    }
}

// A description with the single data type WAN and one programme "Standard" with the field NA,
// there to show that preparing and removing leave other programmes alone. Description owns the
// tree; Wan points into it and is valid only as long as Description lives.
struct TSystemDescription
{
    TSystemDescription()
    {
        Description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        Wan = Description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
        Wan->SetDescriptor(u"WAN"_s);
        auto* standard = Wan->MesPrograms()->AddClassToCollection<TWClass_MesProgram>();
        standard->SetName(u"Standard"_s);
        standard->FieldList()->AddString(u"NA"_s);
    }
    QStringList ProgramNames() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Wan->MesPrograms()->Count(); ++i)
            names.append(Wan->MesPrograms()->Program(i)->Name());
        return names;
    }
    // The fields of the first programme named "ad hoc". An empty list can mean no such programme
    // or one without fields; ProgramNames tells the two apart.
    QStringList AdHocFields() const
    {
        for (qsizetype i = 0; i < Wan->MesPrograms()->Count(); ++i) {
            const TWClass_MesProgram* program = Wan->MesPrograms()->Program(i);
            if (program->Name() == u"ad hoc"_s) {
                QStringList fields;
                for (qsizetype f = 0; f < program->FieldList()->Count(); ++f)
                    fields.append(program->FieldList()->GetString(f));
                return fields;
            }
        }
        return {};
    }
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* Wan = nullptr;
};

TEST(MesEditStartText, TheAdHocProgrammeIsPreparedReplacedAndRemoved)
{
    TOwnRegistry registry;
    TSystemDescription system;
    TDataLoader loader;
    loader.SetText(FullText);
    ASSERT_TRUE(loader.PrepareAdHocProgram(*system.Description));
    EXPECT_EQ(system.ProgramNames(), (QStringList{u"Standard"_s, u"ad hoc"_s}));
    EXPECT_EQ(system.AdHocFields(), (QStringList{u"PH"_s, u"CL"_s}));
    const QString key = u"ChildWindows\\MesEdit\\"_s;
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"MesProg"_s, QString()), u"ad hoc"_s);
    // The fallback -1 keeps a missing entry from passing as the 0 that GrpVisible=0 must have
    // stored.
    EXPECT_EQ(ExtReg_ReadInteger(key, u"WAN"_s, u"ShowStfGrp"_s, -1), 0);

    // The page reads the start text's programme and the hidden groups.
    auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    options->ReadFromRegistry(*system.Wan);
    EXPECT_EQ(options->MesProgram(), u"ad hoc"_s);
    EXPECT_FALSE(options->ShowParameterGroups());

    // A fresh loader on the same model: the existing "ad hoc" is replaced, so there are still two
    // programmes and SO4 is the only field. The text has no GrpVisible, so its default turns the
    // stored 0 into 1. It lists no objects either, which preparing does not require.
    TDataLoader second;
    second.SetText(u"[Params]\r\nDatType=WAN\r\n[Parameters]\r\nSO4\r\n"_s);
    ASSERT_TRUE(second.PrepareAdHocProgram(*system.Description));
    EXPECT_EQ(system.ProgramNames(), (QStringList{u"Standard"_s, u"ad hoc"_s}));
    EXPECT_EQ(system.AdHocFields(), QStringList{u"SO4"_s});
    EXPECT_EQ(ExtReg_ReadInteger(key, u"WAN"_s, u"ShowStfGrp"_s, -1), 1);

    second.RemoveAdHocProgram(*system.Description);
    EXPECT_EQ(system.ProgramNames(), QStringList{u"Standard"_s});
    // The choice of groups stays for later starts.
    EXPECT_EQ(ExtReg_ReadInteger(key, u"WAN"_s, u"ShowStfGrp"_s, -1), 1);
}

TEST(MesEditStartText, AnUnknownDataTypeGetsNoProgramme)
{
    TOwnRegistry registry;
    TSystemDescription system;
    TDataLoader loader;
    loader.SetText(u"[Params]\r\nDatType=XXX\r\n[Objects]\r\n0000000100000001\r\n"_s);
    EXPECT_FALSE(loader.PrepareAdHocProgram(*system.Description));
    EXPECT_EQ(system.ProgramNames(), QStringList{u"Standard"_s});
    // A refused data type must not leave a registry section behind.
    EXPECT_FALSE(Ext_RegSectionExists(u"ChildWindows\\MesEdit\\"_s, u"XXX"_s));
    // Removing after a failed preparation is allowed and changes nothing.
    loader.RemoveAdHocProgram(*system.Description);
    EXPECT_EQ(system.ProgramNames(), QStringList{u"Standard"_s});
}

} // namespace MesEditStartTextTest
