// The parameters of the data-sequence graphics: data sequences, sample fields and layer fields of
// an object as nodes of a parameter tree.
#include "ObjectTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSequenceParametersTest {

QStringList ChildTexts(const TWClass_BorlexTreeNode* node)
{
    QStringList texts;
    // A null node gives an empty list: the loop then has no first child and never reaches
    // node->GetNextChild.
    for (const TWClass_BorlexTreeNode* child = node ? node->GetFirstChild() : nullptr; child;
         child = node->GetNextChild(child))
        texts.append(child->Text());
    return texts;
}

QString TableNode(TWClass_BorlexObject& object, const QString& descriptor)
{
    // The descriptor must belong to an existing structure, since the result of the search is used
    // without a check.
    return object.TABLES_FindStructure(descriptor)->Description()->DisplayNameUILocalized() + u"   ["_s +
           descriptor + u']';
}

TEST(DataSequenceParameters, ChoicesFirstThenTheSequencesByName)
{
    using O = TLTO_BuildFieldListOption;
    auto sounding = TestSounding();
    // The sequences get their numbers in the order of creation, qc 1, u2 2 and Fs 3. Sorting by
    // name puts Fs first, so the two orders can be told apart.
    for (const QString& name : {u"qc"_s, u"u2"_s, u"Fs"_s})
        ASSERT_NE(sounding->DATASEQ_CreateNew(name), nullptr);
    const TWClass_FieldDef& depth = *sounding->TABLES_FindStructure(u"SDATA"_s)->FieldDefs()->FieldDef(3);
    // The depth is a field and not a sequence of its own, so its caption carries the field name
    // behind >DS: instead of a SOND descriptor.
    const QString depthItem = depth.Field_Long() + u"   [>DS:"_s + depth.Field_Name() + u']';

    struct TCase
    {
        TLTO_BuildFieldListOptions Options;
        QStringList Expected;
    };
    // No options list the bare sequences. The second case puts the automatic choice, which names
    // qc, the first one created, the empty choice and the depth in front. The XY option changes
    // the brackets from the table descriptor to >DS: and the sequence name.
    const TCase cases[] = {
        {{}, {u"Fs   [SOND0003]"_s, u"qc   [SOND0001]"_s, u"u2   [SOND0002]"_s}},
        {O::lbtvo_AddAuto | O::lbtvo_AddKein | O::lbtvo_SndAddDepth,
         {u'(' + LocalizedString(1038) + u") qc"_s, LocalizedString(1810), depthItem, u"Fs   [SOND0003]"_s,
          u"qc   [SOND0001]"_s, u"u2   [SOND0002]"_s}},
        {O::lbtvo_SndForXY | O::lbtvo_SndAddDepth,
         {depthItem, u"Fs   [>DS:Fs]"_s, u"qc   [>DS:qc]"_s, u"u2   [>DS:u2]"_s}},
    };
    for (const TCase& c : cases) {
        // A new tree for each case, otherwise RootNode would still be the node of the first one.
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        sounding->DATASEQ_BuildParameters(*tree, nullptr, QString(), c.Options);
        const TWClass_BorlexTreeNode* node = tree->RootNode();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Text(), TableNode(*sounding, u"SDATA"_s));
        EXPECT_EQ(ChildTexts(node), c.Expected) << c.Options.toInt();
        // The last child is a data sequence in all three cases, so this checks the image of a
        // sequence and not that of a choice.
        EXPECT_EQ(node->GetLastChild()->NodeImage(), 110);
    }

    // Without a data-sequence structure there is no node.
    auto borehole = TestBorehole();
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    borehole->DATASEQ_BuildParameters(*tree, nullptr, QString(), O::lbtvo_AddAuto);
    EXPECT_EQ(tree->RootNode(), nullptr);
}

TEST(DataSequenceParameters, SampleAndLayerFields)
{
    auto borehole = TestBorehole();
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // Filled by the call with the type code of the samples.
    QString investigationType;
    const TWClass_BorlexTreeNode* samples =
        borehole->DATASEQ_BuildSampleParameters(*tree, nullptr, investigationType);
    ASSERT_NE(samples, nullptr);
    EXPECT_EQ(investigationType, u"PRB"_s);
    EXPECT_EQ(samples->Text(), TableNode(*borehole, u"BHSAMPLE"_s));
    EXPECT_TRUE(ChildTexts(samples).contains(u"SAMPLETYPE   [-> SAMPLETYPE]"_s))
        << ChildTexts(samples).join(u'\n').toStdString();

    borehole->DATASEQ_BuildLayerParameters(*tree, nullptr);
    // Both calls pass no parent, so the layers follow the samples on the top level of the same
    // tree.
    const TWClass_BorlexTreeNode* layers = samples->GetNextSibling();
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->Text(), TableNode(*borehole, u"BHLAYER"_s));
    EXPECT_TRUE(ChildTexts(layers).contains(u"PETRO   [-|  BHLAYER:PETRO]"_s))
        << ChildTexts(layers).join(u'\n').toStdString();
    // The children are sorted by caption.
    QStringList sorted = ChildTexts(layers);
    // A sorted copy is compared with the real order, ignoring case, so the test does not depend on
    // the exact list of fields.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(ChildTexts(layers), sorted);

    // By table type, with the options of the caller.
    const TWClass_BorlexTreeNode* filters = borehole->TABLES_AddFieldNames(
        uint16_t(8), *tree, QString(), TLTO_BuildFieldListOption::lbtvo_FieldNames, nullptr);
    ASSERT_NE(filters, nullptr);
    // With the field-name option the caption repeats the plain name in the brackets, without the
    // markers used for samples and layers.
    EXPECT_TRUE(ChildTexts(filters).contains(u"KIND   [KIND]"_s));
    // An unknown table adds no node and is no error.
    EXPECT_EQ(borehole->TABLES_AddFieldNames(u"NOSUCH"_s, *tree, QString(), {}, nullptr), nullptr);
}

} // namespace DataSequenceParametersTest
