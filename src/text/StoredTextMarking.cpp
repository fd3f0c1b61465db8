#include "text/StoredTextMarking.h"

#include "text/FragmentScan.h"
#include "text/SentenceEnds.h"
#include "text/TextLists.h"

#include <QString>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// The text as a line-based editor writes it back: every line ended by CR LF, where CR LF, LF
// and CR each end a line in the input; a line break at the very end opens no further line.
QString WithCrLfLineEnds(const QString& AText)
{
    QString Text;
    Text.reserve(AText.size() + AText.size() / 32 + 2);
    const QChar* const Begin = AText.constData();
    const qsizetype Size = AText.size();
    qsizetype Start = 0;
    for (qsizetype I = 0; I < Size; ++I) {
        const char16_t C = Begin[I].unicode();
        if (C != u'\r' && C != u'\n')
            continue;
        Text.append(Begin + Start, I - Start);
        Text += QStringLiteral("\r\n");
        if (C == u'\r' && I + 1 < Size && Begin[I + 1].unicode() == u'\n')
            ++I;
        Start = I + 1;
    }
    Text.append(Begin + Start, Size - Start);
    if (!Text.isEmpty() && !Text.endsWith(QStringLiteral("\r\n")))
        Text += QStringLiteral("\r\n");
    return Text;
}

}  // namespace

QByteArray MarkImportedText(TTextLists& ALists, QByteArray ABytes, int32_t ALibId, int32_t AFragId)
{
    const bool HasBom = ABytes.startsWith(Utf8Bom);
    if (HasBom)
        ABytes.remove(0, Utf8Bom.size());
    QString Text = MarkSentenceEnds(ALists, WithCrLfLineEnds(QString::fromUtf8(ABytes)));
    ProcessFragmentText(ALists, ALibId, AFragId, nullptr, Text);
    QByteArray Result = WithCrLfLineEnds(Text).toUtf8();
    if (HasBom)
        Result.prepend(Utf8Bom);
    return Result;
}
