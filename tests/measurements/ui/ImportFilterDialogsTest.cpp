// The dialogs of the data-sequence import: the import dialog with its filter list, file preview and
// mode, the filter edit dialog and the ROST base-line dialog, driven through their controls.
#include "MessageDialogRecorder.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"
#include "measurements/ui/TDlgImpFilt.h"
#include "measurements/ui/TDlgImpSon.h"
#include "measurements/ui/TDlgRostBL.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace ImportFilterDialogsTestDetail {

std::unique_ptr<TWClass_DataSeqImportFiltersDefs> DefaultFilters()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    definitions->SetDefaultFilters();
    return definitions;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
}

} // namespace ImportFilterDialogsTestDetail

using namespace ImportFilterDialogsTestDetail;

// Import into the current data sequence takes one column: a filter of three series is refused.
TEST(ImportSoundingDialog, TheCurrentSequenceModeRefusesAFilterOfSeveralSeries)
{
    const auto definitions = DefaultFilters();
    QTemporaryDir dir;
    const QString file = WriteFile(dir, u"cpt.txt"_s, u"0.1 2.0 3.0 4.0\n0.2 2.1 3.1 4.1\n"_s);
    TDlgImpSon dialog(*definitions, u"CPT 1"_s);
    EXPECT_EQ(dialog.DescView()->currentRow(), 0);
    ASSERT_TRUE(dialog.Filter() != nullptr);
    EXPECT_TRUE(dialog.Filter()->IsFreeFilter());
    EXPECT_TRUE(dialog.ModeItem(1)->isEnabled());
    EXPECT_EQ(dialog.ModeItem(1)->text(), LocalizedStringFmt(2731, {TWVariant(u"CPT 1"_s)}));
    dialog.LoadImportFile(file);
    EXPECT_TRUE(dialog.FilePreview()->toPlainText().startsWith(u"0.1 2.0"_s));

    ASSERT_TRUE(dialog.SelectFilter(u"CPT3PARA"_s));
    EXPECT_EQ(dialog.Filter()->Descriptor(), u"CPT3PARA"_s);
    // The chosen file goes with the selection; the layout of a fixed filter is not edited here.
    EXPECT_EQ(dialog.Filter()->ImportFileName, file);
    EXPECT_EQ(dialog.SEColumnCount()->value(), 3);
    EXPECT_FALSE(dialog.SEColumnCount()->isEnabled());
    dialog.ModeItem(1)->setChecked(true);
    TMessageDialogRecorder messages;
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts().at(0).simplified(), LocalizedString(2733).simplified())
        << messages.Texts().at(0).toStdString();
    EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(2238)});
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));

    // New data sequences: the filter takes the mode and the reduction.
    dialog.ModeItem(0)->setChecked(true);
    dialog.SEReduction()->setValue(3);
    ASSERT_TRUE(dialog.TakeOver());
    EXPECT_EQ(dialog.Filter()->ImportDataSeqMode, idsqm_ErrorWhenExisting);
    EXPECT_EQ(dialog.Filter()->UsedReduction, 3);
}

// The user format in the current data sequence: one series, and what the user set goes in.
TEST(ImportSoundingDialog, TheUserFormatTakesTheLayoutEntered)
{
    const auto definitions = DefaultFilters();
    QTemporaryDir dir;
    const QString file = WriteFile(dir, u"seq.csv"_s, u"1;0,5\n2;0,7\n"_s);
    TDlgImpSon dialog(*definitions, u"A"_s);
    dialog.LoadImportFile(file);
    dialog.SEColumnCount()->setValue(2);
    QTest::mouseClick(dialog.ModeItem(1), Qt::LeftButton);
    EXPECT_EQ(dialog.Filter()->ImportDataSeqMode, idsqm_UpdateCurrent);
    EXPECT_EQ(dialog.SEColumnCount()->value(), 1);
    EXPECT_FALSE(dialog.SEColumnCount()->isEnabled());
    dialog.EDDelimiter()->setText(u","_s);
    dialog.SEDataStart()->setValue(2);
    ASSERT_TRUE(dialog.TakeOver());
    EXPECT_EQ(dialog.Filter()->DecimalDelimiterC(), u',');
    EXPECT_EQ(dialog.Filter()->DataStart(), 2);
    EXPECT_EQ(dialog.Filter()->SeriesCount(), 1);

    // An empty delimiter is asked for.
    dialog.EDDelimiter()->clear();
    TMessageDialogRecorder messages;
    EXPECT_FALSE(dialog.TakeOver());
    EXPECT_EQ(messages.Texts(), QStringList{LocalizedString(1637)});
}

// A preview file that cannot be read names the file in 1686, and OK waits for another file.
TEST(ImportSoundingDialog, AnUnreadableFileIsNamedAndOKWaitsForAnother)
{
    const auto definitions = DefaultFilters();
    QTemporaryDir dir;
    TDlgImpSon dialog(*definitions, QString());
    EXPECT_FALSE(dialog.ModeItem(1)->isVisibleTo(&dialog));
    const QString missing = dir.filePath(u"missing.txt"_s);
    try {
        dialog.LoadImportFile(missing);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1686);
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
    EXPECT_TRUE(dialog.Filter()->ImportFileName.isEmpty());
    EXPECT_TRUE(dialog.LBFileName()->text().isEmpty());
    TMessageDialogRecorder messages;
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    EXPECT_FALSE(dialog.TakeOver());
    dialog.LoadImportFile(WriteFile(dir, u"seq.txt"_s, u"1 2\n"_s));
    EXPECT_TRUE(dialog.TakeOver());
}

// Leaving a series with its name cleared names it by its number; OK asks for a filter name.
TEST(ImportFilterDialog, AClearedSeriesNameBecomesSeriesAndItsNumber)
{
    auto filter = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();
    filter->SetDescriptor(u"SFLT0001"_s);
    filter->SetDisplayName(u"Probe filter"_s);
    filter->SetDecimalDelimiter(u"."_s);
    filter->SetSeriesCount(1);
    filter->SetSeriesName(0, u"Qc"_s);
    TDlgImpFilt dialog(*filter);
    EXPECT_EQ(dialog.EDName()->text(), u"Probe filter"_s);
    EXPECT_EQ(dialog.EDSeriesName()->text(), u"Qc"_s);
    dialog.EDSeriesName()->clear();
    dialog.SESeries()->setValue(2);
    EXPECT_EQ(filter->GetSeriesName(0), LocalizedString(1746) + u" 1"_s);
    EXPECT_EQ(filter->SeriesCount(), 2);
    dialog.EDSeriesName()->setText(u"  fs  "_s);
    dialog.SEDecimals()->setValue(4);

    dialog.EDName()->clear();
    TMessageDialogRecorder messages;
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    EXPECT_EQ(messages.Texts(), QStringList{LocalizedString(1643)});
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    dialog.EDName()->setText(u"Cone"_s);
    dialog.SEColumnCount()->setValue(2);
    ASSERT_TRUE(dialog.TakeOver());
    EXPECT_EQ(filter->DisplayName(), u"Cone"_s);
    EXPECT_EQ(filter->GetSeriesName(1), u"fs"_s);
    EXPECT_EQ(filter->GetSeriesDecimals(1), 4);
    EXPECT_EQ(filter->SeriesCount(), 2);
}

TEST(RostBaseLineDialog, TheValueStaysWithinItsRangeWithOneDecimal)
{
    TDlgRostBL dialog(0.5);
    EXPECT_EQ(dialog.windowTitle(), LocalizedString(2646));
    EXPECT_DOUBLE_EQ(dialog.Value(), 0.5);
    dialog.SEBaseLine()->SetValue(150.0);
    EXPECT_DOUBLE_EQ(dialog.Value(), 100.0);
    dialog.SEBaseLine()->SetValue(12.34);
    EXPECT_DOUBLE_EQ(dialog.Value(), 12.3);
    // Typed with a decimal comma or point, whatever the user's separator: never 125.
    for (const QString& typed : {u"12,5"_s, u"12.5"_s}) {
        dialog.SEBaseLine()->Editor()->selectAll();
        QTest::keyClicks(dialog.SEBaseLine(), typed);
        EXPECT_DOUBLE_EQ(dialog.Value(), 12.5) << typed.toStdString();
    }
}
