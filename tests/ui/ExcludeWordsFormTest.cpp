// The exclusion dialog over a real package: what it shows and what OK and Cancel store.
#include "windows/options/ExcludeWordsForm.h"

#include "app/LexoraEngine.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the modal exclusion dialog against a package database and compares the stored terms before
// and after. The constructor writes an installation with three excluded words, then starts the
// engine and connects its databases. Edit schedules the user's actions and opens the dialog, and
// Stored reads the result from the database and not from the form.
class ExcludeWordsFormTest : public ::testing::Test {
protected:
    ExcludeWordsFormTest()
    {
        Inst.AddPackage(1).ExcludeWords = {"fear", "o'clock", "the"};
        Inst.Write();
        Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
        Engine->Packages().ReconnectDatabases();
    }

    // Runs the dialog for package 1; AUser acts on it once it is up.
    bool Edit(std::function<void(TExcludeWordsForm&)> AUser)
    {
        // The dialog blocks until it is closed, so the actions are queued beforehand; the zero
        // timer fires once the dialog's own event loop runs. AUser has to click OK or Cancel, or
        // the call does not return.
        QTimer::singleShot(0, [AUser] {
            auto* Form = qobject_cast<TExcludeWordsForm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(Form);
            AUser(*Form);
        });
        return EditExcludedWords(Engine->Packages().Database(), 1, nullptr);
    }
    QStringList Stored()
    {
        TSQLiteQuery Query(Engine->Packages().Database(), QStringLiteral("SELECT Term FROM ExcludeWords ORDER BY Term"));
        QStringList Terms;
        while (Query.Next())
            Terms.append(Query.AsText(0));
        return Terms;
    }

    // Members are destroyed in reverse order, so the engine goes before the UI it refers to and
    // the installation it was opened on.
    TTestInstallation Inst;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
};

TEST_F(ExcludeWordsFormTest, ShowsTheStoredTermsInAFixedPitchMemo)
{
    QString Shown;
    bool FixedPitch = false;
    QString Caption;
    EXPECT_FALSE(Edit([&](TExcludeWordsForm& AForm) {
        Shown = AForm.WordsMemo->toPlainText();
        const QFontMetrics Metrics(AForm.WordsMemo->font());
        // Equal widths for the narrowest and widest letters show a fixed-pitch font.
        FixedPitch = Metrics.horizontalAdvance(QStringLiteral("iiii")) == Metrics.horizontalAdvance(QStringLiteral("WWWW"));
        Caption = AForm.windowTitle();
        AForm.CancelButton->click();
    }));
    EXPECT_EQ(Shown, QStringLiteral("fear\no'clock\nthe"));
    EXPECT_TRUE(FixedPitch);
    EXPECT_EQ(Caption, QStringLiteral("Edit excluded words for MM package"));
}

TEST_F(ExcludeWordsFormTest, OkStoresTheDifferenceOnly)
{
    const qint64 Before = Engine->Packages().Database().StatementCount();
    EXPECT_TRUE(Edit([](TExcludeWordsForm& AForm) {
        // Case, outer blanks, repeats and empty lines are evened out: "Fever" and "fever " become
        // one term. Against the stored three, "fear" and "o'clock" are deleted, "fever" is
        // inserted and "the" is left alone.
        AForm.WordsMemo->setPlainText(QStringLiteral("Fever\nthe\nfever \n\n"));
        AForm.OKButton->click();
    }));
    EXPECT_EQ(Stored(), QStringList({"fever", "the"}));
    // BEGIN, two deletions, one insertion, COMMIT (and the load before them).
    EXPECT_LE(Engine->Packages().Database().StatementCount() - Before, 6);
}

TEST_F(ExcludeWordsFormTest, CancelChangesNothing)
{
    EXPECT_FALSE(Edit([](TExcludeWordsForm& AForm) {
        AForm.WordsMemo->setPlainText(QStringLiteral("thirst"));
        AForm.CancelButton->click();
    }));
    // The edited text is discarded, and Edit returned false.
    EXPECT_EQ(Stored(), QStringList({"fear", "o'clock", "the"}));
}

}  // namespace
