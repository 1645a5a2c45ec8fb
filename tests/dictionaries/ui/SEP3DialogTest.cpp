// The input-check dialog of coded layer texts and the code-tree dialog, on the default code lists.
#include "../CodeListTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/ui/DictionariesUiHooks.h"
#include "dictionaries/ui/TDLG_Sep3Borlex.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexTreeView.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace SEP3DialogTestDetail {

// The dialog is tested in two ways: directly, with ShowCheck or ShowTree on a local dialog, and
// through the input hook, which runs it modally. For a modal run OnDialog has to be called first,
// because it queues the checks that the dialog's event loop then carries out. Findings come back
// in the TTW_ValidInfo passed in, and the tests compare them with what the dialog shows. The
// fixture exchanges the shared input hook and puts the former one back.
TTW_ValidInfo FieldInfo(const QString& text, int maxLength = 80)
{
    TTW_ValidInfo info;
    info.InFieldDictionary = u"S3PETRO"_s;
    info.InFieldLongName = u"Petrography"_s;
    info.InFieldMaxLen = maxLength;
    info.InLayerFieldData = text;
    return info;
}

// Runs the handler on the dialog the next modal loop shows, then leaves it with OK.
void OnDialog(std::function<void(TDLG_Sep3Borlex&)> handler)
{
    // A timer of 0 ms fires when an event loop next runs, here that of the modal dialog. The
    // handler is captured by copy because OnDialog has returned by then.
    QTimer::singleShot(0, [handler] {
        // Null if no modal window is open or it is another dialog. The assertion leaves only this
        // lambda, so the tests also check a flag that their handler sets.
        auto* dialog = dynamic_cast<TDLG_Sep3Borlex*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        handler(*dialog);
        // Without this click the modal loop would not end and the call under test would not
        // return.
        dialog->ButtonOK->click();
    });
}

} // namespace SEP3DialogTestDetail

using namespace SEP3DialogTestDetail;

class SEP3Dialog : public DefaultCodeLists
{
protected:
    void SetUp() override
    {
        DefaultCodeLists::SetUp();
        // Install returns the hook it replaces, so passing null is the way to get hold of it. This
        // must happen before the next line installs the hook of the dialogs.
        PreviousInputUI = IBorlexDictionaryInputUI::Install(nullptr);
        DictionariesUi_InstallHooks();
    }
    void TearDown() override
    {
        // The dialogs of the hook would wait for a user in later tests.
        IBorlexDictionaryInputUI::Install(PreviousInputUI);
        DefaultCodeLists::TearDown();
    }
    IBorlexDictionaryInputUI* PreviousInputUI = nullptr;
};

TEST_F(SEP3Dialog, AnUnbalancedTextShowsItsFaultyNodeAndTheBracketMessage)
{
    TTW_ValidInfo info = FieldInfo(u"fS(u"_s);
    bool seen = false;
    OnDialog([&](TDLG_Sep3Borlex& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1635) + u" : Petrography"_s);
        EXPECT_TRUE(dialog.LSyn1->text().startsWith(LocalizedString(2650)));
        // The bracket check answers the first node of the tree.
        ASSERT_GT(dialog.TV->topLevelItemCount(), 0);
        EXPECT_EQ(dialog.TV->currentItem(), dialog.TV->topLevelItem(0));
        EXPECT_FALSE(dialog.LBCodes->isVisibleTo(&dialog));
    });
    // True does not mean a faultless text: the bracket in "fS(u" is never closed, and the info
    // still carries 2650.
    EXPECT_TRUE(IBorlexDictionaryInputUI::Current().ShowSEP3InputCheck(info));
    EXPECT_TRUE(seen);
    EXPECT_EQ(info.ErrorNumber, 2650);
}

TEST_F(SEP3Dialog, TheCodesAllowedInsteadShowOnlyForSEP3Dictionaries)
{
    TWClass_Dictionary* petro = Dic(u"S3PETRO"_s);
    ASSERT_NE(petro, nullptr);
    {
        TTW_ValidInfo info = FieldInfo(u"s(G)"_s);
        TDLG_Sep3Borlex dialog;
        dialog.ShowCheck(*petro, info);
        EXPECT_EQ(info.ErrorNumber, 4025);
        EXPECT_TRUE(dialog.LBCodes->isVisibleTo(&dialog));
        // The faulty node is the one selected.
        ASSERT_NE(dialog.TV->currentItem(), nullptr);
        // In "s(G)" the fault lies in the bracket, so the node G is selected and not the first
        // node of the tree.
        EXPECT_EQ(dialog.TV->currentItem()->text(0), u"G"_s);
    }
    // The same finding in a KA4 dictionary: no list.
    petro->Description()->SetIsKA4(true);
    TTW_ValidInfo info = FieldInfo(u"s(G)"_s);
    TDLG_Sep3Borlex dialog;
    dialog.ShowCheck(*petro, info);
    // Put back as soon as the dialog has read it, so the loaded dictionary is left as it was
    // found.
    petro->Description()->SetIsKA4(false);
    EXPECT_EQ(info.ErrorNumber, 4025);
    EXPECT_FALSE(dialog.LBCodes->isVisibleTo(&dialog));
}

TEST_F(SEP3Dialog, ATextLongerThanTheFieldShowsOnlyTheLengthMessage)
{
    // The text has 7 characters and the field takes 5. ErrorLength reports the 7, and the tree
    // stays empty.
    TTW_ValidInfo info = FieldInfo(u"G,S,U,T"_s, 5);
    TDLG_Sep3Borlex dialog;
    dialog.ShowCheck(*Dic(u"S3PETRO"_s), info);
    EXPECT_EQ(info.ErrorNumber, 8894);
    EXPECT_EQ(info.ErrorLength, 7);
    EXPECT_EQ(dialog.LSyn1->text(), info.ValidMessageByErrorNumber());
    EXPECT_EQ(dialog.TV->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.LBCodes->isVisibleTo(&dialog));
}

TEST_F(SEP3Dialog, TheCodeTreeShowsTheTranslation)
{
    bool seen = false;
    OnDialog([&](TDLG_Sep3Borlex& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4048));
        EXPECT_EQ(dialog.Lf->text(), LocalizedString(1798));
        EXPECT_FALSE(dialog.LSyn1->text().isEmpty());
        EXPECT_GT(dialog.TV->topLevelItemCount(), 0);
        EXPECT_FALSE(dialog.LBCodes->isVisibleTo(&dialog));
    });
    EXPECT_TRUE(IBorlexDictionaryInputUI::Current().ShowSEP3CodeTree(u"S3PETRO"_s, u"fS,u"_s));
    EXPECT_TRUE(seen);
    // The translation is the tree's own.
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    // Filled without being run modally, so its labels can be read straight away and no handler is
    // needed.
    TDLG_Sep3Borlex dialog;
    dialog.ShowTree(*Dic(u"S3PETRO"_s), u"fS,u"_s);
    EXPECT_EQ(dialog.LSyn1->text(),
              tree->Translate(u"S3PETRO"_s, false, u"fS,u"_s,
                              static_cast<uint8_t>(Dic(u"S3PETRO"_s)->Description()->ClassLanguage()),
                              TWB_WhatText::Klartext, true, false));
}

// No handler is queued here: if either call opened a dialog, nothing would close it and the test
// would hang.
TEST_F(SEP3Dialog, AnUnloadedDictionaryShowsNothing)
{
    TTW_ValidInfo info = FieldInfo(u"fS(u"_s);
    info.InFieldDictionary = u"NOTLOADED"_s;
    EXPECT_FALSE(IBorlexDictionaryInputUI::Current().ShowSEP3InputCheck(info));
    EXPECT_FALSE(IBorlexDictionaryInputUI::Current().ShowSEP3CodeTree(u"NOTLOADED"_s, u"G"_s));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
