#pragma once

#include <QWidget>

class QTextBrowser;

// Help > Help: the user guide shipped in the program, opened at its first topic.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent);
    void showFirstTopic();

private:
    QTextBrowser *m_browser;
};
