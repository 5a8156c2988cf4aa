#pragma once

#include "core/SC_Singleton.h"
#include "core/TCTypes.h"

#include <QObject>
#include <QVector>

// Fetches the local panel's point log, one record per request, and says
// when the last one is in. The panel reports the number of records with
// each reply: a number that changes during a fetch starts it again from
// record 0, and a reply without a record ends it with nothing to show.
// Replies labelled with another panel answer someone else's request and
// are left alone.
class LkPointLogRecords final
    : public QObject
    , public SC_Singleton<LkPointLogRecords>
{
    Q_OBJECT

public:
    ~LkPointLogRecords() override;

    // Forgets the records and asks for the first one.
    void restart();
    QVector<TC::sPointLogRecordDetails_t> records() const { return m_records; }
    quint8 panel() const { return m_panel; }

signals:
    void allPointLogRecordsReceived();

public slots:
    void addPointLogRecord(TC::panel_t panel, TC::pointLogRequestedRecordId_t requestedRecord,
                           TC::pointLogTotalAvailableRecords_t availableRecords, TC::pointLogRecordFlag_t flag,
                           TC::sPointLogRecordDetails_t &details);

private:
    friend class SC_Singleton<LkPointLogRecords>;

    LkPointLogRecords();

    void request(quint8 record);

    QVector<TC::sPointLogRecordDetails_t> m_records;
    quint8 m_panel;
    quint8 m_expectedRecords = 0;
};
