#pragma once
// A small installation for the tree tests: two packages, one disabled library, a LibId used
// in both packages, remedy and non-remedy texts, and the tree built over it.
#include "app/LexoraEngine.h"
#include "core/ConfigStore.h"
#include "packages/MMTree.h"
#include "packages/PackageCatalog.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"

#include <memory>

// Remedies: 1 Aconitum napellus (polychrest), 2 Belladonna, 3 Calcarea carbonica, 4 Zincum
// (texts only in the disabled library). Library ranks: Boericke 1, Clarke 2, Hering 3.
// Package 1: LibId 1 Hering (Belladonna, Aconitum, "Preface" order 2, "Introduction" order 1),
//            LibId 2 Boericke (Calcarea, Aconitum), LibId 3 disabled (Zincum, Aconitum).
// Package 2: LibId 1 Clarke "Dictionary & Notes" (Calcarea).
inline void AddTreeFixture(TTestInstallation& AInst)
{
    AInst.Remedies = {{1, "Aconitum napellus", "Acon.", "1"},
                      {2, "Belladonna", "Bell."},
                      {3, "Calcarea carbonica", "Calc."},
                      {4, "Zincum", "Zinc."}};
    TTestPackage& Main = AInst.AddPackage(1);
    Main.Libraries = {{1, "Hering", "Guiding Symptoms", 1, 20},
                      {2, "Boericke", "Materia Medica", 1, 10},
                      {3, "Old", "Disabled Book", 0, 30}};
    Main.Fragments = {{1, 2, "", "<html><body><p>Bell text.</p></body></html>"},
                      {1, 1, "", "<html><body><p>Acon text, Hering.</p></body></html>"},
                      {1, 500, "Preface", "<html><body><p>Preface.</p></body></html>", 2},
                      {1, 501, "Introduction", "<html><body><p>Intro.</p></body></html>", 1},
                      {2, 3, "", "<html><body><p>Calc text, Boericke.</p></body></html>"},
                      {2, 1, "", "<html><body><p>Acon text, Boericke.</p></body></html>"},
                      {3, 4, "", "<html><body><p>Zinc text.</p></body></html>"},
                      {3, 1, "", "<html><body><p>Acon text, old.</p></body></html>"}};
    TTestPackage& Second = AInst.AddPackage(2);
    Second.Libraries = {{1, "Clarke", "Dictionary & Notes", 1, 15}};
    Second.Fragments = {{1, 3, "", "<html><body><p>Calc text, Clarke.</p></body></html>"}};
}

class TTreeInstallation {
public:
    TTreeInstallation() { AddTreeFixture(Inst); }

    // Writes the installation, opens it as start-up does and sets the tree up.
    TMMTree& Open()
    {
        Inst.Write();
        Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
        Engine->OpenInstallation();
        Config = &Engine->Config();
        Catalog = &Engine->Packages();
        Tree = &Engine->MMTree();
        Tree->SetupMMTree();
        return *Tree;
    }

    TTestInstallation Inst;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
    TConfigStore* Config = nullptr;
    TPackageCatalog* Catalog = nullptr;
    TMMTree* Tree = nullptr;
};
