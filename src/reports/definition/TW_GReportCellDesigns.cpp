/*
 * Keeps a column's conditional designs as the items of a class collection and walks them to gather
 * the field names and sign libraries they refer to. InitProperties fixes the item class, and
 * CellDesign turns a raw item into a typed design or null. Both gathering loops go through that
 * accessor, so an item of another class is passed over rather than misread.
 */
#include "reports/definition/TW_GReportCellDesigns.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_ReportSigns.h"

BORLEX_CLASS_IMPL(TWClass_GReportCellDesigns, TW_Borlex)

void TWClass_GReportCellDesigns::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GReportCellDesign::StaticClass());
}

void TWClass_GReportCellDesigns::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(771);
}

void TWClass_GReportCellDesigns::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_GReportCellDesign::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = 3256;
    // The list may be empty: a column needs no condition.
    options.MinItemCount = 0;
}

QString TWClass_GReportCellDesigns::GetUserClassName() const
{
    return LocalizedString(3442);
}

TWClass_GReportCellDesign* TWClass_GReportCellDesigns::CellDesign(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The cast is made only after the class check, so a foreign item reads as null, just like a
    // missing one.
    return item && item->InheritsFrom(TWClass_GReportCellDesign::StaticClass())
               ? static_cast<TWClass_GReportCellDesign*>(item)
               : nullptr;
}

TWClass_GReportCellDesign* TWClass_GReportCellDesigns::AddCellDesign()
{
    return AddClassToCollection<TWClass_GReportCellDesign>();
}

void TWClass_GReportCellDesigns::AddQueryFieldNames(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_GReportCellDesign* design = CellDesign(i);
        // Result and confidence conditions read nothing from the row's record, so their text must
        // not add fields to the list.
        if (design && design->CellConditionType() == Tcdtype::tcd_recordcondition)
            Ext_MacroFieldNames(design->Condition(), list);
    }
}

void TWClass_GReportCellDesigns::LoadSgnSymTabs(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // A design without a background has no sign to load and is skipped.
        if (const TWClass_GReportCellDesign* design = CellDesign(i); design && design->BackGround())
            ReportLoadSignLibrary(design->BackGround()->Sign(), descriptor);
    }
}
