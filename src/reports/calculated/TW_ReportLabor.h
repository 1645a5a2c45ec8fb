#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class TWClass_BorlexObject;
class TWClass_CompList;
class TWClass_BorlexTree;
class TWClass_GReport;
class TWClass_Record;
class TWClass_ReportCols;
class TWClass_Table;
class TWClass_Font;
class TWClass_SignOutLine;
class TWClass_TableStructure;
class TWClass_TextParams;

// What a line of a laboratory report shows.
enum class TGReportLaborLine : uint8_t
{
    rplb_MesParam = 0,
    rplb_Text = 1,
    rplb_NewPage = 2,
    rplb_MesProg = 3,
    rplb_DynamicCaptions = 4,
};
using enum TGReportLaborLine;

// The offsets of the parameter fields of a laboratory report from its first one.
enum TLaborParamField : uint8_t
{
    lpf_ParamLong = 0,
    lpf_ParamShort = 1,
    lpf_Value = 2,
    lpf_QuantifLimit = 8,
    lpf_DetectionLimit = 17,
    lpf_DefaultDetectionLimit = 34,
    lpf_QualityFlag = 54,
    lpf_Count = 59
};

// One measured parameter ("data type:field") of a laboratory report.
class TWClass_ReportLaborLineParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportLaborLineParam)

    enum : uint8_t
    {
        PropParameterName = 1,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    int32_t ClassChangeMsg() const override { return 203; }
    TW_Borlex* GetFrameInfoHandler() override;

    QString ParameterName() const { return GetPVString(PropParameterName); }
    void SetParameterName(const QString& name) { SetPVString(PropParameterName, name); }
    // The text before the first ":"; empty without one.
    QString GetDatType() const;
    // The display name from the element above, else the name itself.
    QString GetUIMesParamName() const;
};

// A text line of a laboratory report, also one dynamic caption: the macro text, its font and the
// cell's background.
class TWClass_ReportLaborLineText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportLaborLineText)

    enum : uint8_t
    {
        PropTextParams = 1,
        PropFont = 2,
        PropBackGround = 3,
    };

    // A new background has no outline.
    void InitProperties() override;
    void AfterComplete() override;
    // The text with backslashes, line breaks and tabs as blanks, cut to 30 characters.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 34; }
    int32_t ClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;

    TWClass_TextParams* TextParams() const;
    TWClass_Font* Font() const;
    TWClass_SignOutLine* BackGround() const;
    // The macro text.
    QString Text() const;
};

// A line of every parameter of a measurement programme (all of the data type without one).
class TWClass_ReportLaborLineMesProg : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportLaborLineMesProg)

    enum : uint8_t
    {
        PropDatType = 1,
        PropMesProgName = 2,
        PropUseSignifikant = 3,
        PropSignifikantAnzahl = 4,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Measurement program" while no data type is chosen, else "type:programme".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 205; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString DatType() const { return GetPVString(PropDatType); }
    void SetDatType(const QString& dataType) { SetPVString(PropDatType, dataType); }
    QString MesProgName() const { return GetPVString(PropMesProgName); }
    void SetMesProgName(const QString& programme) { SetPVString(PropMesProgName, programme); }
    bool UseSignifikant() const { return GetPVBoolean(PropUseSignifikant); }
    void SetUseSignifikant(bool use) { SetPVBoolean(PropUseSignifikant, use); }
    uint8_t SignifikantAnzahl() const { return GetPVByte(PropSignifikantAnzahl); }
    void SetSignifikantAnzahl(uint8_t figures) { SetPVByte(PropSignifikantAnzahl, figures); }
};

// The captions of the report columns, in column order.
class TWClass_ReportLaborDynamicCaptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportLaborDynamicCaptions)

    void InitProperties() override;
    void AfterComplete() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Dynamic captions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_ReportLaborLineText* Caption(qsizetype index) const;
    TWClass_ReportLaborLineText* AddCaption(const QString& text);
};

// One line definition of a laboratory report.
class TWClass_ReportLaborLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportLaborLine)

    enum : uint8_t
    {
        PropLineName = 1,
        PropLineType = 2,
        PropLineParam = 3,
        PropLineText = 4,
        PropLineMesProg = 5,
        PropRemoveHeaders = 6,
        PropDynamicCaptions = 7,
        PropRepeatDynamicCaptions = 8,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // A stored line type this program does not know is a parameter line.
    void CheckPropertyValues() override;
    // Its place, ": " and its name, else what the line of its type shows.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 206; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The part of the line's type (none for a page break).
    void TreeViewUI_CreateChildNodes() override;

    QString LineName() const { return GetPVString(PropLineName); }
    void SetLineName(const QString& name) { SetPVString(PropLineName, name); }
    TGReportLaborLine LineType() const { return TGReportLaborLine(GetPVByte(PropLineType)); }
    void SetLineType(TGReportLaborLine type) { SetPVByte(PropLineType, uint8_t(type)); }
    bool RemoveHeaders() const { return GetPVBoolean(PropRemoveHeaders); }
    void SetRemoveHeaders(bool remove) { SetPVBoolean(PropRemoveHeaders, remove); }
    bool RepeatDynamicCaptions() const { return GetPVBoolean(PropRepeatDynamicCaptions); }
    void SetRepeatDynamicCaptions(bool repeat) { SetPVBoolean(PropRepeatDynamicCaptions, repeat); }
    TWClass_ReportLaborLineParam* LineParam() const;
    TWClass_ReportLaborLineText* LineText() const;
    TWClass_ReportLaborLineMesProg* LineMesProg() const;
    TWClass_ReportLaborDynamicCaptions* DynamicCaptions() const;
};

// The line definitions of a laboratory report, in output order.
class TWClass_ReportLaborLines : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportLaborLines)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Row definition".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_ReportLaborLine* Line(qsizetype index) const;
    TWClass_ReportLaborLine* AddLine(TGReportLaborLine type);
    // The sign library of every text line's background (replaced by the descriptor when one is
    // given) is loaded.
    void LoadSgnSymTabs(const QString& descriptor) const;
};

// A laboratory control report: per sample the lines the user defines, parameter lines with the
// value, its unit, method, limits, laboratory and quality data.
class TWClass_ReportLabor : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportLabor)

    enum : uint8_t
    {
        PropLaborLines = 1,
        PropShowMultiAnalyses = 2,
        PropMultiAnalysesCount = 3,
    };

    ~TWClass_ReportLabor() override;

    void InitProperties() override;
    // The collected records of several objects go with the report's run-time fields.
    void DoneRuntimeFields() override;
    // "Laboratory control report".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 205; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The line definitions, whose pages the user edits.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_ReportLaborLines* LaborLines() const;
    bool ShowMultiAnalyses() const { return GetPVBoolean(PropShowMultiAnalyses); }
    void SetShowMultiAnalyses(bool show) { SetPVBoolean(PropShowMultiAnalyses, show); }
    uint16_t MultiAnalysesCount() const { return GetPVWord16(PropMultiAnalysesCount); }
    void SetMultiAnalysesCount(uint16_t count) { SetPVWord16(PropMultiAnalysesCount, count); }
    // Several analyses per line are shown.
    bool UseMultiAnalyses() const { return ShowMultiAnalyses() && MultiAnalysesCount() > 1; }

    // The data types of the parameter and programme lines and the table prefixes of the text
    // lines' macros, each once.
    void GetUsedDatTypes(QStringList& list) const;
    // The data type and programme of the first programme line; false without one.
    bool GetMesProgram(QString& dataType, QString& programme) const;
    bool SetMesProgram(const QString& dataType, const QString& programme);
    // Appends the 59 parameter fields, then one per list-comparison field name when asked, then the
    // fields of the further analyses of a line. The index of the first list-comparison field (-1
    // without) and of the first further-analysis field.
    void AddLaborParams(TWClass_TableStructure& structure, const QStringList& listCompareFields,
                        qsizetype& listCompareStart, qsizetype& multiAnalysesStart) const;
    // A node "CALCPARS" with the parameter fields, sorted by name.
    void AddLaborParameters(TWClass_BorlexTree& tree) const;

    // The rendered rows of the data table's samples: the lines in order for every group of records
    // (one record, or up to MultiAnalysesCount with several analyses per line), the parameter
    // fields appended to the table and filled for each parameter row, one cell per report column;
    // without records only the text lines and page breaks. Headers marked for removal go when no
    // parameter line follows them. None without table or columns.
    // The list-comparison values the report columns ask for ("%LCVALUE:" group "#" list): one
    // reference per such name and data type whose comparison lists have that group and list.
    void PrepareListCompareReferences(const TWClass_ReportCols& columns);
    // The field names of the references, each once, in order.
    QStringList ListCompareFieldNames() const;
    // The defaults of every parameter row in output order, from the field properties of the
    // parameters in the system measurement settings: (offset from the first parameter field, text).
    void PrepareLaborParameters();
    std::unique_ptr<TWClass_GReport> CreateGReportFromData(TWClass_BorlexObject* object, TWClass_Table* table,
                                                           const TWClass_ReportCols* columns,
                                                           bool removeEmptyMesLines);

    // The records of several objects made into one report (the objects of a frame of several
    // objects): the first source gives the collected fields and its records; a later source is
    // taken only when its fields are the same, each record remembering the object it belongs to.
    void AppendToObjectData(const TWClass_Table& source, TWClass_BorlexObject* object);
    // The collected records go.
    void DoneObjectData();
    // None before the first AppendToObjectData and after DoneObjectData.
    TWClass_Table* ObjectData() const { return FObjectData.get(); }
    // The object a collected record belongs to; fallback for a record that was not collected.
    TWClass_BorlexObject* ObjectOfRecord(const TWClass_Record* record,
                                         TWClass_BorlexObject* fallback = nullptr) const;

    // Run-time: the list-comparison references (field name, data type, list).
    struct TLaborListCompareReference
    {
        QString FieldName;
        QString DatType;
        const TWClass_CompList* CompList = nullptr;
    };
    std::vector<TLaborListCompareReference> ListCompareReferences;
    // Run-time: the prepared defaults of each parameter row.
    std::vector<std::vector<std::pair<int, QString>>> LaborParameters;

private:
    std::unique_ptr<TWClass_Table> FObjectData;
    std::unordered_map<const TWClass_Record*, TWClass_BorlexObject*> FRecordObjects;

    // The parameters ("data type:field") of a parameter line, or of a programme line as the element
    // above names them.
    QStringList LineParameters(const TWClass_ReportLaborLine& line) const;
    void AddTextLine(TWClass_GReport& rows, const TWClass_ReportLaborLine& line, TWClass_BorlexObject* object,
                     const TWClass_Table& table, const TWClass_Record* record) const;
    void AddPageBreak(TWClass_GReport& rows, const TWClass_ReportLaborLine& line) const;
    // Each caption is told by the group's first record, or by record n where its column shows
    // "%MESPARAMVALUE" n, with the object that record belongs to.
    void AddDynamicCaptions(TWClass_GReport& rows, const TWClass_ReportLaborLine& line,
                            const TWClass_ReportCols& columns, TWClass_BorlexObject* object,
                            const TWClass_Table& table, const std::vector<TWClass_Record*>& group) const;
    void AddParameterLine(TWClass_GReport& rows, const QString& parameter, const TWClass_ReportCols& columns,
                          TWClass_BorlexObject* object, TWClass_Table& table,
                          const std::vector<TWClass_Record*>& group, qsizetype first, qsizetype multiStart,
                          bool removeEmptyMesLines, const std::vector<std::pair<int, QString>>& defaults,
                          int significant) const;
};
