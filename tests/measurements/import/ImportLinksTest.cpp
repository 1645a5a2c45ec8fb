/*
 * Checks the link tables with which an import matches the values or columns of a data source to
 * measuring points, parameters and object fields. The tests set up the targets on offer and, where
 * needed, the source items, then create links by hand, from text lines or with AutoLink. The
 * resulting rows are compared through LinkRows, and lookups are tried in both directions. A link
 * may outlive its target or its source item: it stays in the table as invalid until DeleteInvalid
 * removes it.
 */
#include "../MeasurementTestSupport.h"
#include "BorlexTestSupport.h"
#include "TestDictionaries.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/import/TW_ImportObjectGroupObjectLink.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace ImportLinksTest {

constexpr QStringView Well1 = u"PRJ0010007FIL001";
constexpr QStringView Well2 = u"PRJ0010007FIL002";

// The links use the in-memory dictionary of the registration current in the test.
class ImportLinks : public ::testing::Test
{
protected:
    ImportLinks()
    {
        Description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        DataType = AddDataType(*Description->DataTypes(), u"GWS"_s, u"Groundwater"_s);
        TWClass_MeasurementParameterGroup* group = AddGroup(*DataType, u"GW"_s);
        AddParameter(*group, u"WL"_s, 1)->SetField_Unit(u"m"_s);
        AddParameter(*group, u"REMARK"_s, 2, u"C"_s);
    }

    // Declared first, so it is destroyed last and outlives the description and the links made in
    // the tests.
    TTestDictionaries Dictionaries;
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* DataType = nullptr;
};

// Shows the first columns of each row, joined by bars. Links of measuring points have the INVID
// and the source value; the other links have caption, field name and source column, and parameter
// links add unit and factor.
QStringList LinkRows(const TWClass_Table& links, int columns)
{
    QStringList rows;
    for (int32_t r = 0; r < links.RecordCount(); ++r) {
        QStringList values;
        for (int c = 0; c < columns; ++c)
            values.append(links.GetRecord(r)->GetValue(c));
        rows.append(values.join(u'|'));
    }
    return rows;
}

TEST_F(ImportLinks, AMeasuringPointIsFoundByItsTrimmedValueIgnoringCase)
{
    auto link = TW_Borlex::CreateRoot<TWClass_GMesImportMesPointLink>();
    // An entry is the INVID, a tab and the name. MesPointItems keeps the part before the tab.
    link->SetupMesPoints({Well1 + u"\tWell 1"_s, Well2 + u"\tWell 2"_s});
    // "p1" and "P1" are the same value to the lookup, and adding the second is not refused. The
    // order of adding decides which measuring point is found.
    link->AddLink(Well1.toString(), u"p1"_s);
    link->AddLink(Well2.toString(), u"P1"_s);
    EXPECT_EQ(link->GetINVID(u" P1 "_s), Well1.toString()) << "the first link wins";
    EXPECT_EQ(link->GetINVID(u"P2"_s), QString());
    EXPECT_EQ(link->MesPointItems, (QStringList{Well1.toString(), Well2.toString()}));
}

TEST_F(ImportLinks, ALinkToAMeasuringPointNoLongerAvailableIsInvalid)
{
    auto link = TW_Borlex::CreateRoot<TWClass_GMesImportMesPointLink>();
    // Only the first point is on offer. AddLink still accepts a link to the second, but GetINVID
    // does not return it.
    link->SetupMesPoints({Well1 + u"\tWell 1"_s});
    link->DataSourceItems = QStringList{u"W1"_s, u"W2"_s};
    link->AddLink(Well1.toString(), u"W1"_s);
    link->AddLink(Well2.toString(), u"W2"_s);
    EXPECT_EQ(link->GetINVID(u"W2"_s), QString());
    // The result tells whether a row was removed, so a second call returns false.
    EXPECT_TRUE(link->DeleteInvalid());
    EXPECT_EQ(LinkRows(*link->LinkItems(), 2), QStringList{Well1 + u"|W1"_s});
    EXPECT_FALSE(link->DeleteInvalid());
}

TEST_F(ImportLinks, AutoLinkGivesAMeasuringPointTheFirstEqualValue)
{
    auto link = TW_Borlex::CreateRoot<TWClass_GMesImportMesPointLink>();
    link->SetupMesPoints({Well1 + u"\tWell 1"_s, Well2 + u"\tWell 2"_s});
    // The first two items both equal the name of the first point when case is ignored. The third
    // matches the second point by its INVID, not by its name.
    link->DataSourceItems = QStringList{u"well 1"_s, u"WELL 1"_s, Well2.toString().toLower()};
    EXPECT_TRUE(link->AutoLink());
    EXPECT_EQ(LinkRows(*link->LinkItems(), 2),
              (QStringList{Well1 + u"|well 1"_s, Well2 + u'|' + Well2.toString().toLower()}));
    // "WELL 1" is still without a link, but both measuring points already have one.
    EXPECT_FALSE(link->AutoLink()) << "nothing is left to link";
}

// INVIDs are dictionary codes: a link under another spelling leaves the measuring point unlinked.
TEST_F(ImportLinks, AutoLinkTakesTheINVIDOfALinkAsItIsSpelt)
{
    auto link = TW_Borlex::CreateRoot<TWClass_GMesImportMesPointLink>();
    link->SetupMesPoints({Well1 + u"\tWell 1"_s});
    // The lower-case INVID does not count as a link of the first point, so AutoLink may still give
    // that point a value.
    link->AddLink(Well1.toString().toLower(), u"old"_s);
    // "OLD" is used up by the existing link "old", since source values are compared without case.
    // That leaves "well 1", which equals the name of the point.
    link->DataSourceItems = QStringList{u"OLD"_s, u"well 1"_s};
    EXPECT_TRUE(link->HasMesPointBorlex(Well1.toString().toLower()));
    EXPECT_FALSE(link->HasMesPointBorlex(Well1.toString()));
    EXPECT_TRUE(link->AutoLink());
    EXPECT_EQ(LinkRows(*link->LinkItems(), 2),
              (QStringList{Well1.toString().toLower() + u"|old"_s, Well1 + u"|well 1"_s}))
        << "the linked value is not free any more";
}

TEST_F(ImportLinks, JobTextLinesBecomeLinksAndTheirPointsTheAvailableOnes)
{
    auto link = TW_Borlex::CreateRoot<TWClass_GMesImportMesPointLink>();
    // Quotes around the value are removed. Lines without an INVID, a value or an equals sign give
    // no row, and the result is the INVID of the first link.
    const QString first =
        link->ImportLinks({Well1 + u"='W1'"_s, u"=orphan"_s, Well2 + u"="_s, u"no equals"_s}, true);
    EXPECT_EQ(first, Well1.toString());
    EXPECT_EQ(LinkRows(*link->LinkItems(), 2), QStringList{Well1 + u"|W1"_s});
    // SetupMesPoints is not called in this test. After this step the point of the imported link
    // counts as available, so the lookup finds it and the link is valid.
    link->PrepareAddedLinks(u"Well"_s);
    EXPECT_EQ(link->LinkField(), u"Well"_s);
    EXPECT_EQ(link->GetINVID(u"w1"_s), Well1.toString());
    EXPECT_TRUE(link->IsValidLink(*link->LinkItems()->GetRecord(0)));
}

TEST_F(ImportLinks, ColumnWidthsShareSeventyFiveCharactersButNeitherFallsBelow37)
{
    auto link = TW_Borlex::CreateRoot<TWClass_GMesImportMesPointLink>();
    // A reference into the table of the link. SetupMesPoints changes the widths in place, so both
    // rounds can be read through it.
    const TWClass_FieldDefs& fields = *link->LinkItems()->TableStructure()->FieldDefs();
    // A name of 30 characters gets a column of 30, and the source column takes the remaining 75 -
    // 30 = 45.
    link->SetupMesPoints({Well1 + u'\t' + QString(30, u'x')});
    EXPECT_EQ(fields.FieldDef(0)->Field_Fmt(), u"30"_s);
    EXPECT_EQ(fields.FieldDef(1)->Field_Fmt(), u"45"_s);
    // A name of 50 would leave just 25 for the source column; both columns get 37 instead.
    link->SetupMesPoints({Well1 + u'\t' + QString(50, u'x')});
    EXPECT_EQ(fields.FieldDef(0)->Field_Fmt(), u"37"_s);
    EXPECT_EQ(fields.FieldDef(1)->Field_Fmt(), u"37"_s);
    EXPECT_EQ(fields.FieldDef(0)->Field_Dic(), u"%IMDIMD"_s);
    EXPECT_EQ(fields.FieldDef(1)->Field_Name(), u"$%MESPOINTLINKSOURCE"_s);
}

TEST_F(ImportLinks, OnlyNumericFieldsCarryAFactor)
{
    auto link = TW_Borlex::CreateRoot<TWClass_GMesImportParameterLink>();
    // The factor 2 is dropped because REMARK is a text field. WL is numeric and gets the factor 1
    // when none is given.
    link->AddLink(*DataType->FIELDDEFS_DATTYPE_FindFieldDef(u"REMARK"_s), u"Note"_s, u"2"_s);
    link->AddLink(*DataType->FIELDDEFS_DATTYPE_FindFieldDef(u"WL"_s), u"Level"_s, QString());
    EXPECT_EQ(LinkRows(*link->LinkItems(), 5),
              (QStringList{u"REMARK|REMARK|Note||"_s, u"WL|WL|Level|m|1"_s}));
    // A start value that no link contains, so an untouched factor can be told from one that was
    // set. Callers have to initialise theirs for the same reason.
    double factor = 7.0;
    EXPECT_EQ(link->GetDataTypeFieldName(u"note"_s, factor), u"REMARK"_s);
    EXPECT_EQ(factor, 7.0) << "a link without factor leaves it";
    EXPECT_EQ(link->GetDataTypeFieldName(u"Level"_s, factor), u"WL"_s);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(link->GetDataSourceFieldName(u"wl"_s), u"Level"_s);
}

TEST_F(ImportLinks, AFieldTheDataTypeLacksKeepsItsLinkUntilTheFieldExists)
{
    auto link = TW_Borlex::CreateRoot<TWClass_GMesImportParameterLink>();
    QStringList invalid;
    // A line reads field, equals sign, factor, asterisk, source column. The comma in "2,5" is read
    // as a decimal point. "x" is no number, so COND is linked without a factor and its line is
    // reported. A field unknown to the data type is not reported; its caption stays empty.
    link->ImportLinks(DataType, {u"WL=1000*Level"_s, u"COND=x*Cond"_s, u"NEWP=2,5*New"_s}, &invalid);
    EXPECT_EQ(LinkRows(*link->LinkItems(), 5),
              (QStringList{u"WL|WL|Level|m|1000"_s, u"|COND|Cond||"_s, u"|NEWP|New||2.5"_s}));
    EXPECT_EQ(invalid, QStringList{u"COND=x*Cond"_s});
    TWClass_FieldDef* added = AddParameter(
        *DataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>(),
        u"NEWP"_s, 3);
    added->SetField_Unit(u"mg/l"_s);
    // Now that NEWP exists, its row gains caption and unit while the factor 2.5 from the text is
    // kept.
    link->CheckLinks(*DataType);
    EXPECT_EQ(LinkRows(*link->LinkItems(), 5).value(2), u"NEWP|NEWP|New|mg/l|2.5"_s);
}

TEST_F(ImportLinks, AutoLinkFindsSampleFieldsByTheirColumnWithoutHash)
{
    auto link = TW_Borlex::CreateRoot<TWClass_GMesImportParameterLink>();
    link->SetupDataTypeFields(DataType, false);
    auto samples = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    TWClass_FieldDefs& sampleFields = *samples->FieldDefs();
    for (const QString& name : {u"PRJ_ID"_s, u"LOCID"_s, u"INVID"_s, u"INVNAME"_s, u"SMPTYPE"_s})
        sampleFields.AddTextFieldDef(name, 20, QString());
    // Of the five sample columns just INVNAME is added, as #INVNAME; INVID stays out although it
    // is named in the list. With the five fields of the data type that makes six.
    link->AddSampleTableFields(*samples, {u"#INVNAME"_s, u"#INVID"_s});
    EXPECT_EQ(link->FieldDefs()->Count(), 6) << "SMPNAME, SMPDATE, SMPTIME, WL, REMARK and #INVNAME";
    // The source column is called INVNAME without the hash, and "wl" differs in case; both are
    // still matched. The row stores the field name with its hash.
    link->DataSourceItems = QStringList{u"INVNAME"_s, u"wl"_s};
    EXPECT_TRUE(link->AutoLink());
    EXPECT_EQ(LinkRows(*link->LinkItems(), 3), (QStringList{u"WL|WL|wl"_s, u"INVNAME|#INVNAME|INVNAME"_s}));
    // A link whose column has gone is invalid.
    link->DataSourceItems = QStringList{u"INVNAME"_s};
    EXPECT_TRUE(link->DeleteInvalid());
    EXPECT_EQ(link->LinkItems()->RecordCount(), 1);
}

TEST_F(ImportLinks, ObjectLinksOfferTheTableFieldsWithoutTheTechnicalOnes)
{
    auto link = TW_Borlex::CreateRoot<TWClass_ImportObjectGroupObjectLink>();
    auto table = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    // SHORTNAME has a caption and LONGNAME has none, so the rows below show the field name in
    // place of the missing caption. RECID and EPSG are not offered, which leaves two fields.
    for (const QString& name : {u"RECID"_s, u"LONGNAME"_s, u"EPSG"_s, u"SHORTNAME"_s})
        table->FieldDefs()->AddTextFieldDef(name, 20, name == u"SHORTNAME"_s ? u"Short name"_s : QString());
    link->SetupTableFields(table.get());
    EXPECT_EQ(link->FieldDefs()->Count(), 2);
    link->DataSourceItems = QStringList{u"short name"_s, u"Name"_s};
    // Linked by hand, since "Name" equals neither the field name nor a caption. AutoLink leaves
    // this row alone and matches "short name" by its caption.
    link->AddLink(u"LONGNAME"_s, u"Name"_s);
    EXPECT_TRUE(link->AutoLink());
    EXPECT_EQ(LinkRows(*link->LinkItems(), 3),
              (QStringList{u"LONGNAME|LONGNAME|Name"_s, u"Short name|SHORTNAME|short name"_s}));
    EXPECT_EQ(link->GetTableFieldName(u"NAME"_s), u"LONGNAME"_s);
    EXPECT_EQ(link->GetDataSourceFieldName(u"shortname"_s), u"short name"_s);
    // Without a table structure no field is on offer, so both links become invalid and are
    // deleted.
    link->SetupTableFields(nullptr);
    EXPECT_TRUE(link->DeleteInvalid());
    EXPECT_EQ(link->LinkItems()->RecordCount(), 0);
}

} // namespace ImportLinksTest
