#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TPJO_Database;
class TWClass_WQQuery;
class TWClass_WQSingleQueries;
class TWClass_WQSingleQuery;

// What the sequence dialog does, without its widgets: the sub-queries of a sequence query picked
// and ordered in a working list of copies, each copy with its own parameters. The query's own
// sequence is replaced only by Accept; until then it stays as it was.
class TWQ_QuerySequenceModel
{
public:
    // Asks the parameters of one sub-query (the parameter dialog); true when they were given.
    using TAskParams = std::function<bool(TWClass_WQSingleQuery& single)>;

    TWQ_QuerySequenceModel(TPJO_Database* database, TWClass_WQQuery& query);
    ~TWQ_QuerySequenceModel();
    TWQ_QuerySequenceModel(const TWQ_QuerySequenceModel&) = delete;
    TWQ_QuerySequenceModel& operator=(const TWQ_QuerySequenceModel&) = delete;

    TWClass_WQQuery& Query() const { return FQuery; }
    // The sub-queries to choose from.
    TWClass_WQSingleQueries* Available() const;
    // The working list (copies of the chosen sub-queries, in order).
    TWClass_WQSingleQueries& Work() const { return *FWork; }
    // The explanation above the lists.
    static QString Explanation();
    // The description of an available sub-query; empty for none.
    QString AvailableDescription(int index) const;
    // The readable where tree of a used sub-query with its parameter values; empty for none.
    QString UsedDescription(int index) const;
    // "Change parameters" works on exactly one selected entry that has parameters.
    bool CanChangeParams(const std::vector<int>& selected) const;

    // A copy of the available sub-query is appended; one with parameters asks for them, and the copy
    // goes again when they are not given. True when it was added.
    bool Add(int availableIndex, const TAskParams& ask);
    // The selected entries are removed.
    void Delete(const std::vector<int>& selected);
    // The selected entries move one place up or down (from the first selected on); the new
    // positions of the moved entries.
    std::vector<int> MoveUp(const std::vector<int>& selected);
    std::vector<int> MoveDown(const std::vector<int>& selected);
    // Asks the parameters of the entry again, whatever the answer.
    void ChangeParams(int index, const TAskParams& ask);
    // With no entry false (the dialog tells the user 2121); else the query's sequence becomes a copy
    // of the working list and true.
    bool Accept();

private:
    TWClass_WQSingleQuery* UsedAt(int index) const;

    TPJO_Database* FDatabase;
    TWClass_WQQuery& FQuery;
    std::unique_ptr<TWClass_WQSingleQueries> FWork;
};
