#pragma once

#include <QObject>

class QLineEdit;
class QTableView;

// The filter box above a channel list (`txtFilter`): rows whose tag,
// frequency, shift or tone texts hold the typed text stay visible, the
// others hide. Hidden rows keep their numbers and take no part in the
// list's operations. Ctrl+F in the list focuses the box; Esc clears it.
class ChannelFilter : public QObject {
    Q_OBJECT
public:
    ChannelFilter(QTableView *grid, QWidget *window);

    QLineEdit *box() const { return m_box; }
    // Shows every row again.
    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    bool matches(int row) const;

    QTableView *m_grid;
    QLineEdit *m_box;
    QList<int> m_columns;  // the columns looked in
};
