#include "windows/shared/LexoraIcons.h"

namespace {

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
    case TLexoraIcon::SortAlpha: return {"view-sort-ascending", "sort-alpha.svg"};
    case TLexoraIcon::SortCount: return {nullptr, "sort-count.svg"};
    case TLexoraIcon::WordList: return {"accessories-dictionary", "word-list.svg"};
    case TLexoraIcon::SwitchView: return {nullptr, "switch-view.svg"};
    case TLexoraIcon::DeleteRecord: return {"edit-delete", "delete-record.svg"};
    case TLexoraIcon::ExportHost: return {"document-send", "export-host.svg"};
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
    EnsureIconResource();
    return QIcon(QStringLiteral(":/icons/") + QLatin1String(NamesOf(AIcon).File));
}

QIcon LexoraIcon(TLexoraIcon AIcon)
{
    const TIconNames Names = NamesOf(AIcon);
    if (Names.Theme && QIcon::hasThemeIcon(QLatin1String(Names.Theme)))
        return QIcon::fromTheme(QLatin1String(Names.Theme));
    return BundledLexoraIcon(AIcon);
}
