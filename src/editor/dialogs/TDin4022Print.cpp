/*
 * Holds the part of the layer sheet print that needs no window: the stored options, the choice of
 * printable objects, and two hooks for the dialog and the drawing code. TDin4022PrintList::Build
 * reads each candidate's object type from the database and asks the object type definitions
 * whether it has a print table. The Execute and Draw functions call what the Set functions
 * installed and give a fixed answer when nothing is installed. Din4022LayerCount gives the preview
 * its highest layer number.
 */
#include "editor/dialogs/TDin4022Print.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDin4022PrintDetail {

const QString Section = u"DIN4022"_s;
constexpr uint16_t TextPleaseWait = 1997;

// constinit has the hooks ready before dynamic initialization starts, so a Set function called
// from another file's static initializer already finds a usable hook.
constinit TBorlexFunctionHook<TDin4022PreviewDialog> PreviewDialogHook(u"ExecuteDin4022PreviewDialog");
const TBorlexHookRegistration PreviewDialogHookRegistered(PreviewDialogHook);
constinit TBorlexFunctionHook<TDin4022LayerDrawer> LayerDrawerHook(u"DrawDin4022PreviewLayer");
const TBorlexHookRegistration LayerDrawerHookRegistered(LayerDrawerHook);

} // namespace TDin4022PrintDetail

// ---- Options

TDin4022Options TDin4022Options::Read()
{
    using TDin4022PrintDetail::Section;
    // The member initializers serve as defaults for the two row texts: without a stored
    // ProjectText the result stays "Projekt: $Projekt$".
    TDin4022Options options;
    options.ProjectText = ExtReg_ReadString(QString(), Section, u"ProjectText"_s, options.ProjectText);
    options.LocationText = ExtReg_ReadString(QString(), Section, u"LocationText"_s, options.LocationText);
    // Cut on reading as well as on writing: a stored text of 55 characters, put there by other
    // means, comes back as its first 40.
    options.PageText =
        ExtReg_ReadString(QString(), Section, u"PageText"_s, QString()).left(PageTextMaxLength);
    options.DrawPageText = ExtReg_ReadBool(QString(), Section, u"DrawPageText"_s, false);
    options.LevelText = ExtReg_ReadString(QString(), Section, u"LevelText"_s, QString());
    options.DrawLevelText = ExtReg_ReadBool(QString(), Section, u"DrawLevelText"_s, false);
    options.SampleTypes = ExtReg_ReadString(QString(), Section, u"SampleTypes"_s, QString());
    options.DrawComments = ExtReg_ReadBool(QString(), Section, u"DrawComments"_s, true);
    options.LogoFileName = ExtReg_ReadString(QString(), Section, u"LogoFileName"_s, QString());
    options.DrawLogo = ExtReg_ReadBool(QString(), Section, u"DrawLogo"_s, false);
    options.FontSize = DIN4022FontSize();
    options.DepthDecimals = DIN4022DepthDecimals();
    return options;
}

void TDin4022Options::Write() const
{
    using TDin4022PrintDetail::Section;
    ExtReg_WriteString(QString(), Section, u"ProjectText"_s, ProjectText);
    ExtReg_WriteString(QString(), Section, u"LocationText"_s, LocationText);
    ExtReg_WriteString(QString(), Section, u"PageText"_s, PageText.left(PageTextMaxLength));
    ExtReg_WriteBool(QString(), Section, u"DrawPageText"_s, DrawPageText);
    ExtReg_WriteString(QString(), Section, u"LevelText"_s, LevelText);
    ExtReg_WriteBool(QString(), Section, u"DrawLevelText"_s, DrawLevelText);
    ExtReg_WriteString(QString(), Section, u"SampleTypes"_s, SampleTypes);
    ExtReg_WriteBool(QString(), Section, u"DrawComments"_s, DrawComments);
    ExtReg_WriteString(QString(), Section, u"LogoFileName"_s, LogoFileName);
    ExtReg_WriteBool(QString(), Section, u"DrawLogo"_s, DrawLogo);
    // Both numbers are written as they stand; the range rule applies when they are read back.
    ExtReg_WriteInteger(QString(), Section, u"FontSize"_s, FontSize);
    ExtReg_WriteInteger(QString(), Section, u"DepthDecimals"_s, DepthDecimals);
}

// ---- The list of printable objects

bool TDin4022PrintList::IsSEP3BaseObjectType(const QString& objectType)
{
    return objectType.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0 ||
           objectType.compare(u"KRUVSTV2"_s, Qt::CaseInsensitive) == 0;
}

QString TDin4022PrintList::TableDescriptorOf(const QString& entry)
{
    // The last pair of brackets counts, so a table name may contain brackets itself: "Layers [old]
    // [LAY1]" gives "LAY1".
    return Ext_LastBracketContent(entry, u'[', u']');
}

void TDin4022PrintList::Build(TPJO_Database& physical, TWClass_Database* database,
                              const std::vector<TDin4022PrintObject>& candidates)
{
    FObjects.clear();
    FTables.clear();
    // Without candidates the loop below never sets the type, and LastObjectType would otherwise
    // still report the one from an earlier Build.
    FLastObjectType.clear();
    FLeftOut = 0;
    TObjectDatabaseAccess access(physical, database);
    const TWClass_ObjectTypeDefinitions* definitions = physical.DatabaseOTD();
    {
        // The block limits the life of the progress scope to the candidate loop; it ends before
        // the table entries are collected.
        TProgressActionScope progress(TDin4022PrintDetail::TextPleaseWait,
                                      static_cast<int32_t>(candidates.size()), false);
        for (const TDin4022PrintObject& candidate : candidates) {
            // Advances before the tests, so candidates that are left out count as steps too and
            // the steps add up to the announced total.
            ProgressAction_SetActionTxtInc(candidate.Name);
            // Skipped before the type lookup, so FLastObjectType keeps the type of the last
            // candidate that had an object number.
            if (candidate.ObjectID < 0) {
                ++FLeftOut;
                continue;
            }
            // Overwritten for unprintable candidates as well: if a printable object is followed by
            // one of another type without a print table, the second type is the one remembered. An
            // empty type counts as left out.
            FLastObjectType = access.OBJECT_GetObjectTypeDesc(candidate.ProjectID, candidate.ObjectID);
            if (definitions && !FLastObjectType.isEmpty() &&
                definitions->HasDIN4022PrintTableNames(FLastObjectType))
                FObjects.push_back(candidate);
            else
                ++FLeftOut;
        }
    }
    // With no printable object there is nothing to load, so even these types then take the branch
    // of the definitions. If there are no definitions either, FTables stays empty.
    if (IsSEP3BaseObjectType(FLastObjectType) && !FObjects.empty()) {
        // The layer tables of these types come with their versions: the first object tells which.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, FObjects.front().ProjectID, FObjects.front().ObjectID, {},
                               MakeTableTypeSet({11}));
        TBorlexStringList tables;
        object->LAYERS_AddTableNames(tables, false);
        FTables = tables.ToQStringList();
    } else if (definitions) {
        definitions->GetDIN4022PrintTableNames(FTables, QString());
    }
}

// ---- The preview

void SetDin4022PreviewDialog(TDin4022PreviewDialog dialog)
{
    // Unlike SetDin4022LayerDrawer, this does not hand back the function it replaces, so a caller
    // cannot restore the former dialog.
    TDin4022PrintDetail::PreviewDialogHook.Install(std::move(dialog));
}

bool ExecuteDin4022PreviewDialog(TWClass_BorlexObject& object, const QString& tableDescriptor,
                                 int32_t& recordNumber, int32_t& translation)
{
    const TDin4022PreviewDialog& dialog = TDin4022PrintDetail::PreviewDialogHook.Current();
    // Tested first because calling an empty std::function throws; without a dialog the answer is
    // false and both references keep their values.
    return dialog && dialog(object, tableDescriptor, recordNumber, translation);
}

TDin4022LayerDrawer SetDin4022LayerDrawer(TDin4022LayerDrawer drawer)
{
    return TDin4022PrintDetail::LayerDrawerHook.Install(std::move(drawer));
}

bool DrawDin4022PreviewLayer(QPainter& painter, const QRectF& block, TWClass_BorlexObject& object,
                             const QString& tableDescriptor, int32_t layerNumber, int32_t translation)
{
    const TDin4022LayerDrawer& drawer = TDin4022PrintDetail::LayerDrawerHook.Current();
    // No drawer counts as "fits": false would make the row box paint its overflow mark beside an
    // empty row.
    return !drawer || drawer(painter, block, object, tableDescriptor, layerNumber, translation);
}

int32_t Din4022LayerCount(const TWClass_BorlexObject& object, const QString& tableDescriptor)
{
    const TWClass_Table* table = object.TABLES_FindTable(tableDescriptor);
    // A missing table and a negative count both become 0, so the dialog can use the result as an
    // upper limit without a test of its own.
    return table ? std::max(0, table->GetTypeDependedRecordCount(-1)) : 0;
}
