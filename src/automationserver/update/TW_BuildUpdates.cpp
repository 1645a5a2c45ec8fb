/*
 * Keeps the builds of one list in order and finds the newest ones that contain a given file. The
 * collection settings determine what the user can do with the entries, and the search relies on
 * newer builds standing further back.
 */
#include "automationserver/update/TW_BuildUpdates.h"

#include "automationserver/update/TW_BuildUpdate.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_BuildUpdates, TW_Borlex)

void TWClass_BuildUpdates::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BuildUpdate::StaticClass());
}

QString TWClass_BuildUpdates::GetUserClassName() const
{
    return LocalizedString(5654);
}

void TWClass_BuildUpdates::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Duplicate |
                                    TCollectionFrameButton::tcfbtn_Delete |
                                    TCollectionFrameButton::tcfbtn_Up | TCollectionFrameButton::tcfbtn_Down;
    options.CollectionClass = &TWClass_BuildUpdate::StaticClass();
    options.MinItemCount = 0;
}

// Gives null when the entry is not a build, so callers have to test the result.
TWClass_BuildUpdate* TWClass_BuildUpdates::Build(qsizetype index) const
{
    return dynamic_cast<TWClass_BuildUpdate*>(At(index));
}

// If the builds 0, 2 and 3 hold the file, countMinus 0 gives build 3, 1 gives build 2, 2 gives
// build 0 and 3 gives null. Builds without the file are not counted.
TWClass_BuildUpdate* TWClass_BuildUpdates::GetLastUpdateByUpdateFile(const QString& updateFile,
                                                                     int countMinus) const
{
    int found = 0;
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TWClass_BuildUpdate* build = Build(i);
        if (!build || !build->HasUpdateFile(updateFile))
            continue;
        if (found == countMinus)
            return build;
        ++found;
    }
    return nullptr;
}
