#pragma once

#include "link/StandardReplyStatus.h"
#include "listscreens/LoopCalibrateStatusViewer.h"
#include "pointmodels/LoopCalibrateStatusModel.h"
#include "screens/status/AUK_10014.h"
#include "widgets/LoopCalibrateStatusDelegate.h"

#include <QModelIndexList>
#include <QPointer>

class AUK_40031;

// The loops of one panel with their calibration state: the engineer checks
// loops (a pair counts as both its loops) and Calibrate asks the panel to
// calibrate them. A message popup says whether the panel started them all.
class AUK_30105 final : public AUK_10014
{
    Q_OBJECT

public:
    // The request's mode byte and the number of loop bits it carries.
    static constexpr quint8 CalibrateMode = 1;
    static constexpr quint8 LoopBitCount = 32;
    // The popup's kinds: started, nothing started, not all started.
    static constexpr int InitiatedKind = 13;
    static constexpr int FailedKind = 14;
    static constexpr int UnableKind = 15;

    AUK_30105(int accessLevel, int userLevel, quint8 panel, QWidget *parent);
    ~AUK_30105() override;

    LoopCalibrateStatusViewer *viewer() { return &m_viewer; }
    LoopCalibrateStatusModel *model() { return &m_model; }

    // Loop n is bit (n - 1) mod 8 of byte (n - 1) div 8.
    static QByteArray loopBytes(const QList<int> &loops);

public slots:
    void calibrateReq();
    void updateCalibrateStatus();
    void updateLozengeBar(const QModelIndexList &selection);
    void calibrateReply(eStandardReplyStatus status, int startedLoops);
    void scrollBarAtStart(bool atStart);
    void scrollBarAtEnd(bool atEnd);

private:
    quint8 m_panel;
    int m_requestedLoops = 0;
    // Dropped by Qt when the user closes the popup.
    QPointer<AUK_40031> m_popup;
    LoopCalibrateStatusViewer m_viewer;
    LoopCalibrateStatusDelegate m_delegate;
    LoopCalibrateStatusModel m_model;
};
