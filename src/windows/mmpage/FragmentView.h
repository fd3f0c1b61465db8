#pragma once
// The window side of the fragment display: loads fragment documents and index pages into
// the main window's text view with the fonts of the options, follows clicked links and
// copies selections as plain text.
#include <QObject>
#include <QString>
#include <functional>

class QUrl;
class TMMTreePane;
struct TMMTreeNode;

class TFragmentView : public QObject {
    Q_OBJECT
public:
    // Most characters a copy puts on the clipboard.
    static constexpr int MaxCopyLength = 2000;

    explicit TFragmentView(TMMTreePane& APane);

    // The plain display of fragment (AMMId, ALibId, AFragId); an empty document when the
    // fragment has no text.
    void DisplayFragment(int AMMId, int AFragId, int ALibId);
    // Loads AHtml into the view: the normal font and size of the options as defaults, the
    // heading font for paragraph styles of class "hc", cursor at the start.
    void ShowDocument(const QString& AHtml);
    // An empty view: the current page has no text to show (no hit, no node).
    void ClearView();
    // A page of links to the children of a top-level node.
    void ShowRootIndexPage(const TMMTreeNode& ANode);

    // A link target "MMId;LibId;RemId" shows that text and selects it in the tree (on a
    // result page: ResultPageLink); "$#<unit>" goes to HideMatchedUnit; an http or https
    // address opens in the browser after the user agrees (OpenWebLink); anything else raises
    // "Hyperlink not found".
    void MMTextClickHotText(const QUrl& ATarget);
    // Asks whether to open AAddress in the desktop's browser, and opens it on Yes.
    void OpenWebLink(const QString& AAddress);
    // Puts the first MaxCopyLength characters of the selection on the clipboard as plain text.
    void MMTextBeforeCopyText();

    // Set by the result pages and the match view.
    std::function<void(int AMMId, int ALibId, int ARemId)> ResultPageLink;
    std::function<void(int AUnit)> HideMatchedUnit;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    TMMTreePane& FPane;
};
