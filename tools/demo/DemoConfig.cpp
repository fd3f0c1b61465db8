// config.db3 of the demo installation: the four tables, every option row with the window
// design's initial states and the demo's fonts, and the package rows the packages registered.
#include "DemoParts.h"

#include "app/AppFolder.h"
#include "core/ConfigStore.h"

namespace {

// A new installation's options with fonts every demo machine has.
TMMProgramOptionsItem DemoOptions()
{
    TMMProgramOptionsItem Item = DefaultProgramOptions();
    Item.MMNormalFontName = QStringLiteral("DejaVu Serif");
    Item.MMHeadingFontName = QStringLiteral("DejaVu Sans");
    Item.MMListFontName = QStringLiteral("DejaVu Sans");
    Item.MMTabSheetFontName = QStringLiteral("DejaVu Sans");
    return Item;
}

} // namespace

void CreateConfig(TDemoContext& AContext)
{
    CreateConfigDatabase(AContext.FilePath(QLatin1String(TConfigStore::FileName)), DemoOptions(), AContext.Packages);
    AContext.Report << QStringLiteral("config.db3: %1 options, %2 package(s)")
                           .arg(ProgramOptionKeys().size())
                           .arg(AContext.Packages.size());
}
