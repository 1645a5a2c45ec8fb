/*
 * Checks how layer versions are found, named, ranked, copied, carried over from another object,
 * removed and listed. The helper objects build a title table and a layer table that share a
 * version number; RUNTIME_PrepareTempTables then provides the working tables, named SV_V plus a
 * four-digit number, which VersionLayers reads. Tests that look at working tables therefore add
 * their versions first and prepare afterwards. Most lookups go through the internal group in the
 * title record, and the object type decides whether that group counts.
 */
#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/text/TBorlexStringList.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace LayerVersionsTest {

// A SEP3 borehole: the SEP layer table "S3SEP", the title table "S3SCHTIT" (version in field 2,
// INTGRUPPE 3, title 4, quality mark 6, fields 12 and 13) and the version layers "S3SCHICH" (version
// in field 2, depth 3, PETRO 4).
struct TVersionObject : TLayerObject
{
    // The object type and the name of the title table can be changed, because the version lookups
    // give different answers for them. The filler names F5 and F7 to F11 hold the positions, so
    // that the quality mark lands on field 6 and the copy test can read fields 12 and 13.
    explicit TVersionObject(const QString& objectType = u"ABDBSEP3"_s, const QString& title = u"S3SCHTIT"_s)
        : TLayerObject(objectType)
    {
        AddTable(u"S3SEP"_s, 2, {u"PETRO"_s})->Description()->SetIsSEP1Compatible(true);
        AddTable(title, 18,
                 {u"INTGRUPPE"_s, u"TITLE"_s, u"F5"_s, u"QUAL"_s, u"F7"_s, u"F8"_s, u"F9"_s, u"F10"_s,
                  u"F11"_s, u"F12"_s, u"F13"_s});
        AddTable(u"S3SCHICH"_s, 19, {u"PETRO"_s});
        Check();
        Title = title;
    }
    // A version: its title record (number, group, title, quality mark) and its layers.
    void AddVersion(int version, const QString& group, const QString& name, const QString& mark,
                    const QStringList& layers)
    {
        // The seven values reach up to the quality mark in field 6. The layers get the depths 1,
        // 2, 3 and so on, and an empty list leaves a version that has only a title.
        Add(Title, {u""_s, u""_s, QString::number(version), group, name, u""_s, mark});
        for (int i = 0; i < layers.size(); ++i)
            Add(u"S3SCHICH"_s, {u""_s, u""_s, QString::number(version), QString::number(i + 1), layers[i]});
    }
    // The layers of the version's working table, as their PETRO values.
    QStringList VersionLayers(int version)
    {
        // Returns "none" if the version has no working table, which differs from an empty list for
        // a table without records. Entries read version:PETRO, so a test also sees whether the
        // version number inside the layers was rewritten.
        const TWClass_Table* table =
            Object().TABLES_FindTable(TWClass_BorlexObject::TTABS_GetTempTabDesc(u"SV_V"_s, version));
        if (!table)
            return {u"none"_s};
        QStringList layers;
        for (int32_t i = 0; i < table->RecordCount(); ++i)
            layers.append(table->GetRecord(i)->GetValue(2) + u':' + table->GetRecord(i)->GetValue(4));
        return layers;
    }

    QString Title;
};

// A four-digit suffix is taken as it stands, although no version 3 exists here. BGR finds the
// group stored as "bgr", so case does not matter, and the unknown group XYZW gives number 9999. An
// empty group with autoTab set falls back to the ERST version.
TEST(LayerVersions, VersionByInternalGroup)
{
    TVersionObject object;
    object.AddVersion(1, u"ERST"_s, QString(), QString(), {});
    object.AddVersion(2, u"bgr"_s, QString(), QString(), {});
    QString descriptor;
    const std::tuple<QString, bool, bool, QString> cases[] = {
        {u"SV_V0003"_s, false, true, u"SV_V0003"_s}, {u"SV_VXYZW"_s, false, true, u"SV_V9999"_s},
        {u"SV_VBGR"_s, false, true, u"SV_V0002"_s},  {QString(), true, true, u"SV_V0001"_s},
        {u"OTHER"_s, false, false, QString()},
    };
    for (const auto& [group, autoTab, result, expected] : cases) {
        EXPECT_EQ(object->LAYERS_GetVersionByIntGruppe(group, autoTab, descriptor), result)
            << group.toStdString();
        // The same string is reused for all cases. The last one must therefore clear the SV_V0001
        // left by the case before it.
        EXPECT_EQ(descriptor, expected) << group.toStdString();
    }
    EXPECT_TRUE(object->LAYERS_SEP3SchichtVersionIsERST(1));
    EXPECT_FALSE(object->LAYERS_SEP3SchichtVersionIsERST(2));
    // For an object of this type even a name with a plain number is refused.
    TVersionObject other(u"KLENHA"_s);
    EXPECT_FALSE(other->LAYERS_GetVersionByIntGruppe(u"SV_V0003"_s, false, descriptor));
    EXPECT_EQ(descriptor, QString());
}

TEST(LayerVersions, NamesCountsAndTheBestVersion)
{
    TVersionObject named(u"BOKUBRAN"_s, u"BOKUBTYP"_s);
    // Without a title table there is one version, the layer table itself.
    EXPECT_EQ(named->LAYERS_GetSVVersionCount(), 1);
    // With no title records the SEP layer table itself is the best choice.
    EXPECT_EQ(named->LAYERS_GetBestKRUV2(), u"S3SEP"_s);
    // These title tables name their versions in field 3.
    named.AddVersion(1, u"Bohrmeister"_s, QString(), u"2"_s, {});
    named.AddVersion(2, u"Geologe"_s, QString(), u"5"_s, {});
    named.AddVersion(3, u"Archiv"_s, QString(), u"5"_s, {});
    // Trailing blanks in the name are ignored, but upper and lower case must match.
    EXPECT_EQ(named->LAYERS_GetSVDescByVersionName(u"Geologe  "_s), u"SV_V0002"_s);
    EXPECT_EQ(named->LAYERS_GetSVDescByVersionName(u"geologe"_s), QString());
    EXPECT_EQ(named->LAYERS_GetVersionNameBySVDesc(u"SV_V0003"_s), u"Archiv"_s);
    EXPECT_EQ(named->LAYERS_GetSVVersionCount(), 3);
    // The marks are 2, 5 and 5: the highest one wins, and of two equal marks the earlier version
    // is taken.
    EXPECT_EQ(named->LAYERS_GetBestKRUV2(), u"SV_V0002"_s);

    TVersionObject numbered;
    numbered.AddVersion(4, u"ERST"_s, u"x"_s, QString(), {});
    // With the S3SCHTIT title table a version is named by its number. Its title "x" is therefore
    // no name, and searching for it finds nothing.
    EXPECT_EQ(numbered->LAYERS_GetVersionNameBySVDesc(u"SV_V0004"_s), u"4"_s);
    EXPECT_EQ(numbered->LAYERS_GetVersionNameBySVDesc(u"SV_V0005"_s), QString());
    EXPECT_EQ(numbered->LAYERS_GetSVDescByVersionName(u"x"_s), QString());
    // A single version without any quality mark is still preferred to the SEP layer table.
    EXPECT_EQ(numbered->LAYERS_GetBestKRUV2(), u"SV_V0004"_s);
    // An object without any tables still counts one version, yet it has no SEP table to name.
    TLayerObject plain;
    plain.Check();
    EXPECT_EQ(plain->LAYERS_GetSVVersionCount(), 1);
    EXPECT_EQ(plain->LAYERS_GetSEPTabDesc(), QString());
}

TEST(LayerVersions, CopiesOfAVersion)
{
    TVersionObject object;
    object.AddVersion(1, u"ERST"_s, u"first"_s, QString(), {u"S"_s, u"G"_s});
    object.AddVersion(2, u"BGR"_s, u"empty"_s, QString(), {});
    // Must follow the AddVersion calls, since it builds the working tables from the stored
    // records.
    object->RUNTIME_PrepareTempTables();
    TWClass_Table& titles = object.Table(u"S3SCHTIT"_s);

    // A version without layers: a title record only.
    int32_t index = -1;
    // The result is the new version number, one above the highest in use, and index receives the
    // position of the new title record: number 3 at position 2.
    EXPECT_EQ(object->LAYERS_CopyVersion(2, index), 3);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(titles.RecordCount(), 3);
    EXPECT_EQ(titles.GetRecord(2)->GetValue(4), u"empty"_s);
    // The copy keeps the title but not the internal group, so a search by group does not find two
    // versions. Field 13 records the number of the version it was copied from.
    EXPECT_EQ(titles.GetRecord(2)->GetValue(3), QString());
    EXPECT_EQ(titles.GetRecord(2)->GetValue(13), u"2"_s);
    EXPECT_EQ(titles.GetRecord(2)->GetValue(12), u"0"_s);
    EXPECT_EQ(object.VersionLayers(3), QStringList{u"none"_s});

    EXPECT_EQ(object->LAYERS_CopyVersion(1, index), 4);
    // The copied layers carry the new number 4, while those of version 1 stay as they were.
    EXPECT_EQ(object.VersionLayers(4), (QStringList{u"4:S"_s, u"4:G"_s}));
    EXPECT_EQ(object.VersionLayers(1), (QStringList{u"1:S"_s, u"1:G"_s}));
    // An unknown source version gives -1 for both the number and the index.
    EXPECT_EQ(object->LAYERS_CopyVersion(9, index), -1);
    EXPECT_EQ(index, -1);

    // The internal group of every layer of a version.
    object->LAYERS_SetIntGruppe(4, u"NEU"_s);
    // S3SCHICH has no INTGRUPPE field in this object, so setting the group of version 4 leaves no
    // internal groups behind.
    EXPECT_FALSE(object->LAYERS_TableHasIntKlassen(4));
}

TEST(LayerVersions, AssigningAVersionOfAnotherObject)
{
    // The two objects use different version numbers for the same group: BGR is 1 in the source and
    // 5, written in lower case, in the target. This shows that versions are matched by group and
    // not by number.
    TVersionObject source;
    source.AddVersion(1, u"BGR"_s, u"survey"_s, QString(), {u"S"_s, u"G"_s});
    source.AddVersion(2, u"LBEG"_s, u"agency"_s, QString(), {u"T"_s});
    source->RUNTIME_PrepareTempTables();
    TVersionObject target;
    target.AddVersion(1, u"ERST"_s, u"own"_s, QString(), {u"U"_s});
    target.AddVersion(5, u"bgr"_s, u"old"_s, QString(), {u"X"_s});
    target->RUNTIME_PrepareTempTables();

    // The code in both objects: replaced, the number kept.
    EXPECT_EQ(target->LAYERS_AssignSEP3Version(*source, u"BGR"_s),
              TAssignLayerVersionResult::DestinationReplace);
    // The source layers replace X and are renumbered from 1 to 5. Version 1 of the target, which
    // has the source's number but another group, is untouched.
    EXPECT_EQ(target.VersionLayers(5), (QStringList{u"5:S"_s, u"5:G"_s}));
    EXPECT_EQ(target.VersionLayers(1), QStringList{u"1:U"_s});
    QString descriptor;
    const TWClass_Record* title = target->LAYERS_FindSEP3LayerVersionRecord(u"bgr"_s, descriptor);
    // A fatal check, because the next line reads through the pointer.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetValue(4), u"survey"_s);
    EXPECT_EQ(descriptor, u"SV_V0005"_s);

    // The target has no LBEG, so the version is appended as 6, one above its highest number 5. The
    // source's own number 2 is not used.
    EXPECT_EQ(target->LAYERS_AssignSEP3Version(*source, u"LBEG"_s),
              TAssignLayerVersionResult::DestinationAdd);
    EXPECT_EQ(target.VersionLayers(6), QStringList{u"6:T"_s});
    EXPECT_EQ(target->LAYERS_AssignSEP3Version(*source, u"NONE"_s),
              TAssignLayerVersionResult::SourceNotFound);

    // Groups that the object does not have are skipped, and the others are still removed.
    target->LAYERS_RemoveSEP3Versions({u"LBEG"_s, u"NONE"_s});
    EXPECT_EQ(target.VersionLayers(6), QStringList{u"none"_s});
    EXPECT_EQ(target->LAYERS_FindSEP3LayerVersionRecord(u"LBEG"_s, descriptor), nullptr);
    EXPECT_EQ(target.VersionLayers(5), (QStringList{u"5:S"_s, u"5:G"_s}));
}

// Version layers that carry their internal group ("INTGRUPPE" field 4, PETRO 5).
struct TGroupedVersions : TLayerObject
{
    explicit TGroupedVersions(const QString& objectType) : TLayerObject(objectType)
    {
        // The display names matter here: they are the text in front of the bracketed table name in
        // the list.
        AddTable(u"S3SEP"_s, 2, {u"PETRO"_s})->Description()->SetDisplayNameCLDefault(u"SEP layers"_s);
        AddTable(u"S3SCHTIT"_s, 18,
                 {u"INTGRUPPE"_s, u"TITLE"_s, u"F5"_s, u"QUAL"_s, u"F7"_s, u"F8"_s, u"F9"_s, u"F10"_s,
                  u"F11"_s, u"F12"_s, u"F13"_s});
        AddTable(u"S3SCHICH"_s, 19, {u"INTGRUPPE"_s, u"PETRO"_s})
            ->Description()
            ->SetDisplayNameCLDefault(u"Version layers"_s);
        Check();
    }
    void AddVersion(int version, const QString& group)
    {
        // The group is written to both the title and the layer, and each version gets one layer,
        // so that a working table exists for it.
        Add(u"S3SCHTIT"_s, {u""_s, u""_s, QString::number(version), group, u"v"_s, u""_s, u""_s});
        Add(u"S3SCHICH"_s, {u""_s, u""_s, QString::number(version), u"1"_s, group, u"S"_s});
    }
};

// The internal groups' dictionary: "BGR" has a long text, "LEER" none.
class TIntGroupTexts : public IObjectDictionaryServices
{
public:
    // An empty answer means that there is no long text. The list then falls back to the display
    // name of the table.
    QString DefaultLongOfCode(const QString& dictionaryDesc, const QString& code) const override
    {
        return dictionaryDesc == u"S3INTGRP"_s && code == u"BGR"_s ? u"Expert opinion"_s : QString();
    }
};

TEST(LayerVersions, TableListNamesSEP3VersionsByTheirGroup)
{
    TIntGroupTexts texts;
    // Declared after texts, so the scope ends before the object it refers to is destroyed.
    const TObjectDictionaryServicesScope scope(texts);
    for (const QString& objectType : {u"ABDBSEP3"_s, u"KLENHA"_s}) {
        TGroupedVersions object(objectType);
        object.AddVersion(1, u"ERST"_s);
        object.AddVersion(2, u"BGR"_s);
        object.AddVersion(3, u"LEER"_s);
        object->RUNTIME_PrepareTempTables();
        TBorlexStringList list;
        object->LAYERS_AddTableNames(list, false);
        QStringList entries;
        for (qsizetype i = 0; i < list.Count(); ++i)
            entries.append(list[i]);
        const bool sep3 = objectType == u"ABDBSEP3"_s;
        // BGR is renamed only for the SEP3 object type, where both the text and the bracketed name
        // come from the group. ERST and LEER have no long text and keep their numbers.
        EXPECT_EQ(entries, (QStringList{u"SEP layers [S3SEP]"_s, u"Version layers [SV_V0001]"_s,
                                        sep3 ? u"Expert opinion [SV_VBGR]"_s : u"Version layers [SV_V0002]"_s,
                                        u"Version layers [SV_V0003]"_s}))
            << objectType.toStdString();

        // The list-view form: sorted, each behind image index 23.
        TBorlexStringList view;
        object->LAYERS_AddTableNamesLV(view, false);
        QStringList shown;
        for (qsizetype i = 0; i < view.Count(); ++i)
            shown.append(view[i]);
        // The expected view is derived from the first list. For the SEP3 type, sorting moves
        // "Expert opinion" ahead of "SEP layers" and the version layers.
        QStringList expected = entries;
        expected.sort();
        for (QString& entry : expected)
            entry.prepend(u"23\t"_s);
        EXPECT_EQ(shown, expected) << objectType.toStdString();
    }
}
} // namespace LayerVersionsTest
