/*
 * Opens the frame of each registry row on a sample object, compares the object's bytes before and
 * after, then checks that the program's own registry finds the same frame for the same type.
 */
#include "PropertyFrameTestSupport.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_MetaClass.h"
#include "gui/TBorlexFrameClasses.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

namespace PropertyFrameTestSupportDetail {

void ExpectFrameOpensAndWritesNothing(const TBorlexFrameClass& row, const TSampleObjectOf& sampleObjectOf)
{
    SCOPED_TRACE(row.TheType->Name().toStdString());
    std::unique_ptr<TW_Borlex> holder;
    TW_Borlex* object = sampleObjectOf(*row.TheType, holder);
    ASSERT_NE(object, nullptr);
    // The bytes are taken from the holder, not the object: the object may lie inside it, and a
    // write to its surroundings must show too.
    const QByteArray before = holder->SaveToBytes();
    QWidget owner;
    TW3PropertyFrame* frame = row.TheFrame->Create(&owner);
    ASSERT_NE(frame, nullptr);
    frame->SetPropertyClassObject(object, nullptr);
    frame->RunSetupEdits();
    owner.show();
    QApplication::processEvents();
    EXPECT_TRUE(frame->FrameIsValid(false));
    EXPECT_EQ(holder->SaveToBytes(), before);
}

} // namespace PropertyFrameTestSupportDetail

void ExpectEveryFrameOpensAndWritesNothing(const TBorlexFrameClasses& registry,
                                           const TSampleObjectOf& sampleObjectOf)
{
    for (const TBorlexFrameClass& row : registry.Entries()) {
        PropertyFrameTestSupportDetail::ExpectFrameOpensAndWritesNothing(row, sampleObjectOf);
        // An ASSERT in the helper leaves only the helper, so the loop has to look for the fatal
        // failure itself. After a failed EXPECT the next row still runs.
        if (::testing::Test::HasFatalFailure())
            return;
    }
    RegisterFrameClasses();
    for (const TBorlexFrameClass& row : registry.Entries())
        EXPECT_EQ(FrameClassRegistry().FindFrameOfClass(*row.TheType), row.TheFrame)
            << row.TheType->Name().toStdString();
}
