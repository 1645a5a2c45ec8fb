/*
 * Feeds log parameter objects with input they would not write themselves: old byte strings, pasted
 * fonts, values out of range, items of the wrong type, cut streams and a corpus of files. Most
 * tests prepare an object, save it to bytes, load these into another object and compare the result
 * with the defaults. Bad values are replaced while loading, but a cut stream is refused with
 * EBorlexError and leaves the target unchanged. The last test swaps the shared sign library
 * registry and must restore it.
 */
#include "FuzzCheckSupport.h"
#include "LogParamsFuzzCheck.h"
#include "LogParamsTestSupport.h"
#include "TW_FakeSignLibraries.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKUBRAN.h"
#include "logs/params/TW_SubLayersKUBRANParams.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogParamsBadInputTestDetail {

// "Песок" in code page 1251, as an old file holds it.
const QString CyrillicBytesAsLatin1 = QString::fromLatin1("\xCF\xE5\xF1\xEE\xEA");

// Builds a text whose macro holds one character for each byte of the old string, together with the
// font character set that decides how those bytes are to be read.
std::unique_ptr<TWClass_LogText> CyrillicText(uint8_t charSet)
{
    auto text = TW_Borlex::CreateRoot<TWClass_LogText>();
    // 204 is the Windows character set number for Cyrillic.
    text->Schriftart()->SetFontCharSet(charSet);
    text->LogTextMacro()->SetTextMacro(CyrillicBytesAsLatin1);
    return text;
}

TEST(LogParamsCyrillic, AnOldMacroOfACyrillicFontIsReadAsCyrillic)
{
    auto text = CyrillicText(204);
    const QByteArray old = AnsiRecord(*text);
    auto loaded = TW_Borlex::CreateRoot<TWClass_LogText>();
    {
        // The format applies only within this block; the streams saved and loaded outside such a
        // block are Unicode.
        TWStringFormatScope format(sfAnsiSystem);
        loaded->LoadFromBytes(old);
    }
    // The character set must have arrived, because the macro's reading depends on it.
    ASSERT_EQ(loaded->Schriftart()->FontCharSet(), 204);
    EXPECT_EQ(loaded->LogTextMacro()->TextMacro(), u"Песок"_s);

    // Another character set keeps the system code page; Unicode streams are never reread.
    auto western = TW_Borlex::CreateRoot<TWClass_LogText>();
    {
        TWStringFormatScope format(sfAnsiSystem);
        western->LoadFromBytes(AnsiRecord(*CyrillicText(0)));
    }
    // What the bytes become depends on the system code page, so the test only rules out the
    // Cyrillic reading.
    EXPECT_NE(western->LogTextMacro()->TextMacro(), u"Песок"_s);
    auto unicode = TW_Borlex::CreateRoot<TWClass_LogText>();
    // The five characters come back as they were even though the font has character set 204.
    unicode->LoadFromBytes(text->SaveToBytes());
    EXPECT_EQ(unicode->LogTextMacro()->TextMacro(), CyrillicBytesAsLatin1);
}

TEST(LogParamsPaste, APastedFontLosesAngleAlignmentAndBackground)
{
    // Name and size are expected to survive the paste. Angle, alignment, transparency and
    // background start away from their defaults, so that a reset of each can be seen.
    auto text = TW_Borlex::CreateRoot<TWClass_DepthScaleText>();
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontName(u"Liberation Serif"_s);
    font->SetFontSize(14);
    font->SetFontAngle(900);
    font->SetTextAlign(6);
    font->SetTransparent(false);
    font->SetBackColor(0x0000FF);

    TTW_ClipboardInfo info;
    text->GetClipboardInfo(&TWClass_Font::StaticClass(), info);
    // The target must offer a font as something it can paste before the paste itself is tried.
    EXPECT_TRUE(info.ClipboardInfo.testFlag(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, u"Font"_s);

    // Set to 3 so that the test can tell a paste of the font alone from one of the whole object: 3
    // has to survive the first and give way to 0 in the second.
    text->SetAnzKomma(3);
    text->ExecutePasteFromClipboard(font.get(), TClipInsertOption::tclpo_PasteClass);
    const TWClass_Font* pasted = text->Schriftart();
    EXPECT_EQ(pasted->FontName(), u"Liberation Serif"_s);
    EXPECT_EQ(pasted->FontSize(), 14);
    EXPECT_EQ(pasted->FontAngle(), 0);
    EXPECT_EQ(pasted->TextAlign(), 0);
    EXPECT_TRUE(pasted->Transparent());
    // White, in place of the red or blue byte set above.
    EXPECT_EQ(pasted->BackColor(), 0xFFFFFF);
    EXPECT_EQ(text->AnzKomma(), 3);

    // Texts of another depth scale replace the whole object.
    auto other = TW_Borlex::CreateRoot<TWClass_DepthScaleText>();
    other->SetAnzKomma(0);
    text->ExecutePasteFromClipboard(other.get(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(text->AnzKomma(), 0);
}

TEST(LogParamsBadInput, OutOfRangeAndWrongValuesLoadAsDefaults)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Log>();
    // SetPVByte writes the raw byte past the typed setters, which is how a value outside the
    // enumeration gets into the stream.
    log->LogGraphic()->SetPVByte(TWClass_LogGraphic::PropDrawType, 255);
    log->LogText()->LogTextMacro()->SetPVByte(TWClass_LogTextMacro::PropTextType, 200);
    TWClass_SubLayers* sub = log->LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
    sub->SetPVByte(TWClass_SubLayers::PropConfigType, 12);
    // A block height written as a negative number of another class.
    TWClass_SubLayersKUBRANParams* params = sub->SubLayersKUBRAN()->SubLayersKUBRANParams();
    // The existing item is removed first, so that the new one with the same ident is the only one.
    // The negative 16-bit value must come back as the default 200.
    params->FreeObject(TWClass_SubLayersKUBRANParams::PropMinBlockHeight);
    params->Insert(TW_Property::CreateValue(TW_PropertyInt16::StaticClass(),
                                            TWClass_SubLayersKUBRANParams::PropMinBlockHeight));
    params->SetPVInt16(TWClass_SubLayersKUBRANParams::PropMinBlockHeight, -40);
    ReplaceItem(*log->LogText()->LogTextMacro(), TWClass_LogTextMacro::PropReduce, true);

    auto loaded = TW_Borlex::CreateRoot<TWClass_Log>();
    loaded->LoadFromBytes(log->SaveToBytes());
    EXPECT_EQ(loaded->LogGraphic()->DrawType(), TLogDrawType::dlogdt_Borhole);
    // The stored byte itself is corrected from 255 to 0, not just the value the getter reports, so
    // a later save writes a valid one.
    EXPECT_EQ(loaded->LogGraphic()->GetPVByte(TWClass_LogGraphic::PropDrawType), 0);
    EXPECT_EQ(loaded->LogText()->LogTextMacro()->TextType(), TWB_WhatText::Klartext);
    const TWClass_SubLayers* loadedSub = loaded->LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
    EXPECT_EQ(loadedSub->ConfigType(), TSubLayerConfigType::slcft_empty);
    EXPECT_EQ(loadedSub->SubLayersKUBRAN()->SubLayersKUBRANParams()->MinBlockHeight(), 200);
    EXPECT_FALSE(loaded->LogText()->LogTextMacro()->Reduce());

    auto scale = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    scale->SetPVByte(TWClass_ScaleParams::PropScaleBaseFactor, 9);
    scale->SetPVByte(TWClass_ScaleParams::PropScaleUnitFactor, 77);
    // A scale of zero must not survive as a zero output scale after loading.
    scale->SetScale(0);
    auto loadedScale = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    loadedScale->LoadFromBytes(scale->SaveToBytes());
    EXPECT_EQ(loadedScale->ScaleBaseFactor(), scbf_cm);
    EXPECT_EQ(loadedScale->ScaleUnitFactor(), scuf_ignore);
    EXPECT_GT(loadedScale->GraphicOutScale(), 0.0);
}

TEST(LogParamsBadInput, ATruncatedStreamIsRefusedAndTheLogStaysAsItWas)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Log>();
    // A width other than the default 100, so that a log reset to its defaults by a failed load
    // would differ from the saved bytes.
    log->LogGraphic()->LogBorhole()->LogLayers()->SetLogWidth(250);
    const QByteArray before = log->SaveToBytes();
    auto other = TW_Borlex::CreateRoot<TWClass_Log>();
    const QByteArray stream = other->SaveToBytes();
    // Cuts near the start, in the middle and one byte before the end, so that the last case lacks
    // almost nothing and must still be refused.
    for (const qsizetype cut : {qsizetype(3), stream.size() / 2, stream.size() - 1}) {
        EXPECT_THROW(log->LoadFromBytes(stream.left(cut)), EBorlexError) << cut;
        EXPECT_EQ(log->SaveToBytes(), before) << cut;
    }
}

TEST(LogParamsFuzzCorpus, EveryFileLoadsOrIsRefused)
{
    // The minimum of 8 keeps the test from passing on a missing or empty corpus.
    EXPECT_GE(RunFuzzCorpus(u"log_params_corpus"_s, CheckLogParamsInput), 8);
}

// A sign registry whose libraries cannot be loaded.
class TBrokenSignLibraries : public TW_FakeSignLibraries
{
public:
    // The base class records the name before the throw, so LoadedSignLibs counts attempts. It
    // throws even when asked to ignore exceptions, which leaves the handling to the caller.
    void LoadSignLib(const QString& name, bool ignoreException) override
    {
        TW_FakeSignLibraries::LoadSignLib(name, ignoreException);
        throw EBorlexError::CreateStr(u"broken"_s);
    }
};

TEST(LogParamsSignTables, OnlyANamedTranslationTypeLoadsAndFailuresPassOver)
{
    TBrokenSignLibraries libraries;
    IBorlexSignLibraries* previous = IBorlexSignLibraries::Install(&libraries);
    auto log = TW_Borlex::CreateRoot<TWClass_Log>();
    // A new log has translation type 0, so nothing is requested. With type 1 below there is one
    // attempt, whose failure must not reach the caller.
    log->LoadSgnSymTabs();
    EXPECT_TRUE(libraries.LoadedSignLibs.empty());
    log->LogGraphic()->LogBorhole()->LogLayers()->SetLogTRC(1);
    EXPECT_NO_THROW(log->LoadSgnSymTabs());
    EXPECT_EQ(libraries.LoadedSignLibs.size(), 1u);
    // The fake is a local object; without this the registry would keep a pointer to it after the
    // test.
    IBorlexSignLibraries::Install(previous);
}

} // namespace LogParamsBadInputTestDetail
