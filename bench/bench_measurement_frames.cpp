// The parameter-groups page of a data type with 60 groups of 50 parameters each: the page bound
// and filled, then one keystroke in its search edit (which builds the tree again with the rows that
// contain the text).
//
// The limit is the least the same rows take: a plain QTreeWidget filled with the same five
// columns of the same 3,000 parameters under their groups, then the same rows filtered by the same
// text. Product and limit alternate, the processor time counts, the median of the rounds' ratios is
// printed.
//
//   bench_measurement_frames [groups] [parameters]
#include "BorlexBenchTiming.h"

#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/ui/TWFRM_MeasurementParameterGroupsSYS.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QApplication>
#include <QTreeWidget>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace BenchMeasurementFramesDetail {

// Builds one data type in memory with Description and hands it to both sides, so neither the page
// nor the plain tree pays for making the data. main gives BorlexBenchInterleave two lambdas; each
// sets up its widgets anew, measures its own work and adds the time to its TBenchSide. Both share
// ok, which any round can turn false and none can turn back; it decides the exit code, while the
// cost line is printed either way.
constexpr int Rounds = 7;

std::unique_ptr<TWClass_MeasurementDescription> Description(int groups, int parameters)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    auto* type = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    type->SetDescriptor(u"CHE"_s);
    type->SetDisplayNameCLDefault(u"Chemistry"_s);
    for (int g = 0; g < groups; ++g) {
        auto* group =
            type->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
        group->SetDescriptor(u"G"_s + QString::number(g).rightJustified(2, u'0'));
        group->SetDisplayNameCLDefault(u"Group "_s + QString::number(g));
        for (int p = 0; p < parameters; ++p) {
            // The number runs on over the groups, so no two parameters share a name: with 50 per
            // group, parameter 3 of group 2 is P00103. Padding never cuts, so a larger run only
            // gets longer names.
            const QString name = u"P"_s + QString::number(g * parameters + p).rightJustified(5, u'0');
            TWClass_FieldDef* field = group->ParamDefs()->AddField(
                name, u"N"_s, 0, QString(), QString(), QString(), group->Descriptor(), u"mg/l"_s,
                u"Substance "_s + QString::number(g * parameters + p), 0, static_cast<uint16_t>(p + 1), 2,
                20);
            // The id is the name's number plus one, so ids start at 1 and stay unique over all
            // groups: P00103 gets 104. The p + 1 handed to AddField starts again at 1 in each
            // group.
            field->SetParam_ID(static_cast<uint32_t>(g * parameters + p + 1));
        }
    }
    return description;
}

// The same rows in a plain tree: data type, groups, parameters with their five columns.
void FillPlainTree(QTreeWidget& tree, const TWClass_MeasurementDataType& type, const QString& search)
{
    // With updates off the tree does not repaint while thousands of rows go in; they must be
    // switched on again at the end.
    tree.setUpdatesEnabled(false);
    tree.clear();
    // Giving the tree as parent inserts the item at once and makes the tree its owner, so clear()
    // in the next call deletes the rows of this one.
    auto* root = new QTreeWidgetItem(&tree, {type.DisplayNameCLDefault()});
    const TWClass_MeasurementParameterGroups* groups = type.MeasurementParameterGroups();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        const TWClass_MeasurementParameterGroup* group = groups->Group(g);
        auto* groupRow = new QTreeWidgetItem(root, {group->DisplayNameCLDefault(), group->Descriptor()});
        bool any = false;
        const TWClass_FieldDefs* fields = group->ParamDefs();
        for (qsizetype p = 0; p < fields->Count(); ++p) {
            const TWClass_FieldDef* field = fields->FieldDef(p);
            auto* row =
                new QTreeWidgetItem(groupRow, {field->Field_Long(), field->Field_Name(), field->Field_Unit(),
                                               field->FieldTypeName(), field->Field_Dic()});
            const bool shown = search.isEmpty() || row->text(0).contains(search, Qt::CaseInsensitive) ||
                               row->text(1).contains(search, Qt::CaseInsensitive);
            // A row that does not match stays in the tree and is only hidden. The item must
            // already hang in the tree here, as setHidden has no effect on an item without a view.
            row->setHidden(!shown);
            any = any || shown;
        }
        // A group goes when none of its parameters match, and its own name is not searched.
        // Without a search text even a group with no parameters stays visible.
        groupRow->setHidden(!search.isEmpty() && !any);
    }
    if (search.isEmpty())
        root->setExpanded(true);
    else
        tree.expandAll();
    tree.setUpdatesEnabled(true);
}

} // namespace BenchMeasurementFramesDetail

int main(int argc, char** argv)
{
    using namespace BenchMeasurementFramesDetail;
    // The platform plugin is chosen in the QApplication constructor, so the variable must be set
    // before it. A value from the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and max lifts that to 1, so "abc" means one group
    // and not the default 60.
    const int groups = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int parameters = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    auto description = Description(groups, parameters);
    TWClass_MeasurementDataType* type = description->DataTypes()->DataType(0);
    const int rows = groups * parameters;
    // With the default 3,000 parameters, 813 rows have a 9 in their number and stay visible.
    const QString search = u"9"_s;

    TBenchSide product;
    TBenchSide limit;
    bool ok = true;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            // The owner is created, sized and destroyed outside the measured part.
            QWidget owner;
            owner.resize(760, 600);
            TBenchTime time = BorlexBenchMeasure([&] {
                auto* frame = static_cast<TWFRM_MeasurementParameterGroupsSYS*>(
                    FrameClassOf<TWFRM_MeasurementParameterGroupsSYS>().Create(&owner));
                frame->SetPropertyClassObject(type->MeasurementParameterGroups(), nullptr);
                frame->RunSetupEdits();
                // The text has one character, so a single setText stands for one key.
                frame->EDSearch()->setText(search);
                ok = ok && frame->TreeParameters()->topLevelItemCount() == 1;
            });
            product.Add(time, rows);
        },
        [&] {
            QTreeWidget tree;
            tree.setColumnCount(5);
            TBenchTime time = BorlexBenchMeasure([&] {
                // Two fills from scratch, all rows and then filtered, stand against the page's
                // first build and its rebuild for the search.
                FillPlainTree(tree, *type, QString());
                FillPlainTree(tree, *type, search);
                ok = ok && tree.topLevelItemCount() == 1;
            });
            limit.Add(time, rows);
        });
    std::printf("%d groups of %d parameters; processor time, medians of %d rounds\n", groups, parameters,
                Rounds);
    BorlexBenchPrintCost("parameter groups page: build and one search key", product, limit, "row", 2.0);
    if (!ok)
        std::printf("a run did not show the data type's tree\n");
    return ok ? 0 : 1;
}
