#include "BorlexTestSupport.h"
#include "ClassXMLTestClasses.h"
#include "TextTestPrinters.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassXMLReader.h"
#include "foundation/model/TW_ClassXMLWriter.h"
#include "foundation/text/Ext_Dates.h"

#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace ClassXMLTest {

// A tree with a value of every class, nested children, a collection whose items all have ident 0
// and a collection of bare texts.
std::unique_ptr<TWClass_XmlTree> FixtureTree()
{
    auto tree = TW_Borlex::CreateRoot<TWClass_XmlTree>();
    tree->SetPVByte(1, 200);
    tree->SetPVString(2, u"Tree \"<&>\" \u00e4\u4e2d\U0001F600 tab\there\r\nsecond line"_s);
    tree->SetPVInt32(3, -123456);
    auto* values = tree->ChildAs<TWClass_XmlValues>(4);
    values->SetPVString(1, u"text"_s);
    values->SetPVByte(2, 255);
    values->SetPVInt16(3, -32768);
    values->SetPVInt32(4, -2147483647);
    values->SetPVWord16(5, 65535);
    values->SetPVWord32(6, 4000000000u);
    values->SetPVReal(7, -1234.5);
    values->SetPVTDateTime(8, 37653.5); // 01.02.2003 12:00
    values->SetPVString(10, u"memo"_s);
    values->SetPVTTime(11, 0.75);
    auto* items = tree->ChildAs<TWClass_XmlItems>(5);
    for (const QString& name : {u"c"_s, u"a"_s, u"b"_s}) {
        auto* item = items->AddClassToCollection<TWClass_XmlItem>();
        item->SetPVString(1, name);
        item->SetPVInt32(2, static_cast<int32_t>(items->Count()));
    }
    auto* strings = tree->ChildAs<TWClass_XmlStrings>(6);
    for (const QString& text : {u"one"_s, u"two"_s, u"three"_s})
        static_cast<TW_PropertyString*>(strings->AddPropertyCollectionItem(TW_PropertyString::StaticClass()))
            ->SetValue(text);
    // Items of ident 0 besides properties of idents 1 to 3.
    tree->AddClassToCollection<TWClass_XmlItem>()->SetPVString(1, u"first"_s);
    tree->AddClassToCollection<TXmlPlainName>()->SetPVString(1, u"plain"_s);
    tree->AddClassToCollection<TWClass_XmlItem>()->SetPVString(1, u"last"_s);
    return tree;
}

// The document with one object element of the given text around it.
QString Document(const QString& objectElement)
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><BorlexClass Version=\"1.0\">"_s + objectElement +
           u"</BorlexClass>"_s;
}

class ClassXML : public ::testing::Test
{
protected:
    TClassXMLTestRegistry Classes;
};

TEST_F(ClassXML, FixtureTreeRoundTripsThroughEveryForm)
{
    auto original = FixtureTree();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"tree.xml"_s);
    const std::pair<const char*, std::function<void(TW_Borlex&)>> forms[] = {
        {"string", [&](TW_Borlex& copy) { copy.LoadFromClassXMLString(original->SaveToClassXMLString()); }},
        {"stream",
         [&](TW_Borlex& copy) {
             TBorlexStream stream;
             original->SaveToClassXMLStream(stream);
             stream.SetPosition(0);
             copy.LoadFromClassXMLStream(stream);
         }},
        {"file",
         [&](TW_Borlex& copy) {
             original->SaveToClassXMLFile(fileName);
             copy.LoadFromClassXMLFile(fileName);
         }},
        {"variant",
         [&](TW_Borlex& copy) {
             TBorlexStream stream;
             original->SaveToClassXMLStream(stream);
             copy.LoadFromClassXMLVariant(QVariant(stream.Data()));
         }},
    };
    for (const auto& [name, roundTrip] : forms) {
        auto copy = TW_Borlex::CreateRoot<TWClass_XmlTree>();
        roundTrip(*copy);
        EXPECT_TRUE(copy->Compare_ClassIdenticalWith(original.get())) << name;
        // The stream form also holds idents, class numbers and item order.
        EXPECT_EQ(copy->SaveToBytes(), original->SaveToBytes()) << name;
    }
}

TEST_F(ClassXML, DocumentHasTheDeclarationRootAndOneObjectElement)
{
    auto item = TW_Borlex::CreateRoot<TWClass_XmlItem>();
    item->SetPVString(1, u"x"_s);
    const QString text = item->SaveToClassXMLString();
    EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<BorlexClass Version=\"1.0\">"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<XmlItem P01ST=\"x\" P02IL=\"0\" P03BY=\"0\"/>"_s)) << text.toStdString();
    // The base class writes no element at all.
    EXPECT_EQ(TW_Borlex::CreateRoot(TW_Borlex::StaticClass())->SaveToClassXMLString(),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BorlexClass Version=\"1.0\"/>\n"_s);
}

TEST_F(ClassXML, IdentZeroIsWrittenWithoutID)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_XmlTree>();
    tree->AddClassToCollection<TWClass_XmlItem>()->SetPVString(1, u"item"_s);
    const QString text = tree->SaveToClassXMLString();
    EXPECT_TRUE(text.contains(u"<XmlTree P01BY"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<XmlItem P01ST=\"item\""_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<XmlValues ID=\"4\""_s)) << text.toStdString();

    auto copy = TW_Borlex::CreateRoot<TWClass_XmlTree>();
    copy->LoadFromClassXMLString(text);
    EXPECT_EQ(copy->Ident(), 0);
    const TW_Borlex* item = copy->CollectionClassItemByClassType(TWClass_XmlItem::StaticClass());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Ident(), 0);
    EXPECT_EQ(item->GetPVString(1), u"item"_s);
}

TEST_F(ClassXML, AttributeNamesCarryTwoDigitIdentAndTypeCode)
{
    TW_PropertyString text;
    text.SetIdent(7);
    EXPECT_EQ(TW_ClassXMLWriter::AttributeNameOf(text), u"P07ST"_s);

    const QString document = TW_Borlex::CreateRoot<TWClass_XmlValues>()->SaveToClassXMLString();
    for (const char* name :
         {"P01ST", "P02BY", "P03IS", "P04IL", "P05WS", "P06WL", "P07FL", "P08DT", "P09BS", "P10ME", "P11TI"})
        EXPECT_TRUE(document.contains(QLatin1StringView(name) + u"=\""_s)) << name << "\n"
                                                                           << document.toStdString();
}

struct ValueTextCase
{
    const TW_MetaClass& PropertyClass;
    TWVariant Value;
    const char16_t* Text;
};

TEST_F(ClassXML, ValuesAreWrittenInFileForms)
{
    const ValueTextCase cases[] = {
        {TW_PropertyReal::StaticClass(), TWVariant::FromDouble(1234.5), u"1234.5"},
        {TW_PropertyReal::StaticClass(), TWVariant::FromDouble(0.1 + 0.2), u"0.3"},
        {TW_PropertyReal::StaticClass(), TWVariant::FromDouble(-2.5e-7), u"-0.00000025"},
        {TW_PropertyDateTime::StaticClass(), TWVariant::FromDate(0), u"30.12.1899 00:00:00:000"},
        {TW_PropertyDateTime::StaticClass(), TWVariant::FromDate(37653.75), u"01.02.2003 18:00:00:000"},
        {TW_PropertyTime::StaticClass(), TWVariant::FromDouble(0.5), u"12:00:00:000"},
        {TW_PropertyByte::StaticClass(), TWVariant::FromByte(200), u"200"},
        {TW_PropertyInt16::StaticClass(), TWVariant::FromInt16(-5), u"-5"},
        {TW_PropertyWord32::StaticClass(), TWVariant::FromWord32(4000000000u), u"4000000000"},
        {TW_PropertyMemo::StaticClass(), TWVariant(u"line\r\nline"_s), u"line\r\nline"},
    };
    for (const ValueTextCase& c : cases) {
        auto value = TW_Property::CreateValue(c.PropertyClass, 1);
        value->SetVariantValue(c.Value);
        EXPECT_EQ(TW_ClassXMLWriter::ValueTextOf(*value), QString::fromUtf16(c.Text))
            << c.PropertyClass.Name().toStdString();
    }
    TW_PropertyStream stream;
    stream.SetData(std::make_unique<TBorlexStream>(QByteArray("bytes")));
    EXPECT_EQ(TW_ClassXMLWriter::ValueTextOf(stream), u"0"_s);
}

struct ReadCase
{
    const char16_t* Attribute; // attribute text of an XmlValues element
    uint8_t Ident;
    TWVariant Expected;
};

TEST_F(ClassXML, ValuesAreReadFromTheirTexts)
{
    const ReadCase cases[] = {
        {u"P07FL=\"1234,5\"", 7, TWVariant::FromDouble(1234.5)},
        {u"P07FL=\" 1234.5 \"", 7, TWVariant::FromDouble(1234.5)},
        {u"P07FL=\"abc\"", 7, TWVariant::FromDouble(0)},
        {u"P08DT=\"01.02.2003\"", 8, TWVariant::FromDate(37653)},
        {u"P08DT=\"01-02-2003 18/00/00/000\"", 8, TWVariant::FromDate(37653.75)},
        {u"P11TI=\"12\"", 11, TWVariant::FromDouble(0.5)},
        {u"P11TI=\"06:xx:00:000\"", 11, TWVariant::FromDouble(0.25)},
        {u"P02BY=\"300\"", 2, TWVariant::FromByte(44)},
        {u"P03IS=\"-7\"", 3, TWVariant::FromInt16(-7)},
        // The parser delivers LF for a line break; texts keep CR LF.
        {u"P01ST=\"a&#10;b\"", 1, TWVariant(u"a\r\nb"_s)},
        {u"P01ST=\"a&#13;&#10;b&#13;c\"", 1, TWVariant(u"a\r\nb\r\nc"_s)},
        {u"P10ME=\"a&#10;b\"", 10, TWVariant(u"a\nb"_s)},
        // Empty values are skipped: the declared default stays.
        {u"P04IL=\"\"", 4, TWVariant::FromInt32(0)},
    };
    for (const ReadCase& c : cases) {
        auto values = TW_Borlex::CreateRoot<TWClass_XmlValues>();
        values->LoadFromClassXMLString(
            Document(u"<XmlValues "_s + QString::fromUtf16(c.Attribute) + u"/>"_s));
        EXPECT_EQ(values->GetPropertyValue(c.Ident).Type(), c.Expected.Type())
            << QString::fromUtf16(c.Attribute).toStdString();
        EXPECT_EQ(values->GetPropertyValue(c.Ident), c.Expected)
            << QString::fromUtf16(c.Attribute).toStdString();
    }
}

TEST_F(ClassXML, StreamValuesDoNotTravel)
{
    auto values = TW_Borlex::CreateRoot<TWClass_XmlValues>();
    values->PrepareStreamProperty(9)->Write(QByteArray("bytes"));
    QString text = values->SaveToClassXMLString();
    EXPECT_TRUE(text.contains(u"P09BS=\"0\""_s)) << text.toStdString();
    auto copy = TW_Borlex::CreateRoot<TWClass_XmlValues>();
    copy->LoadFromClassXMLString(text.replace(u"P09BS=\"0\""_s, u"P09BS=\"123\""_s));
    const TBorlexStream* stream = copy->GetStreamProperty(9);
    EXPECT_TRUE(!stream || stream->Size() == 0);
}

TEST_F(ClassXML, FirstElementOfTheClassIsFoundAtAnyDepth)
{
    auto item = TW_Borlex::CreateRoot<TWClass_XmlItem>();
    item->LoadFromClassXMLString(u"<Envelope><Other><xmlitem P01ST=\"first\"/></Other>"
                                 u"<XmlItem P01ST=\"second\"/></Envelope>"_s);
    EXPECT_EQ(item->GetPVString(1), u"first"_s);
}

TEST_F(ClassXML, FailedReadLeavesTheObjectAsItWas)
{
    auto tree = FixtureTree();
    const QByteArray before = tree->SaveToBytes();
    for (const QString& text : {Document(u"<XmlItems/>"_s), Document(u"<XmlTree P01BY=\"1\">"_s)}) {
        EXPECT_EQ(ErrorNumberOf([&] { tree->LoadFromClassXMLString(text); }), 1631) << text.toStdString();
        EXPECT_EQ(tree->SaveToBytes(), before);
    }
}

TEST_F(ClassXML, ObjectPathAttributesOnlyWithTheOption)
{
    auto items = TW_Borlex::CreateRoot<TWClass_XmlItems>();
    auto* item = items->AddClassToCollection<TWClass_XmlItem>();
    item->SetPVString(1, u"Key"_s);
    item->SetPVBoolean(3, true);
    items->AddClassToCollection<TWClass_XmlItem>(); // no identifier

    const QString plain = items->SaveToClassXMLString();
    EXPECT_FALSE(plain.contains(u"BorlexObjectIdentifier"_s)) << plain.toStdString();
    EXPECT_FALSE(plain.contains(u"CaseSensitiveIdentifier"_s)) << plain.toStdString();

    const QString withPaths = items->SaveToClassXMLString(TTW_ClassXMLOption::twxmlco_AddObjectPathInfo);
    EXPECT_EQ(withPaths.count(u"BorlexObjectIdentifier=\"Key\""_s), 1) << withPaths.toStdString();
    EXPECT_EQ(withPaths.count(u"CaseSensitiveIdentifier=\"1\""_s), 1) << withPaths.toStdString();
    EXPECT_EQ(withPaths.count(u"BorlexObjectIdentifier"_s), 1) << withPaths.toStdString();

    // Readers ignore them.
    auto copy = TW_Borlex::CreateRoot<TWClass_XmlItems>();
    copy->LoadFromClassXMLString(withPaths);
    EXPECT_EQ(copy->SaveToBytes(), items->SaveToBytes());
}

TEST_F(ClassXML, PropertyCollectionsWriteItemElements)
{
    auto strings = TW_Borlex::CreateRoot<TWClass_XmlStrings>();
    for (const QString& text : {u"b"_s, u""_s, u"a"_s})
        static_cast<TW_PropertyString*>(strings->AddPropertyCollectionItem(TW_PropertyString::StaticClass()))
            ->SetValue(text);
    const QString text = strings->SaveToClassXMLString();
    EXPECT_TRUE(text.contains(u"<XmlStrings PropertyClass=\"ST\">"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"<Item Value="_s), 3) << text.toStdString();

    // Values are read in order; an item without a value is skipped.
    auto copy = TW_Borlex::CreateRoot<TWClass_XmlStrings>();
    copy->LoadFromClassXMLString(text);
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_EQ(copy->At(0)->AsProperty()->GetVariantValue().ToString(), u"b"_s);
    EXPECT_EQ(copy->At(1)->AsProperty()->GetVariantValue().ToString(), u"a"_s);
}

TEST_F(ClassXML, StoreHooksRunOncePerElement)
{
    auto values = TW_Borlex::CreateRoot<TWClass_XmlValues>();
    values->SaveToClassXMLString();
    EXPECT_EQ(values->BeforeStoreCount, 1);
    EXPECT_EQ(values->AfterStoreCount, 1);
}

TEST_F(ClassXML, ClassesOutsideThePrefixFamilyKeepTheirWholeName)
{
    auto plain = TW_Borlex::CreateRoot<TXmlPlainName>();
    plain->SetPVString(1, u"kept"_s);
    const QString text = plain->SaveToClassXMLString();
    EXPECT_TRUE(text.contains(u"<TXmlPlainName "_s)) << text.toStdString();
    auto copy = TW_Borlex::CreateRoot<TXmlPlainName>();
    copy->LoadFromClassXMLString(text);
    EXPECT_EQ(copy->GetPVString(1), u"kept"_s);
}

TEST_F(ClassXML, RenamedClassIsStoredUnderItsEarlierName)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_XmlTree>();
    tree->AddClassToCollection<TWClass_XmlRenamed>()->SetPVString(1, u"renamed"_s);
    const QString text = tree->SaveToClassXMLString();
    EXPECT_TRUE(text.contains(u"<TorvidO_Action P01ST=\"renamed\"/>"_s)) << text.toStdString();

    auto copy = TW_Borlex::CreateRoot<TWClass_XmlTree>();
    copy->LoadFromClassXMLString(text);
    EXPECT_EQ(copy->SaveToBytes(), tree->SaveToBytes());
    // A document with the class's own name also resolves below the object.
    copy->LoadFromClassXMLString(Document(u"<XmlTree><XmlRenamed P01ST=\"own\"/></XmlTree>"_s));
    const TW_Borlex* item = copy->CollectionClassItemByClassType(TWClass_XmlRenamed::StaticClass());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetPVString(1), u"own"_s);
}

TEST_F(ClassXML, StandInsKeepTheirValuesAndRepeatedIdentsStayReadable)
{
    const TW_MetaClass* standIn = TW_ClassRegistry::Current().GetBorlexClass(100);
    ASSERT_NE(standIn, nullptr);
    auto sign = TW_Borlex::CreateRoot(*standIn);
    for (const QString& text : {u"one"_s, u"two"_s}) {
        auto value = std::make_unique<TW_PropertyString>();
        value->SetIdent(1);
        value->SetValue(text);
        sign->Insert(std::move(value));
    }
    const QString text = sign->SaveToClassXMLString();
    EXPECT_EQ(text.count(u"P01ST="_s), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<SingleSign "_s)) << text.toStdString();
    auto copy = TW_Borlex::CreateRoot(*standIn);
    copy->LoadFromClassXMLString(text);
    ASSERT_EQ(copy->Count(), 1);
    EXPECT_EQ(copy->GetPVString(1), u"one"_s);
}

TEST_F(ClassXML, OversizedDocumentsAreRefusedBeforeParsing)
{
    const QByteArray huge(TW_ClassXMLReader::MaxDocumentSize + 1, ' ');
    auto item = TW_Borlex::CreateRoot<TWClass_XmlItem>();
    EXPECT_EQ(ErrorNumberOf([&] { item->LoadFromClassXMLVariant(QVariant(huge)); }), 1631);
    EXPECT_EQ(ErrorNumberOf([&] { item->LoadFromClassXMLVariant(QVariant(u"<XmlItem/>"_s)); }), 1631);
}

// An XmlItem element with the name value and further attributes up to count in all.
QString CrowdedItem(int count)
{
    QString element = u"<XmlItem P01ST=\"crowded\""_s;
    for (int i = 1; i < count; ++i)
        element += u" A%1=\"v\""_s.arg(i);
    return element + u"/>"_s;
}

TEST_F(ClassXML, ElementsWithMoreAttributesThanAnyClassHasValuesAreRefused)
{
    const int limit = TW_ClassXMLReader::MaxElementAttributes;
    auto item = TW_Borlex::CreateRoot<TWClass_XmlItem>();
    item->LoadFromClassXMLString(Document(CrowdedItem(limit)));
    EXPECT_EQ(item->GetPVString(1), u"crowded"_s);

    // One more is refused in every form the document arrives in, also where the element is not
    // the one read.
    const QString crowded = Document(u"<Other>"_s + CrowdedItem(limit + 1) + u"</Other><XmlItem/>"_s);
    QByteArray utf16{"\xFF\xFE"};
    utf16 += QByteArray(reinterpret_cast<const char*>(crowded.utf16()), crowded.size() * 2);
    const std::function<void()> loads[] = {
        [&] { item->LoadFromClassXMLString(crowded); },
        [&] { item->LoadFromClassXMLVariant(QVariant(crowded.toUtf8())); },
        [&] { item->LoadFromClassXMLVariant(QVariant(utf16)); },
        // The 25,000 attributes that once took the XML reader seconds.
        [&] { item->LoadFromClassXMLString(Document(CrowdedItem(25000))); },
    };
    for (const auto& load : loads) {
        try {
            load();
            ADD_FAILURE() << "not refused";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 1631);
            EXPECT_TRUE(e.Errors().join(u' ').contains(u"more than %1 attributes"_s.arg(limit)))
                << e.Errors().join(u' ').toStdString();
        }
    }
    EXPECT_EQ(item->GetPVString(1), u"crowded"_s);

    // Only attributes of start tags count: not text, comments, CDATA sections, processing
    // instructions or "=" and ">" inside quoted values.
    const QString many = QString(u"a=b "_s).repeated(2 * limit);
    const QString quoted = QString(u"=>"_s).repeated(2 * limit);
    item->LoadFromClassXMLString(Document(u"<!-- <x "_s + many + u"> --><?pi "_s + many + u"?><Text>"_s +
                                          many + u"<![CDATA[<x "_s + many +
                                          u">]]></Text><XmlItem P01ST=\""_s + quoted + u"\"/>"_s));
    EXPECT_EQ(item->GetPVString(1), quoted);
}

TEST_F(ClassXML, OwnDocumentsComeFromTGStoreXML)
{
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_XmlItem>()->SaveToXMLString(), QString());

    auto doc = TW_Borlex::CreateRoot<TWClass_XmlOwnDoc>();
    doc->SetPVString(1, u"T"_s);
    doc->AddClassToCollection<TWClass_XmlOwnPart>()->SetPVString(1, u"1"_s);
    doc->AddClassToCollection<TWClass_XmlOwnPart>()->SetPVString(1, u"2"_s);
    const QString body = u"<Doc Title=\"T\">\n <Part N=\"1\"/>\n <Part N=\"2\"/>\n</Doc>\n"_s;
    EXPECT_EQ(doc->SaveToXMLString(), body);
    EXPECT_EQ(doc->SaveToXMLString(u"ISO-8859-1"_s),
              u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"_s + body);

    TBorlexStream stream;
    doc->SaveToXMLStream(stream);
    EXPECT_EQ(QString::fromUtf8(stream.Data()), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"_s + body);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"own.xml"_s);
    doc->SaveToXMLFile(fileName);
    TBorlexStream file;
    file.LoadFromFile(fileName);
    EXPECT_EQ(file.Data(), stream.Data());
}

} // namespace ClassXMLTest
