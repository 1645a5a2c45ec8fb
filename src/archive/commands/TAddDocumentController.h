#pragma once

#include "documents/TADC_Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TWClass_Database;
class TWClass_DocumentItem;
class TWClass_DocumentStructureNode;
class TWClass_DocumentsOfObject;
class TW_Borlex;
struct TADCAddGraphic;

// The kind of document the user adds.
enum TADCAddType : uint8_t
{
    ad_file,
    ad_grafik,
    ad_layout,
    ad_url,
    ad_adcl,
    ad_null,
    ad_new,
};

// How the add-document rules talk to the user: a message box, and a question answered Yes or No.
// The window shows real boxes; tests answer in place of the user.
struct TAddDocumentTalk
{
    std::function<void(const QString& text, const QString& caption)> Inform;
    std::function<bool(const QString& text, const QString& caption, bool yesIsDefault)> AskYesNo;
    // The file a graphic to be linked is saved to, chosen with the filter; empty when cancelled.
    std::function<QString(const QString& filter)> ChooseSaveFile;
};

// The empty RTF text of a new RTF document.
QString NewRTFDocumentText();

// The rules of adding a document to an owner's archive, or of replacing a document's data,
// without the window: the kind, the type check, the file's proposals (a link for related files and
// large files), the storage and compression choices, the compression question, the size limit,
// the allowed description types, and the writing of the new document and of further chosen
// files. The new item belongs to the owner's set from the start and leaves it again unless the
// work ends with Finish.
class TAddDocumentController
{
public:
    TAddDocumentController(TWClass_Database& database, TWClass_DocumentsOfObject& documents,
                           TWClass_DocumentItem* oldItem, TAddDocumentTalk talk);
    ~TAddDocumentController();
    TAddDocumentController(const TAddDocumentController&) = delete;
    TAddDocumentController& operator=(const TAddDocumentController&) = delete;

    TWClass_DocumentItem& Item() const { return *FItem; }
    TWClass_DocumentItem* OldItem() const { return FOldItem; }
    bool Replacing() const { return FOldItem != nullptr; }
    TWClass_Database& Database() const { return FDatabase; }

    // ---- Step 1
    TADCAddType ActType() const { return FActType; }
    // A new kind resets the item.
    void SetKind(TADCAddType kind);
    // The archive settings allow the pseudo type ("URL", "ADCL", "NULL") to be added.
    bool PseudoKindAllowed(TADCAddType kind) const;
    // The type is known (1 to 8 characters) and may be added; else the box tells why (2855,
    // 2908 with 2909) under the caption.
    bool CheckType(const QString& type, const QString& caption);
    // Appends the chosen files and prepares the last of all files chosen so far.
    bool AddFiles(const QStringList& files);
    const QStringList& AddedFiles() const { return FAddedFiles; }
    const QString& AddedFileName() const { return FAddedFileName; }
    // A new RTF document made from the empty RTF text.
    bool PrepareNewRTF();
    // A new document made from the template chosen under "Create document": its document type,
    // and as content the RTF text of an RTF template, else the template in its file form.
    bool PrepareNewDocument(TW_Borlex& instance);
    // The graphic the graphics window hands over for the kinds "current graphic" and "current
    // layout"; without one both kinds stay unavailable.
    void SetGraphic(std::unique_ptr<TADCAddGraphic> graphic);
    bool HasGraphic() const;
    // After Finish: how the graphics window shows its page from now on, and whether it was new.
    TGRFADCAddType GraphicAddType() const;
    bool WasNewGraphic() const;
    // Prepares the handed-over graphic for the graphic kinds: "WLO" for a layout, else "WGF", with
    // its type rules and date; the name proposed is the graphic's description.
    bool PrepareGraphic();
    // The item carries a type: the selection can go on.
    bool HasSelection() const;

    // ---- Storage
    bool CanStoreInDB() const;
    bool CanStoreLink() const;
    // Both storage choices can be made.
    bool StorageChoice() const { return FStorageChoice; }
    bool StoreLink() const { return FStoreLink; }
    void SetStoreLink(bool link) { FStoreLink = link; }
    bool Compress() const { return FCompress; }
    void SetCompress(bool compress) { FCompress = compress; }
    // The user decides about compression (and storing in the database is chosen).
    bool CompressionChoice() const;
    // The hint under the storage choice (2868 or 2869).
    QString StorageHint() const;
    // The linked file's name as stored, its folders replaced by aliases.
    QString LinkName() const;

    // ---- Step 1 to step 2
    // Checks the name and keeps the data; false keeps the user in step 1.
    bool Next(const QString& name, const QString& linkTarget);
    // The description types the document may take: shown name and code.
    std::vector<std::pair<QString, QString>> DescriptionTypes() const;
    // The allowed descriptions; empty allows all.
    QString AllowedDescriptions() const;
    // Chooses the description type: the item's record is cleared, or filled from the replaced
    // document's record of the same type.
    void SelectDescription(const QString& code);
    QString ActDesc() const { return FActDesc; }

    // ---- Step 2: writing
    // The folder of the owner's document tree the new documents go into; the tree is written
    // with them, in their transaction. None: the caller places them.
    void SetTargetFolder(TWClass_DocumentStructureNode* folder) { FTargetFolder = folder; }
    // Writes the item and the further chosen files (one transaction per document); when
    // replacing, the old document is deleted. Answers the new id; the set keeps the item.
    int32_t Finish();
    const QList<int32_t>& AddedDocs() const { return FAddedDocs; }

    // ---- Rules of their own
    // The size at which a link is proposed (5 MB).
    static constexpr int64_t LinkProposalSize = 5 * 1024 * 1024;
    // How a graphic handed over from the graphics window is reported back once stored as a layout.
    static TGRFADCAddType LayoutAddType(TGRFADCAddType handedOver);
    // The compression question (2984 or 2987, 2986) for the sizes, or empty when the saving
    // is at least smallCompression percent.
    static QString CompressionQuestion(int64_t originalSize, int64_t packedSize, int32_t smallCompression);

private:
    void ResetItem();
    void SetLinkData(TWClass_DocumentItem& item) const;
    bool PrepareFile(const QString& fileName);
    void ApplyStorage(bool proposeLink);
    bool KeepData();
    // The graphic kinds' content: the graphic as an object stream, as a layout or as a graphic.
    void KeepGraphic();
    // A graphic to be linked that has no file of its own yet is saved to one first; false keeps
    // the user in step 1 to see the link.
    bool LinkGraphic();
    bool CheckDesktopDatabaseLink();
    bool AddFurtherFiles(QStringList& tooLarge, std::vector<TWClass_DocumentItem*>& added);
    void FillFromFile(TWClass_DocumentItem& item, const QString& fileName) const;

    TWClass_Database& FDatabase;
    TWClass_DocumentsOfObject& FDocuments;
    TWClass_DocumentItem* FItem = nullptr;
    TWClass_DocumentItem* FOldItem = nullptr;
    TAddDocumentTalk FTalk;
    TADCAddType FActType = ad_file;
    TADCAddObjectInfo FAddInfo;
    QStringList FAddedFiles;
    QString FAddedFileName;
    QList<int32_t> FAddedDocs;
    std::unique_ptr<TADCAddGraphic> FGraphic;
    TWClass_DocumentStructureNode* FTargetFolder = nullptr;
    QString FActDesc;
    bool FStorageChoice = false;
    bool FStoreLink = false;
    bool FCompress = false;
    bool FFinished = false;
};
