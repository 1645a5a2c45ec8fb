/*
 * Holds one build of the update list and decides how it relates to other builds and to what is
 * installed. CompareBuildNr orders tags by their digit groups, while IsEqual asks for the same
 * build with the same actions. IsDone walks the actions, corrects their done marks and reports
 * through shouldSave that the caller has to save the list; it does not save anything itself.
 */
#include "automationserver/update/TW_BuildUpdate.h"

#include "automationserver/update/TW_OwnBuild.h"
#include "automationserver/update/TW_UpdateAction.h"
#include "automationserver/update/TW_UpdateActions.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_Files.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BuildUpdate, TW_Borlex)

namespace TWBuildUpdateDetail {

// The digits from..to (1-based after the letter) of a build tag as a number.
int32_t TagDigits(const QString& tag, int from, int to)
{
    // mid() cuts off at the end of the text, so a short tag shows up as too few characters. In
    // "A1230507" the digits 1 to 3 are 123, 4 to 5 are 05 and 6 to 7 are 07.
    const QString digits = tag.mid(from, to - from + 1);
    if (digits.size() != to - from + 1)
        throw EBorlexError::CreateStr(u"'%1' is not a valid build tag."_s.arg(tag));
    return TWVariant(digits).ToInt32();
}

int Sign(int32_t mine, int32_t other)
{
    return mine > other ? 1 : (mine < other ? -1 : 0);
}

// Times in whole hundredths of a day.
int64_t Hundredths(double time)
{
    // One unit is 14.4 minutes: 45000.507 and 45000.509 both give 4500050 and count as the same
    // time, 45000.511 gives 4500051.
    return static_cast<int64_t>(std::trunc(time * 100.0));
}

} // namespace TWBuildUpdateDetail

void TWClass_BuildUpdate::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropVersion);
    InitProperty<TW_PropertyString>(PropBuildNr);
    InitProperty<TW_PropertyDateTime>(PropBuildTime);
    InitBorlexClass<TWClass_UpdateActions>(PropUpdateActions);
    InitProperty<TW_PropertyString>(PropBackupFolder);
}

void TWClass_BuildUpdate::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    if (TWClass_UpdateActions* actions = GetUpdateActions())
        TreeViewUI_AddChildClass(actions);
}

TWClass_UpdateActions* TWClass_BuildUpdate::GetUpdateActions() const
{
    return ChildAs<TWClass_UpdateActions>(PropUpdateActions);
}

bool TWClass_BuildUpdate::HasUpdateFile(const QString& targetFile) const
{
    const TWClass_UpdateActions* actions = GetUpdateActions();
    for (qsizetype i = 0; actions && i < actions->Count(); ++i)
        if (const TWClass_UpdateAction* action = actions->Action(i);
            action && action->FileName().contains(targetFile))
            return true;
    return false;
}

bool TWClass_BuildUpdate::IsEqual(const TW_Borlex* other) const
{
    // A null or foreign object fails the cast and is simply not equal, so callers may pass a build
    // they do not have. The times must match exactly here, not just in hundredths.
    const auto* build = dynamic_cast<const TWClass_BuildUpdate*>(other);
    if (!build || Version() != build->Version() || BuildNr() != build->BuildNr() ||
        BuildTime() != build->BuildTime())
        return false;
    TWClass_UpdateActions* mine = GetUpdateActions();
    TWClass_UpdateActions* theirs = build->GetUpdateActions();
    // Two builds without an action list are equal; if just one lacks it, they are not.
    if (!mine || !theirs)
        return mine == theirs;
    return mine->Compare_ClassIdenticalWith(theirs);
}

int TWClass_BuildUpdate::CompareBuildNr(const QString& otherBuildNr) const
{
    using namespace TWBuildUpdateDetail;
    const QString mine = BuildNr();
    // Equal tags return before any digit is read, so two identical tags need not be well formed.
    if (mine.compare(otherBuildNr, Qt::CaseInsensitive) == 0)
        return 0;
    // The first group that differs decides: "A1230507" against "A1231206" ties on 123, then 07
    // beats 06 and gives 1, although 05 is less than 12.
    if (const int build = Sign(TagDigits(mine, 1, 3), TagDigits(otherBuildNr, 1, 3)))
        return build;
    if (const int second = Sign(TagDigits(mine, 6, 7), TagDigits(otherBuildNr, 6, 7)))
        return second;
    return TagDigits(mine, 4, 5) > TagDigits(otherBuildNr, 4, 5) ? 1 : -1;
}

bool TWClass_BuildUpdate::IsDone(bool deleteFilesIfDone, bool& shouldSave)
{
    using namespace TWBuildUpdateDetail;
    shouldSave = false;
    bool result = true;
    const QString own = OwnBuildTag();
    const int64_t ownTime = Hundredths(OwnBuildTime());
    const int64_t buildTime = Hundredths(BuildTime());
    const bool sameTag = BuildNr().compare(own, Qt::CaseInsensitive) == 0;
    TWClass_UpdateActions* actions = GetUpdateActions();
    for (qsizetype i = 0; actions && i < actions->Count(); ++i) {
        TWClass_UpdateAction* action = actions->Action(i);
        if (!action)
            continue;
        // The backslashes become slashes so that QFileInfo finds the file name in "BIN\name" on
        // every platform.
        const bool main = QFileInfo(QString(action->FileName()).replace(u'\\', u'/'))
                              .fileName()
                              .compare(UpdateMainProgramFile, Qt::CaseInsensitive) == 0;
        double sourceDate = 0;
        double targetDate = 0;
        bool dates = false;
        // Other files are judged by comparing the dates of source and target. Unless both dates
        // are positive there is nothing to compare, and the mark stays as it is.
        if (!main) {
            const QString target = action->GetDestFile();
            sourceDate = GetFileDate(action->SourceFile());
            targetDate = target.isEmpty() ? 0 : GetFileDate(target);
            dates = sourceDate > 0 && targetDate > 0;
        }
        if (!action->Done()) {
            const bool installed = main ? (BuildNr() < own || (sameTag && ownTime >= buildTime))
                                        : (dates && sourceDate == targetDate);
            if (installed) {
                action->SetDone(true);
                shouldSave = true;
            }
        }
        // The mark is read again because the step above may have set it. A file marked done
        // earlier loses the mark when its dates no longer agree.
        if (action->Done()) {
            const bool differs = main ? BuildNr() > own || (sameTag && ownTime < buildTime)
                                      : dates && sourceDate != targetDate;
            if (differs) {
                action->SetDone(false);
                shouldSave = true;
                result = false;
            }
        }
        if (!action->Done())
            result = false;
        else
            action->SetErrorMsg(QString());
    }
    // A build without actions counts as done too. The folder goes only when no action is left
    // open, since open ones still need their source files.
    if (deleteFilesIfDone && result) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        if (const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
            system && QFileInfo(system->UpdateFolder()).isDir())
            DeleteFolderTree(system->UpdateFolder());
    }
    return result;
}
