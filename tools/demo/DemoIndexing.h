#pragma once
// The text passes over every generated fragment and the indexing of the finished
// installation, so that the demo is searchable from its first start.
struct TDemoContext;

// Sets AContext.FragmentTextPass: the sentence-end pass, then the marker pass, as the import
// tool runs them. The abbreviations (abbrlist.txt and the remedy abbreviations of base.db3)
// are read on the first fragment, so both files must be written before the first package.
void PrepareTextPasses(TDemoContext& AContext);

// Indexes every package of the complete installation in MMID order (package 1 first, which
// starts the word list) and reports the totals. Raises EMMError when a run fails.
void IndexDemoPackages(TDemoContext& AContext);
