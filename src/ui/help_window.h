#pragma once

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

private:
    void addToolBar(QLayout *layout);
    void placeOverEditor();

    QTextBrowser *m_browser;
    bool m_placed = false;
};
