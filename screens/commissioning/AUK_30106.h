#pragma once

#include "listscreens/DeviceDatesViewer.h"
#include "pointmodels/AutoTestSoundersModel.h"
#include "pointmodels/PointValueFetcher.h"
#include "screens/status/AUK_10014.h"
#include "widgets/AutoTestSoundersDelegate.h"

#include <QSharedPointer>

#include <memory>

class JumpToCard;

// The sounders of one panel as cards, in four lists by the result of their
// last test: all, passed, untested, failed. The lists follow the answers the
// controller gives for each sounder in turn, and start over when its sounder
// maps change. Auto-test asks the controller to test the sounder on the card
// or the whole list; the right key prints or saves the list once the first
// round of answers is in.
class AUK_30106 final : public AUK_10014
{
    Q_OBJECT

public:
    // What the print request and the test popup call each list.
    enum ListKind : int { AllList = 0, UntestedList = 1, FailedList = 2, PassedList = 3 };

    AUK_30106(int accessLevel, int userLevel, quint8 panel, QWidget *parent);
    ~AUK_30106() override;

    DeviceDatesViewer *viewer(int type);
    AutoTestSoundersModel *listModel(int type) const;
    PointValueFetcher *fetcher() { return &m_fetcher; }

public slots:
    void buildModelsComplete();
    void updateAllCount();
    void updatePassedCount();
    void updateUntestedCount();
    void updateFailedCount();
    void autoTestStart();
    void allVidVadDevicesActivated();
    void RSMPassedActivated();
    void RSMUntestedActivated();
    void RSMFailedActivated();
    void buildModels();
    void print() override;

private:
    // The shown list by model type; the all list when none is shown.
    int shownType() const;
    static int listKindOf(int type);
    void updateCount(int type);
    void showList(int type);

    quint8 m_panel;
    PointValueFetcher m_fetcher;
    DeviceDatesViewer m_allViewer;
    DeviceDatesViewer m_passedViewer;
    DeviceDatesViewer m_untestedViewer;
    DeviceDatesViewer m_failedViewer;
    AutoTestSoundersDelegate m_delegate;
    QSharedPointer<AutoTestSoundersModel> m_models[4];
    std::unique_ptr<JumpToCard> m_jumpToCard;
};
