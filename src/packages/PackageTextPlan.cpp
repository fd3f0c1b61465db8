/*
 * Decides for each text of a build whether it goes to a remedy or becomes a chapter. Add matches a
 * text at once and keeps only its file, title, possible new name and match in FSeen. Finish walks
 * FSeen in the same order and lets a person's choice win over the match, and the match over a new
 * remedy. New remedies go into the shared matcher and FAdded during Finish, so all Add calls must
 * come first, and AddedRemedies has nothing to report before Finish has run.
 */
#include "packages/PackageTextPlan.h"

#include "core/Errors.h"
#include "packages/RemedyCandidates.h"
#include "text/readers/SourceText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

// The matcher is held by reference and used by both passes, so it must outlive the planner.
TPackageTextPlanner::TPackageTextPlanner(TRemedyMatcher& AMatcher, bool AAddRemedies, QHash<QString, TTextChoice> AChoices)
    : FMatcher(AMatcher), FAddRemedies(AAddRemedies), FChoices(std::move(AChoices))
{
}

QString NewRemedyName(const TSourceText& ADocument)
{
    const QList<TCandidateForm> Forms = RemedyMatchForms(ADocument.Title);
    // A title without a second form of rank 2 is taken whole. If the result has an empty match
    // key, the file name takes its place: "Arnica.mont.html" gives "Arnica.mont", because
    // completeBaseName cuts only the last extension.
    QString Name = (Forms.size() > 1 && Forms[1].Rank == 2 ? Forms[1].Text : ADocument.Title).simplified();
    if (RemedyMatchKey(Name).isEmpty())
        Name = QFileInfo(ADocument.MatchName.isEmpty() ? ADocument.Place : ADocument.MatchName).completeBaseName().simplified();
    return Name;
}

void TPackageTextPlanner::Add(const QString& AFile, const TSourceText& ADocument)
{
    const QList<TRemedyCandidate> Candidates = RemedyCandidatesOf(ADocument);
    for (const TRemedyCandidate& Candidate : Candidates) {
        for (const TCandidateForm& Form : RemedyMatchForms(Candidate.Text))
            FMatcher.Reserve(Form.Text);
    }
    FSeen.append({AFile, ADocument.Title, NewRemedyName(ADocument), FMatcher.Match(Candidates)});
}

QList<TPlannedText> TPackageTextPlanner::Finish()
{
    QList<TPlannedText> Plan;
    Plan.reserve(FSeen.size());
    QHash<int32_t, QString> Taken;  // RemId -> the file whose text it is
    for (const TSeen& Seen : std::as_const(FSeen)) {
        TPlannedText Text;
        Text.File = Seen.File;
        Text.Title = Seen.Title;
        Text.RemId = Seen.Match.RemId;
        Text.Rule = Seen.Match.Rule();
        // Clearing RemId first discards the automatic match. A text chosen as a chapter stays in
        // this branch, so it gets no new remedy even when FAddRemedies is set.
        if (const auto Choice = FChoices.constFind(Seen.File); Choice != FChoices.constEnd()) {
            Text.RemId = -1;
            Text.Rule = QCoreApplication::translate("TPackageTextPlanner", "chapter: chosen");
            if (!Choice->Chapter) {
                Text.RemId = FMatcher.Match({{Choice->Remedy, TCandidateSource::Title}}).RemId;
                if (Text.RemId < 0)
                    throw EMMError(QCoreApplication::translate(
                                       "TPackageTextPlanner", "\"%1\" is not a remedy of base.db3 (chosen for \"%2\").")
                                       .arg(Choice->Remedy, Seen.File));
                Text.Rule = QCoreApplication::translate("TPackageTextPlanner", "chosen");
            }
        } else if (Text.RemId < 0 && FAddRemedies) {
            // An earlier text may have made this remedy already: of two unmatched texts that both
            // yield "Testum", the first adds it and the second finds its id here, then becomes a
            // chapter below.
            Text.RemId = FMatcher.FindByName(Seen.NewName);
            Text.Rule = QCoreApplication::translate("TPackageTextPlanner", "new remedy");
            if (Text.RemId < 0) {
                // With 5000 as the highest id, the new remedy gets 5001. The last id allowed is
                // 100000, and the limit is checked before the matcher and FAdded learn of the
                // remedy.
                const TRemedyEntry Remedy{FMatcher.HighestRemId() + 1, Seen.NewName, FMatcher.FreeAbbreviation(Seen.NewName), {}, false};
                if (Remedy.RemId >= FirstChapterId)
                    throw EMMError(
                        QCoreApplication::translate("TPackageTextPlanner", "No remedy id is left below %1 for \"%2\".")
                            .arg(FirstChapterId)
                            .arg(Remedy.Name));
                FMatcher.AddWithoutAbbreviation(Remedy);
                FAdded.append(Remedy);
                Text.RemId = Remedy.RemId;
                Text.NewRemedy = true;
            }
        }
        if (Text.RemId < 0) {
            if (Text.Rule.isEmpty())
                Text.Rule = QCoreApplication::translate("TPackageTextPlanner", "chapter: names no remedy");
            Plan.append(Text);
            continue;
        }
        const TRemedyEntry* Remedy = FMatcher.Remedy(Text.RemId);
        Text.Remedy = Remedy ? Remedy->Name : QString();
        Text.Abbreviation = Remedy ? Remedy->Abbreviation : QString();
        // The first text in build order keeps the remedy. The note is composed before Rule is
        // overwritten, because it quotes the rule that led to the clash.
        if (const auto Earlier = Taken.constFind(Text.RemId); Earlier != Taken.constEnd()) {
            Text.Note = QCoreApplication::translate("TPackageTextPlanner", "\"%1\" names the same remedy as \"%2\" (%3, by %4); stored as a chapter.")
                            .arg(Seen.File, Earlier.value(), Text.Remedy, Text.Rule);
            Text.Rule = QCoreApplication::translate("TPackageTextPlanner", "chapter: %1 has a text already").arg(Text.Remedy);
            Text.RemId = -1;
            Text.NewRemedy = false;
        } else {
            Taken.insert(Text.RemId, Seen.File);
        }
        Plan.append(Text);
    }
    return Plan;
}
