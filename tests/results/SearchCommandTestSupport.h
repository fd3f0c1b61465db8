#pragma once
// An installation for search-command tests: two indexed packages whose sentence and
// paragraph index files, word list and counters are written from texts given per unit, a
// synonym file, and the engine opened on it as the window opens it.
#include "app/LexoraEngine.h"
#include "results/SearchCommand.h"
#include "search/SearchTestSupport.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"

#include <QFile>
#include <memory>

// Records the wait window texts besides what the scripted double records.
class TWaitRecordingUI : public TScriptedUI {
public:
    QStringList WaitTexts;
    bool WaitStart(const QString& AMessage) override
    {
        WaitTexts << AMessage;
        return TScriptedUI::WaitStart(AMessage);
    }
};

// Remedies: Aconitum napellus 1, Belladonna 2, Calcarea carbonica 3.
// Package 1: Hering (LibId 1, rank 3): Acon "fear death." "headache.", Bell "headache fever."
//   "müde.", "Preface" "the head."; Boericke (LibId 2, rank 1): Acon "fear." "grief.".
// Package 2: Clarke (LibId 1, rank 2): Calc "anxiety." "dread.".
// Sentence units are numbered 1, 2, ...; the paragraph index holds one paragraph per text.
// "the" is an excluded word of package 1. Synonyms: "Fear" has "Dread" at level 1.
class TSearchInstallation {
public:
    TSearchInstallation()
    {
        Inst.Remedies = {{1, "Aconitum napellus", "Acon."}, {2, "Belladonna", "Bell."}, {3, "Calcarea carbonica", "Calc."}};
        TTestPackage& Main = Inst.AddPackage(1);
        Main.Compiled = 1;
        Main.Libraries = {{1, "Hering", "Guiding Symptoms", 1, 20}, {2, "Boericke", "Materia Medica", 1, 10}};
        Main.Fragments = {{1, 1, "", "<p>x</p>"}, {1, 2, "", "<p>x</p>"}, {1, 500, "Preface", "<p>x</p>", 1},
                          {2, 1, "", "<p>x</p>"}};
        Main.ExcludeWords = {"the"};
        TTestPackage& Second = Inst.AddPackage(2);
        Second.Compiled = 1;
        Second.Libraries = {{1, "Clarke", "Dictionary", 1, 15}};
        Second.Fragments = {{1, 3, "", "<p>x</p>"}};
        Inst.Options = {{"AutoSuggest", "TRUE"}, {"MaxSRHistoryCount", "3"}, {"DefaultNearSearchValue", "5"}};
        Texts1 = {{1, 1, {"fear death", "headache"}},
                  {1, 2, {"headache fever", "müde"}},
                  {1, 500, {"the head"}},
                  {2, 1, {"fear", "grief"}}};
        Texts2 = {{1, 3, {"anxiety", "dread"}}};
    }

    struct TText {
        int32_t LibId;
        int32_t FragId;
        QStringList Sentences;
    };

    // Writes everything and opens the engine.
    TLexoraEngine& Open()
    {
        Inst.Write();
        WriteSynonyms();
        Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
        WriteWordList();
        WriteIndex(1, Texts1);
        WriteIndex(2, Texts2);
        Engine->OpenInstallation();
        return *Engine;
    }

    // Runs a search as the window does; the page is kept in Page.
    TSearchRun Search(QString AQuery, TSearchSettings ASettings = {})
    {
        BoxText = std::move(AQuery);
        TSearchCommand Command(Engine->SearchParts());
        TSearchRun Run = Command.RunSearch(ASettings, BoxText, History);
        return Run;
    }

    // Group caption -> hit captions, in tree order.
    static QStringList TreeLines(const TAdvMMSRData& APage)
    {
        QStringList Lines;
        APage.SRTree->MakeAllChildren();
        for (const auto& Group : APage.SRTree->Root()->Children) {
            Lines << Group->Data.Caption;
            for (const auto& Hit : Group->Children)
                Lines << QStringLiteral("  ") + Hit->Data.Caption;
        }
        return Lines;
    }

    TTestInstallation Inst;
    TWaitRecordingUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
    QString BoxText;
    QStringList History;
    QList<TText> Texts1;
    QList<TText> Texts2;
    QStringList Words{"fear", "death", "headache", "heading", "head", "forehead", "anxiety", "grief",
                      "müde", "fever", "the", "dread", "chill"};

private:
    void WriteSynonyms()
    {
        QFile File(Inst.FilePath(QStringLiteral("mmsynonyms.cfg")));
        if (!File.open(QIODevice::WriteOnly) || File.write("|Fear; [1] Dread\r\n") < 0)
            throw std::runtime_error("cannot write mmsynonyms.cfg");
    }
    void WriteWordList()
    {
        TWordIndex& Index = Engine->WordIndex();
        FillWordList(Index.GlobalWordListDC, Words);
        Index.UseWordList(false);
        Index.SaveWordList();
        // Occurrences: "heading" is more frequent than "headache".
        Index.GlobalWordListCounter.Clear();
        for (int I = 0; I < Words.size(); ++I)
            Index.GlobalWordListCounter.Add(Words[I] == QStringLiteral("heading") ? 50 : 10);
        Index.SaveWordListCounter();
        Index.ClearWordLists();
    }
    void WriteIndex(int AMMId, const QList<TText>& ATexts)
    {
        TSimpleSortStringList List;
        FillWordList(List, Words);
        TIndexBuilder Sentences(List);
        TIndexBuilder Paragraphs(List);
        for (const TText& Text : ATexts) {
            Sentences.Record(Text.LibId, Text.FragId);
            for (int I = 0; I < Text.Sentences.size(); ++I)
                Sentences.Unit(I + 1, Text.Sentences[I]);
            Paragraphs.Record(Text.LibId, Text.FragId).Unit(1, Text.Sentences.join(QLatin1Char(' ')));
        }
        Write(SentenceIndexFileName(Inst.Path(), AMMId), Sentences.Bytes());
        Write(ParagraphIndexFileName(Inst.Path(), AMMId), Paragraphs.Bytes());
    }
    static void Write(const QString& AFileName, const QByteArray& ABytes)
    {
        QFile File(AFileName);
        if (!File.open(QIODevice::WriteOnly) || File.write(ABytes) != ABytes.size())
            throw std::runtime_error("cannot write an index file");
    }
};
