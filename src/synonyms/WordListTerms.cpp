/*
 * Builds the sorted term list behind a word list display and answers queries on it. Fill must run
 * first: it merges words and trigger terms, sorts them and shows them all. ApplyFilter then
 * narrows FVisible, a list of indexes into FTerms, and FindIncremental searches only those visible
 * rows. The free functions at the end format texts and extend a search box text without touching
 * that state.
 */
#include "synonyms/WordListTerms.h"

#include "core/Errors.h"
#include "synonyms/SynonymText.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>

void TWordListTerms::Fill(const TSortStringList& AWordListDC, const TSortStringList* ATriggerList, const QLocale& ALocale)
{
    FTerms.clear();
    FTerms.reserve(static_cast<size_t>(AWordListDC.Count()) + (ATriggerList ? ATriggerList->Count() : 0));
    // One term per word, in list order: term I is entry I until the sort below.
    for (int I = 0; I < AWordListDC.Count(); ++I)
        FTerms.push_back({DCForm(AWordListDC.Strings(I)), I, false, false});

    // Find returns a word list index, which addresses FTerms directly only because the terms are
    // still unsorted and trigger-only terms go behind the words. With words "apple", "tax" and
    // triggers "levy", "tax", entry 1 is flagged and "levy" becomes entry 2 with WordIndex -1.
    if (ATriggerList) {
        for (int I = 0; I < ATriggerList->Count(); ++I) {
            const QString Text = DeleteTriggerLevelInfoFromStr(ATriggerList->Strings(I));
            int Index = -1;
            if (AWordListDC.Find(Text, Index))
                FTerms[static_cast<size_t>(Index)].SynonymTerm = true;
            else if (!Text.isEmpty())
                FTerms.push_back({Text, -1, true, true});
        }
    }

    // Sort keys once per term: comparing through the collator on every step is far slower
    // for a list of 100,000 words.
    QCollator Collator(ALocale);
    Collator.setCaseSensitivity(Qt::CaseSensitive);
    std::vector<QCollatorSortKey> Keys;
    Keys.reserve(FTerms.size());
    for (const TWordListTerm& Term : FTerms)
        Keys.push_back(Collator.sortKey(Term.Term));
    std::vector<int> Order(FTerms.size());
    std::iota(Order.begin(), Order.end(), 0);
    // Keys runs parallel to FTerms, so indexes are sorted and the terms stay in place until the
    // order is known. Terms with equal keys keep their fill order. In the example above Order
    // becomes 0, 2, 1.
    std::stable_sort(Order.begin(), Order.end(),
                     [&Keys](int A, int B) { return Keys[static_cast<size_t>(A)].compare(Keys[static_cast<size_t>(B)]) < 0; });
    std::vector<TWordListTerm> Sorted;
    Sorted.reserve(FTerms.size());
    for (int Index : Order)
        Sorted.push_back(std::move(FTerms[static_cast<size_t>(Index)]));
    FTerms = std::move(Sorted);

    // The sort has moved the terms, so indexes from an earlier filter would point at the wrong
    // ones.
    FFilter.clear();
    FVisible.resize(FTerms.size());
    std::iota(FVisible.begin(), FVisible.end(), 0);
}

void TWordListTerms::ApplyFilter(const QString& AFilterBoxText)
{
    FFilter = DCForm(AFilterBoxText.trimmed());
    FVisible.clear();
    if (FFilter.isEmpty()) {
        FVisible.resize(FTerms.size());
        std::iota(FVisible.begin(), FVisible.end(), 0);
        return;
    }
    // The matches form one block in the sorted list: once a shown term is followed by a
    // hidden one, the rest stays hidden without comparing.
    bool Shown = false;
    // With "apple", "tax", "taxes", "zone" and the filter "tax", FVisible becomes 1, 2 and the
    // loop ends at "zone".
    for (int I = 0; I < Count(); ++I) {
        if (FTerms[static_cast<size_t>(I)].Term.startsWith(FFilter)) {
            FVisible.push_back(I);
            Shown = true;
        } else if (Shown) {
            break;
        }
    }
}

int TWordListTerms::FindIncremental(int AStartRow, const QString& ATyped) const
{
    const int Rows = VisibleCount();
    if (Rows == 0 || ATyped.isEmpty())
        return -1;
    // Unlike the filter text, the typed text is not trimmed, so a blank in it has to match too.
    const QString Typed = DCForm(ATyped);
    // A start row out of range falls back to the top. The start row itself is tested first: from
    // row 3 of 5 the order is 3, 4, 0, 1, 2.
    const int Start = AStartRow >= 0 && AStartRow < Rows ? AStartRow : 0;
    for (int Step = 0; Step < Rows; ++Step) {
        const int Row = (Start + Step) % Rows;
        if (VisibleTerm(Row).Term.startsWith(Typed))
            return Row;
    }
    return -1;
}

QString SearchableTermsText(int ACount)
{
    return QStringLiteral("%1 searchable terms").arg(ACount);
}

QString WordListDisplayText(const QString& ATerm)
{
    if (ATerm.isEmpty())
        return ATerm;
    return SimpleUpperCase(QStringView(ATerm).left(1)) + ATerm.mid(1);
}

QString AddSearchTerm(const QString& ASearchBoxText, const QString& ATerm)
{
    // This test has to precede the search below, since every string contains the empty string and
    // the error would be raised.
    if (ATerm.isEmpty())
        return ASearchBoxText;
    const QString Box = ASearchBoxText.trimmed();
    if (Box.contains(ATerm))
        throw EMMError(
            QCoreApplication::translate("WordListTerms", "The search term \"%1\" is already present.").arg(ATerm));
    return Box.isEmpty() ? ATerm : Box + QLatin1Char(' ') + ATerm;
}
