// xapian_search: the Xapian side of the search benchmark, in the forms Xapian's own experts
// use for a boolean question: boolean weighting (BoolWeight), results in docid order, one
// compacted database per form, and a docid -> fragment map held in memory (duplicates
// removed in the caller inside the timing, as on the FTS5 side).
//
//   xapian_search build WORKDIR  builds the databases from the token streams bench_search
//                                wrote (sentences.tsv, paragraphs.tsv: "<doc>\t<words>" a
//                                line; folds.tsv: "<word>\t<word without diacritics>") and
//                                prints key=value lines (build seconds and bytes per form)
//   xapian_search run WORKDIR    times the Xapian forms of WORKDIR/anchors.tsv ("<id>\t<class>\t
//                                xapian\t<form>\t<query>\t<why>") and prints "<id>\t<fragments>\t
//                                <ms per query>"; the sorted docs found go to anchor-<id>.txt
//
// Forms: f one document per fragment, its words with positions, each sentence 100 positions
// after the last (so a NEAR within the gap never spans two sentences), and for every word with
// diacritics the folded form as a boolean term "N<folded>"; s one document per sentence; p one
// document per paragraph. Queries are written as nested lists: (t WORD), (and Q...), (or Q...),
// (not Q Q), (near WINDOW Q...), (pre PREFIX), (sub TEXT), (suf TEXT), (nodc WORD), (sug WORD);
// sub, suf and sug scan the vocabulary held in memory (loaded before the clock runs).
#include "peer_timing.h"
#include "vocabulary_suggestion.h"

#include <xapian.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using bench::Since;
using bench::TClock;

constexpr Xapian::termpos SentenceGap = 100;
const char* const Forms[] = {"f", "s", "p"};

std::string DatabasePath(const std::string& ADir, const std::string& AForm)
{
    return ADir + "/xapian-" + AForm;
}

bool SaveMap(const std::string& AFileName, const std::vector<long long>& ADocs)
{
    std::ofstream Out(AFileName, std::ios::binary | std::ios::trunc);
    const size_t Count = ADocs.size();
    Out.write(reinterpret_cast<const char*>(&Count), sizeof Count);
    Out.write(reinterpret_cast<const char*>(ADocs.data()), static_cast<std::streamsize>(Count * sizeof(long long)));
    return bool(Out);
}

bool LoadMap(const std::string& AFileName, std::vector<long long>& ADocs)
{
    std::ifstream In(AFileName, std::ios::binary);
    size_t Count = 0;
    if (!In.read(reinterpret_cast<char*>(&Count), sizeof Count) || Count > (size_t(1) << 32))
        return false;
    ADocs.resize(Count);
    return bool(In.read(reinterpret_cast<char*>(ADocs.data()), static_cast<std::streamsize>(Count * sizeof(long long))));
}

std::vector<std::string> Words(const std::string& AText)
{
    std::vector<std::string> Out;
    std::istringstream In(AText);
    std::string Word;
    while (In >> Word)
        Out.push_back(Word);
    return Out;
}

// Adds a unit's words at positions AFirst, AFirst + 1, ...; the placeholder "x0" of a
// position without a word is not indexed. Returns the position after the unit.
Xapian::termpos AddWords(Xapian::Document& ADocument, const std::string& AText, Xapian::termpos AFirst,
                         const std::unordered_map<std::string, std::string>* AFolds)
{
    Xapian::termpos Position = AFirst;
    for (const std::string& Word : Words(AText)) {
        if (Word != "x0") {
            ADocument.add_posting(Word, Position);
            if (AFolds) {
                const auto Fold = AFolds->find(Word);
                if (Fold != AFolds->end())
                    ADocument.add_boolean_term("N" + Fold->second);
            }
        }
        ++Position;
    }
    return Position;
}

// Builds form AForm from the token stream ASource: one document per line, or (APerFragment)
// one per run of lines of the same fragment; then compacts it into its final place.
bool BuildForm(const std::string& ADir, const std::string& AForm, const std::string& ASource, bool APerFragment,
               const std::unordered_map<std::string, std::string>* AFolds)
{
    std::ifstream In(ADir + "/" + ASource, std::ios::binary);
    if (!In) {
        std::fprintf(stderr, "error: cannot read %s/%s\n", ADir.c_str(), ASource.c_str());
        return false;
    }
    const std::string Final = DatabasePath(ADir, AForm);
    const std::string Building = Final + ".building";
    std::filesystem::remove_all(Final);
    std::filesystem::remove_all(Building);
    std::vector<long long> Map;
    {
        Xapian::WritableDatabase Db(Building, Xapian::DB_CREATE_OR_OVERWRITE);
        Xapian::Document Document;
        Xapian::termpos Next = 1;
        long long Current = -1;
        bool Open = false;
        auto Flush = [&]() {
            if (Open)
                Db.add_document(Document);
            Document = Xapian::Document();
            Next = 1;
            Open = false;
        };
        std::string Line;
        while (std::getline(In, Line)) {
            const size_t Tab = Line.find('\t');
            if (Tab == std::string::npos)
                continue;
            const long long Doc = std::stoll(Line.substr(0, Tab));
            if (!APerFragment || Doc != Current) {
                Flush();
                Map.push_back(Doc);
                Current = Doc;
            }
            Next = AddWords(Document, Line.substr(Tab + 1), Next, AFolds) + SentenceGap;
            Open = true;
        }
        Flush();
        Db.commit();
    }
    Xapian::Database(Building).compact(Final);
    std::filesystem::remove_all(Building);
    return SaveMap(Final + ".map", Map);
}

long long FolderBytes(const std::string& APath)
{
    long long Bytes = 0;
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(APath))
        if (Entry.is_regular_file())
            Bytes += static_cast<long long>(Entry.file_size());
    return Bytes;
}

int Build(const std::string& ADir)
{
    // Large batches between flushes, as for a bulk load.
    setenv("XAPIAN_FLUSH_THRESHOLD", "200000", 0);
    std::unordered_map<std::string, std::string> Folds;
    {
        std::ifstream In(ADir + "/folds.tsv");
        std::string Line;
        while (std::getline(In, Line)) {
            const size_t Tab = Line.find('\t');
            if (Tab != std::string::npos)
                Folds.emplace(Line.substr(0, Tab), Line.substr(Tab + 1));
        }
    }
    for (const std::string Form : Forms) {
        const auto Start = TClock::now();
        const bool Ok = Form == "f"   ? BuildForm(ADir, Form, "sentences.tsv", true, &Folds)
                        : Form == "s" ? BuildForm(ADir, Form, "sentences.tsv", false, nullptr)
                                      : BuildForm(ADir, Form, "paragraphs.tsv", false, nullptr);
        if (!Ok)
            return 1;
        std::printf("xapian_build_%s=%.1f\nxapian_bytes_%s=%lld\n", Form.c_str(), Since(Start), Form.c_str(),
                    FolderBytes(DatabasePath(ADir, Form)));
        std::fflush(stdout);
    }
    return 0;
}

// One open form: the database, its map and (on first need) its vocabulary.
struct TForm {
    Xapian::Database Db;
    std::vector<long long> Docs;  // docid - 1 -> fragment
    std::unique_ptr<bench::TVocabulary> Vocabulary;

    const bench::TVocabulary& Terms()
    {
        if (!Vocabulary) {
            Vocabulary = std::make_unique<bench::TVocabulary>();
            // Word terms only: the folded boolean terms start with an upper-case "N".
            for (auto It = Db.allterms_begin(); It != Db.allterms_end(); ++It)
                if (!(*It).empty() && (*It)[0] != 'N')
                    Vocabulary->Add(*It, Db.get_collection_freq(*It));
        }
        return *Vocabulary;
    }
};

// Parses a nested-list query into a Xapian query over AForm.
class TQueryReader {
public:
    TQueryReader(const std::string& AText, TForm& AForm) : FForm(AForm)
    {
        std::string Spaced;
        for (const char C : AText) {
            if (C == '(' || C == ')')
                Spaced += std::string(" ") + C + " ";
            else
                Spaced += C;
        }
        FTokens = Words(Spaced);
    }

    Xapian::Query Read()
    {
        Xapian::Query Query = Next();
        if (FAt != FTokens.size())
            throw std::runtime_error("text after the query");
        return Query;
    }

private:
    const std::string& Take()
    {
        if (FAt >= FTokens.size())
            throw std::runtime_error("the query ends early");
        return FTokens[FAt++];
    }
    std::vector<Xapian::Query> Rest()
    {
        std::vector<Xapian::Query> Parts;
        while (FAt < FTokens.size() && FTokens[FAt] != ")")
            Parts.push_back(Next());
        Take();
        return Parts;
    }
    std::string Word()
    {
        std::string W = Take();
        if (Take() != ")")
            throw std::runtime_error("one word expected after the operator");
        return W;
    }
    // The OR of the vocabulary's terms that AKeep accepts.
    template <class TKeep>
    Xapian::Query Scan(TKeep AKeep)
    {
        std::vector<Xapian::Query> Parts;
        for (const std::string& Term : FForm.Terms().Terms)
            if (AKeep(Term))
                Parts.emplace_back(Term);
        return Xapian::Query(Xapian::Query::OP_OR, Parts.begin(), Parts.end());
    }
    Xapian::Query Next()
    {
        if (Take() != "(")
            throw std::runtime_error("\"(\" expected");
        const std::string Op = Take();
        if (Op == "t")
            return Xapian::Query(Word());
        if (Op == "and" || Op == "or") {
            const auto Parts = Rest();
            return Xapian::Query(Op == "and" ? Xapian::Query::OP_AND : Xapian::Query::OP_OR, Parts.begin(), Parts.end());
        }
        if (Op == "not") {
            const auto Parts = Rest();
            if (Parts.size() != 2)
                throw std::runtime_error("not takes two queries");
            return Xapian::Query(Xapian::Query::OP_AND_NOT, Parts[0], Parts[1]);
        }
        if (Op == "near") {
            const auto Window = static_cast<Xapian::termcount>(std::stoul(Take()));
            const auto Parts = Rest();
            return Xapian::Query(Xapian::Query::OP_NEAR, Parts.begin(), Parts.end(), Window);
        }
        if (Op == "pre")
            return Xapian::Query(Xapian::Query::OP_WILDCARD, Word());
        if (Op == "sub") {
            const std::string Text = Word();
            return Scan([&Text](const std::string& T) { return T.find(Text) != std::string::npos; });
        }
        if (Op == "suf") {
            const std::string Text = Word();
            return Scan([&Text](const std::string& T) {
                return T.size() >= Text.size() && T.compare(T.size() - Text.size(), Text.size(), Text) == 0;
            });
        }
        if (Op == "nodc") {
            const std::string W = Word();
            return Xapian::Query(Xapian::Query::OP_OR, Xapian::Query(W), Xapian::Query("N" + W));
        }
        if (Op == "sug") {
            const std::string Suggested = FForm.Terms().Suggest(Word());
            return Suggested.empty() ? Xapian::Query() : Xapian::Query(Suggested);
        }
        throw std::runtime_error("unknown operator \"" + Op + "\"");
    }

    TForm& FForm;
    std::vector<std::string> FTokens;
    size_t FAt = 0;
};

// The distinct fragments of one query, sorted.
void Search(TForm& AForm, const std::string& AQuery, std::vector<long long>& ADocs)
{
    ADocs.clear();
    Xapian::Enquire Enquire(AForm.Db);
    Enquire.set_query(TQueryReader(AQuery, AForm).Read());
    Enquire.set_weighting_scheme(Xapian::BoolWeight());
    Enquire.set_docid_order(Xapian::Enquire::ASCENDING);
    const Xapian::MSet Matches = Enquire.get_mset(0, AForm.Db.get_doccount());
    long long Last = -1;
    for (auto It = Matches.begin(); It != Matches.end(); ++It) {
        const Xapian::docid Id = *It;
        if (Id == 0 || Id > AForm.Docs.size())
            continue;
        const long long Doc = AForm.Docs[Id - 1];
        // Units of one fragment have consecutive docids.
        if (Doc != Last)
            ADocs.push_back(Doc);
        Last = Doc;
    }
    std::sort(ADocs.begin(), ADocs.end());
    ADocs.erase(std::unique(ADocs.begin(), ADocs.end()), ADocs.end());
}

int Run(const std::string& ADir)
{
    std::map<std::string, TForm> Open;
    std::ifstream Anchors(ADir + "/anchors.tsv");
    std::string Line;
    while (std::getline(Anchors, Line)) {
        std::vector<std::string> Row;
        std::istringstream Fields(Line);
        std::string Field;
        while (std::getline(Fields, Field, '\t'))
            Row.push_back(Field);
        if (Row.size() < 5 || Row[2] != "xapian")
            continue;
        const std::string& Id = Row[0];
        const std::string& FormName = Row[3];
        const std::string& Query = Row[4];
        if (!Open.count(FormName)) {
            TForm& Form = Open[FormName];
            Form.Db = Xapian::Database(DatabasePath(ADir, FormName));
            if (!LoadMap(DatabasePath(ADir, FormName) + ".map", Form.Docs)) {
                std::fprintf(stderr, "error: cannot read the map of form %s\n", FormName.c_str());
                return 1;
            }
        }
        TForm& Form = Open[FormName];
        if (Query.find("(sub ") != std::string::npos || Query.find("(suf ") != std::string::npos ||
            Query.find("(sug ") != std::string::npos)
            Form.Terms();  // held in memory before the clock runs, as an index is
        std::vector<long long> Docs;
        // One untimed run warms the pages the query touches, as the engine's images are warm.
        Search(Form, Query, Docs);
        {
            std::ofstream Found(ADir + "/anchor-" + Id + ".txt", std::ios::trunc);
            for (const long long Doc : Docs)
                Found << Doc << '\n';
        }
        const size_t Count = Docs.size();
        const double Ms = bench::MeanMs([&] { Search(Form, Query, Docs); });
        std::printf("%s\t%zu\t%.3f\n", Id.c_str(), Count, Ms);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string Mode = argc > 1 ? argv[1] : "";
    try {
        if (Mode == "build" && argc == 3)
            return Build(argv[2]);
        if (Mode == "run" && argc == 3)
            return Run(argv[2]);
    } catch (const Xapian::Error& E) {
        std::fprintf(stderr, "error: %s\n", E.get_description().c_str());
        return 1;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "error: %s\n", E.what());
        return 1;
    }
    std::fprintf(stderr, "usage: xapian_search build WORKDIR | run WORKDIR\n");
    return 2;
}
