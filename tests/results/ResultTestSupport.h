#pragma once
// An installation for result-page tests: two packages whose texts carry the fragment
// markers (put in by the fragment scan, as the import does), indexed by the package
// indexer, and the engine opened on them as the window opens it.
//
// Remedies (rank by name): Aconitum napellus 1, Arnica montana 2, Belladonna 3,
// Calcarea carbonica 4.
// Package 1: Hering "Guiding Symptoms" (LibId 1, library rank 3): Acon (headings Mind and
//   Head; "fear" in sentences 3, 4 and 7), Arnica ("fear" in sentence 1), "Preface" (500);
//   Boericke "Materia Medica" (LibId 2, rank 1): Acon ("fear" in 1), Bell ("müde" written
//   with three kinds of character references).
// Package 2: Clarke "Dictionary/Notes: Vol. 1" (LibId 1, rank 2): Calc and Acon.
#include "app/LexoraEngine.h"
#include "results/SearchCommand.h"
#include "results/SearchResultPage.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"
#include "text/FragmentScan.h"

#include <memory>
#include <ostream>
#include <stdexcept>

inline QByteArray MarkedText(TTextLists& ALists, int32_t ALibId, int32_t AFragId, const QString& ABody)
{
    QString Text = QStringLiteral("<html><head><title>t</title></head><body>") + ABody + QStringLiteral("</body></html>");
    ProcessFragmentText(ALists, ALibId, AFragId, nullptr, Text);
    return Text.toUtf8();
}

class TResultInstallation {
public:
    TResultInstallation()
    {
        TTextLists Lists;
        const QString Mark = QString(QChar(0x2021));
        Inst.Remedies = {{1, "Aconitum napellus", "Acon."},
                         {2, "Arnica montana", "Arn."},
                         {3, "Belladonna", "Bell."},
                         {4, "Calcarea carbonica", "Calc."}};
        TTestPackage& Main = Inst.AddPackage(1);
        Main.Libraries = {{1, "Hering", "Guiding Symptoms", 1, 20}, {2, "Boericke", "Materia Medica", 1, 10}};
        Main.Fragments = {
            {1, 1, "",
             MarkedText(Lists, 1, 1,
                        QStringLiteral("<h1>Aconitum napellus</h1><h2>Mind</h2><p>Fear of death.") + Mark +
                            QStringLiteral(" Anxiety with fear.") + Mark + QStringLiteral(" Restless.") + Mark +
                            QStringLiteral("</p><h2>Head</h2><p>Headache from fear.") + Mark + QStringLiteral("</p>"))},
            {1, 2, "", MarkedText(Lists, 1, 2, QStringLiteral("<p>Fear of being touched.") + Mark + QStringLiteral("</p>"))},
            {1, 500, "Preface", MarkedText(Lists, 1, 500, QStringLiteral("<p>On fear and courage.</p>")), 1},
            {2, 1, "", MarkedText(Lists, 2, 1, QStringLiteral("<p>Sudden fear.</p>"))},
            {2, 3, "",
             MarkedText(Lists, 2, 3, QStringLiteral("<p>M&uuml;de und m&#252;de, sehr M&#xFC;DE.</p><p>Heat.</p>"))}};
        TTestPackage& Second = Inst.AddPackage(2);
        Second.Libraries = {{1, "Clarke", "Dictionary/Notes: Vol. 1", 1, 15}};
        Second.Fragments = {{1, 4, "", MarkedText(Lists, 1, 4, QStringLiteral("<p>Fear at night.</p>"))},
                            {1, 1, "", MarkedText(Lists, 1, 1, QStringLiteral("<p>Great fear.</p>"))}};
        Inst.Options = {{"AutoSuggest", "FALSE"}, {"MaxSRTabSheetCount", "3"}, {"MMHeadingFontSize", "14"}};
    }

    // Writes everything, indexes both packages and opens the engine with its lists.
    TLexoraEngine& Open()
    {
        Inst.Write();
        Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
        Engine->Packages().ReconnectDatabases();
        if (!Engine->Indexer().IndexMMPackage(1) || !Engine->Indexer().IndexMMPackage(2))
            throw std::runtime_error("indexing the test packages failed");
        Engine->WordIndex().ClearWordLists();
        Engine->OpenInstallation();
        return *Engine;
    }

    // A search as the window runs it; the page or an exception.
    std::unique_ptr<TAdvMMSRData> Search(const QString& AQuery, TSearchSettings ASettings = {})
    {
        QString Box = AQuery;
        QStringList History;
        TSearchCommand Command(Engine->SearchParts());
        TSearchRun Run = Command.RunSearch(ASettings, Box, History);
        if (!Run.Page || !Run.Completed)
            throw std::runtime_error("search failed: " + UI.Errors.join(QStringLiteral("; ")).toStdString());
        return std::move(Run.Page);
    }

    static TSearchSettings ByTitle()
    {
        TSearchSettings Settings;
        Settings.SortByRemedy = false;
        return Settings;
    }

    // The hit (AMMId, ALibId, AFragId) of APage, or null.
    static TMMTreeNode* FindHit(const TAdvMMSRData& APage, int AMMId, int ALibId, int AFragId)
    {
        APage.SRTree->MakeAllChildren();
        for (const auto& Group : APage.SRTree->Root()->Children)
            for (const auto& Hit : Group->Children)
                if (Hit->Data.MMId == AMMId && Hit->Data.LibId == ALibId && Hit->Data.RemId == AFragId)
                    return Hit.get();
        return nullptr;
    }

    // One line per node: "<caption> <MMId>/<LibId>/<RemId> r<IsRemedy>t<HasTitle> [units]",
    // hits indented.
    static QStringList TreeLines(const TAdvMMSRData& APage)
    {
        QStringList Lines;
        const auto Line = [](const TMMTreeNodeData& D) {
            QString Text = QStringLiteral("%1 %2/%3/%4 r%5t%6")
                               .arg(D.Caption)
                               .arg(D.MMId)
                               .arg(D.LibId)
                               .arg(D.RemId)
                               .arg(int(D.IsRemedy))
                               .arg(int(D.HasTitle));
            if (D.Owned) {
                QStringList Units;
                for (int I = 0; I < D.Owned->Count(); ++I)
                    Units << QString::number(D.Owned->Items(I));
                Text += QStringLiteral(" [") + Units.join(QLatin1Char(',')) + QLatin1Char(']');
            }
            return Text;
        };
        APage.SRTree->MakeAllChildren();
        for (const auto& Group : APage.SRTree->Root()->Children) {
            Lines << Line(Group->Data);
            for (const auto& Hit : Group->Children)
                Lines << QStringLiteral("  ") + Line(Hit->Data);
        }
        return Lines;
    }

    TTestInstallation Inst;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
};
