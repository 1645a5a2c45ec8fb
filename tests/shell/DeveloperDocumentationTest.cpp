/*
 * Saves the class documentation to a file, reads it back, and checks the stream header in front of
 * it, including what happens when its version is higher. A separate test covers the bounds of the
 * float list.
 */
#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "shell/frames/TW_BorlexClassDescription.h"
#include "shell/frames/TW_BorlexDeveloperDocumentation.h"
#include "shell/frames/TW_FloatList.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Saves an empty document and then a filled one to the same file, and reads the second back.
TEST(DeveloperDocumentation, ANewDocumentIsSavedUnderItsOwnHeader)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"classes.doc"_s);
    auto document = TW_Borlex::CreateRoot<TWClass_BorlexDeveloperDocumentation>();
    ASSERT_NE(document->BorlexClassDescriptions(), nullptr);
    EXPECT_EQ(document->BorlexClassDescriptions()->Count(), 0);
    document->SaveBorlexClassToFile(file);
    const QByteArray bytes = ReadFileBytes(file);
    const QByteArray header = StreamHeader(u"Borlex-BorlexDeveloperDocumentation"_s, 1, 0);
    EXPECT_TRUE(bytes.startsWith(header));
    // Even without descriptions something follows the header, so an empty document is more than
    // its header.
    EXPECT_GT(bytes.size(), header.size());

    // A description with a property and a child reads back as written.
    auto* description =
        document->BorlexClassDescriptions()->AddClassToCollection<TWClass_BorlexClassDescription>();
    description->SetPVInt32(TWClass_BorlexClassDescription::PropClassID, 1122);
    description->SetPVString(TWClass_BorlexClassDescription::PropBorlexClassName, u"TWClass_Example"_s);
    auto* property =
        description->BorlexPropertyDescriptions()->AddClassToCollection<TWClass_BorlexPropertyDescription>();
    property->SetPVString(TWClass_BorlexPropertyDescription::PropPropertyName, u"Depth"_s);
    property->SetPVReal(TWClass_BorlexPropertyDescription::PropPropertyMax, 12.5);
    auto* child =
        description->BorlexSubClassDescriptions()->AddClassToCollection<TWClass_BorlexClassDescriptionRef>();
    child->SetPVString(TWClass_BorlexClassDescriptionRef::PropWClassName, u"TWClass_Child"_s);
    // The second save replaces the first, which is why exactly one description is read back.
    document->SaveBorlexClassToFile(file);
    // A fresh document, so the values checked below can have come from nowhere but the file.
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexDeveloperDocumentation>();
    loaded->LoadBorlexClassFromFile(file, true);
    ASSERT_EQ(loaded->BorlexClassDescriptions()->Count(), 1);
    // The cast is not checked at run time; it relies on the collection holding entries of this
    // class, as added above.
    const auto* read = static_cast<const TWClass_BorlexClassDescription*>(
        loaded->BorlexClassDescriptions()->At(0)->AsBorlex());
    EXPECT_EQ(read->GetPVInt32(TWClass_BorlexClassDescription::PropClassID), 1122);
    EXPECT_EQ(read->GetPVString(TWClass_BorlexClassDescription::PropBorlexClassName), u"TWClass_Example"_s);
    ASSERT_EQ(read->BorlexPropertyDescriptions()->Count(), 1);
    EXPECT_EQ(static_cast<const TW_Borlex*>(read->BorlexPropertyDescriptions()->At(0)->AsBorlex())
                  ->GetPVReal(TWClass_BorlexPropertyDescription::PropPropertyMax),
              12.5);
    ASSERT_EQ(read->BorlexSubClassDescriptions()->Count(), 1);
}

// A file with a higher version number has to be refused with an error, not read as far as
// possible.
TEST(DeveloperDocumentation, ANewerVersionIsRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"classes.doc"_s);
    auto document = TW_Borlex::CreateRoot<TWClass_BorlexDeveloperDocumentation>();
    document->SaveBorlexClassToFile(file);
    const QByteArray header = StreamHeader(u"Borlex-BorlexDeveloperDocumentation"_s, 1, 0);
    // The body is kept byte for byte and only the header is exchanged, so the version number alone
    // causes the refusal.
    const QByteArray body = ReadFileBytes(file).mid(header.size());
    WriteFileBytes(file, StreamHeader(u"Borlex-BorlexDeveloperDocumentation"_s, 2, 0) + body);
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexDeveloperDocumentation>();
    EXPECT_THROW(loaded->LoadBorlexClassFromFile(file, true), EBorlexError);
}

// Reading and writing share the same bounds, and writing outside them does not extend the list.
TEST(DeveloperDocumentation, TheFloatListRefusesIndexesOutsideIt)
{
    auto list = TW_Borlex::CreateRoot<TWClass_FloatList>();
    // These values are exact in binary, so they can be compared without a tolerance.
    list->AddFloatValue(1.5);
    list->AddFloatValue(-2.25);
    EXPECT_EQ(list->GetFloatValue(1), -2.25);
    list->SetFloatValue(0, 3.0);
    EXPECT_EQ(list->GetFloatValue(0), 3.0);
    // With two values the valid indexes are 0 and 1: -1 and 2 lie just outside, 100 far outside.
    for (const qsizetype index : {qsizetype(-1), qsizetype(2), qsizetype(100)}) {
        EXPECT_THROW(list->GetFloatValue(index), EBorlexError) << index;
        EXPECT_THROW(list->SetFloatValue(index, 1.0), EBorlexError) << index;
    }
    // The refused writes have added nothing.
    EXPECT_EQ(list->Count(), 2);
}
