#pragma once
// A tiny installation in a temporary folder, described in a few lines of C++: config.db3
// with its four tables, base.db3, encrypted packages and mmkeys.cfg.
//
//     TTestInstallation Inst;
//     Inst.Remedies = {{1, "Aconitum napellus", "Acon.", "1"}};
//     TTestPackage& P = Inst.AddPackage(1);
//     P.Libraries = {{1, "Hering", "Guiding Symptoms"}};
//     P.Fragments = {{1, 1, "", "<html><body><p>Fear of death.</p></body></html>"}};
//     Inst.Write();
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <utility>

// Constructors with defaults let fixtures list only the leading fields: {1, "Sulphur", "Sulph."}.
struct TTestRemedy {
    TTestRemedy(int32_t ARemId, QString AName, QString AAbb, QString APoly = QStringLiteral("0"))
        : RemId(ARemId), Name(std::move(AName)), Abb(std::move(AAbb)), Poly(std::move(APoly)) {}
    int32_t RemId = 0;
    QString Name;
    QString Abb;
    QString Poly = QStringLiteral("0");
};

struct TTestLibrary {
    TTestLibrary(int32_t ALibId, QString AAuthor, QString ATitle, int32_t AEnabled = 1, int32_t AOrder = 0,
                 int32_t AYear = 1900)
        : LibId(ALibId), Author(std::move(AAuthor)), Title(std::move(ATitle)), Enabled(AEnabled), Order(AOrder),
          Year(AYear) {}
    int32_t LibId = 0;
    QString Author;
    QString Title;
    int32_t Enabled = 1;
    int32_t Order = 0;  // LibOrder
    int32_t Year = 1900;
};

struct TTestFragment {
    TTestFragment(int32_t ALibId, int32_t AFragId, QString ATitle, QByteArray AText,
                  std::optional<int32_t> AFragOrder = std::nullopt)
        : LibId(ALibId), FragId(AFragId), Title(std::move(ATitle)), Text(std::move(AText)), FragOrder(AFragOrder) {}
    int32_t LibId = 0;
    int32_t FragId = 0;
    QString Title;                     // LibData.FragTitle
    QByteArray Text;                   // LibText.FragText, stored as given
    std::optional<int32_t> FragOrder;  // set: a FragInfo row (non-remedy fragment)
};

struct TTestPackage {
    int32_t MMId = 1;
    QString FileName;       // MMPacks.MMPath; default "mm<MMId>.db3"
    QString Name;           // MMPacks.MMName and MMInfo.MMName; default "Package <MMId>"
    int32_t Compiled = 0;   // MMPacks.MMCompiled
    bool Present = true;    // false: the MMPacks row only, no file
    QByteArray Key;         // page key; empty: the installation's default key
    bool KeyListed = true;  // false: mmkeys.cfg does not name this package's own key
    QByteArray RawFile;     // not empty: written as the file instead of a database
    QList<TTestLibrary> Libraries;
    QList<TTestFragment> Fragments;
    QStringList ExcludeWords;
};

class TTestInstallation {
public:
    TTestInstallation();

    QString Path() const { return FDir.path(); }
    QString FilePath(const QString& AName) const { return FDir.filePath(AName); }

    TTestPackage& AddPackage(int32_t AMMId);
    // Writes everything described so far (may run again after changes; files are replaced).
    void Write();
    // Writes only config.db3 (its tables, Options, SearchHistory and the MMPacks rows).
    void WriteConfig();

    QList<TTestRemedy> Remedies;
    QList<TTestPackage> Packages;
    QList<QPair<QString, QString>> Options;  // rows of Options
    QStringList History;                     // SearchHistory, SID 1 first
    bool WriteBase = true;                   // false: no base.db3
    // A raw key (x'<64 hex digits>') skips the key derivation and keeps tests fast.
    QByteArray DefaultKey = "x'5A1F0C3E9B7D2468A0C4E6F8112233445566778899AABBCCDDEEFF0011223344'";
    QByteArray WordListPassword = "test-word-list-password";

private:
    void WriteBaseData();
    void WritePackage(const TTestPackage& APackage);
    void WriteKeys();
    QTemporaryDir FDir;
};
