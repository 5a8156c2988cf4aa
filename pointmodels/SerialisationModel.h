#pragma once

#include "core/TCTypes.h"
#include "link/PointManagerServices.h"
#include "pointmodels/SerialisationModelItem.h"

#include <QBitArray>
#include <QStandardItemModel>
#include <QVector>

// One panel's serialisation as a tree: a row per loop with its counts and
// states grouped below. It asks the controller for each loop's summary and
// for the loops' states, and takes the controller's initiate, summary and
// status replies for its panel.
class SerialisationModel final : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Mode : int { FromConfiguration = 0, FromFile = 1 };
    static constexpr quint8 AllLoops = 255;

    SerialisationModel(int mode, TC::panel_t panel, QObject *parent = nullptr);

    // One loop, or every configured loop for AllLoops. A loop the panel
    // does not have gets no row and no request.
    void loadLoops(TC::panel_t panel, quint8 loop);
    void requestUpdate();
    bool isComplete() const;
    // A new run: every loop back at the start, and the previous run's
    // answer forgotten until the controller answers this one.
    void resetProgress();
    void refreshLoop(quint8 loop);

    quint16 totalUpdated() const;
    quint16 totalConfigured() const;
    quint16 totalNotResponding() const;
    quint16 totalCorrectSerial() const;
    quint16 totalIncorrectSerial() const;

    TC::panel_t panel() const { return m_panel; }
    int mode() const { return m_mode; }
    const QBitArray &loops() const { return m_loops; }
    const QBitArray &acceptedLoops() const { return m_acceptedLoops; }
    int lastInitiateStatus() const { return m_lastInitiateStatus; }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void indexChanged(const QModelIndex &index);
    void updatableLoopsChanged();

public slots:
    void handleSerialisationInitiateResponse(
        TC::panel_t panel, LkSpeak::PointManagerServices::eSerialisationInitiateStatus status,
        LkSpeak::PointManagerServices::eSerialisationFromFileErrorStatus fileStatus, quint32 value, QBitArray loops);
    void handleSerialisationStatusResponse(TC::panel_t panel,
                                           QVector<LkSpeak::PointManagerServices::SerialisationServiceStatus> loops);
    void handleSerialisationSummaryResponse(TC::panel_t panel, TC::channelAddressNumerical_t loop,
                                            LkSpeak::PointManagerServices::eSerialisationStatus status,
                                            LkSpeak::PointManagerServices::eSerialisationProgress progress,
                                            quint32 lastInitiated, quint8 configured, quint8 requested,
                                            quint8 updated, quint8 withoutSerial, quint8 correct, quint8 incorrect,
                                            quint8 notResponding, quint8 initialising, quint8 schemaErrors,
                                            quint8 contentErrors);

private:
    void addLoop(quint8 loop);
    void addLoopRows(QStandardItem *loopItem, quint8 loop);
    void addValueRow(QStandardItem *parent, const QString &text, quint8 loop, int kind);
    void sendSummaryRequests() const;
    quint16 total(quint8 SerialisationLoopRecord::*count) const;

    TC::panel_t m_panel;
    int m_mode;
    QBitArray m_loops;
    QBitArray m_acceptedLoops;
    QSharedPointer<SerialisationLoopRecords> m_records;
    int m_lastInitiateStatus = 0;
    // Set by a new run until the controller answers its initiate request.
    bool m_awaitingInitiateReply = false;
};
