#include "packages/PackageTextPlan.h"

#include "core/Errors.h"
#include "packages/RemedyCandidates.h"
#include "text/SourceDocument.h"

#include <QFileInfo>
#include <utility>

TPackageTextPlanner::TPackageTextPlanner(TRemedyMatcher& AMatcher, bool AAddRemedies, QHash<QString, TTextChoice> AChoices)
    : FMatcher(AMatcher), FAddRemedies(AAddRemedies), FChoices(std::move(AChoices))
{
}

QString NewRemedyName(const TSourceDocument& ADocument)
{
    const QList<TCandidateForm> Forms = RemedyMatchForms(ADocument.Title);
    QString Name = (Forms.size() > 1 && Forms[1].Rank == 2 ? Forms[1].Text : ADocument.Title).simplified();
    if (RemedyMatchKey(Name).isEmpty())
        Name = QFileInfo(ADocument.FileName).completeBaseName().simplified();
    return Name;
}

TPlannedText TPackageTextPlanner::Plan(const QString& AFile, const TSourceDocument& ADocument)
{
    TPlannedText Text;
    Text.File = AFile;
    Text.Title = ADocument.Title;
    const auto Choice = FChoices.constFind(AFile);
    if (Choice != FChoices.constEnd()) {
        if (Choice->Chapter) {
            Text.Rule = QStringLiteral("chapter: chosen");
            return Text;
        }
        Text.RemId = FMatcher.Match({{Choice->Remedy, TCandidateSource::Title}}).RemId;
        if (Text.RemId < 0)
            throw EMMError(QStringLiteral("\"%1\" is not a remedy of base.db3 (chosen for \"%2\").").arg(Choice->Remedy, AFile));
        Text.Rule = QStringLiteral("chosen");
    } else {
        const TRemedyMatch Match = FMatcher.Match(RemedyCandidatesOf(ADocument));
        Text.RemId = Match.RemId;
        Text.Rule = Match.Rule();
    }

    if (Text.RemId < 0 && FAddRemedies) {
        const QString Name = NewRemedyName(ADocument);
        const int32_t Known = FMatcher.FindByName(Name);
        if (Known >= 0) {
            // An earlier text of this build made the remedy already.
            Text.RemId = Known;
            Text.Rule = QStringLiteral("new remedy");
        } else {
            const TRemedyEntry Remedy{FMatcher.HighestRemId() + 1, Name, FMatcher.FreeAbbreviation(Name), {}, false};
            if (Remedy.RemId >= FirstChapterId)
                throw EMMError(QStringLiteral("No remedy id is left below %1 for \"%2\".").arg(FirstChapterId).arg(Name));
            FMatcher.AddWithoutAbbreviation(Remedy);
            FAdded.append(Remedy);
            Text.RemId = Remedy.RemId;
            Text.Rule = QStringLiteral("new remedy");
            Text.NewRemedy = true;
        }
    }
    if (Text.RemId < 0) {
        Text.Rule = QStringLiteral("chapter: names no remedy");
        return Text;
    }
    const TRemedyEntry* Remedy = FMatcher.Remedy(Text.RemId);
    Text.Remedy = Remedy ? Remedy->Name : QString();
    Text.Abbreviation = Remedy ? Remedy->Abbreviation : QString();
    if (const auto Earlier = FTaken.constFind(Text.RemId); Earlier != FTaken.constEnd()) {
        Text.Note = QStringLiteral("\"%1\" names the same remedy as \"%2\" (%3, by %4); stored as a chapter.")
                        .arg(AFile, Earlier.value(), Text.Remedy, Text.Rule);
        Text.Rule = QStringLiteral("chapter: %1 has a text already").arg(Text.Remedy);
        Text.RemId = -1;
        Text.NewRemedy = false;
        return Text;
    }
    FTaken.insert(Text.RemId, AFile);
    return Text;
}
