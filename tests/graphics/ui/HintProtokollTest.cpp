// The protocol page: the element's last calculation shown read-only and saved into a text file;
// a cancelled save writes nothing.
#include "ModalDialogAnswers.h"
#include "PropertyFrameHost.h"

#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/base/ui/TWFRM_HintProtokoll.h"
#include "graphics/elements/lines/TW_Line.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// An element that reports the protocol it is given.
class TProtocolElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TProtocolElement)

public:
    // The text is passed on unchanged, so what the page shows and saves can be compared with the
    // constant below.
    QString GetProtokoll() const override { return Protocol; }
    QString Protocol;
};

BORLEX_CLASS_IMPL(TProtocolElement, TWClass_GraphicElementar)

namespace HintProtokollTestDetail {

// The sample has a line break and an umlaut on purpose. The "ä" takes two bytes in UTF-8, so a
// save in a one-byte encoding would fail the byte comparison in the saving test.
const QString Protocol = u"Kriging: 12 Punkte\nVariogramm sphärisch, Reichweite 4,5 m"_s;

TEST(HintProtokoll, ThePageShowsTheElementsProtocolReadOnly)
{
    auto element = TW_Borlex::CreateRoot<TProtocolElement>();
    element->Protocol = Protocol;
    // The image lists must exist while the page is built, since its button takes its picture from
    // them. They are freed right after binding, so the icon check further down also shows that the
    // button keeps its picture without them.
    CreateBorlexImages();
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_HintProtokoll>(element->Basic());
    FreeBorlexImages();
    EXPECT_EQ(page->LBHint()->text(), u"Choose a property or a group of properties to edit."_s);
    EXPECT_EQ(page->LBProtocol()->text(), u"Protocol:"_s);
    EXPECT_EQ(page->MemoProtocol()->toPlainText(), Protocol);
    EXPECT_TRUE(page->MemoProtocol()->isReadOnly());
    EXPECT_EQ(page->BTSave()->text(), u"Save..."_s);
    EXPECT_FALSE(page->BTSave()->toolTip().isEmpty());
    EXPECT_FALSE(page->BTSave()->icon().isNull());
    EXPECT_TRUE(host.ChangeCodes().empty());
    delete page;
}

TEST(HintProtokoll, SavingWritesTheLinesAsUtf8AndACancelledSaveWritesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto element = TW_Borlex::CreateRoot<TProtocolElement>();
    element->Protocol = Protocol;
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_HintProtokoll>(element->Basic());

    // This flag proves that a dialog came up. Without it the check for an empty folder would also
    // pass if the click did nothing.
    bool seen = false;
    // The answer is prepared before the click that opens the dialog; an empty name stands for
    // cancelling.
    AnswerFileDialog(QString(), &seen);
    QTest::mouseClick(page->BTSave(), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    const QString fileName = folder.filePath(u"kriging.txt"_s);
    // Still true from the cancelled save, so it has to be reset to say anything about the second
    // dialog.
    seen = false;
    AnswerFileDialog(fileName, &seen);
    QTest::mouseClick(page->BTSave(), Qt::LeftButton);
    EXPECT_TRUE(seen);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the bytes are compared as stored: a line feed
    // between the lines and one more after the last, with no carriage returns.
    EXPECT_EQ(file.readAll(), (Protocol + u'\n').toUtf8());
    EXPECT_TRUE(host.ChangeCodes().empty());
    delete page;
}

TEST(HintProtokoll, WithoutAnElementTheProtocolIsEmpty)
{
    auto plain = TW_Borlex::CreateRoot<TWClass_Line>();
    TPropertyFrameHost host;
    // A line without a protocol element above it gives the page nothing to show, and binding it
    // must still work.
    auto* page = host.Bind<TWFRM_HintProtokoll>(plain.get());
    EXPECT_TRUE(page->MemoProtocol()->toPlainText().isEmpty());
    delete page;
}

} // namespace HintProtokollTestDetail
