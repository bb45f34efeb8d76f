#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// Help > Help: the user guide shipped in the program, opened at its first
// topic over the editor, with Back and Home; Esc and Ctrl+W close it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent);
    void showFirstTopic();
    QTextBrowser *browser() const { return m_browser; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void addToolBar(QLayout *layout);
    void placeOverEditor();

    QTextBrowser *m_browser;
    QUrl m_firstTopic;  // as last opened
    bool m_placed = false;
};
