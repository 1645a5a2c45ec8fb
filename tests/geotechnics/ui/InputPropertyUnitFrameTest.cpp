// The numeric definition of an input property inside the analysis configuration, opened from its
// node: the unit is chosen from the configuration's units and the definition's field takes it;
// the unit systems it serves are chosen in the enumeration dialog.
#include "BorlexImagesScope.h"
#include "ModalDialogAnswers.h"
#include "PropertyFrameHost.h"

#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/ui/TFRM_Dlg_PropertyValueEnumeration.h"
#include "measurements/ui/TWFRM_InputPropertyNumeric.h"
#include "schema/fields/TW_FieldDef.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace InputPropertyUnitFrameTestDetail {

// A configuration with the units kN and kPa, the systems SI-kN and SI-MN and the property SU in
// kPa for SI-kN with 2 decimals.
struct TConfiguration
{
    std::unique_ptr<TWClass_Torvid_Config> Config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    TWClass_Torvid_Unit* KN = AddUnit(u"Kilonewton"_s, u"kN"_s);
    TWClass_Torvid_Unit* KPA = AddUnit(u"Kilopascal"_s, u"kPa"_s);
    TWClass_Torvid_UnitSystem* SIkN = AddSystem(u"SI-kN"_s);
    TWClass_Torvid_UnitSystem* SIMN = AddSystem(u"SI-MN"_s);
    TWClass_InputProperty* SU = Config->InputProperties()->AddClassToCollection<TWClass_InputProperty>();

    TConfiguration()
    {
        SU->SetMacroName(u"SU"_s);
        TWClass_InputPropertyNumeric* numeric = SU->NumericDefinitions();
        numeric->SetDecimals(2);
        numeric->SetPropertyUnitGUID(KPA->GUID());
        numeric->SetPropertyUnitSystemGUIDs(SIkN->GUID());
    }
    TWClass_Torvid_Unit* AddUnit(const QString& longName, const QString& shortName)
    {
        auto* unit = Config->Torvid_UnitConfig()->TorvidUnits()->AddClassToCollection<TWClass_Torvid_Unit>();
        unit->SetLongName(longName);
        unit->SetShortName(shortName);
        return unit;
    }
    TWClass_Torvid_UnitSystem* AddSystem(const QString& name)
    {
        auto* system =
            Config->Torvid_UnitConfig()->TorvidUnitSystems()->AddClassToCollection<TWClass_Torvid_UnitSystem>();
        system->SetName(name);
        system->SetValidForAnalysis(true);
        return system;
    }
};

QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

} // namespace InputPropertyUnitFrameTestDetail

using namespace InputPropertyUnitFrameTestDetail;

TEST(InputPropertyUnitFrame, TheUnitComesFromTheConfiguration)
{
    TBorlexImagesScope images;
    TConfiguration c;
    RegisterFrameClasses();
    TPropertyFrameHost host(QSize(760, 860), 220);
    host.Handler.SetPropertyObject(c.Config.get());
    QApplication::processEvents();
    TWClass_InputPropertyNumeric* numeric = c.SU->NumericDefinitions();
    auto* frame = dynamic_cast<TWFRM_InputPropertyNumeric*>(host.OpenNode(numeric));
    ASSERT_NE(frame, nullptr);

    EXPECT_FALSE(frame->EDUnit()->isVisible());
    ASSERT_TRUE(frame->CboUnitGUID()->isVisible());
    EXPECT_TRUE(frame->LBUSystem()->isVisible());
    EXPECT_TRUE(frame->EdUnitsSystems()->isVisible());
    EXPECT_EQ(Items(*frame->CboUnitGUID()), (QStringList{QString(), u"Kilonewton [kN]"_s, u"Kilopascal [kPa]"_s}));
    EXPECT_EQ(frame->CboUnitGUID()->currentText(), u"Kilopascal [kPa]"_s);
    EXPECT_EQ(frame->EdUnitsSystems()->text(), u"SI-kN"_s);
    // The unit systems stand below the unit, the decimals below them.
    EXPECT_GT(frame->EdUnitsSystems()->y(), frame->CboUnitGUID()->y());
    EXPECT_GT(frame->EdDec()->y(), frame->EdUnitsSystems()->y());

    // Up from kPa chooses kN: stored, the field takes its symbol and the definition its name.
    frame->CboUnitGUID()->setFocus();
    QTest::keyClick(frame->CboUnitGUID(), Qt::Key_Up);
    EXPECT_EQ(numeric->PropertyUnitGUID(), c.KN->GUID());
    EXPECT_EQ(c.SU->FieldDef()->Field_Unit(), u"kN"_s);
    EXPECT_EQ(c.SU->FieldDef()->Field_Fmt(), u"20.2"_s);
    EXPECT_EQ(numeric->GetUserClassName(), u"[kN]"_s);
    // The empty entry leaves the definition without unit.
    QTest::keyClick(frame->CboUnitGUID(), Qt::Key_Up);
    EXPECT_EQ(numeric->PropertyUnitGUID(), QString());
    EXPECT_EQ(numeric->GetUserClassName(), u"Numeric"_s);
}

TEST(InputPropertyUnitFrame, UnitSystemsAreChosenInTheEnumeration)
{
    TBorlexImagesScope images;
    TConfiguration c;
    RegisterFrameClasses();
    TPropertyFrameHost host(QSize(760, 860), 220);
    host.Handler.SetPropertyObject(c.Config.get());
    QApplication::processEvents();
    host.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.Window));
    TWClass_InputPropertyNumeric* numeric = c.SU->NumericDefinitions();
    auto* frame = dynamic_cast<TWFRM_InputPropertyNumeric*>(host.OpenNode(numeric));
    ASSERT_NE(frame, nullptr);

    int openings = 0;
    bool seen = false;
    OnModal<TFRM_Dlg_PropertyValueEnumeration>(
        [&openings](TFRM_Dlg_PropertyValueEnumeration& dialog) {
            ++openings;
            TBorlexListView& possible = *dialog.LVPossible();
            for (int i = 0; i < possible.topLevelItemCount(); ++i) {
                if (possible.topLevelItem(i)->text(0) == u"SI-MN"_s) {
                    const QPoint at = possible.visualItemRect(possible.topLevelItem(i)).center();
                    QTest::mouseClick(possible.viewport(), Qt::LeftButton, Qt::NoModifier, at);
                }
            }
            QTest::mouseClick(dialog.SBAdd(), Qt::LeftButton);
            QTest::keyClick(&dialog, Qt::Key_Return);
        },
        &seen);
    frame->CboUnitGUID()->setFocus();
    QTest::keyClick(frame->CboUnitGUID(), Qt::Key_Tab);
    QTRY_VERIFY(seen);
    QTest::qWait(100);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(numeric->PropertyUnitSystemGUIDs(), c.SIkN->GUID() + u',' + c.SIMN->GUID());
    EXPECT_EQ(frame->EdUnitsSystems()->text(), u"SI-kN,SI-MN"_s);
    EXPECT_FALSE(frame->EdUnitsSystems()->Button()->toolTip().isEmpty());
}
