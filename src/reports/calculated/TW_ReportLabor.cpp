/*
 * Turns the records of a measurement table into a laboratory report whose rows follow a configured
 * list of lines: parameters, whole programmes, texts, page breaks and dynamic captions.
 * CreateGReportFromData drives the work: it resolves the comparison lists named by the columns,
 * appends work fields to the table, prepares the defaults of the parameters and passes every group
 * of records through the lines. A parameter row comes from filling the work fields of the group's
 * first record and expanding the column texts against them. Work fields are reached by offset, so
 * the order of LaborFields, the defaults and the writers must agree.
 */
#include "reports/calculated/TW_ReportLabor.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesUnits.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "objects/TW_BorlexObject.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportSigns.h"
#include "reports/element/TW_GReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumn.h"
#include "reports/element/TW_GReportColumns.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ReportLaborLineParam, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportLaborLineText, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportLaborLineMesProg, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportLaborDynamicCaptions, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportLaborLine, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportLaborLines, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportLabor, TW_Borlex)

namespace TWReportLaborDetail {

// One work field appended to the report's table. With MethodCaption 0 the caption is the single
// text numbered in Caption.
struct TLaborField
{
    const char16_t* Name;
    uint16_t Caption;
    // A method caption: text 6575 "Method", a blank and this text.
    uint16_t MethodCaption;
    // Decides the field's type, not whether its content is a date: %MESPARAMQUALITYDATE also
    // receives the output of DateText but stays a text field.
    bool IsDate;
};

// The position of an entry is its offset from the first appended field, and much of the code below
// writes these positions as plain numbers. %MESPARAMCOMMENT stands at 14 and is filled by set(14,
// ...), while %MESPARAMDEFAULTCOMMENT at 31 keeps the default beside it. An entry inserted or
// moved shifts the later ones, so the numbers in WriteExtension, in the calls of WriteMethod, in
// AddParameterLine and in PrepareLaborParameters have to move with it.
constexpr TLaborField LaborFields[lpf_Count] = {
    {u"%MESPARAMLONG", 3712, 0, false},
    {u"%MESPARAMSHORT", 3713, 0, false},
    {u"%MESPARAMVALUE", 6151, 0, false},
    {u"%MESPARAMDEFAULTUNIT", 5876, 0, false},
    {u"%MESPARAMDEFAULTMETHOD", 3687, 0, false},
    {u"%MESPARAMDEFAULTQUANTIFLIMIT", 3688, 0, false},
    {u"%MESPARAMADDCHAR", 7403, 0, false},
    {u"%MESPARAMUNIT", 6317, 0, false},
    {u"%MESPARAMQUANTIFLIMIT", 7441, 0, false},
    {u"%MESPARAMMETHODNAME", 7457, 0, false},
    {u"%MESPARAMMETHODDIN", 6575, 7452, false},
    {u"%MESPARAMMETHODEU", 6575, 7454, false},
    {u"%MESPARAMMETHODISO", 6575, 7455, false},
    {u"%MESPARAMMETHODCOMMENT", 6575, 2778, false},
    {u"%MESPARAMCOMMENT", 6802, 0, false},
    {u"%MESPARAMLABORATORY", 7891, 0, false},
    {u"%MESPARAMSAMPLENR", 7892, 0, false},
    {u"%MESPARAMDETECTIONLIMIT", 6607, 0, false},
    {u"%MESPARAMCONFIDENCE", 7893, 0, false},
    {u"%MESPARAMMATRIX", 7888, 0, false},
    {u"%MESPARAMEXTRACTION", 7894, 0, false},
    {u"%MESPARAMLABDATE", 6161, 0, true},
    {u"%MESPARAMLABTIME", 6167, 0, false},
    {u"%MESPARAMPLAUSIBILITY", 7895, 0, false},
    {u"%MESPARAMSAMPLEPREPARATION", 7896, 0, false},
    {u"%MESPARAMRESULTREFERENCE", 7897, 0, false},
    {u"%MESPARAMINTERPRETATION", 7898, 0, false},
    {u"%MESPARAMDEFAULTMETHDIN", 7912, 0, false},
    {u"%MESPARAMDEFAULTMETHEU", 7913, 0, false},
    {u"%MESPARAMDEFAULTMETHISO", 7914, 0, false},
    {u"%MESPARAMDEFAULTMETHCOMMENT", 7915, 0, false},
    {u"%MESPARAMDEFAULTCOMMENT", 7916, 0, false},
    {u"%MESPARAMDEFAULTLABORATORY", 7917, 0, false},
    {u"%MESPARAMDEFAULTSAMPLENR", 7918, 0, false},
    {u"%MESPARAMDEFAULTDETECTIONLIMIT", 7919, 0, false},
    {u"%MESPARAMDEFAULTCONFIDENCE", 7920, 0, false},
    {u"%MESPARAMDEFAULTMATRIX", 7921, 0, false},
    {u"%MESPARAMDEFAULTEXTRACTION", 7922, 0, false},
    {u"%MESPARAMDEFAULTLABDATE", 7923, 0, false},
    {u"%MESPARAMDEFAULTLABTIME", 7924, 0, false},
    {u"%MESPARAMDEFAULTPLAUSIBILITY", 7925, 0, false},
    {u"%MESPARAMDEFAULTSAMPLEPREPARATION", 7926, 0, false},
    {u"%MESPARAMDEFAULTRESULTREFERENCE", 7927, 0, false},
    {u"%MESPARAMDEFAULTINTERPRETATION", 7928, 0, false},
    {u"%MESPARAMLABCONDITION", 6044, 0, false},
    {u"%MESPARAMLABDEPARTMENT", 6047, 0, false},
    {u"%MESPARAMMATURITY", 6043, 0, true},
    {u"%MESPARAMCREATEDATE", 6048, 0, true},
    {u"%MESPARAMCREATEUSER", 6050, 0, false},
    {u"%MESPARAMMODIFYDATE", 6054, 0, true},
    {u"%MESPARAMMODIFYUSER", 6055, 0, false},
    {u"%MESPARAMLONGENG", 6072, 0, false},
    {u"%MESPARAMLONGFRA", 6073, 0, false},
    {u"%MESPARAMLONGPRT", 6074, 0, false},
    {u"%MESPARAMQUALITYFLAG", 6160, 0, false},
    {u"%MESPARAMQUALITYTEXT", 6162, 0, false},
    {u"%MESPARAMQUALITYDATE", 6165, 0, false},
    {u"%MESPARAMQUALITYUSER", 6166, 0, false},
    {u"%MESPARAMAGS", 8688, 0, false},
};

// TNumericLaborFieldsScope gives its fields this length back as a plain 254, so a change here has
// to be made there too.
constexpr int32_t TextLength = 254;
constexpr int32_t DateLength = 10;
// The caption of %MESPARAMVALUE, reused for the further value fields, which add a blank and their
// number to it.
constexpr uint16_t TextValue = 6151;

QString Caption(const TLaborField& field)
{
    QString caption = LocalizedString(field.Caption);
    // %MESPARAMMETHODDIN, for example, joins text 6575, a blank and text 7452.
    if (field.MethodCaption != 0)
        caption += u' ' + LocalizedString(field.MethodCaption);
    return caption;
}

TWClass_FieldDef* AddText(TWClass_FieldDefs& fields, const QString& name, const QString& caption)
{
    return fields.AddField(name, u"C"_s, caption, 0, TextLength);
}

// The text expanded against the record of the table (against the object's data alone without one).
QString Expanded(TWClass_BorlexObject* object, const QString& text, const TWClass_Table& table,
                 const TWClass_Record* record)
{
    // With no object there is nothing to expand against, so the text is returned with its macros
    // as they stand.
    if (!object)
        return text;
    return record ? object->TRANSLATE_RecordData(text, 0, record, table.TableStructure(), TSVO_TransOpts())
                  : object->TRANSLATE_GeneralData(text, 0, TSVO_TransOpts());
}

// Appends to one column only. A report line is the set of cells with the same index in all
// columns, so a caller that writes a line has to add exactly one cell to every column; otherwise
// the later lines of that column would move against the others.
TWClass_GReportCell* AddCell(TWClass_GReport& rows, qsizetype column, const QString& text,
                             TGReportCellType type = TGReportCellType::rpct_Simple)
{
    TWClass_GReportCell* cell = rows.Columns()->Column(column)->Cells()->AddCell();
    cell->SetCellText(text);
    cell->SetCellType(type);
    return cell;
}

// The value, limit and further-value fields typed as numbers while the cell designs of a parameter
// row are decided, so that their conditions compare numbers; typed back as text on leaving, also
// when deciding failed.
class TNumericLaborFieldsScope
{
public:
    // Changes the table's own field definitions, so whatever reads them while the scope lives sees
    // numbers of length 20 with 4 decimals. The scope keeps its own index list but only a
    // reference to the definitions, which must outlive it.
    TNumericLaborFieldsScope(TWClass_FieldDefs& fields, std::vector<qsizetype> indexes)
        : FFields(fields), FIndexes(std::move(indexes))
    {
        Retype(u"N"_s, 20, 4);
    }
    // Sets a fixed text type and does not recall what the fields were before. The indexes may
    // therefore name text fields only; a date field such as %MESPARAMLABDATE would come back as
    // text.
    ~TNumericLaborFieldsScope() { Retype(u"C"_s, 254, 0); }
    // A copy would type the fields back to text at its own end, while the first scope still counts
    // on numbers.
    TNumericLaborFieldsScope(const TNumericLaborFieldsScope&) = delete;
    TNumericLaborFieldsScope& operator=(const TNumericLaborFieldsScope&) = delete;

private:
    void Retype(const QString& type, uint8_t length, uint8_t decimals)
    {
        for (qsizetype index : FIndexes)
            if (TWClass_FieldDef* field = FFields.FieldDef(index)) {
                field->SetField_Type(type);
                field->SetField_Len(length);
                field->SetField_Dec(decimals);
            }
    }

    TWClass_FieldDefs& FFields;
    std::vector<qsizetype> FIndexes;
};

// The value with that many significant figures (none: as stored); a text that is no number as it
// is.
QString Significant(const QString& value, int figures)
{
    // Rounds by writing the number with the wanted figures and reading that text back. With 2
    // figures 1234 is written as 1.2e+03 and read as 1200, so the exponent form does not reach the
    // report; 0.01234 becomes 0.012.
    double number = 0.0;
    if (figures <= 0 || !Ext_TryStrToFloat(value, number))
        return value;
    // Preset to the unrounded number, which then stands if the rounded text cannot be read back.
    double rounded = number;
    Ext_TryStrToFloat(QString::number(number, 'g', figures), rounded);
    return Ext_FloatToStrGeneral(rounded);
}

QString DateText(double date)
{
    // Exactly 0.0 counts as no date, which keeps the field of an unset date blank.
    return date == 0.0 ? QString() : Ext_DateToStrDMY(date);
}

// The name, norms and comment of the program's method of the number into the fields from name
// (name) and norms (DIN, EU, ISO, comment); nothing for an unknown method.
void WriteMethod(TWClass_Record& row, qsizetype first, int32_t ident, int name, int norms)
{
    const TWClass_MesValueExtensions* extensions = MesValueExtensions();
    // A number of 0 or below is not looked up at all. With no method found the fields keep what
    // was written before, for instance the DEFAULTMETHOD text.
    const TWClass_MesValueMethod* method =
        ident > 0 && extensions && extensions->Methods() ? extensions->Methods()->FindMethod(ident) : nullptr;
    if (!method)
        return;
    // An empty name leaves the name field as it is, whereas the norms and the comment below are
    // written even when they are empty.
    if (!method->Name().isEmpty())
        row.SetValue(first + name, method->Name());
    // The order has to match four consecutive entries of LaborFields: 10 to 13 for the method of
    // the value, 27 to 30 for the default method.
    const QString texts[] = {method->DIN(), method->EU(), method->ISO(), method->Comment()};
    for (int i = 0; i < 4; ++i)
        row.SetValue(first + norms + i, texts[i]);
}

// The extension of a value into the parameter fields; an empty entry clears what a default wrote.
// The limits and the confidence are written out in plain digits with the user's separator, and
// kept so in the extension.
void WriteExtension(TWClass_Record& row, qsizetype first, TMEMClass_MesValueExtension& extension)
{
    // Name at offset 9, norms and comment from 10 on. If the extension names no known method, the
    // method name that a default put at 9 stays.
    WriteMethod(row, first, extension.MesMethod(), 9, 10);
    const auto set = [&](int offset, const QString& text) { row.SetValue(first + offset, text); };
    set(6, extension.MesChar());
    // The three texts are rewritten before they are used, since the test for zero and the fields
    // below work with the rewritten form. This is why the extension is taken by a reference that
    // can be changed.
    extension.SetMesSensib(Ext_TextToLocalFloatText(extension.MesSensib()));
    extension.SetMesEvidence(Ext_TextToLocalFloatText(extension.MesEvidence()));
    extension.SetMesConfidence(Ext_TextToLocalFloatText(extension.MesConfidence()));
    double sensitivity = 0.0;
    // Unlike the entries written through set without a condition, a limit that is zero or no
    // number does not clear the field, so a default quantification limit remains visible.
    if (Ext_TryStrToFloat(extension.MesSensib(), sensitivity) && sensitivity != 0.0)
        set(lpf_QuantifLimit, extension.MesSensib());
    set(14, extension.MesComment());
    set(15, extension.MesLaboratory());
    set(16, extension.MesLabNr());
    set(lpf_DetectionLimit, extension.MesEvidence());
    set(18, extension.MesConfidence());
    set(19, extension.MesMatrix());
    set(20, extension.MesExtraction());
    set(21, DateText(extension.MesDate()));
    set(22, extension.MesTime());
    set(23, extension.MesPlausibility());
    set(24, extension.MesPreparation());
    set(25, extension.MesResultRelation());
    set(26, extension.MesInterpretation());
    set(44, extension.MesCond());
    set(45, extension.FieldLab());
    set(46, DateText(extension.MesMature()));
    set(47, DateText(extension.CreateDate()));
    set(48, extension.CreateUser());
    set(49, DateText(extension.EditDate()));
    set(50, extension.EditUser());
    // No quality flag stored (0) is no flag.
    set(lpf_QualityFlag, extension.QualiFlag() == 0 ? QString() : QString::number(extension.QualiFlag()));
    set(55, extension.QualiText());
    set(56, DateText(extension.QualiDate()));
    set(57, extension.QualiUser());
}

// Tells the flags given to lines with RemoveHeaders from their fixed counterparts.
// CreateGReportFromData asks this when it drops headers at the end.
bool IsRemovable(TGReportLaborCellFlag flag)
{
    return flag == TGReportLaborCellFlag::grcf_ReportLaborTextLineRemove ||
           flag == TGReportLaborCellFlag::grcf_ReportLaborNewPageRemove ||
           flag == TGReportLaborCellFlag::grcf_ReportLaborDynCaptionRemove;
}

} // namespace TWReportLaborDetail

// ---- Parameter

void TWClass_ReportLaborLineParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropParameterName);
}

void TWClass_ReportLaborLineParam::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(5332);
}

QString TWClass_ReportLaborLineParam::GetUserClassName() const
{
    return LocalizedString(6157);
}

TW_Borlex* TWClass_ReportLaborLineParam::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

QString TWClass_ReportLaborLineParam::GetDatType() const
{
    // Parameter names have the form data type, colon, field: "WATER:PH" gives "WATER". A name
    // without a colon has no data type and gives an empty text, which GetUsedDatTypes leaves out.
    const QString name = ParameterName();
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? QString() : name.left(colon);
}

QString TWClass_ReportLaborLineParam::GetUIMesParamName() const
{
    // The enclosing graphic element supplies the name to show; without such a parent the stored
    // name serves.
    if (const IBorlexGraphicElementar* element = ParentSupports<IBorlexGraphicElementar>())
        return element->INFO_GetUIGraphicParamName(ParameterName());
    return ParameterName();
}

// ---- Text line

void TWClass_ReportLaborLineText::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TextParams>(PropTextParams);
    InitBorlexClass<TWClass_Font>(PropFont);
    if (InitBorlexClass<TWClass_SignOutLine>(PropBackGround))
        BackGround()->OutLine()->SetPVByte(TWClass_Line::PropStyle, 0);
}

void TWClass_ReportLaborLineText::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(5334);
}

QString TWClass_ReportLaborLineText::GetUserClassName() const
{
    QString text = Text();
    // Backslash, carriage return and tab become blanks, because the result is a one-line label. A
    // text of 31 characters is cut to 30 plus three dots, one of exactly 30 stays whole.
    for (const QChar c : {QChar(u'\\'), QChar(u'\r'), QChar(u'\t')})
        text.replace(c, u' ');
    return text.size() > 30 ? text.left(30) + u"..."_s : text;
}

void TWClass_ReportLaborLineText::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Font());
    TreeViewUI_AddChildClass(BackGround());
}

TWClass_TextParams* TWClass_ReportLaborLineText::TextParams() const
{
    return static_cast<TWClass_TextParams*>(GetChildObject(PropTextParams));
}

TWClass_Font* TWClass_ReportLaborLineText::Font() const
{
    return static_cast<TWClass_Font*>(GetChildObject(PropFont));
}

TWClass_SignOutLine* TWClass_ReportLaborLineText::BackGround() const
{
    return static_cast<TWClass_SignOutLine*>(GetChildObject(PropBackGround));
}

QString TWClass_ReportLaborLineText::Text() const
{
    const TWClass_TextParams* params = TextParams();
    return params ? params->Text() : QString();
}

// ---- Programme line

void TWClass_ReportLaborLineMesProg::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDatType);
    InitProperty<TW_PropertyString>(PropMesProgName);
    InitProperty<TW_PropertyByte>(PropUseSignifikant);
    // The number of figures takes effect only together with UseSignifikant; CreateGReportFromData
    // otherwise passes 0, which Significant takes as no rounding.
    if (InitProperty<TW_PropertyByte>(PropSignifikantAnzahl))
        SetSignifikantAnzahl(2);
}

void TWClass_ReportLaborLineMesProg::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(7085);
}

QString TWClass_ReportLaborLineMesProg::GetUserClassName() const
{
    // Without a data type the general text is shown even if a programme name is set. With one, an
    // empty programme name is replaced by text 6367 after the colon.
    if (DatType().isEmpty())
        return LocalizedString(3331);
    return DatType() + u':' + (MesProgName().isEmpty() ? LocalizedString(6367) : MesProgName());
}

// ---- Dynamic captions

void TWClass_ReportLaborDynamicCaptions::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ReportLaborLineText::StaticClass());
}

void TWClass_ReportLaborDynamicCaptions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    CalculatedParamListInfo(options, TWClass_ReportLaborLineText::StaticClass());
}

void TWClass_ReportLaborDynamicCaptions::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(7111);
}

QString TWClass_ReportLaborDynamicCaptions::GetUserClassName() const
{
    return LocalizedString(4067);
}

TWClass_ReportLaborLineText* TWClass_ReportLaborDynamicCaptions::Caption(qsizetype index) const
{
    // AddDynamicCaptions pairs the caption at index c with report column c, so the order in this
    // collection is the order of the columns. The caller checks for null, as there may be fewer
    // captions than columns.
    return CalculatedParamOf<TWClass_ReportLaborLineText>(*this, index);
}

TWClass_ReportLaborLineText* TWClass_ReportLaborDynamicCaptions::AddCaption(const QString& text)
{
    auto* caption = AddClassToCollection<TWClass_ReportLaborLineText>();
    caption->TextParams()->SetText(text);
    return caption;
}

// ---- Line

void TWClass_ReportLaborLine::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLineName);
    if (InitProperty<TW_PropertyByte>(PropLineType))
        SetLineType(rplb_MesParam);
    // The parameter, text, programme and caption objects are set up whatever the line type is, and
    // the type decides which of them counts. Other methods rely on this and use them without a
    // null check after looking at the type.
    InitBorlexClass<TWClass_ReportLaborLineParam>(PropLineParam);
    InitBorlexClass<TWClass_ReportLaborLineText>(PropLineText);
    InitBorlexClass<TWClass_ReportLaborLineMesProg>(PropLineMesProg);
    InitProperty<TW_PropertyByte>(PropRemoveHeaders);
    InitBorlexClass<TWClass_ReportLaborDynamicCaptions>(PropDynamicCaptions);
    InitProperty<TW_PropertyByte>(PropRepeatDynamicCaptions);
}

void TWClass_ReportLaborLine::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The stored byte is compared as an unsigned number, so a value beyond the last type known
    // here turns the line into a parameter line. Without this the switches over the type would
    // find no branch for it.
    if (uint8_t(LineType()) > uint8_t(rplb_DynamicCaptions))
        SetLineType(rplb_MesParam);
}

void TWClass_ReportLaborLine::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(5328);
}

QString TWClass_ReportLaborLine::GetUserClassName() const
{
    QString name = LineName();
    // A name given by the user wins; otherwise the label is taken from the content that belongs to
    // the line type.
    if (name.isEmpty()) {
        switch (LineType()) {
        case rplb_MesParam:
            name = LineParam()->ParameterName();
            break;
        case rplb_Text:
            name = LineText()->GetUserClassName();
            break;
        case rplb_NewPage:
            name = LocalizedString(3685);
            break;
        case rplb_MesProg:
            name = LineMesProg()->GetUserClassName();
            break;
        case rplb_DynamicCaptions:
            name = LocalizedString(4067);
            break;
        }
    }
    // The sort number leads the label: number 3 and the name "Metals" give "3: Metals".
    return QString::number(SortID) + u": "_s + name;
}

void TWClass_ReportLaborLine::TreeViewUI_CreateChildNodes()
{
    switch (LineType()) {
    case rplb_MesParam:
        TreeViewUI_AddChildClass(LineParam());
        break;
    case rplb_Text:
        TreeViewUI_AddChildClass(LineText());
        break;
    case rplb_MesProg:
        TreeViewUI_AddChildClass(LineMesProg());
        break;
    case rplb_DynamicCaptions:
        TreeViewUI_AddChildClass(DynamicCaptions());
        break;
    // A page break has no content of its own, hence no child node.
    case rplb_NewPage:
        break;
    }
}

TWClass_ReportLaborLineParam* TWClass_ReportLaborLine::LineParam() const
{
    return static_cast<TWClass_ReportLaborLineParam*>(GetChildObject(PropLineParam));
}

TWClass_ReportLaborLineText* TWClass_ReportLaborLine::LineText() const
{
    return static_cast<TWClass_ReportLaborLineText*>(GetChildObject(PropLineText));
}

TWClass_ReportLaborLineMesProg* TWClass_ReportLaborLine::LineMesProg() const
{
    return static_cast<TWClass_ReportLaborLineMesProg*>(GetChildObject(PropLineMesProg));
}

TWClass_ReportLaborDynamicCaptions* TWClass_ReportLaborLine::DynamicCaptions() const
{
    return static_cast<TWClass_ReportLaborDynamicCaptions*>(GetChildObject(PropDynamicCaptions));
}

// ---- Lines

void TWClass_ReportLaborLines::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ReportLaborLine::StaticClass());
}

void TWClass_ReportLaborLines::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    CalculatedParamListInfo(options, TWClass_ReportLaborLine::StaticClass());
}

QString TWClass_ReportLaborLines::GetUserClassName() const
{
    return LocalizedString(3684);
}

TWClass_ReportLaborLine* TWClass_ReportLaborLines::Line(qsizetype index) const
{
    return CalculatedParamOf<TWClass_ReportLaborLine>(*this, index);
}

void TWClass_ReportLaborLines::LoadSgnSymTabs(const QString& descriptor) const
{
    // Goes over all lines without asking for their type, since a text object with a background can
    // also sit in a line that currently shows something else.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ReportLaborLine* line = Line(i);
        const TWClass_ReportLaborLineText* text = line ? line->LineText() : nullptr;
        if (const TWClass_SignOutLine* background = text ? text->BackGround() : nullptr)
            ReportLoadSignLibrary(background->Sign(), descriptor);
    }
}

TWClass_ReportLaborLine* TWClass_ReportLaborLines::AddLine(TGReportLaborLine type)
{
    auto* line = AddClassToCollection<TWClass_ReportLaborLine>();
    line->SetLineType(type);
    return line;
}

// ---- Laboratory report

TWClass_ReportLabor::~TWClass_ReportLabor() = default;

void TWClass_ReportLabor::DoneRuntimeFields()
{
    // The collected table and its record map go before the base class clears its own run-time
    // fields.
    DoneObjectData();
    TW_Borlex::DoneRuntimeFields();
}

// Gathers records of several objects in one table and remembers for each added record which object
// it came from. The first source with field definitions fixes the structure. The object pointers
// are only noted, so the objects have to live as long as the collected data is used.
void TWClass_ReportLabor::AppendToObjectData(const TWClass_Table& source, TWClass_BorlexObject* object)
{
    const TWClass_FieldDefs* fields =
        source.TableStructure() ? source.TableStructure()->FieldDefs() : nullptr;
    if (!fields)
        return;
    if (!FObjectData) {
        FObjectData = TW_Borlex::CreateRoot<TWClass_Table>();
        FObjectData->TableStructure()->AssignClass(source.TableStructure());
    } else if (!FObjectData->TableStructure()->FieldDefs()->HasSameFields(*fields)) {
        // A source with other fields is left out as a whole, because its values would land in the
        // wrong columns of the collected table.
        return;
    }
    // The map is keyed by the record AddRecord returns, the one in the collected table, and not by
    // the source's record, since the report later runs over the collected ones.
    for (int32_t r = 0; r < source.RecordCount(); ++r)
        if (const TWClass_Record* record = source.GetRecord(r))
            FRecordObjects[FObjectData->AddRecord(record)] = object;
}

void TWClass_ReportLabor::DoneObjectData()
{
    // The keys of the map point to records of the table, so the map is emptied before the table is
    // released.
    FRecordObjects.clear();
    FObjectData.reset();
}

TWClass_BorlexObject* TWClass_ReportLabor::ObjectOfRecord(const TWClass_Record* record,
                                                          TWClass_BorlexObject* fallback) const
{
    // A record that was not collected through AppendToObjectData gets the fallback, so a report on
    // the table of a single object works without any entry in the map.
    const auto found = FRecordObjects.find(record);
    return found == FRecordObjects.end() ? fallback : found->second;
}

void TWClass_ReportLabor::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ReportLaborLines>(PropLaborLines);
    InitProperty<TW_PropertyByte>(PropShowMultiAnalyses);
    // With a count of 1 AddLaborParams appends no further value field, as its numbering starts at
    // 2.
    if (InitProperty<TW_PropertyWord16>(PropMultiAnalysesCount))
        SetMultiAnalysesCount(1);
}

QString TWClass_ReportLabor::GetUserClassName() const
{
    return LocalizedString(3681);
}

void TWClass_ReportLabor::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(LaborLines());
}

TWClass_ReportLaborLines* TWClass_ReportLabor::LaborLines() const
{
    return static_cast<TWClass_ReportLaborLines*>(GetChildObject(PropLaborLines));
}

// Adds to the list without clearing it, so a caller can gather the types of several reports. Types
// from parameter and programme lines are compared without regard to case: "Water" is not added
// when "WATER" is there.
void TWClass_ReportLabor::GetUsedDatTypes(QStringList& list) const
{
    const TWClass_ReportLaborLines& lines = *LaborLines();
    const auto add = [&list](const QString& dataType) {
        if (!dataType.isEmpty() && !list.contains(dataType, Qt::CaseInsensitive))
            list.append(dataType);
    };
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const TWClass_ReportLaborLine* line = lines.Line(i);
        if (!line)
            continue;
        switch (line->LineType()) {
        case rplb_MesParam:
            add(line->LineParam()->GetDatType());
            break;
        case rplb_MesProg:
            add(line->LineMesProg()->DatType());
            break;
        case rplb_Text:
            // A text line has no data type of its own; what counts are the table prefixes of the
            // macros in its text. They go to the list directly and not through add.
            Ext_MacroTablePrefixes(line->LineText()->Text(), list);
            break;
        default:
            break;
        }
    }
}

// Answers for the first programme line in line order. When there is none, both output texts are
// left untouched and the result is false.
bool TWClass_ReportLabor::GetMesProgram(QString& dataType, QString& programme) const
{
    const TWClass_ReportLaborLines& lines = *LaborLines();
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const TWClass_ReportLaborLine* line = lines.Line(i);
        if (line && line->LineType() == rplb_MesProg) {
            dataType = line->LineMesProg()->DatType();
            programme = line->LineMesProg()->MesProgName();
            return true;
        }
    }
    return false;
}

// The counterpart of GetMesProgram: it changes the same first programme line and leaves any later
// ones alone. It creates no line, so false means that nothing was stored.
bool TWClass_ReportLabor::SetMesProgram(const QString& dataType, const QString& programme)
{
    const TWClass_ReportLaborLines& lines = *LaborLines();
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        TWClass_ReportLaborLine* line = lines.Line(i);
        if (line && line->LineType() == rplb_MesProg) {
            line->LineMesProg()->SetDatType(dataType);
            line->LineMesProg()->SetMesProgName(programme);
            return true;
        }
    }
    return false;
}

// Appends three blocks in a fixed order: the entries of LaborFields, one field per comparison list
// name and the further values. AddParameterLine and PrepareLaborParameters compute their indexes
// from this order.
void TWClass_ReportLabor::AddLaborParams(TWClass_TableStructure& structure,
                                         const QStringList& listCompareFields, qsizetype& listCompareStart,
                                         qsizetype& multiAnalysesStart) const
{
    using namespace TWReportLaborDetail;
    TWClass_FieldDefs& fields = *structure.FieldDefs();
    for (const TLaborField& field : LaborFields) {
        const QString name = QString::fromUtf16(field.Name);
        if (field.IsDate)
            fields.AddField(name, u"D"_s, Caption(field), 0, DateLength);
        else
            AddText(fields, name, Caption(field));
    }
    // -1 tells that there are no comparison fields; the start of the further values is reported
    // even if none follow.
    listCompareStart = listCompareFields.isEmpty() ? -1 : fields.Count();
    for (const QString& name : listCompareFields)
        AddText(fields, name, name);
    multiAnalysesStart = fields.Count();
    // The first analysis uses %MESPARAMVALUE itself. A count of 3 adds %MESPARAMVALUE2 and
    // %MESPARAMVALUE3 at multiAnalysesStart and the index after it.
    for (int n = 2; n <= int(MultiAnalysesCount()); ++n)
        AddText(fields, u"%MESPARAMVALUE"_s + QString::number(n),
                LocalizedString(TextValue) + u' ' + QString::number(n));
}

void TWClass_ReportLabor::AddLaborParameters(TWClass_BorlexTree& tree) const
{
    using namespace TWReportLaborDetail;
    TWClass_BorlexTreeNode* node =
        tree.AddNameDescriptorNode(nullptr, uint16_t(3681), nullptr, 132, u"CALCPARS"_s);
    // Pointers are sorted instead of the entries, because the order of LaborFields defines the
    // field offsets and must not change.
    std::vector<const TLaborField*> sorted;
    for (const TLaborField& field : LaborFields)
        sorted.push_back(&field);
    // Sorted by the macro name and not by the translated caption, so the order of the nodes does
    // not depend on the language.
    std::sort(sorted.begin(), sorted.end(), [](const TLaborField* a, const TLaborField* b) {
        return QString::fromUtf16(a->Name) < QString::fromUtf16(b->Name);
    });
    for (const TLaborField* field : sorted)
        tree.AddNameDescriptorNode(node, Caption(*field), nullptr, 46, QString::fromUtf16(field->Name));
}

void TWClass_ReportLabor::AddTextLine(TWClass_GReport& rows, const TWClass_ReportLaborLine& line,
                                      TWClass_BorlexObject* object, const TWClass_Table& table,
                                      const TWClass_Record* record) const
{
    using namespace TWReportLaborDetail;
    // The text sits in the first column with a type of its own; without a record it is expanded
    // against the general data of the object.
    TWClass_GReportCell* first = AddCell(rows, 0, Expanded(object, line.LineText()->Text(), table, record),
                                         TGReportCellType::rpct_SimpleBottomWide);
    // The flag is kept on the cell of column 0 only, where the clean-up at the end of
    // CreateGReportFromData looks for it.
    first->LaborCellFlag = line.RemoveHeaders() ? TGReportLaborCellFlag::grcf_ReportLaborTextLineRemove
                                                : TGReportLaborCellFlag::grcf_ReportLaborTextLineFixed;
    // The other columns receive empty null cells, so that all columns keep the same number of
    // lines.
    for (qsizetype c = 1; c < rows.ColumnCount(); ++c)
        AddCell(rows, c, QString(), TGReportCellType::rpct_Null);
}

void TWClass_ReportLabor::AddPageBreak(TWClass_GReport& rows, const TWClass_ReportLaborLine& line) const
{
    using namespace TWReportLaborDetail;
    // The page break takes up a full line of the report, built like a text line: the type and the
    // flag in column 0, null cells in the rest.
    TWClass_GReportCell* first = AddCell(rows, 0, QString(), TGReportCellType::rpct_NewPage);
    first->LaborCellFlag = line.RemoveHeaders() ? TGReportLaborCellFlag::grcf_ReportLaborNewPageRemove
                                                : TGReportLaborCellFlag::grcf_ReportLaborNewPageFixed;
    for (qsizetype c = 1; c < rows.ColumnCount(); ++c)
        AddCell(rows, c, QString(), TGReportCellType::rpct_Null);
}

void TWClass_ReportLabor::AddDynamicCaptions(TWClass_GReport& rows, const TWClass_ReportLaborLine& line,
                                             const TWClass_ReportCols& columns, TWClass_BorlexObject* object,
                                             const TWClass_Table& table,
                                             const std::vector<TWClass_Record*>& group) const
{
    using namespace TWReportLaborDetail;
    // Needs digits after the name, so %MESPARAMVALUE2 matches and the plain %MESPARAMVALUE, which
    // belongs to the first record, does not.
    static const QRegularExpression furtherValue(u"%MESPARAMVALUE(\\d+)"_s,
                                                 QRegularExpression::CaseInsensitiveOption);
    const TWClass_ReportLaborDynamicCaptions& captions = *line.DynamicCaptions();
    std::vector<TWClass_GReportCell*> cells;
    std::vector<bool> captioned;
    for (qsizetype c = 0; c < rows.ColumnCount(); ++c) {
        // A position without a column definition still gets a cell, of width 0, to keep the line
        // complete.
        const TWClass_ReportCol* column = columns.Column(c);
        const int32_t width = column ? column->ColParams()->ColWide() : 0;
        TWClass_GReportCell* cell = rows.Columns()->Column(c)->Cells()->AddDesignCell(width);
        const TWClass_ReportLaborLineText* caption = captions.Caption(c);
        const QString text = caption ? caption->Text() : QString();
        // A column of a further analysis is captioned by its own record; one beyond the group by
        // none.
        const TWClass_Record* record = group.empty() ? nullptr : group.front();
        const QString columnText = column && column->TextParams() ? column->TextParams()->Text() : QString();
        if (const QRegularExpressionMatch match = furtherValue.match(columnText);
            columnText.contains(u'$') && match.hasMatch()) {
            // The number counts from 1 and the group from 0. In a group of two records
            // $%MESPARAMVALUE2$ takes the record at index 1, while $%MESPARAMVALUE3$ finds none
            // and leaves the record null.
            const qsizetype n = match.captured(1).toLongLong();
            record = n >= 2 && n <= qsizetype(group.size()) ? group[size_t(n - 1)] : nullptr;
        }
        // Looked up per column, as the records of one group may belong to different objects. This
        // is why the caller passes the general object here and not the owner of the first record.
        TWClass_BorlexObject* owner = ObjectOfRecord(record, object);
        if (caption) {
            // Without a record a caption of several fields stays empty.
            cell->SetCellText(record || text.count(u'$') <= 1 ? Expanded(owner, text, table, record)
                                                              : QString());
            if (caption->Font())
                cell->CellDesign()->Font()->AssignClass(caption->Font());
            if (caption->BackGround())
                cell->CellDesign()->BackGround()->AssignClass(caption->BackGround());
        }
        cells.push_back(cell);
        // Judged by the text before expansion: a caption whose macros come out empty keeps its own
        // cell, while a caption object with no text counts as none and can be taken in by a cell
        // to its left.
        captioned.push_back(caption && !text.isEmpty());
    }
    if (cells.empty())
        return;
    // Column 0 can carry the flags, since cells are merged into their left neighbour only and the
    // first cell is thus never turned into a null cell.
    cells[0]->LaborCellFlag = line.RemoveHeaders() ? TGReportLaborCellFlag::grcf_ReportLaborDynCaptionRemove
                                                   : TGReportLaborCellFlag::grcf_ReportLaborDynCaptionFixed;
    cells[0]->RepeatDynCaption = line.RepeatDynamicCaptions();
    // A cell takes in the following cells without caption, up to the next captioned one.
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells already taken in by an earlier one have no width left to give.
        if (cells[i]->CellType() == TGReportCellType::rpct_Null)
            continue;
        for (size_t j = i + 1;
             j < cells.size() && !captioned[j] && cells[j]->CellType() != TGReportCellType::rpct_Null; ++j) {
            // The widths are added up, so the line stays as wide as its columns. Widths of 30, 20
            // and 25 with captions on the first and third column become 50, 0 and 25.
            cells[i]->CellDesign()->SetCellWide(cells[i]->CellDesign()->CellWide() +
                                                cells[j]->CellDesign()->CellWide());
            cells[j]->CellDesign()->SetCellWide(0);
            cells[j]->SetCellType(TGReportCellType::rpct_Null);
        }
    }
}

// Writes one parameter row for a group of records. It fills the work fields of the first record
// step by step, from general to specific, and then expands each column text against that record.
// The table's records are changed on the way, so the work fields hold the last parameter written.
void TWClass_ReportLabor::AddParameterLine(TWClass_GReport& rows, const QString& parameter,
                                           const TWClass_ReportCols& columns, TWClass_BorlexObject* object,
                                           TWClass_Table& table, const std::vector<TWClass_Record*>& group,
                                           qsizetype first, qsizetype multiStart, bool removeEmptyMesLines,
                                           const std::vector<std::pair<int, QString>>& defaults,
                                           int significant) const
{
    using namespace TWReportLaborDetail;
    // Without a record there is nothing to fill, and no cell is added to any column.
    if (group.empty())
        return;
    const TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    const qsizetype field = fields.FindFieldIndex(parameter);
    // The row is left out when no record of the group has a value. A parameter the table has no
    // field for counts as empty here.
    if (removeEmptyMesLines &&
        std::none_of(group.begin(), group.end(), [field](const TWClass_Record* record) {
            return field >= 0 && !record->GetValue(field).isEmpty();
        }))
        return;
    TWClass_Record& row = *group.front();
    // The same record serves all parameters of its group. Without blanking, a comment or limit of
    // the previous parameter would show up in this row. The measured values lie before first and
    // are not touched.
    for (qsizetype f = first; f < fields.Count(); ++f)
        row.SetValue(f, QString());
    // If empty lines are kept, an unknown parameter still gets its row, with the work fields
    // blank.
    if (field >= 0) {
        // Defaults come first, so that the definition, the default method and the extension
        // written after them can replace them.
        for (const auto& [offset, text] : defaults)
            row.SetValue(first + offset, text);
        const TWClass_FieldDef& definition = *fields.FieldDef(field);
        row.SetValue(first + lpf_ParamLong, definition.Field_Long());
        // Takes everything after the first colon, so "WATER:PH" gives "PH".
        row.SetValue(first + lpf_ParamShort, parameter.section(u':', 1));
        // Rounding affects the work field only; the measured value in its own field keeps its
        // stored figures.
        row.SetValue(first + lpf_Value, Significant(row.GetValue(field), significant));
        row.SetValue(first + 3, definition.Field_Unit());
        row.SetValue(first + 7, definition.Field_Unit());
        bool methodNumber = false;
        const int32_t defaultMethod =
            definition.GetProperty(u"DEFAULTMETHODID"_s).trimmed().toInt(&methodNumber);
        // A property that is empty or no whole number is skipped. Otherwise the method's name goes
        // to offset 4, over a DEFAULTMETHOD text, and its norms and comment to 27 to 30.
        if (methodNumber)
            WriteMethod(row, first, defaultMethod, 4, 27);
        // The presence of the extension is checked through the read access; the write access is
        // needed because WriteExtension stores the rewritten limits in it.
        if (row.GetValueExtRead(field))
            WriteExtension(row, first, *row.GetValueExtWrite(field));
        // The record at index 1 fills %MESPARAMVALUE2, hence the minus 1. The group must not be
        // larger than the number of value fields appended for it.
        for (size_t k = 1; k < group.size(); ++k) {
            const QString value = group[k]->GetValue(field);
            row.SetValue(multiStart + qsizetype(k) - 1, Significant(value, significant));
            // The extension fields exist once per row and are shared by the whole group, so the
            // last further record with both a value and an extension determines them.
            if (group[k]->GetValueExtRead(field) && !value.isEmpty())
                WriteExtension(row, first, *group[k]->GetValueExtWrite(field));
        }
    }
    // The value (L+2), quantification limit (L+5), detection limits (L+17, L+34), the comparison
    // lists' limits and the further values.
    std::vector<qsizetype> numeric{first + lpf_Value, first + 5, first + 17, first + 34};
    // The comparison fields lie right before the further values. With multiStart at 70 and two
    // list names they start at 68, and the loop takes in both blocks up to the last field.
    const qsizetype listStart = multiStart - ListCompareFieldNames().size();
    for (qsizetype f = listStart; f < fields.Count(); ++f)
        numeric.push_back(f);
    for (qsizetype c = 0; c < rows.ColumnCount(); ++c) {
        const TWClass_ReportCol* column = columns.Column(c);
        const QString text = column && column->TextParams() ? column->TextParams()->Text() : QString();
        // The text is expanded before the scope below begins, so the fields are still text at this
        // point.
        TWClass_GReportCell* cell = AddCell(rows, c, Expanded(object, text, table, &row));
        if (!column)
            continue;
        // Lives for one column only: at the end of the pass the fields are text again, as the
        // expansion of the next column expects them.
        const TNumericLaborFieldsScope scope(*table.TableStructure()->FieldDefs(), numeric);
        column->CalculateCellDesignAndURL(*cell, object, false, table.TableStructure(), &row);
    }
}

std::unique_ptr<TWClass_GReport> TWClass_ReportLabor::CreateGReportFromData(TWClass_BorlexObject* object,
                                                                            TWClass_Table* table,
                                                                            const TWClass_ReportCols* columns,
                                                                            bool removeEmptyMesLines)
{
    using namespace TWReportLaborDetail;
    // Without a table or columns the caller gets null and not an empty report.
    if (!table || !columns || columns->Count() == 0)
        return nullptr;
    // Has to be read before AddLaborParams appends, as it is the base that the offsets of
    // LaborFields are added to.
    const qsizetype first = table->TableStructure()->FieldDefs()->Count();
    qsizetype listStart = -1;
    qsizetype multiStart = 0;
    // Comes before AddLaborParams, which needs the list names for its fields, and before
    // PrepareLaborParameters, which looks up the limits in these references.
    PrepareListCompareReferences(*columns);
    AddLaborParams(*table->TableStructure(), ListCompareFieldNames(), listStart, multiStart);
    auto rows = TW_Borlex::CreateRoot<TWClass_GReport>();
    // One report column per definition, created before any line, since AddCell reaches the columns
    // by index.
    for (qsizetype c = 0; c < columns->Count(); ++c)
        rows->Columns()->AddColumn();
    const TWClass_ReportLaborLines& lines = *LaborLines();
    PrepareLaborParameters();
    const auto output = [&](const std::vector<TWClass_Record*>& group) {
        const TWClass_Record* record = group.empty() ? nullptr : group.front();
        // Collected records of several objects are told by their own object.
        TWClass_BorlexObject* owner = ObjectOfRecord(record, object);
        // Starts again for each group, because LaborParameters holds one entry per parameter row
        // of a single pass through the lines.
        size_t parameter = 0;
        for (qsizetype i = 0; i < lines.Count(); ++i) {
            const TWClass_ReportLaborLine* line = lines.Line(i);
            if (!line)
                continue;
            switch (line->LineType()) {
            case rplb_Text:
                AddTextLine(*rows, *line, owner, *table, record);
                break;
            case rplb_NewPage:
                AddPageBreak(*rows, *line);
                break;
            case rplb_DynamicCaptions:
                // Captions describe the records below them and are therefore skipped without one.
                // Texts and page breaks are still written then.
                if (!group.empty())
                    AddDynamicCaptions(*rows, *line, *columns, object, *table, group);
                break;
            case rplb_MesParam:
            case rplb_MesProg:
                // Every parameter row takes its turn of the prepared defaults, written or not.
                for (const QString& name : LineParameters(*line)) {
                    static const std::vector<std::pair<int, QString>> none;
                    const auto& defaults =
                        parameter < LaborParameters.size() ? LaborParameters[parameter] : none;
                    // Counted on before AddParameterLine, which may return without writing a row;
                    // the next parameter would otherwise receive the defaults of this one.
                    ++parameter;
                    const TWClass_ReportLaborLineMesProg& programme = *line->LineMesProg();
                    const int significant = line->LineType() == rplb_MesProg && programme.UseSignifikant()
                                                ? int(programme.SignifikantAnzahl())
                                                : 0;
                    AddParameterLine(*rows, name, *columns, owner, *table, group, first, multiStart,
                                     removeEmptyMesLines, defaults, significant);
                }
                break;
            }
        }
    };
    TWClass_TableData& data = *table->TableData();
    if (data.RecordCount() == 0) {
        // An empty table still gives its fixed texts and page breaks, while the parameter lines
        // return at once.
        output({});
    } else {
        // A group holds the records shown side by side in one row; without multiple analyses each
        // record makes its own pass through the lines.
        const qsizetype size = UseMultiAnalyses() ? qsizetype(MultiAnalysesCount()) : 1;
        std::vector<TWClass_Record*> group;
        for (qsizetype r = 0; r < data.RecordCount(); ++r) {
            group.push_back(data.Record(r));
            // The last record closes the group even if it is not full: five records with a size of
            // 2 give groups of 2, 2 and 1.
            if (qsizetype(group.size()) == size || r == data.RecordCount() - 1) {
                output(group);
                group.clear();
            }
        }
    }
    // Headers marked for removal go when no parameter line follows; stacked ones go together.
    qsizetype i = 0;
    while (i < rows->LineCount()) {
        // Only the cell in column 0 is asked, as the line methods set their flags there.
        const TWClass_GReportCell* cell = rows->GetCell(0, i);
        const bool removable = cell && IsRemovable(cell->LaborCellFlag);
        const TWClass_GReportCell* next = i + 1 < rows->LineCount() ? rows->GetCell(0, i + 1) : nullptr;
        if (removable &&
            (!next || next->LaborCellFlag != TGReportLaborCellFlag::grcf_ReportLaborParameterLine)) {
            rows->Columns()->DeleteLine(i);
            // The index stays, since the line after the deleted one has moved up to it and has to
            // be checked as well.
            continue;
        }
        ++i;
    }
    return rows;
}

void TWClass_ReportLabor::PrepareLaborParameters()
{
    // The keys of the field properties and the fields their values go to; the keys are spelled as
    // the stored properties spell them.
    static const struct
    {
        const char16_t* Key;
        // Offsets into LaborFields that receive the same text. DEFAULTCOMMENT goes to 14, where
        // the extension of a value may replace it, and to 31, where the default remains readable.
        // -1 stands for no second field.
        int Fields[2];
    } defaults[] = {
        {u"DEFAULTCOMMENT", {14, 31}},           {u"DEFAULTLABORATY", {15, 32}},
        {u"DEFAULTSAMPLENR", {16, 33}},          {u"DEFAULTDETECTIONLIMIT", {17, 34}},
        {u"DEFAULTCONFIDENCE", {18, 35}},        {u"DEFAULTMATRIX", {19, 36}},
        {u"DEFAULTEXTRACTION", {20, 37}},        {u"DFEAULTLABDATE", {21, 38}},
        {u"DFEAULTLABTIME", {22, 39}},           {u"DEFAULTPLAUSIBILITY", {23, 40}},
        {u"DEFAULTSAMPLEPREPARATION", {24, 41}}, {u"DEFAULTRESULTREFERENCE", {25, 42}},
        {u"DEFAULTINTERPRETATION", {26, 43}},    {u"DEFAULTMETHOD", {4, 9}},
        {u"DEFAULTQUANTIFLIMIT", {5, 8}},        {u"%MESPARAMQUALITYFLAG", {54, -1}},
        {u"%MESPARAMQUALITYTEXT", {55, -1}},     {u"%MESPARAMQUALITYDATE", {56, -1}},
        {u"%MESPARAMQUALITYUSER", {57, -1}},
    };
    // Rebuilt for each report, as the lines, the columns and the system description may have
    // changed in the meantime.
    LaborParameters.clear();
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_ReportLaborLines& lines = *LaborLines();
    QStringList names;
    // Collects the names in the same line order in which the output of CreateGReportFromData asks
    // for them; the two meet by position and not by name.
    for (qsizetype i = 0; i < lines.Count(); ++i)
        if (const TWClass_ReportLaborLine* line = lines.Line(i))
            names.append(LineParameters(*line));
    for (const QString& name : std::as_const(names)) {
        // The entry is added before anything is looked up. A parameter that is not found keeps an
        // empty one, so the later parameters stay at their position.
        std::vector<std::pair<int, QString>>& row = LaborParameters.emplace_back();
        const TWClass_MeasurementDataType* dataType =
            system ? system->DATATYPE_COMPLEX_FindDataType(name.section(u':', 0, 0)) : nullptr;
        const TWClass_FieldDef* field =
            dataType ? dataType->MESPARAM_DATTYPE_FindFieldDef(name.section(u':', 1)) : nullptr;
        if (!field)
            continue;
        for (const auto& entry : defaults) {
            // A property without text writes nothing and leaves the blanked field blank.
            const QString value = field->GetProperty(QString::fromUtf16(entry.Key));
            if (value.isEmpty())
                continue;
            for (const int offset : entry.Fields)
                if (offset >= 0)
                    row.emplace_back(offset, value);
        }
        // The limits of the lists the columns ask for, in the parameter's unit.
        const QStringList listFields = ListCompareFieldNames();
        for (const TLaborListCompareReference& reference : ListCompareReferences) {
            // Several data types can have a list of the same name, all sharing one field; the
            // reference of the parameter's own type is the one that counts.
            if (reference.DatType.compare(dataType->Descriptor(), Qt::CaseInsensitive) != 0 ||
                !reference.CompList)
                continue;
            const TWClass_CompListFields& limits = *reference.CompList->CompListFields();
            for (qsizetype f = 0; f < limits.Count(); ++f) {
                const TWClass_CompListField* limit = limits.ListField(f);
                const TWClass_FieldDef* limitField = limit ? limit->Field() : nullptr;
                if (!limitField ||
                    limitField->Field_Name().compare(field->Field_Name(), Qt::CaseInsensitive) != 0)
                    continue;
                // The limit is converted from the unit of its list to that of the parameter, so
                // both can be compared as plain numbers. With a factor of 1000 a limit of 0.5 is
                // written as 500.
                const double value = limit->Value() * GlobalMesUnits().GetFactor(limitField->Field_Unit(),
                                                                                 field->Field_Unit());
                // The comparison fields follow the lpf_Count laboratory fields, so the offset is
                // lpf_Count plus the position of the name. The name is found in any case, as
                // listFields is made from these same references.
                row.emplace_back(lpf_Count + int(listFields.indexOf(reference.FieldName)),
                                 Ext_FloatToStrGeneral(value));
                // The first limit for the parameter decides; a second entry of the same list is
                // not looked at.
                break;
            }
        }
    }
}

void TWClass_ReportLabor::PrepareListCompareReferences(const TWClass_ReportCols& columns)
{
    // The references point to lists of the system description, so those of an earlier report must
    // not be kept.
    ListCompareReferences.clear();
    // From $%LCVALUE:A#B$ this captures A#B, which leads to the field %LCVALUE:A#B. The macro may
    // be written in any case, but the field name is built with upper case.
    static const QRegularExpression macro(u"\\$%LCVALUE:([^$]+)\\$"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (qsizetype c = 0; c < columns.Count(); ++c) {
        const TWClass_ReportCol* column = columns.Column(c);
        const QString text = column && column->TextParams() ? column->TextParams()->Text() : QString();
        auto match = macro.globalMatch(text);
        // One column text can hold several of these macros; each different name is noted once.
        while (match.hasNext()) {
            const QString name = match.next().captured(1);
            if (!names.contains(name))
                names.append(name);
        }
    }
    // Sorting makes the order of the comparison fields independent of the order of the columns.
    names.sort();
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataTypes* dataTypes = system ? system->DataTypes() : nullptr;
    for (const QString& name : std::as_const(names)) {
        const QString group = name.section(u'#', 0, 0);
        // The first # separates the group from the list, and further ones belong to the list's
        // name: A#B#C means group A and list B#C.
        const QString list = name.section(u'#', 1);
        // Every data type is tried, because a name does not tell its type. One name can thus give
        // several references, at most one per type, or none, and then no field is appended for it.
        for (qsizetype d = 0; dataTypes && d < dataTypes->Count(); ++d) {
            const TWClass_MeasurementDataType* dataType = dataTypes->DataType(d);
            const TWClass_CompListGroup* listGroup =
                dataType ? system->COMPLIST_FindGroup(dataType->Descriptor(), group) : nullptr;
            const TWClass_CompLists* lists = listGroup ? listGroup->CompLists() : nullptr;
            for (qsizetype l = 0; lists && l < lists->Count(); ++l) {
                const TWClass_CompList* compList = lists->List(l);
                // The name of the list has to match exactly, including case.
                if (compList && compList->ListName() == list) {
                    ListCompareReferences.push_back(
                        {u"%LCVALUE:"_s + name, dataType->Descriptor(), compList});
                    break;
                }
            }
        }
    }
}

// Gives the names in the order of their first reference and each one once. The number and order of
// the comparison fields follow from this list, so ListCompareReferences must not change between
// AddLaborParams and the last parameter row.
QStringList TWClass_ReportLabor::ListCompareFieldNames() const
{
    QStringList names;
    for (const TLaborListCompareReference& reference : ListCompareReferences)
        if (!names.contains(reference.FieldName))
            names.append(reference.FieldName);
    return names;
}

// Resolves a line to the parameters it stands for, as data type, colon and field. A parameter line
// gives one name, even an empty one, a programme line one per field of the programme, and other
// lines none. PrepareLaborParameters and the output both call this and rely on getting the same
// list.
QStringList TWClass_ReportLabor::LineParameters(const TWClass_ReportLaborLine& line) const
{
    if (line.LineType() == rplb_MesParam)
        return {line.LineParam()->ParameterName()};
    if (line.LineType() != rplb_MesProg)
        return {};
    const TWClass_ReportLaborLineMesProg& programme = *line.LineMesProg();
    const IBorlexGraphicElementar* element = ParentSupports<IBorlexGraphicElementar>();
    // A programme can only be resolved by the graphic element around the report; without it, or
    // without a data type, the line yields no rows.
    if (!element || programme.DatType().isEmpty())
        return {};
    QStringList fields;
    element->INFO_GetMesProgramFieldNames(programme.DatType(), programme.MesProgName(), false, fields);
    QStringList names;
    // The field names come without the type, which is put in front so that they look like the name
    // of a parameter line and can be found in the table the same way.
    for (const QString& field : std::as_const(fields))
        names.append(programme.DatType() + u':' + field);
    return names;
}
