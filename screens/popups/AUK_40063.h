#pragma once

#include "widgets/AUK_20002.h"

class Flicker;
class ListItem2ColumnDelegate;
class QLabel;
class QListView;
class QStandardItemModel;
class ScrollBar;

// The end of a serialisation run: how the controller took the request and
// the run's totals. A run from a file shows no serial-number comparison.
class AUK_40063 final : public AUK_20002
{
    Q_OBJECT

public:
    AUK_40063(int initiateStatus, quint16 updated, quint16 configured, quint16 notResponding, quint16 correctSerial,
              quint16 incorrectSerial, bool fromFile, QWidget *parent = nullptr);
    ~AUK_40063() override;

    QStandardItemModel *rows() const { return m_model; }

    static QString initiateStatusText(int status);

public slots:
    void Cancel();

private:
    void appendRow(const char *nameKey, const QString &value);

    int m_initiateStatus;
    quint16 m_updated;
    quint16 m_configured;
    quint16 m_notResponding;
    quint16 m_correctSerial;
    quint16 m_incorrectSerial;
    QStandardItemModel *m_model;
    ListItem2ColumnDelegate *m_delegate;
    QListView *m_listView;
    ScrollBar *m_scrollBar;
    Flicker *m_flicker;
    QLabel *m_description;
    QLabel *m_description2;
};
