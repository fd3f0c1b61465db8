#include "windows/shared/LexoraIcons.h"

#include <array>

namespace {

// A picture whose marks carry its meaning takes no theme's icon: a theme's sort icon has no
// letters, and its "document-send" (a letter to post) is no hand-over to the host program,
// and in dark themes is drawn for a dark ground the tool bar may not have.
struct TIconNames {
    const char* Theme;  // freedesktop icon name, or nullptr when no standard name fits
    const char* File;   // bundled picture
};

TIconNames NamesOf(TLexoraIcon AIcon)
{
    switch (AIcon) {
    case TLexoraIcon::Search: return {"system-search", "search.svg"};
    case TLexoraIcon::FindText: return {"edit-find", "find-text.svg"};
    case TLexoraIcon::ByRemedy: return {nullptr, "by-remedy.svg"};
    case TLexoraIcon::ByTitle: return {nullptr, "by-title.svg"};
    case TLexoraIcon::SortAlpha: return {nullptr, "sort-alpha.svg"};
    case TLexoraIcon::SortCount: return {nullptr, "sort-count.svg"};
    case TLexoraIcon::WordList: return {"accessories-dictionary", "word-list.svg"};
    case TLexoraIcon::SwitchView: return {nullptr, "switch-view.svg"};
    case TLexoraIcon::DeleteRecord: return {"edit-delete", "delete-record.svg"};
    case TLexoraIcon::ExportHost: return {nullptr, "export-host.svg"};
    }
    return {nullptr, "search.svg"};
}

}  // namespace

// The resource lives in a static library: it is registered on first use so the linker
// keeps it.
static void EnsureIconResource()
{
    static const bool Registered = [] {
        Q_INIT_RESOURCE(LexoraIcons);
        return true;
    }();
    (void)Registered;
}

QIcon BundledLexoraIcon(TLexoraIcon AIcon)
{
    // Every result page makes its buttons: each picture is made once and shared (QIcon
    // copies share their data). Kept to the end of the process, never destroyed after the
    // application object. Used from the window's thread only.
    constexpr size_t IconCount = static_cast<size_t>(TLexoraIcon::ExportHost) + 1;
    static auto* const Made = new std::array<QIcon, IconCount>();
    EnsureIconResource();
    const size_t Index = static_cast<size_t>(AIcon);
    if (Index >= IconCount)
        return QIcon(QStringLiteral(":/icons/") + QLatin1String(NamesOf(AIcon).File));
    QIcon& Icon = (*Made)[Index];
    if (Icon.isNull())
        Icon = QIcon(QStringLiteral(":/icons/") + QLatin1String(NamesOf(AIcon).File));
    return Icon;
}

QIcon LexoraIcon(TLexoraIcon AIcon)
{
    const TIconNames Names = NamesOf(AIcon);
    if (Names.Theme && QIcon::hasThemeIcon(QLatin1String(Names.Theme)))
        return QIcon::fromTheme(QLatin1String(Names.Theme));
    return BundledLexoraIcon(AIcon);
}
