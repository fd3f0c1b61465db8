/*
 * A term takes two steps through this window. Typing in MMSearchEdit narrows the list, and
 * choosing a row copies its term back into that box; only Enter in the box or the Use button
 * passes the text on to the main window's search box. The constructor doesn't fill the list, so
 * FillWordTree has to be called before there is anything to show. Changes to the terms or the
 * filter are made between BeginChange and EndChange, and the resulting model reset clears the
 * list's current row.
 */
#include "windows/textviews/WordListForm.h"

#include "app/LexoraEngine.h"
#include "core/Errors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Typed characters of the incremental search are kept this long.
constexpr qint64 IncrementalSearchTimeoutMs = 1000;

// A round mark: blue for an indexed word, green for a word that is also a synonym term,
// amber for a synonym term that is not an indexed word.
QIcon TermImage(const QColor& AColor)
{
    QPixmap Picture(16, 16);
    // A new pixmap has undefined contents, so it must be cleared before the mark is drawn.
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(AColor.darker(150));
    Painter.setBrush(AColor);
    // The circle is 9 wide and starts at 3.5, so its centre is 3.5 + 4.5 = 8, the middle of the
    // 16-pixel picture.
    Painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    return QIcon(Picture);
}

}  // namespace

// --- TWordListModel ---------------------------------------------------------------------

TWordListModel::TWordListModel(QObject* AParent)
    : QAbstractListModel(AParent),
      FImages{TermImage(QColor(70, 110, 190)), TermImage(QColor(60, 160, 80)), TermImage(QColor(225, 160, 40))}
{
}

int TWordListModel::rowCount(const QModelIndex& AParent) const
{
    // The list is flat: only the invisible root has rows, and a term has no children.
    return AParent.isValid() ? 0 : FTerms.VisibleCount();
}

QVariant TWordListModel::data(const QModelIndex& AIndex, int ARole) const
{
    // The row is checked against the visible count, not the full one, because filtering can leave
    // fewer rows than an older index refers to.
    if (!AIndex.isValid() || AIndex.row() >= FTerms.VisibleCount())
        return {};
    const TWordListTerm& Term = FTerms.VisibleTerm(AIndex.row());
    switch (ARole) {
    case Qt::DisplayRole:
        return WordListDisplayText(Term.Term);
    case Qt::DecorationRole:
        // ImageIndex must stay within 0 to 2 and match the order set in the constructor: blue,
        // green, amber.
        return FImages[static_cast<size_t>(Term.ImageIndex())];
    case Qt::UserRole:
        return Term.Term;
    default:
        return {};
    }
}

// --- TWordTreeView ----------------------------------------------------------------------

TWordTreeView::TWordTreeView(QWidget* AParent) : QListView(AParent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TWordTreeView::keyboardSearch(const QString& ASearch)
{
    auto* WordModel = qobject_cast<TWordListModel*>(model());
    if (!WordModel || ASearch.isEmpty())
        return;
    // The timer restarts with each key, so the limit applies to the pause between keys. Keys at 0,
    // 800 and 1600 ms make one three-letter search, while a pause of 1001 ms begins a new one.
    if (!FTypedTimer.isValid() || FTypedTimer.elapsed() > IncrementalSearchTimeoutMs)
        FTyped.clear();
    FTyped += ASearch;
    FTypedTimer.start();
    const int Start = currentIndex().isValid() ? currentIndex().row() : 0;
    const int Row = WordModel->Terms().FindIncremental(Start, FTyped);
    // Without a match the current row stays, but the typed text is kept, so the next key within
    // the time limit extends the same text.
    if (Row < 0)
        return;
    const QModelIndex Index = WordModel->index(Row);
    setCurrentIndex(Index);
    scrollTo(Index);
}

void TWordTreeView::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        // Enter stops here and doesn't reach QListView, so the choice is reported through
        // TermChosen alone.
        Q_EMIT TermChosen();
        AEvent->accept();
        return;
    }
    QListView::keyPressEvent(AEvent);
}

// --- TWordListForm ----------------------------------------------------------------------

TWordListForm::TWordListForm(TLexoraEngine& AEngine, QComboBox* ASearchBox, QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::WindowStaysOnTopHint), FEngine(AEngine), FSearchBox(ASearchBox),
      FModel(new TWordListModel(this))
{
    setObjectName(QStringLiteral("WordListForm"));
    setWindowTitle(tr("MM word list"));

    MMSearchEdit = new QLineEdit(this);
    MMSearchEdit->setObjectName(QStringLiteral("MMSearchEdit"));
    UseSearchTermButton = new QPushButton(tr("Use"), this);
    UseSearchTermButton->setObjectName(QStringLiteral("UseSearchTermButton"));
    UseSearchTermButton->setToolTip(tr("Add the term to the search box"));
    WordTree = new TWordTreeView(this);
    WordTree->setObjectName(QStringLiteral("WordTree"));
    WordTree->setModel(FModel);
    WordsStatusBar = new QStatusBar(this);
    WordsStatusBar->setObjectName(QStringLiteral("WordsStatusBar"));
    WordsStatusBar->setSizeGripEnabled(false);
    WordsStatusPanel = new QLabel(WordsStatusBar);
    WordsStatusBar->addWidget(WordsStatusPanel, 1);

    auto* EditRow = new QHBoxLayout;
    EditRow->addWidget(MMSearchEdit, 1);
    EditRow->addWidget(UseSearchTermButton);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 0);
    Layout->setSpacing(4);
    Layout->addLayout(EditRow);
    Layout->addWidget(WordTree, 1);
    Layout->addWidget(WordsStatusBar);
    resize(280, 460);

    connect(MMSearchEdit, &QLineEdit::textChanged, this, &TWordListForm::MMSearchEditChange);
    connect(MMSearchEdit, &QLineEdit::returnPressed, this, &TWordListForm::UseSearchTermButtonClick);
    connect(UseSearchTermButton, &QPushButton::clicked, this, &TWordListForm::UseSearchTermButtonClick);
    connect(WordTree, &TWordTreeView::TermChosen, this, &TWordListForm::WordTreeDblClick);
    connect(WordTree, &QListView::doubleClicked, this, &TWordListForm::WordTreeDblClick);
    // The filter sees a key before the line edit does, which is how the Down arrow can move from
    // the box into the list.
    MMSearchEdit->installEventFilter(this);
}

void TWordListForm::FillWordTree()
{
    // The synonym parameters may be absent; Fill then gets a null trigger list.
    const auto& Synonyms = FEngine.Synonyms().GlobalAdvSynonymParams;
    FModel->BeginChange();
    FModel->Terms().Fill(FEngine.WordIndex().GlobalWordListDC, Synonyms ? &Synonyms->SortedSynonymTriggerList : nullptr);
    // Text already in the box is applied to the new terms, so a rebuild keeps the list narrowed as
    // the person left it.
    if (!MMSearchEdit->text().isEmpty())
        FModel->Terms().ApplyFilter(MMSearchEdit->text());
    FModel->EndChange();
    // The count is set here and not in MMSearchEditChange, so typing a filter doesn't alter it.
    WordsStatusPanel->setText(SearchableTermsText(FModel->Terms().Count()));
}

void TWordListForm::MMSearchEditChange()
{
    FModel->BeginChange();
    FModel->Terms().ApplyFilter(MMSearchEdit->text());
    FModel->EndChange();
}

void TWordListForm::MMSearchEditKeyDown()
{
    // Each filter change resets the model and clears the current row, so after typing there is
    // usually none and the first one is taken. An empty list leaves it unset.
    if (!WordTree->currentIndex().isValid() && FModel->rowCount() > 0)
        WordTree->setCurrentIndex(FModel->index(0));
    if (WordTree->currentIndex().isValid())
        WordTree->scrollTo(WordTree->currentIndex());
    WordTree->setFocus();
}

void TWordListForm::UseSearchTermButtonClick()
{
    try {
        // If AddSearchTerm throws, setEditText isn't reached and the search box keeps its text;
        // the message is shown instead.
        FSearchBox->setEditText(AddSearchTerm(FSearchBox->currentText(), MMSearchEdit->text()));
    } catch (const EMMError& E) {
        FEngine.UI().ShowError(E.Message());
    }
}

void TWordListForm::WordTreeDblClick()
{
    const QModelIndex Current = WordTree->currentIndex();
    if (!Current.isValid())
        return;
    // UserRole gives the term as stored, whereas the displayed text has its first letter
    // upper-cased. A changed text also filters the list at once and resets the model, so Current
    // must not be used after this line.
    MMSearchEdit->setText(Current.data(Qt::UserRole).toString());
    MMSearchEdit->setFocus();
}

bool TWordListForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == MMSearchEdit && AEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Down) {
        MMSearchEditKeyDown();
        // Returning true consumes the Down key; other keys go on to the box as usual.
        return true;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}
